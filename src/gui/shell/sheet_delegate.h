#pragma once
// SheetDelegate: the editors and the painting of sheet cells. Typed cells
// edit in a QLineEdit checked by the cell's rules, drop-down cells in a
// QComboBox; button and check-box cells are painted here and pressed through
// the view. Keys reaching an editor go to the sheet's key events first; the
// shortcuts of the window's commands go past the editor's own key bindings.
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QValidator>

#include "core/shell/sheet.h"

class QKeyEvent;
class QLineEdit;

namespace lks {

// The paste key with a clip of several cells on the clipboard (lines,
// TABs, as a spreadsheet copies them): the cells go across the sheet from
// its active cell (PasteClipAtActiveCell) and true is returned, so that the
// cell's editor does not take the clip as one text. False for any other key
// or a clip of one line without TABs.
bool PasteClipCells(Sheet& sheet, const QKeyEvent& key);

// The validator of a typed cell: full-width numerals of date, time and
// number cells become half-width as they are typed or pasted; text over the
// byte limit is cut when typed or pasted at the end and refused elsewhere;
// text the cell's kind cannot take is refused (with a beep unless the sheet
// is silent). A number cell lets any text stand until the edit ends, and a
// number out of range or an unfinished date is let through: the sheet and
// the screen judge the value.
class SheetInputValidator : public QValidator {
 public:
  SheetInputValidator(Sheet* sheet, int col, int row, QObject* parent);
  State validate(QString& input, int& pos) const override;

 private:
  QPointer<Sheet> sheet_;
  int col_;
  int row_;
};

class SheetDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  SheetDelegate(Sheet* sheet, QObject* parent);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

  // The editor open now, if any.
  QWidget* CurrentEditor() const { return editor_; }
  // Selects the open line editor's whole text, the caret at the start.
  void SelectWholeText();
  // The button cell drawn pressed, while the mouse holds it.
  void SetPressed(const QModelIndex& index) { pressed_ = index; }
  // True once for a key event this delegate already gave to the sheet, so
  // that the view does not give it again when the editor passes it on.
  bool TakeForwarded(const QKeyEvent* event);

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  void SelectInEditor(int start, int length);

  QPointer<Sheet> sheet_;
  QPersistentModelIndex pressed_;
  mutable QPointer<QWidget> editor_;
  mutable QPointer<QLineEdit> lineEdit_;
  // The last key event an editor received; valid while that editor lives.
  mutable const QKeyEvent* forwarded_ = nullptr;
};

}  // namespace lks
