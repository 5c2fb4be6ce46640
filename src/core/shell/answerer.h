#pragma once
// Every decision of the user inside an algorithm goes through Answerer:
// message boxes, the retry box, selection lists, folder and file dialogs.
// The GUI installs a widget-based implementation; tests install a scripted one.
#include <QColor>
#include <QString>
#include <QStringList>

namespace lks {

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry };

// One modal box. Line breaks inside text are single CR characters, as the
// system writes its messages; the GUI turns them into visible line breaks.
struct MessageBoxSpec {
  QString title;  // already framed: "■ 保存 ■"
  QString text;
  MsgIcon icon = MsgIcon::Information;
  MsgButtons buttons = MsgButtons::Ok;
  MsgAnswer defaultAnswer = MsgAnswer::Ok;
  // Captions of the Yes, No and Cancel buttons where "はい", "いいえ" and
  // "キャンセル" would not say what happens; empty keeps the standard one.
  QString yesText{}, noText{}, cancelText{};
};

// The shared modal selection list "■ 選択 ■": a prompt above a one-column
// list. Select returns the chosen index (0-based) or -1 on cancel.
struct SelectionSpec {
  QString columnHeader;  // heading of the list's column
  QString prompt;        // the label above the list
  QStringList items;
  int initialIndex = 0;  // the entry selected when the list opens
  // 1: 95 % of the work area's width; 2: 95 % of its height; 3: both;
  // -2: 4800 twips high; any other value: the designed size.
  int sizeMode = 0;
};

struct FileDialogSpec {
  QString title;
  QString folder;      // start folder
  QString fileName;    // proposed file name
  QString filter;      // Qt filter text, e.g. "テキストファイル (*.txt)"
  // Save dialogs: ask before an existing file is chosen (off where the
  // caller asks its own question).
  bool confirmOverwrite = true;
};

class Answerer {
 public:
  virtual ~Answerer() = default;
  virtual MsgAnswer Message(const MessageBoxSpec& box) = 0;
  virtual int Select(const SelectionSpec& list) = 0;
  // Empty result means the user cancelled.
  virtual QString ChooseFolder(const QString& title, const QString& startFolder) = 0;
  virtual QString ChooseOpenFile(const FileDialogSpec& dialog) = 0;
  virtual QString ChooseSaveFile(const FileDialogSpec& dialog) = 0;
  // The colour dialog with the colour preset; an invalid colour means the
  // user cancelled. Answerers without a colour dialog cancel.
  virtual QColor ChooseColor(const QColor& initial) {
    (void)initial;
    return QColor();
  }
};

// The process-wide answerer. Until one is installed, a refusing answerer is
// used: it answers No / Cancel to everything, so nothing risky happens silently.
Answerer& CurrentAnswerer();
void InstallAnswerer(Answerer* answerer);  // nullptr restores the refusing one

// "■ " + subject + " ■"
QString FrameTitle(const QString& subject);

// Shorthands for the common boxes.
MsgAnswer AskYesNo(const QString& subject, const QString& text,
                   MsgIcon icon = MsgIcon::Question,
                   MsgAnswer defaultAnswer = MsgAnswer::Yes);
void ShowInfo(const QString& subject, const QString& text,
              MsgIcon icon = MsgIcon::Information);

}  // namespace lks
