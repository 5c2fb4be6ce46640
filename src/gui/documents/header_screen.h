#pragma once
// The header screen (表書入力, Aao1): the customer block Xss1(0) above a tab
// control with the eight document-kind sheets Xss1(1)..Xss1(8). Only the
// panel of the shown tab is enabled. Up and Down lead from the customer
// block's last row to the tab control and on to the shown tab's sheet.
#include <QWidget>
#include <array>

class QTabWidget;

namespace lks {

class DocumentSheets;
class ScreenEvents;
class SheetView;

class HeaderScreen : public QWidget {
  Q_OBJECT

 public:
  HeaderScreen(DocumentSheets& sheets, ScreenEvents& events, QWidget* parent = nullptr);

  QTabWidget* tabs() const { return tabs_; }
  // index 0 the customer block, 1..8 the document kinds.
  SheetView* view(int index) const { return views_.at(std::size_t(index)); }
  // The sheet view of the shown tab.
  SheetView* currentKindView() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnTabChanged(int index);
  void FocusTabControl();

  DocumentSheets& sheets_;
  QTabWidget* tabs_;
  std::array<SheetView*, 9> views_{};
  int shownTab_ = 0;
};

}  // namespace lks
