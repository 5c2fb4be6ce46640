#pragma once
// The rate calculator (Rat1) of the active detail row: a sheet of four price
// rows with 計算, 逆算 and 反映 buttons, and 閉じる and ヘルプ. The figures are
// worked out by core/calc/rate_calc.h; 反映 closes the dialog with the
// result text of its row.
#include <QDialog>
#include <QString>

#include "core/shell/sheet.h"

namespace lks {
class SheetView;
}

namespace lks::gui {

class RateDialog : public QDialog {
  Q_OBJECT
 public:
  RateDialog(const Sheet& detail, int detailRow, const QStringList& columnHeadings,
             QWidget* parent = nullptr);

  Sheet& RateSheet() { return sheet_; }
  // After Accepted (反映): the text of 計算結果 of the chosen row.
  QString ResultText() const { return resultText_; }

 private:
  void OnButton(int col, int row);

  Sheet sheet_;
  SheetView* view_;
  QString resultText_;
};

// Registers "rat": the rate calculator for the active row of the detail sheet.
void RegisterRateCommand();

}  // namespace lks::gui
