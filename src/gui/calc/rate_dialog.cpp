/*
 * Builds the rate calculator dialog for one detail row and registers the "rat" command. The
 * constructor fills the dialog's own sheet through PrepareRateSheet, fixes the column widths and
 * sizes the view so the whole sheet shows without scroll bars. Buttons inside the sheet arrive at
 * OnButton through buttonClicked: 計算 and 逆算 recompute that row in place, and 反映 stores the row's
 * result text and accepts. The command checks the active detail row first and, after acceptance,
 * passes the detail and format sheets, the row and the result text to ReflectRate.
 */
#include "gui/calc/rate_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/calc/detail_sheet.h"
#include "core/calc/rate_calc.h"
#include "core/documents/document_sheets.h"
#include "core/masters/settings_files.h"
#include "core/shell/answerer.h"
#include "core/shell/commands.h"
#include "core/shell/screens.h"
#include "gui/shell/sheet_view.h"

namespace lks::gui {

RateDialog::RateDialog(const Sheet& detail, int detailRow, const QStringList& columnHeadings,
                       QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("Rat1"));
  setWindowTitle(FrameTitle(QStringLiteral("掛率計算")));
  setModal(true);
  PrepareRateSheet(sheet_, detail, detailRow, columnHeadings);
  // The widths are set on the sheet before the view is created on it; the sizing further down
  // reads them back from the view.
  sheet_.SetColumnWidth(RateCol::kValue, 14);
  sheet_.SetColumnWidth(RateCol::kYenTimes, 4);
  sheet_.SetColumnWidth(RateCol::kRate, 8);
  sheet_.SetColumnWidth(RateCol::kPercent, 2.5);
  sheet_.SetColumnWidth(RateCol::kCalc, 5);
  sheet_.SetColumnWidth(RateCol::kReverse, 5);
  sheet_.SetColumnWidth(RateCol::kResult, 14);
  sheet_.SetColumnWidth(RateCol::kYen, 2.5);
  sheet_.SetColumnWidth(RateCol::kReflect, 5);

  auto* layout = new QVBoxLayout(this);
  view_ = new SheetView(&sheet_, this);
  view_->setObjectName(QStringLiteral("rateSheet"));
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->horizontalHeader()->hide();  // the rows carry the headings
  // Each row takes the height its contents need, and the sizing below adds up exactly these
  // section heights.
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(view_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* close = new QPushButton(QStringLiteral("閉じる"));
  close->setObjectName(QStringLiteral("close"));
  auto* help = new QPushButton(QStringLiteral("ヘルプ(&H)"));
  help->setObjectName(QStringLiteral("help"));
  for (QPushButton* b : {close, help}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);

  // 閉じる rejects, so the command returns without calling ReflectRate.
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { ShowHelp(QStringLiteral("rat")); });
  connect(&sheet_, &Sheet::buttonClicked, this, &RateDialog::OnButton);

  // The whole sheet in view, without scrolling.
  int width = view_->verticalHeader()->sizeHint().width() + 2 * view_->frameWidth();
  for (int col = 0; col < RateCol::kCount; ++col) width += view_->columnWidth(col);
  int height = 2 * view_->frameWidth();
  // Only the rows are added up; the horizontal header is hidden, so its height is not counted.
  for (int row = 0; row < kRateRows; ++row) height += view_->verticalHeader()->sectionSize(row);
  view_->setFixedSize(width, height);
  view_->setFocus();
}

void RateDialog::OnButton(int col, int row) {
  switch (col) {
    case RateCol::kCalc:
      // When the calculation returns false, the overflow message is shown and the dialog stays
      // open.
      if (!CalcRate(sheet_, row)) ShowRateOverflow();
      break;
    case RateCol::kReverse:
      if (!ReverseRate(sheet_, row)) ShowRateOverflow();
      break;
    case RateCol::kReflect:
      // The result is read from the same row as the 反映 button that was pressed.
      resultText_ = sheet_.Text(RateCol::kResult, row);
      accept();
      break;
    // Clicks on other columns do nothing here.
    default:
      break;
  }
}

void RegisterRateCommand() {
  RegisterCommand(QStringLiteral("rat"), [](const QString&) {
    Sheet& detail = Docs().Detail();
    const int row = detail.ActiveRow();
    // A row that IsRateRow rejects gets a message, and no dialog is opened.
    if (!IsRateRow(detail, row)) {
      ShowRateNotNormalRow();
      return;
    }
    RateDialog dialog(detail, row, DetailDefaultsFrom(Settings().Initial).columnHeadings,
                      QApplication::activeWindow());
    // Unless 反映 accepted the dialog, the detail sheet is left as it was.
    if (dialog.exec() != QDialog::Accepted) return;
    ReflectRate(detail, Docs().Format(), row, dialog.ResultText());
  });
}

}  // namespace lks::gui
