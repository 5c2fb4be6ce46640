/*
 * Builds the header input screen: the customer sheet view on top and, below it, a tab widget with
 * one panel per document kind. views_ keeps the customer view at index 0 and the view of kind k at
 * index k, so tab index i shows views_[i + 1]. Only the current tab's panel is enabled, and
 * OnTabChanged keeps it that way through shownTab_. An event filter on the tab bar turns Up and
 * Down into moves to the customer sheet or to the current kind's date row.
 */
#include "gui/documents/header_screen.h"

#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/documents/document_sheets.h"
#include "core/documents/screen_events.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "gui/documents/doc_icons.h"
#include "gui/documents/screen_parts.h"
#include "gui/shell/sheet_view.h"

namespace lks {

HeaderScreen::HeaderScreen(DocumentSheets& sheets, ScreenEvents& events, QWidget* parent)
    : QWidget(parent), sheets_(sheets), tabs_(new QTabWidget(this)) {
  setObjectName(QStringLiteral("Aao1Body"));
  setWindowTitle(QStringLiteral("表書入力"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);

  views_[0] = MakeSheetView(sheets.Customer(), events, this);
  views_[0]->setObjectName(QStringLiteral("Xss1_0"));
  FitHeightToRows(views_[0]);
  layout->addWidget(views_[0]);

  // The texts are read by kind - 1, so there must be one entry for each kind from 1 to
  // doc_kind::kCount.
  static const char* const kTabTexts[] = {"見積書(&1)", "注文請書(&2)", "納品書(&3)",
                                          "請求書(&4)", "領収書(&5)",   "注文書(&6)",
                                          "受領書(&7)", "その他(&8)"};
  tabs_->setObjectName(QStringLiteral("TabStrip1"));
  for (int kind = 1; kind <= doc_kind::kCount; ++kind) {
    // The view is created without a parent; adding it to the panel's layout makes the panel its
    // parent.
    SheetView* view = MakeSheetView(sheets.DocKind(kind), events, nullptr);
    view->setObjectName(QStringLiteral("Xss1_%1").arg(kind));
    views_[std::size_t(kind)] = view;
    // A panel per tab holds its sheet.
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("Panel%1").arg(kind));
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(4, 4, 4, 4);
    panelLayout->addWidget(view);
    panelLayout->addStretch(1);
    FitHeightToRows(view);
    const QString text = QString::fromUtf8(kTabTexts[kind - 1]);
    // Kinds up to kReceipt get the customer icon, the kinds after them up to kAcceptance the
    // supplier icon, and the rest none.
    if (kind <= doc_kind::kReceipt) tabs_->addTab(panel, CustomerDocumentIcon(), text);
    else if (kind <= doc_kind::kAcceptance) tabs_->addTab(panel, SupplierDocumentIcon(), text);
    else tabs_->addTab(panel, text);
    // Every panel starts disabled; only the first one is enabled below.
    panel->setEnabled(false);
  }
  layout->addWidget(tabs_, 1);

  // Tab 0 is made current before currentChanged is connected, so OnTabChanged does not run for it
  // and its panel is enabled directly.
  tabs_->setCurrentIndex(0);
  tabs_->widget(0)->setEnabled(true);
  connect(tabs_, &QTabWidget::currentChanged, this, &HeaderScreen::OnTabChanged);
  connect(&events, &ScreenEvents::tabControlFocusRequested, this, &HeaderScreen::FocusTabControl);
  tabs_->tabBar()->installEventFilter(this);
}

SheetView* HeaderScreen::currentKindView() const {
  // Tab index i maps to views_[i + 1], since index 0 holds the customer view.
  return views_.at(std::size_t(tabs_->currentIndex() + 1));
}

void HeaderScreen::OnTabChanged(int index) {
  // Only the shown tab's panel takes input.
  if (QWidget* old = tabs_->widget(shownTab_)) old->setEnabled(false);
  if (QWidget* now = tabs_->widget(index)) now->setEnabled(true);
  shownTab_ = index;
}

void HeaderScreen::FocusTabControl() { tabs_->tabBar()->setFocus(Qt::TabFocusReason); }

bool HeaderScreen::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses on the tab bar are handled here; every other event goes to the default
  // filter.
  if (watched == tabs_->tabBar() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up) {
      Sheet& customer = sheets_.Customer();
      // Up activates row MaxRows() of the customer sheet in its active column, then focuses that
      // view.
      ActivateCell(customer, customer.ActiveCol(), customer.MaxRows());
      views_[0]->setFocus(Qt::OtherFocusReason);
      // Returning true keeps the tab bar from handling the key as well.
      return true;
    }
    if (key == Qt::Key_Down) {
      SheetView* view = currentKindView();
      // Down activates the date row of the current kind's sheet, keeping its active column.
      ActivateCell(*view->sheet(), view->sheet()->ActiveCol(), tab_row::kDate);
      view->setFocus(Qt::OtherFocusReason);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace lks
