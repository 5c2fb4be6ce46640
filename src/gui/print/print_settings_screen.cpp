/*
 * Builds the modal print settings screen over a PrintSettingsForm filled from the current values,
 * and wires its buttons, tabs and sheets to that form. Every action that reads or changes the form
 * first calls EndEdits, so a cell still being edited is committed. These actions are saving,
 * resetting, previewing, importing, exporting, switching tabs or formats, and closing. Preview
 * stores its request in a static slot and runs "psv", which reads it back and opens the preview
 * window; both commands are registered here. Closing checks the form's changed flag and offers to
 * save before the screen goes.
 */
#include "gui/print/print_settings_screen.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/documents/sheet_keys.h"
#include "core/documents/sheet_ops.h"
#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/feedback.h"
#include "core/shell/messages.h"
#include "core/shell/screens.h"
#include "core/shell/shell_host.h"
#include "gui/print/print_commands.h"
#include "gui/shell/sheet_view.h"
#include "gui/shell/window_helpers.h"

namespace lks::gui {

namespace {

// Used both in the window title and in the question asked when closing with changes.
const QString kSubject = QStringLiteral("印刷値設定");

QString BusyText() { return QStringLiteral("しばらくお待ちください…"); }

// The job "プレビュ(&V)" prepared, for "psv".
PreviewRequest& PendingPreview() {
  // One static request: Preview overwrites it and "psv" reads it, so it holds the last preview
  // prepared.
  static PreviewRequest request;
  return request;
}

// A settings sheet shows all its rows without scrolling.
void FitHeightToRows(SheetView* view) {
  // Room for the horizontal scroll bar a narrow window shows.
  int height = view->horizontalHeader()->sizeHint().height() + 2 * view->frameWidth() + 2 +
               view->horizontalScrollBar()->sizeHint().height();
  // The height is the header, both frames, 2 px and the horizontal bar, plus every row as measured
  // when the page is built; fixing it stops the layout squeezing the sheet, so no vertical bar is
  // needed.
  for (int r = 0; r < view->model()->rowCount(); ++r) height += view->rowHeight(r);
  view->setFixedHeight(height);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace

PrintSettingsScreen::PrintSettingsScreen(QWidget* parent)
    : QDialog(parent),
      form_(CurrentPrintSettingsValues(), App().MaxLogos, App().MaxPrintSettings) {
  setObjectName(QStringLiteral("Prs1"));
  setWindowTitle(FrameTitle(kSubject));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout;
  QPushButton* save = AddDialogButton(buttons, QStringLiteral("save"), QStringLiteral("保存(&S)"));
  QPushButton* close = AddDialogButton(buttons, QStringLiteral("close"), QStringLiteral("閉じる"));
  QPushButton* reset = AddDialogButton(buttons, QStringLiteral("reset"), QStringLiteral("リセット(&R)"));
  QPushButton* help = AddDialogButton(buttons, QStringLiteral("help"), QStringLiteral("ヘルプ(&H)"));
  buttons->addStretch();
  layout->addLayout(buttons);
  // Save's result is dropped here; a failed save leaves the form marked as changed.
  connect(save, &QPushButton::clicked, this, [this] { Save(); });
  // Goes through the overridden reject, so unsaved changes are asked about.
  connect(close, &QPushButton::clicked, this, &PrintSettingsScreen::reject);
  connect(reset, &QPushButton::clicked, this, &PrintSettingsScreen::Reset);
  connect(help, &QPushButton::clicked, this, [] { ShowHelp(QStringLiteral("prs")); });

  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("tabs"));
  common_ = new SheetView(&form_.Common());
  common_->setObjectName(QStringLiteral("common"));
  common_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  tabs_->addTab(common_, QStringLiteral("共通設定(&S)"));
  tabs_->addTab(LayoutPage(PrintSettingsForm::List), QStringLiteral("一覧設定(&T)"));
  tabs_->addTab(LayoutPage(PrintSettingsForm::Budget), QStringLiteral("実行予算書設定(&Z)"));
  tabs_->addTab(LayoutPage(PrintSettingsForm::Doc), QStringLiteral("印刷書式設定(&P)"));
  // Any tab switch commits a pending cell edit before the other tab shows.
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { EndEdits(); });
  layout->addWidget(tabs_, 1);
  // The first format tab is shown on opening.
  tabs_->setCurrentIndex(3);

