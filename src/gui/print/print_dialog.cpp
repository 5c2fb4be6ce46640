/*
 * Builds the modal print/preview dialog and turns its entries into a job when the user decides.
 * The output list shows the names from the current print settings. RowOfOutputKind and
 * OutputKindOfRow map between output kinds and 1-based rows, while QListWidget counts rows from 0.
 * Decide, reached by the decide button or a double click, writes the two check boxes back to the
 * screen settings, passes the three texts unchanged to MakePrintJob and accepts; the caller then
 * reads Job(). "プリンタ(&P)" opens the system printer dialog on the shared program printer.
 */
#include "gui/print/print_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/masters/settings_files.h"
#include "core/shell/answerer.h"
#include "core/shell/screens.h"
#include "gui/print/printing_box.h"
#include "gui/shell/window_helpers.h"

namespace lks::gui {

PrintDialog::PrintDialog(bool preview, int selectedKind, QWidget* parent)
    : QDialog(parent), preview_(preview) {
  setObjectName(QStringLiteral("Pra1"));
  setWindowTitle(FrameTitle(QStringLiteral("印刷前")));
  setModal(true);
  auto* layout = new QVBoxLayout(this);

  // What the dialog is for, in the colours of printing or previewing.
  auto* mode = new QLabel;
  mode->setObjectName(QStringLiteral("mode"));
  mode->setAlignment(Qt::AlignCenter);
  mode->setMinimumHeight(36);
  QFont modeFont = mode->font();
  // The mode caption is 1.6 times the default size, e.g. 9 pt becomes 14.4 pt, and bold.
  modeFont.setPointSizeF(modeFont.pointSizeF() * 1.6);
  modeFont.setBold(true);
  mode->setFont(modeFont);
  mode->setText(preview ? QStringLiteral("印刷プレビュ") : QStringLiteral("印 刷"));
  mode->setStyleSheet(preview ? QStringLiteral("color: #0000FF; background: #D8E8FF;")
                              : QStringLiteral("color: #FF0000; background: #FFE0E0;"));
  layout->addWidget(mode);

  auto* outputsLabel = new QLabel(QStringLiteral("出力種類"));
  layout->addWidget(outputsLabel);
  outputs_ = new QListWidget;
  outputs_->setObjectName(QStringLiteral("outputs"));
  const QStringList names = PrintOutputNames(CurrentPrintSettings());
  for (int i = 0; i < names.size(); ++i) {
    auto* item = new QListWidgetItem(names.at(i), outputs_);
    // Rows alternate between two greys, even rows F0 and odd rows F8; rows 0 and 1 are then given
    // their own colours.
    QColor ground = i % 2 == 0 ? QColor(0xF0, 0xF0, 0xF0) : QColor(0xF8, 0xF8, 0xF8);
    if (i == 0) ground = QColor(0xE0, 0xFF, 0xE0);       // the list: pale green
    else if (i == 1) ground = QColor(0xE0, 0xFF, 0xFF);  // the budget sheet: pale cyan
    item->setBackground(ground);
  }
  // A kind outside 1..8, e.g. 0, falls back to kind 1; the row returned counts from 1, hence the
  // minus one below.
  const int row = RowOfOutputKind(selectedKind >= 1 && selectedKind <= 8 ? selectedKind : 1);
  outputs_->setCurrentRow(row - 1);
  // Room for ten rows of the first row's height plus the frame on both sides, e.g. 18 px rows and
  // a 1 px frame give 182 px.
  outputs_->setMinimumHeight(outputs_->sizeHintForRow(0) * 10 + 2 * outputs_->frameWidth());
  layout->addWidget(outputs_);
  connect(outputs_, &QListWidget::itemDoubleClicked, this, &PrintDialog::Decide);

  auto* options = new QGridLayout;
  auto addRow = [options](int r, const QString& label, QWidget* value, const QString& note) {
    options->addWidget(new QLabel(label), r, 0);
    options->addWidget(value, r, 1);
    options->addWidget(new QLabel(note), r, 2);
  };
  auto numberEdit = [](const QString& name, const QString& text, int low, int high) {
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    // Each validator is parented to its edit, so it is destroyed with it; it limits typed digits
    // to the range but does not stop an edit being left empty.
    edit->setValidator(new QIntValidator(low, high, edit));
    edit->setAlignment(Qt::AlignRight);
    return edit;
  };
  // The default range of 0 to 99999 takes in every page or row.
  first_ = numberEdit(QStringLiteral("first"), QStringLiteral("0"), 0, 99999);
  last_ = numberEdit(QStringLiteral("last"), QStringLiteral("99999"), 0, 99999);
  copies_ = numberEdit(QStringLiteral("copies"), QStringLiteral("1"), 0, 999);
  layoutPaper_ = new QCheckBox(QStringLiteral("ソフト側で制御"));
  layoutPaper_->setObjectName(QStringLiteral("layoutPaper"));
  // The check boxes start from the saved screen settings and Decide writes them back, so the last
  // choice is offered at the next opening.
  layoutPaper_->setChecked(Settings().Screen.UseLayoutPaper);
  color_ = new QCheckBox(QStringLiteral("カラー印刷"));
  color_->setObjectName(QStringLiteral("color"));
  color_->setChecked(Settings().Screen.ColorPrinting);
  addRow(0, QStringLiteral("印刷開始頁／行"), first_, QStringLiteral("（0～99999）"));
  addRow(1, QStringLiteral("印刷終了頁／行"), last_, QStringLiteral("（0～99999）"));
  addRow(2, QStringLiteral("印刷部数"), copies_, QStringLiteral("（1～999）"));
  addRow(3, QStringLiteral("用紙設定"), layoutPaper_, QStringLiteral("（通常はオン）"));
  addRow(4, QStringLiteral("プリンタモード"), color_, QStringLiteral("（モノクロならオフ）"));
  layout->addLayout(options);

  auto* buttons = new QHBoxLayout;
  auto* printer = AddDialogButton(buttons, QStringLiteral("printer"), QStringLiteral("プリンタ(&P)"));
  connect(printer, &QPushButton::clicked, this, &PrintDialog::SetUpPrinter);
  buttons->addStretch();
  QPushButton* decide = AddDecisionButtons(buttons, this, QStringLiteral("pra"));
  // As the default button, decide is also pressed by Enter.
  decide->setDefault(true);
  connect(decide, &QPushButton::clicked, this, &PrintDialog::Decide);
  layout->addLayout(buttons);
  CenterForm(this, false);
}

void PrintDialog::Decide() {
  // The settings change only on decide; cancelling the dialog leaves them as they were.
  Settings().Screen.UseLayoutPaper = layoutPaper_->isChecked();
  Settings().Screen.ColorPrinting = color_->isChecked();
  PrintRangeText range;
  range.first = first_->text();
  range.last = last_->text();
  range.copies = copies_->text();
  // currentRow counts from 0, and the plus one gives the 1-based row OutputKindOfRow takes; the
  // range texts are passed unparsed.
  job_ = MakePrintJob(OutputKindOfRow(outputs_->currentRow() + 1), range, preview_);
  accept();
}

void PrintDialog::SetUpPrinter() {
  // The dialog works on the program's single printer, so its choices apply to every later print in
  // the run.
  QPrintDialog dialog(&ProgramPrinter(), this);
  dialog.setWindowTitle(FrameTitle(QStringLiteral("プリンタの設定")));
  dialog.exec();
}

}  // namespace lks::gui
