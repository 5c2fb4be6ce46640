#pragma once
// The command table and its dispatcher. Every menu entry, toolbar button,
// shortcut and sheet button becomes a three-letter code with an optional
// sub-code, and RunCommand routes it to the procedure registered for it.
//
// The table lists every code the system knows; the subsystem that owns a
// code registers its procedure with RegisterCommand (usually in its own
// Register...Commands function, called once at start-up). A listed code
// without a procedure tells the user that the function is not ready yet; a
// code that is not listed, or a sub-code the table does not list for its
// code, does nothing.
#include <QString>
#include <QStringList>
#include <functional>

namespace lks {

struct CommandEntry {
  QString code;
  QStringList subCodes;  // empty: the sub-code is passed on as given
  QString name;          // what the user calls the function
};

using CommandHandler = std::function<void(const QString& subCode)>;

const QList<CommandEntry>& CommandTable();
bool IsListedCommand(const QString& code);
// The user's name of a command, per sub-code where they differ ("fil"/"new"
// is "書類ファイル新規作成").
QString CommandName(const QString& code, const QString& subCode);

// Installs (or replaces) the procedure of a listed code; false when the code
// is not in the table. An empty handler removes the procedure.
bool RegisterCommand(const QString& code, CommandHandler handler);
bool HasCommandHandler(const QString& code);
// Removes every registered procedure (tests start from an empty registry).
void ClearCommandHandlers();

void RunCommand(const QString& code, const QString& subCode = QString());

// The wrapper of every menu entry and toolbar button of the main window:
// CommitEdit, RunCommand, then the focus back to the shown screen. An error
// escaping a command is ignored here; each command reports its own failures.
void RunMenuCommand(const QString& code, const QString& subCode = QString());

// A toolbar key translated to what it runs: a command with its sub-code, or
// an edit operation on the active control (11 cut, 12 copy, 13 paste, 14 delete).
struct ToolbarAction {
  QString code;
  QString subCode;
  int editOperation = 0;
};
ToolbarAction TranslateToolbarKey(const QString& key);
// Runs a toolbar key: an edit operation through EditActiveControl, every
// other key through RunMenuCommand.
void RunToolbarKey(const QString& key);

// EditActiveControl: 1 undo, 11 cut, 12 copy, 13 paste, 14 delete, 21 select all.
void EditActiveControl(int operation);

}  // namespace lks
