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

// Keeps a short sheet's view as high as its rows: the frame and the heading
// are known only once the view is polished and shown.
class HeightFitter : public QObject {
 public:
  explicit HeightFitter(SheetView* view) : QObject(view), view_(view) {
    view->installEventFilter(this);
    connect(view->sheet(), &Sheet::layoutUpdated, this, &HeightFitter::Fit);
    Fit();
  }

  void Fit() {
    int height = view_->horizontalHeader()->isHidden() ? 0 : view_->horizontalHeader()->sizeHint().height();
    height += view_->verticalHeader()->length();
    height += 2 * view_->frameWidth();
    if (view_->height() != height || view_->minimumHeight() != height) view_->setFixedHeight(height);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Polish:
      case QEvent::Show:
      case QEvent::StyleChange:
      case QEvent::FontChange:
        Fit();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  SheetView* view_;
};

}  // namespace

SheetView* MakeSheetView(Sheet& sheet, ScreenEvents& events, QWidget* parent) {
  auto* view = new SheetView(&sheet, parent);
  // The area outside the cells has the button-face colour.
  view->viewport()->setBackgroundRole(QPalette::Button);
  new PageRowsTracker(view, events);
  return view;
}

void FitHeightToRows(SheetView* view) { new HeightFitter(view); }

}  // namespace lks
