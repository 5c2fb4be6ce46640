/*
 * Builds the modal dialog for text import and export settings as a two-column table. Each row
 * holds an editor widget for one TextIoRequest field, with the browse button or a range note in
 * the second column, and rows that do not apply to the operation are hidden. Current reads the
 * widgets back into a copy of the request. Confirm checks that copy through ConfirmTextIoRequest
 * and then either accepts or moves focus to the field at fault. InstallTextIoDialog registers a
 * function that runs the dialog and writes the accepted request back to the caller.
 */
#include "gui/auxiliary/text_io_dialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/calc/decimal_text.h"
#include "core/shell/answerer.h"
#include "core/shell/feedback.h"
#include "core/shell/text_utils.h"
#include "gui/shell/widget_answerer.h"
#include "gui/shell/window_helpers.h"

namespace lks::gui {

namespace {

// The note cells are enabled but neither selectable nor editable, so they read as plain text.
QTableWidgetItem* NoteItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

}  // namespace

TextIoDialog::TextIoDialog(const TextIoRequest& request, QWidget* parent)
    : QDialog(parent), request_(request) {
  setObjectName(QStringLiteral("Tio1"));
  setWindowTitle(FrameTitle(QStringLiteral("テキスト入出力")));
  if (parent) setWindowIcon(parent->window()->windowIcon());
  setModal(true);
  auto* layout = new QVBoxLayout(this);

  auto* operation = new QLabel(TextOperationName(request.operation), this);
  operation->setObjectName(QStringLiteral("operation"));
  operation->setStyleSheet(QStringLiteral("font-weight: bold; color: #000080;"));
  layout->addWidget(operation);

  sheet_ = new QTableWidget(RowCount, 2, this);
  sheet_->setObjectName(QStringLiteral("sheet"));
  sheet_->setVerticalHeaderLabels({QStringLiteral("テキストファイル名"), QStringLiteral("フィールド区切り記号"),
                                   QStringLiteral("テキスト区切り記号"), QStringLiteral("旧バージョン対応"),
                                   QStringLiteral("出力開始行"), QStringLiteral("出力終了行")});
  sheet_->horizontalHeader()->hide();
  sheet_->setSelectionMode(QAbstractItemView::NoSelection);
  sheet_->setFocusPolicy(Qt::NoFocus);
  sheet_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  sheet_->horizontalHeader()->setStretchLastSection(false);
  sheet_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  sheet_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  sheet_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sheet_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  fileName_ = new QLineEdit(request.fileName);
  fileName_->setObjectName(QStringLiteral("fileName"));
  fileName_->setMaxLength(480);
  sheet_->setCellWidget(FileRow, 0, fileName_);
  auto* browse = new QPushButton(QStringLiteral("参照"));
  browse->setObjectName(QStringLiteral("browse"));
  browse->setAutoDefault(false);
  connect(browse, &QPushButton::clicked, this, &TextIoDialog::Browse);
  sheet_->setCellWidget(FileRow, 1, browse);

  separator_ = Choice(TextSeparatorNames(), request.separator);
  separator_->setObjectName(QStringLiteral("separator"));
  sheet_->setCellWidget(SeparatorRow, 0, separator_);
  delimiter_ = Choice(TextDelimiterNames(), request.delimiter);
  delimiter_->setObjectName(QStringLiteral("delimiter"));
  sheet_->setCellWidget(DelimiterRow, 0, delimiter_);
  // The member layout_ is the old-layout combo box, separate from the local vertical layout.
  layout_ = Choice(OldDetailLayoutNames(), request.oldLayout);
  layout_->setObjectName(QStringLiteral("oldLayout"));
  sheet_->setCellWidget(LayoutRow, 0, layout_);

  // With defaultEndRow 12345 the note reads （1～12,345）; the same note goes beside both the start
  // and the end row.
  const QString note = QStringLiteral("（1～") +
                       GroupThousands(QString::number(request.defaultEndRow)) + QStringLiteral("）");
  start_ = RowNumber(request.startRow);
  start_->setObjectName(QStringLiteral("startRow"));
  sheet_->setCellWidget(StartRow, 0, start_);
  sheet_->setItem(StartRow, 1, NoteItem(note));
  end_ = RowNumber(request.endRow);
  end_->setObjectName(QStringLiteral("endRow"));
  sheet_->setCellWidget(EndRow, 0, end_);
  sheet_->setItem(EndRow, 1, NoteItem(note));

  const bool exporting = IsTextExport(request.operation);
  // The old-layout row is shown only for detail import, and the row range only for exports.
  sheet_->setRowHidden(LayoutRow, request.operation != TextOperation::DetailImport);
  sheet_->setRowHidden(StartRow, !exporting);
  sheet_->setRowHidden(EndRow, !exporting);

  // Wide enough for the longest choice and a long path; the note column
  // for the largest range note or the 参照 button.
  const QFontMetrics metrics = sheet_->fontMetrics();
  // The width is 360 pixels, or the third old-layout name plus 60 when that is wider, which needs
  // at least three names.
  const int valueWidth =
      std::max(metrics.horizontalAdvance(OldDetailLayoutNames().at(2)) + 60, 360);
  const int noteWidth = std::max(metrics.horizontalAdvance(QStringLiteral("（1～99,999）")),
                                 browse->sizeHint().width()) + 16;
  // Only visible rows count, plus the frame on both sides, so hidden rows leave no gap and the
  // disabled scroll bars are never needed.
  int height = 2 * sheet_->frameWidth();
  for (int row = 0; row < RowCount; ++row)
    if (!sheet_->isRowHidden(row)) height += sheet_->rowHeight(row);
  sheet_->setFixedHeight(height);
  sheet_->setMinimumWidth(sheet_->verticalHeader()->sizeHint().width() + valueWidth + noteWidth +
                          2 * sheet_->frameWidth());
  layout->addWidget(sheet_);

  QPushButton* ok = AddDecisionButtons(layout, this, QStringLiteral("tio"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &TextIoDialog::Confirm);
  fileName_->setFocus();
  fileName_->selectAll();
  adjustSize();  // centred at the size its layout asks for
  CenterForm(this, false);
}

QComboBox* TextIoDialog::Choice(const QStringList& names, int setting) {
  auto* box = new QComboBox;
  box->addItems(names);
  // Settings are 1-based and clamped to the list: setting 0 selects index 0, and setting 9 with
  // three names selects index 2.
  box->setCurrentIndex(qBound(1, setting, int(names.size())) - 1);
  return box;
}

QSpinBox* TextIoDialog::RowNumber(int value) {
  auto* box = new QSpinBox;
  // QSpinBox clamps the initial value into 0..defaultEndRow: with 500 as the end row, 800 shows as
  // 500.
  box->setRange(0, request_.defaultEndRow);
  box->setGroupSeparatorShown(false);
  box->setValue(value);
  box->setAlignment(Qt::AlignRight);
  return box;
}

TextIoRequest TextIoDialog::Current() const {
  // Starting from request_ keeps the fields that have no widget; combo indexes are turned back
  // into 1-based settings.
  TextIoRequest r = request_;
  r.fileName = fileName_->text();
  r.separator = separator_->currentIndex() + 1;
  r.delimiter = delimiter_->currentIndex() + 1;
  r.oldLayout = layout_->currentIndex() + 1;
  r.startRow = start_->value();
  r.endRow = end_->value();
  return r;
}

void TextIoDialog::Browse() {
  const QString chosen = BrowseTextFile(Current());
  if (!chosen.isEmpty()) fileName_->setText(chosen);
}

void TextIoDialog::Confirm() {
  TextIoRequest r = Current();
  switch (ConfirmTextIoRequest(r)) {
    case TextIoConfirm::Accepted:
      request_ = r;
      // The spin boxes take the confirmed values because InstallTextIoDialog reads the result
      // through Current after exec returns.
      start_->setValue(r.startRow);
      end_->setValue(r.endRow);
      accept();
      return;
    case TextIoConfirm::StartRow:
      start_->setFocus();
      start_->selectAll();
      return;
    case TextIoConfirm::EndRow:
      end_->setFocus();
      end_->selectAll();
      return;
    case TextIoConfirm::FileName:
      fileName_->setFocus();
      return;
    // The dialog stays open and focus does not move.
    case TextIoConfirm::Stay:
      return;
  }
}

void InstallTextIoDialog() {
  SetTextIoDialog([](TextIoRequest& request) {
    TextIoDialog dialog(request, DialogOwner());
    CurrentFeedback().ShowBusy(false, QString());  // the window is up: no longer busy
    if (dialog.exec() != QDialog::Accepted) return false;
    // The accepted request comes from Current, and its file name then passes through TrimTrailing.
    request = dialog.Current();
    request.fileName = TrimTrailing(request.fileName);
    return true;
  });
}

}  // namespace lks::gui
