#pragma once
// The page totals (Pge1) of the shown document: a read-only sheet of one row
// for each printed page and "ページ計", laid out by
// core/calc/page_totals_sheet.h. Column widths the user changes are kept in
// the screen settings.
#include <QDialog>

#include "core/shell/sheet.h"

namespace lks {
class SheetView;
}

namespace lks::gui {

class PageTotalsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit PageTotalsDialog(QWidget* parent = nullptr);
  Sheet& PagesSheet() { return sheet_; }

 private:
  Sheet sheet_;
  SheetView* view_;
};

// Registers "pge": the page totals of the shown document.
void RegisterPageTotalsCommand();

}  // namespace lks::gui