  // 95 % of the work area in both dimensions, centred.
  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->availableGeometry();
    // E.g. a 1920×1040 work area gives 1824×988; moving by the area's centre minus the window's
    // own centre centres it on the area.
    resize(area.width() * 95 / 100, area.height() * 95 / 100);
    move(area.center() - rect().center());
  }
}

QWidget* PrintSettingsScreen::LayoutPage(PrintSettingsForm::Layout which) {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  // Indexed by the layout value, like settings_ and items_, so e.g. the Doc sheets are named
  // "docSettings" and "docItems".
  const QString names[] = {QStringLiteral("list"), QStringLiteral("budget"), QStringLiteral("doc")};
  if (which == PrintSettingsForm::Doc) {
    formats_ = new QTabBar;
    formats_->setObjectName(QStringLiteral("formats"));
    formats_->setExpanding(false);
    // One tab per format, up to both the form's limit and kDocLayouts, e.g. a limit of 5 gives
    // five tabs.
    for (int n = 1; n <= form_.MaxPrintSettings() && n <= kDocLayouts; ++n)
      formats_->addTab(PrintSettingsForm::FormatTabCaption(n));
    connect(formats_, &QTabBar::currentChanged, this, [this](int index) {
      EndEdits();
      // Tab index 0 shows format 1; the edit is committed first, so it lands in the format being
      // left.
      form_.ShowDocLayout(index + 1);
    });
    formats_->installEventFilter(this);
    column->addWidget(formats_);
  }
  auto* settings = new SheetView(&form_.SettingsSheet(which));
  settings->setObjectName(names[which] + QStringLiteral("Settings"));
  settings->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  FitHeightToRows(settings);
  // Kept so EndEdits and the arrow key handlers can reach this page's views.
  settings_[which] = settings;
  column->addWidget(settings);
  auto* items = new SheetView(&form_.ItemSheet(which));
  items->setObjectName(names[which] + QStringLiteral("Items"));
  items->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  items_[which] = items;
  // The item sheet takes the stretch, while the settings sheet above keeps its fixed height.
  column->addWidget(items, 1);

  ConnectArrowKeys(which);

  auto* foot = new QHBoxLayout;
  QPushButton* preview = AddDialogButton(foot, QStringLiteral("preview"), QStringLiteral("プレビュ(&V)"));
  // which is captured by value, so each page's button previews its own layout.
  connect(preview, &QPushButton::clicked, this, [this, which] { Preview(which); });
  if (which == PrintSettingsForm::Doc) {
    auto* files = new QGroupBox(QStringLiteral("書式ファイル"));
    files->setObjectName(QStringLiteral("formatFile"));
    auto* fileButtons = new QHBoxLayout(files);
    QPushButton* import = AddDialogButton(fileButtons, QStringLiteral("import"), QStringLiteral("取込(&G)"));
    QPushButton* exportButton = AddDialogButton(fileButtons, QStringLiteral("export"), QStringLiteral("吐出(&U)"));
    connect(import, &QPushButton::clicked, this, [this] {
      EndEdits();
      ImportFormatFileAsked(form_);
    });
    connect(exportButton, &QPushButton::clicked, this, [this] {
      EndEdits();
      ExportFormatFileAsked(form_);
    });
    foot->addWidget(files);
  }
  foot->addStretch();
  column->addLayout(foot);
  return page;
}

