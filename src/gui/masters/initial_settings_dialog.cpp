/*
 * Builds the Ini1 settings screen over one InitialSettingsForm. Each tab of the form gets a
 * SheetView on that tab's sheet, and the 印刷書類 tab also gets a bar of document kinds that switches
 * what its sheet shows. Switching tab or kind, confirming and closing all commit any cell still
 * being edited first, so the form holds every typed value before it is read. 決定 hands the form to
 * ConfirmInitialSettings and accepts only on success; otherwise it moves to the entry CheckEntries
 * refuses. The "ini" command shows the wait label while the dialog is constructed, then runs it
 * modally.
 */
#include "gui/masters/initial_settings_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/shell/answerer.h"
#include "core/shell/commands.h"
#include "core/shell/feedback.h"
#include "core/shell/screens.h"
#include "gui/shell/sheet_view.h"
#include "gui/shell/window_helpers.h"

namespace lks::gui {

namespace {

const QString kSubject = QStringLiteral("初期値設定");

}  // namespace

InitialSettingsDialog::InitialSettingsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Ini1"));
  setWindowTitle(FrameTitle(kSubject));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("tabs"));
  // views_ is indexed by the form's tab number t, which View() and the size code below rely on
  // (views_[General], views_[Items]).
  for (int t = 0; t < InitialSettingsForm::kTabCount; ++t) {
    const auto tab = InitialSettingsForm::Tab(t);
    auto* view = new SheetView(&form_.TabSheet(tab));
    view->setObjectName(QStringLiteral("sheet%1").arg(t + 1));
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    views_[t] = view;
    QWidget* page = view;
    // Only DocTexts is wrapped in an extra page holding the kind bar above the view; every other
    // tab adds the view itself as its page.
    if (tab == InitialSettingsForm::DocTexts) {
      page = new QWidget;
      auto* pageLayout = new QVBoxLayout(page);
      pageLayout->setContentsMargins(0, 0, 0, 0);
      kinds_ = new QTabBar;
      kinds_->setObjectName(QStringLiteral("docKinds"));
      kinds_->setExpanding(false);
      for (int kind = 1; kind <= kDocKinds; ++kind)
        kinds_->addTab(InitialSettingsForm::DocKindName(kind));
      // The bar's index is zero-based while kinds count from 1, so index 0 shows kind 1. The open
      // edit is committed before the switch so it is stored in the kind it was typed for.
      connect(kinds_, &QTabBar::currentChanged, this, [this](int index) {
        EndEdits();
        form_.ShowDocKind(index + 1);
      });
      pageLayout->addWidget(kinds_);
      pageLayout->addWidget(view, 1);
    }
    tabs_->addTab(page, InitialSettingsForm::TabCaption(tab));
  }
  // An edit left open on the previous tab is stored before that tab is hidden.
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { EndEdits(); });
  layout->addWidget(tabs_, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* ok = AddDialogButton(buttons, QStringLiteral("ok"), QStringLiteral("決定"));
  QPushButton* cancel = AddDialogButton(buttons, QStringLiteral("cancel"), QStringLiteral("取消"));
  QPushButton* help = AddDialogButton(buttons, QStringLiteral("help"), QStringLiteral("ヘルプ(&H)"));
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &InitialSettingsDialog::Confirm);
  // 取消 drops every change without asking.
  connect(cancel, &QPushButton::clicked, this, [this] { QDialog::reject(); });
  connect(help, &QPushButton::clicked, this, [] { ShowHelp(QStringLiteral("ini")); });

  // Wide enough for the columns of 一般, tall enough for the 17 rows of 項目
  // (the longest of the fixed sheets) without scrolling.
  SheetView* general = views_[InitialSettingsForm::General];
  SheetView* items = views_[InitialSettingsForm::Items];
  // Width is the row header, both frame edges, 40 pixels of slack and then the sum of every column
  // width of 一般; the height below is built the same way from the 項目 rows.
  int width = general->verticalHeader()->sizeHint().width() + 2 * general->frameWidth() + 40;
  for (int c = 0; c < general->model()->columnCount(); ++c) width += general->columnWidth(c);
  int height = items->horizontalHeader()->sizeHint().height() + 2 * items->frameWidth() + 8;
  for (int r = 0; r < items->model()->rowCount(); ++r) height += items->rowHeight(r);
  // The minimum is set on the 一般 view only; resize then takes the dialog's resulting size hint
  // plus 120 pixels of width.
  general->setMinimumSize(width, height);
  resize(sizeHint().width() + 120, sizeHint().height());
  CenterForm(this, false);
}

// Every view is checked, not only the visible one, since each tab's sheet can hold its own open
// edit.
void InitialSettingsDialog::EndEdits() {
  for (SheetView* view : views_)
    if (view->sheet()->Editing()) view->sheet()->CommitEdit();
}

void InitialSettingsDialog::Confirm() {
  EndEdits();
  CommitEdit(tabs_);
  // Only a successful ConfirmInitialSettings closes the dialog.
  if (ConfirmInitialSettings(form_)) {
    accept();
    return;
  }
  // A refused value: its tab and cell are shown for the correction.
  if (const auto refusal = form_.CheckEntries()) {
    tabs_->setCurrentIndex(refusal->tab);
    form_.TabSheet(refusal->tab).SetActiveCell(refusal->col, refusal->row);
  }
}

void InitialSettingsDialog::reject() {
  EndEdits();
  // Keeping the changes runs Confirm, which can still leave the dialog open; discarding calls the
  // base reject directly, bypassing this override.
  CloseEditingDialog(form_.Changed(), kSubject, [this] { Confirm(); }, [this] { QDialog::reject(); });
}

void RegisterInitialSettingsCommand() {
  RegisterCommand(QStringLiteral("ini"), [](const QString&) {
    // The wait label covers only construction, where the form and its sheets are built, and is
    // cleared before exec so it is not shown while the dialog is open.
    CurrentFeedback().ShowBusy(true, QStringLiteral("しばらくお待ちください…"));
    InitialSettingsDialog dialog(QApplication::activeWindow());
    CurrentFeedback().ShowBusy(false, QString());
    dialog.exec();
  });
}

}  // namespace lks::gui
