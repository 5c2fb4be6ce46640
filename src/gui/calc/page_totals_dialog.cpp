/*
 * Shows the page totals dialog and registers the "pge" command that opens it. The constructor
 * fills the dialog's own sheet from the shown document's detail and format sheets, taking column
 * headings from the initial settings and widths from the screen settings. It then sizes the view
 * to fit all columns and as many rows as fit in 600 pixels. Any width the user changes is written
 * back to the screen settings at once. The command shows a busy notice while the constructor
 * prepares the sheet, then runs the dialog modally.
 */
#include "gui/calc/page_totals_dialog.h"

#include <QApplication>
#include <algorithm>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/calc/detail_settings.h"
#include "core/calc/page_totals_sheet.h"
#include "core/documents/document_sheets.h"
#include "core/masters/settings_files.h"
#include "core/shell/answerer.h"
#include "core/shell/commands.h"
#include "core/shell/feedback.h"
#include "gui/shell/sheet_view.h"

namespace lks::gui {

PageTotalsDialog::PageTotalsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Pge1"));
  setWindowTitle(FrameTitle(QStringLiteral("ページ合計額表示")));
  setModal(true);
  // The sheet is filled here, before the view is created on it.
  PreparePageTotalsSheet(sheet_, Docs().Detail(), Docs().Format(),
                         DetailDefaultsFrom(Settings().Initial).columnHeadings,
                         Settings().Screen.PageTotalsColumnWidths);

  auto* layout = new QVBoxLayout(this);
  view_ = new SheetView(&sheet_, this);
  view_->setObjectName(QStringLiteral("pageSheet"));
  layout->addWidget(view_);

  auto* bottom = new QHBoxLayout;
  auto* note =
      new QLabel(QStringLiteral(" 内税：税込額が太字／外税：税抜額が太字／非課税：太字なし "));
  note->setObjectName(QStringLiteral("note"));
  bottom->addWidget(note);
  bottom->addStretch();
  auto* close = new QPushButton(QStringLiteral("閉じる"));
  close->setObjectName(QStringLiteral("close"));
  // With auto-default off, 閉じる does not become the default button when it gets focus.
  close->setAutoDefault(false);
  bottom->addWidget(close);
  layout->addLayout(bottom);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  // A width the user sets is kept for the next time (written with lks50x.dt2).
  connect(&sheet_, &Sheet::columnWidthChanged, this, [this](int col) {
    // Only columns 1 to kPageTotalsCols are stored; sheet column 1 goes to element 0 of the width
    // array.
    if (col >= 1 && col <= kPageTotalsCols)
      Settings().Screen.PageTotalsColumnWidths[std::size_t(col - 1)] =
          float(sheet_.ColumnWidth(col));
  });

  int width = 2 * view_->frameWidth() + view_->verticalHeader()->sizeHint().width();
  for (int col = 0; col < kPageTotalsCols; ++col) width += view_->columnWidth(col);
  // Every row in view (up to a screenful), without empty space below.
  int height = 2 * view_->frameWidth() + view_->horizontalHeader()->sizeHint().height();
  for (int row = 0; row < sheet_.MaxRows(); ++row) height += view_->rowHeight(row);
  // Capped at 600 pixels, so a document with many pages scrolls instead of making the dialog
  // taller.
  view_->setFixedHeight(std::min(height + 2, 600));
  resize(width + layout->contentsMargins().left() + layout->contentsMargins().right() + 24,
         sizeHint().height());
}

void RegisterPageTotalsCommand() {
  RegisterCommand(QStringLiteral("pge"), [](const QString&) {
    Feedback& feedback = CurrentFeedback();
    // The busy notice covers only the constructor, where the sheet is prepared; it is cleared
    // before exec, so it does not stay up while the dialog waits for the user.
    feedback.ShowBusy(true, QStringLiteral("しばらくお待ちください…"));
    PageTotalsDialog dialog(QApplication::activeWindow());
    feedback.ShowBusy(false, QString());
    dialog.exec();
  });
}

}  // namespace lks::gui
