#include "gui/documents/screen_parts.h"

#include <QEvent>
#include <QHeaderView>
#include <QPointer>

#include "core/documents/screen_events.h"
#include "core/documents/sheet_keys.h"
#include "gui/shell/sheet_view.h"

namespace lks {

namespace {

// Keeps the page of a sheet equal to the rows its view shows.
class PageRowsTracker : public QObject {
 public:
  PageRowsTracker(SheetView* view, ScreenEvents& events)
      : QObject(view), view_(view), events_(&events) {
    view->viewport()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize && watched == view_->viewport() && events_) {
      const int rowHeight = view_->verticalHeader()->defaultSectionSize();
      events_->SetPageRows(view_->sheet(), PageRows(view_->viewport()->height(), 0, rowHeight, 0));
    }
    return false;
  }

 private:
  SheetView* view_;
  QPointer<ScreenEvents> events_;
};

}  // namespace

SheetView* MakeSheetView(Sheet& sheet, ScreenEvents& events, QWidget* parent) {
  auto* view = new SheetView(&sheet, parent);
  new PageRowsTracker(view, events);
  return view;
}

void FitHeightToRows(SheetView* view) {
  int height = view->horizontalHeader()->isVisible() ? view->horizontalHeader()->sizeHint().height()
                                                      : 0;
  for (int row = 0; row < view->model()->rowCount(); ++row)
    if (!view->isRowHidden(row)) height += view->rowHeight(row);
  height += 2 * view->frameWidth();
  view->setFixedHeight(height);
}

}  // namespace lks
