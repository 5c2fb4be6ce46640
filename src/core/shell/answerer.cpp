/*
 * Holds the process-wide answerer as a raw pointer that defaults to a refusing one, and builds the
 * framed Yes/No and Ok boxes on top of whichever is installed.
 */
#include "core/shell/answerer.h"

namespace lks {
namespace {

class RefusingAnswerer final : public Answerer {
 public:
  // Ok boxes answer Ok and Yes/No boxes No; every other button set has a Cancel button and gets
  // Cancel. Selection and file choices return their cancel values, and the inherited ChooseColor
  // cancels too.
  MsgAnswer Message(const MessageBoxSpec& box) override {
    switch (box.buttons) {
      case MsgButtons::Ok: return MsgAnswer::Ok;
      case MsgButtons::YesNo: return MsgAnswer::No;
      default: return MsgAnswer::Cancel;
    }
  }
  int Select(const SelectionSpec&) override { return -1; }
  QString ChooseFolder(const QString&, const QString&) override { return {}; }
  QString ChooseOpenFile(const FileDialogSpec&) override { return {}; }
  QString ChooseSaveFile(const FileDialogSpec&) override { return {}; }
};

RefusingAnswerer g_refusing;
Answerer* g_current = &g_refusing;

}  // namespace

Answerer& CurrentAnswerer() { return *g_current; }

// The pointer is stored, not owned: an installed answerer must outlive its use or be replaced
// first.
void InstallAnswerer(Answerer* answerer) { g_current = answerer ? answerer : &g_refusing; }

QString FrameTitle(const QString& subject) { return QStringLiteral("■ ") + subject + QStringLiteral(" ■"); }

MsgAnswer AskYesNo(const QString& subject, const QString& text, MsgIcon icon,
                   MsgAnswer defaultAnswer) {
  return CurrentAnswerer().Message(
      {FrameTitle(subject), text, icon, MsgButtons::YesNo, defaultAnswer});
}

void ShowInfo(const QString& subject, const QString& text, MsgIcon icon) {
  CurrentAnswerer().Message({FrameTitle(subject), text, icon, MsgButtons::Ok, MsgAnswer::Ok});
}

}  // namespace lks
