#pragma once
// The memo-row editor (Mmx1): the memo rows around the active detail row as
// one text in a fixed-pitch box. 行調整 wraps the text into memo lines and
// says how many there are; 決定 wraps it and asks before the rows change;
// closing the window after a change asks whether to keep it. The wrapping,
// the plan of the edit and its questions are core/calc/memo_rows.h.
#include <QDialog>
#include <optional>

#include "core/calc/memo_rows.h"

class QPlainTextEdit;

namespace lks::gui {

class MemoEditorDialog : public QDialog {
  Q_OBJECT
 public:
  explicit MemoEditorDialog(const MemoEditorInput& input, QWidget* parent = nullptr);

  // After Accepted: the confirmed edit.
  std::optional<MemoEdit> Result() const { return result_; }
  QPlainTextEdit* TextBox() const { return text_; }

  // Closing the window (or Esc) after a change asks whether to keep it.
  void reject() override;

 private:
  // The box's text wrapped into memo lines, and the box showing them.
  QStringList WrapBox();
  void Adjust();
  void Confirm();
  bool Changed() const;

  MemoEditorInput input_;
  QPlainTextEdit* text_ = nullptr;
  QString openingText_;
  std::optional<MemoEdit> result_;
};

// Lets "r31" open the editor on the document's detail sheet.
void InstallMemoEditorDialog();

}  // namespace lks::gui