// Arrow up in the first row of a settings sheet goes to the tab row, arrow
// down in its last row to the first enterable cell of the item sheet below;
// arrow up in the first shown row of the item sheet goes back up.
void PrintSettingsScreen::ConnectArrowKeys(PrintSettingsForm::Layout which) {
  Sheet* settings = &form_.SettingsSheet(which);
  Sheet* items = &form_.ItemSheet(which);
  // On the document page the format tabs sit directly above the settings sheet; on the others it
  // is the main tab bar.
  QWidget* tabRow = which == PrintSettingsForm::Doc ? static_cast<QWidget*>(formats_) : tabs_->tabBar();
  connect(settings, &Sheet::keyDown, this,
          [this, settings, items, tabRow, which](int key, Qt::KeyboardModifiers, bool* consumed) {
            // Sheet rows count from 1, so row 1 is the top row.
            if (key == Qt::Key_Up && settings->ActiveRow() == 1) {
              EndEdits();
              tabRow->setFocus();
              *consumed = true;
            } else if (key == Qt::Key_Down && settings->ActiveRow() == settings->MaxRows()) {
              EndEdits();
              // The search goes row by row, left to right within a row, and the first enterable
              // cell takes focus; with none, the key stays unconsumed and the sheet handles it
              // itself.
              for (int r = 1; r <= items->MaxRows(); ++r) {
                for (int c = 1; c <= items->MaxCols(); ++c) {
                  if (!IsEnterable(*items, c, r)) continue;
                  items_[which]->setFocus();
                  ActivateCell(*items, c, r);
                  *consumed = true;
                  return;
                }
              }
            }
          });
  connect(items, &Sheet::keyDown, this,
          [this, items, which](int key, Qt::KeyboardModifiers, bool* consumed) {
            if (key != Qt::Key_Up) return;
            // Any shown row above the active one ends the search, e.g. active row 4 with rows 1 to
            // 3 hidden counts as the first shown row and moves focus up.
            for (int r = 1; r < items->ActiveRow(); ++r)
              if (!items->RowHidden(r)) return;  // not the first shown row
            EndEdits();
            settings_[which]->setFocus();
            *consumed = true;
          });
}

bool PrintSettingsScreen::eventFilter(QObject* watched, QEvent* event) {
  // On newer systems the format tabs take the keyboard focus when the mouse
  // moves over them.
  if (watched == formats_ && event->type() == QEvent::Enter && !App().IsOldOs) formats_->setFocus();
  return QDialog::eventFilter(watched, event);
}

void PrintSettingsScreen::EndEdits() {
  // Null views are skipped, and only views with an edit in progress are committed.
  for (SheetView* view : {common_, settings_[0], settings_[1], settings_[2], items_[0], items_[1], items_[2]})
    if (view && view->sheet()->Editing()) view->sheet()->CommitEdit();
}

bool PrintSettingsScreen::Save() {
  EndEdits();
  CommitEdit(tabs_);
  // On failure the changed flag stays set, so closing still asks.
  if (!SavePrintSettingsValues(form_.Values(CurrentPrintSettings()))) return false;
  // Clearing the flag lets reject close without asking.
  form_.SetChanged(false);
  return true;
}

void PrintSettingsScreen::Reset() {
  EndEdits();
  // A declined question leaves the form untouched.
  if (!AskResetPrintSettings()) return;
  form_.Reset();
}

void PrintSettingsScreen::Preview(PrintSettingsForm::Layout layout) {
  EndEdits();
  // The request is built from the form as edited, unsaved changes included, for the document kind
  // on the header screen.
  PendingPreview() = MakeSettingsPreview(form_, layout, ShownDocumentKind());
  RunCommand(QStringLiteral("psv"));
}

void PrintSettingsScreen::reject() {
  EndEdits();
  // An unchanged form closes at once.
  if (!form_.Changed()) return QDialog::reject();
  switch (AskKeepChanges(kSubject, QStringLiteral("印刷値が変更されています。"))) {
    case MsgAnswer::Yes:
      // Yes closes only if the save succeeds; a failed save keeps the screen open.
      if (Save()) QDialog::reject();
      break;
    case MsgAnswer::No:
      QDialog::reject();
      break;
    default:
      // Any other answer, such as cancel, returns without closing.
      break;  // stays open
  }
}

void RegisterPrintSettingsCommands() {
  RegisterCommand(QStringLiteral("prs"), [](const QString&) {
    // The busy state covers only building the screen, not the time it stays open.
    CurrentFeedback().ShowBusy(true, BusyText());
    PrintSettingsScreen screen(QApplication::activeWindow());
    CurrentFeedback().ShowBusy(false, QString());
    screen.exec();
  });
  RegisterCommand(QStringLiteral("psv"), [](const QString&) {
    Feedback& feedback = CurrentFeedback();
    feedback.ShowBusy(true, BusyText());
    // On the "aas" screen a failed load clears the busy state and shows no preview.
    if (Host().ShownScreen() == QStringLiteral("aas") && !LoadSelectedDoc()) {
      feedback.ShowBusy(false, QString());
      return;
    }
    // A copy of the request Preview stored last; OpenPreview turns the busy state off itself
    // before its window waits.
    const PreviewRequest request = PendingPreview();
    OpenPreview(request.job, request.snapshot, QApplication::activeWindow());
    feedback.ShowBusy(false, QString());
  });
}

}  // namespace lks::gui
