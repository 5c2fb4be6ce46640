#pragma once
// The shell's own commands: switching the five screens, moving between
// document files, saving, refreshing, help, version, web site and mailer.
#include <QString>

namespace lks {

// Registers the procedures of "aas", "aaf", "aao", "aam", "aar", "m01" ..
// "m13", "sve", "upd", "hlp", "ver", "ste" and "mal".
void RegisterShellCommands();

// True for the four screens that show one document file: "aaf", "aao",
// "aam", "aar" (not the list).
bool IsDocScreen(const QString& code);

void ShowListScreen(bool atStart);
void ShowDocScreen(const QString& code);
bool LoadList();
// A group is never shown empty: the list is hidden, the information box
// "■ 書類ファイル新規作成 ■" is shown and "fil" / "new" runs.
void CreateDocInEmptyGroup();
bool LoadSelectedDoc();
void NavigateDoc(const QString& code);
// The position label: n and the number of list rows, "#,##0" each, joined by "/".
void ShowListPosition(int n);
void SaveDoc();
void RefreshAll(bool ask);
// Shows the help page "lks5" + pageCode + ".htm".
void ShowHelp(const QString& pageCode);

// The forced termination box, then the end of the program.
void ForcedTermination();

}  // namespace lks
