#include "gui/shell/sheet_delegate.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include "core/shell/sheet_paste.h"
#include "gui/shell/sheet_model.h"

namespace lks {

namespace {

// Selects length characters from start with the caret left at start, so that
// a selected cell reads as "caret at the start" (Left leaves it, Right and F2
// stay). A length past the end selects to the end.
void SelectFromCaret(QLineEdit* edit, int start, int length) {
  const int size = int(edit->text().size());
  start = std::clamp(start, 0, size);
  length = std::clamp(length, 0, size - start);
  if (length == 0) {
    edit->setCursorPosition(start);
    edit->deselect();
  } else {
    edit->setSelection(start + length, -length);
  }
}

// True when the key is the shortcut of one of the window's own commands (an
// enabled action of the editor's window). A line editor would otherwise claim
// keys its platform binds to editing, such as Ctrl+E for "end of line" on
// X11 desktops, and the command would never run while a cell is edited.
bool IsWindowCommandKey(QObject* editor, const QKeyEvent& key) {
  auto* widget = qobject_cast<QWidget*>(editor);
  if (!widget) return false;
  const QKeySequence pressed(key.keyCombination());
  const QList<QAction*> actions = widget->window()->findChildren<QAction*>();
  return std::any_of(actions.begin(), actions.end(), [&](const QAction* action) {
    return action->isEnabled() && action->shortcutContext() != Qt::WidgetShortcut &&
           action->shortcuts().contains(pressed);
  });
}

}  // namespace

bool PasteClipCells(Sheet& sheet, const QKeyEvent& key) {
  if (!key.matches(QKeySequence::Paste)) return false;
  const QString clip = QGuiApplication::clipboard()->text();
  if (!IsMultiCellClip(clip)) return false;
  PasteClipAtActiveCell(sheet, clip);
  return true;
}

SheetInputValidator::SheetInputValidator(Sheet* sheet, int col, int row, QObject* parent)
    : QValidator(parent), sheet_(sheet), col_(col), row_(row) {}

QValidator::State SheetInputValidator::validate(QString& input, int& pos) const {
  if (!sheet_) return Invalid;
  // One character for one: the caret stays where it is.
  input = sheet_->HalfWidthInput(col_, row_, input);
  const QString fitted = sheet_->FitToLimit(col_, row_, input);
  bool refused = false;
  if (fitted != input) {
    if (pos >= input.size()) {
      input = fitted;
      pos = int(input.size());
    } else {
      refused = true;
    }
  }
  if (!refused) refused = sheet_->CheckInput(col_, row_, input) == InputCheck::Invalid;
  if (refused) {
    if (sheet_->BeepEnabled()) QApplication::beep();
    return Invalid;
  }
  return Acceptable;
}

SheetDelegate::SheetDelegate(Sheet* sheet, QObject* parent)
    : QStyledItemDelegate(parent), sheet_(sheet) {
  connect(sheet, &Sheet::editSelectionRequested, this, &SheetDelegate::SelectInEditor);
}

QWidget* SheetDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                     const QModelIndex& index) const {
  if (!sheet_) return nullptr;
  const int col = SheetModel::Col(index);
  const int row = SheetModel::Row(index);
  const CellFormat& format = sheet_->Format(col, row);
  if (!sheet_->BeginEdit(col, row)) return nullptr;
  forwarded_ = nullptr;
  if (format.kind == CellKind::DropDown) {
    auto* combo = new QComboBox(parent);
    combo->addItems(format.items);
    combo->setMaxVisibleItems(15);
    const QPersistentModelIndex at(index);
    connect(combo, &QComboBox::activated, this, [at](int item) {
      if (at.isValid())
        const_cast<QAbstractItemModel*>(at.model())->setData(at, item, SheetModel::kItemIndexRole);
    });
    editor_ = combo;
    return combo;
  }
  auto* edit = new QLineEdit(parent);
  edit->setFrame(false);
  edit->setValidator(new SheetInputValidator(sheet_, col, row, edit));
  switch (format.kind) {
    case CellKind::Decimal:
    case CellKind::Integer:
      edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
      break;
    case CellKind::Date:
      edit->setInputMethodHints(Qt::ImhDate | Qt::ImhPreferNumbers);
      break;
    case CellKind::Time:
      edit->setInputMethodHints(Qt::ImhTime | Qt::ImhPreferNumbers);
      break;
    default:
      // Kanji input on: the input method is enabled and asked for nothing
      // narrower; without the flag the input method is left as it is.
      if (format.kanjiInput) {
        edit->setAttribute(Qt::WA_InputMethodEnabled, true);
        edit->setInputMethodHints(Qt::ImhNone);
      }
      break;
  }
  edit->setAlignment(index.data(Qt::TextAlignmentRole).value<Qt::Alignment>());
  // The editor looks like the cell it covers.
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, sheet_->EffectiveBackColor(col, row));
  palette.setColor(QPalette::Text, sheet_->EffectiveForeColor(col, row));
  edit->setPalette(palette);
  if (format.bold) {
    QFont font = parent->font();
    font.setBold(true);
    edit->setFont(font);
  }
  QPointer<Sheet> sheet = sheet_;
  connect(edit, &QLineEdit::textEdited, edit, [sheet, edit, col, row](const QString& text) {
    if (!sheet) return;
    // The program may have ended the sheet's edit (a row operation): typing
    // starts it again.
    if (!sheet->Editing() || sheet->EditCol() != col || sheet->EditRow() != row)
      sheet->BeginEdit(col, row);
    const int caret = edit->cursorPosition();
    const QString kept = sheet->UpdateEdit(text, caret);
    if (kept != text) {
      // The caret stays where the person left it: a blank for a break keeps
      // the length, a refused or cut text moves it back by what was dropped.
      edit->setText(kept);
      const int dropped = int(text.size() - kept.size());
      edit->setCursorPosition(std::clamp(caret - std::max(dropped, 0), 0, int(kept.size())));
    }
  });
  connect(edit, &QLineEdit::cursorPositionChanged, edit, [sheet](int, int now) {
    if (sheet) sheet->UpdateEditCaret(now);
  });
  lineEdit_ = edit;
  editor_ = edit;
  return edit;
}

void SheetDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const int col = SheetModel::Col(index);
  const int row = SheetModel::Row(index);
  const bool editingHere =
      sheet_ && sheet_->Editing() && sheet_->EditCol() == col && sheet_->EditRow() == row;
  const QString text = editingHere ? sheet_->EditText() : index.data(Qt::EditRole).toString();
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    combo->setCurrentIndex(sheet_ ? sheet_->ItemIndex(col, row) : -1);
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    // A cell entered, or rewritten by the program, shows its whole text
    // selected with the caret at the start, as the key rules read it.
    if (edit->text() != text) {
      edit->setText(text);
      SelectFromCaret(edit, 0, int(text.size()));
    }
  }
}

void SheetDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                 const QModelIndex& index) const {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    if (combo->currentIndex() >= 0)
      model->setData(index, combo->currentIndex(), SheetModel::kItemIndexRole);
    if (sheet_) sheet_->CancelEdit();
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    // When the active cell moved, the sheet has already stored the text.
    if (sheet_ && sheet_->Editing() && sheet_->EditCol() == SheetModel::Col(index) &&
        sheet_->EditRow() == SheetModel::Row(index))
      model->setData(index, edit->text(), Qt::EditRole);
  }
}

void SheetDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  // An editor closed without its data taken (Escape) leaves the cell as it was.
  if (sheet_ && sheet_->Editing() && sheet_->EditCol() == SheetModel::Col(index) &&
      sheet_->EditRow() == SheetModel::Row(index))
    sheet_->CancelEdit();
  forwarded_ = nullptr;
  if (editor_ == editor) editor_ = nullptr;
  QStyledItemDelegate::destroyEditor(editor, index);
}

void SheetDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  // A sheet of single cells shows its active cell by the focus frame, so the
  // cells keep their back colours; a sheet of selected rows highlights them.
  if (sheet_ && !sheet_->MultiRowSelect()) opt.state &= ~QStyle::State_Selected;
  const CellKind kind =
      sheet_ ? sheet_->Kind(SheetModel::Col(index), SheetModel::Row(index)) : CellKind::Text;
  if (kind != CellKind::Button && kind != CellKind::CheckBox) {
    QStyledItemDelegate::paint(painter, opt, index);
    return;
  }
  initStyleOption(&opt, index);
  const QWidget* widget = opt.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  painter->fillRect(opt.rect, index.data(Qt::BackgroundRole).value<QColor>());
  const bool locked = sheet_->Locked(SheetModel::Col(index), SheetModel::Row(index));
  if (kind == CellKind::Button) {
    QStyleOptionButton button;
    button.rect = opt.rect.adjusted(1, 1, -1, -1);
    button.text = opt.text;
    button.fontMetrics = opt.fontMetrics;
    button.palette = opt.palette;
    button.state = QStyle::State_Raised;
    if (!locked) button.state |= QStyle::State_Enabled;
    if (pressed_.isValid() && pressed_ == index) button.state |= QStyle::State_Sunken;
    style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
  } else {
    QStyleOptionButton box;
    const int size = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget);
    const QRect area = opt.rect.adjusted(3, 0, -3, 0);
    const int left = opt.text.isEmpty() ? area.center().x() - size / 2 : area.left();
    box.rect = QRect(left, area.center().y() - size / 2, size, size);
    box.palette = opt.palette;
    box.state = index.data(Qt::EditRole).toString() == QLatin1String("1") ? QStyle::State_On
                                                                          : QStyle::State_Off;
    if (!locked) box.state |= QStyle::State_Enabled;
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
    if (!opt.text.isEmpty()) {
      painter->save();
      painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
      painter->setFont(opt.font);
      painter->drawText(area.adjusted(size + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                        opt.text);
      painter->restore();
    }
  }
  if (opt.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(opt);
    focus.rect = opt.rect.adjusted(1, 1, -1, -1);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
  }
}

bool SheetDelegate::TakeForwarded(const QKeyEvent* event) {
  if (event == nullptr || event != forwarded_) return false;
  forwarded_ = nullptr;
  return true;
}

bool SheetDelegate::eventFilter(QObject* object, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride &&
      IsWindowCommandKey(object, *static_cast<QKeyEvent*>(event))) {
    event->ignore();  // left to the window's shortcut, not to the editor
    return true;
  }
  if (event->type() == QEvent::KeyPress && sheet_) {
    auto* key = static_cast<QKeyEvent*>(event);
    forwarded_ = key;
    if (PasteClipCells(*sheet_, *key)) return true;
    if (sheet_->KeyDown(key->key(), key->modifiers())) return true;
    const QString text = key->text();
    if (!text.isEmpty() && text.at(0).isPrint() && sheet_->KeyPress(text.at(0).unicode()))
      return true;
  }
  return QStyledItemDelegate::eventFilter(object, event);
}

void SheetDelegate::SelectWholeText() {
  if (lineEdit_) SelectFromCaret(lineEdit_, 0, int(lineEdit_->text().size()));
}

void SheetDelegate::SelectInEditor(int start, int length) {
  if (lineEdit_) SelectFromCaret(lineEdit_, start, length);
}

}  // namespace lks
