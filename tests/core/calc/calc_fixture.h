#pragma once
// A detail sheet and a format sheet set up as the screens set them up, with
// helpers to type rows and read cells.
#include <gtest/gtest.h>

#include <initializer_list>

#include "core/calc/detail_layout.h"
#include "core/calc/detail_settings.h"
#include "core/calc/detail_sheet.h"
#include "core/shell/app_state.h"
#include "core/shell/sheet.h"
#include "support/qt_printers.h"

namespace lks::test {

// The format sheet's value column with the cell kinds the screen gives it.
inline void PrepareFormatSheet(Sheet& format) {
  format.SetMaxCols(4);
  format.SetMaxRows(FormatRow::kCount);
  const int col = FormatRow::kValueCol;
  auto dropDown = [&](int row, const QStringList& table) {
    format.SetKind(CellRange::Cell(col, row), CellKind::DropDown);
    format.SetItems(CellRange::Cell(col, row), table.mid(1).join(QLatin1Char('\t')));
  };
  dropDown(FormatRow::kTaxKind, App().TaxKindNames);
  for (int row = FormatRow::kDigitsQuantity; row <= FormatRow::kDigitsRate; ++row) {
    dropDown(row, App().DigitOptionNames);
  }
  dropDown(FormatRow::kPresentedRounding, App().RoundingUnitNames);
  format.SetKind(CellRange::Cell(col, FormatRow::kTaxRate), CellKind::Decimal);
  format.SetKind(CellRange::Cell(col, FormatRow::kLinesPerPage), CellKind::Integer);
  format.SetKind(CellRange::Cell(col, FormatRow::kDiscountToCost), CellKind::CheckBox);
  format.SetKind(CellRange::Cell(col, FormatRow::kDiscountToGross), CellKind::CheckBox);
}

class DetailSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitLimitsAndTables();
    App().EventsEnabled = true;
    PrepareFormatSheet(format);
    // A new document with the initial settings' defaults, tax added.
    SetTaxKind(4);
    SetFormatValue(FormatRow::kTaxRate, "10");
    SetFormatValue(FormatRow::kLinesPerPage, "20");
    SetDigits(2, 1, 1, 2, 3);
    format.SetChecked(FormatRow::kValueCol, FormatRow::kDiscountToCost, false);
    format.SetChecked(FormatRow::kValueCol, FormatRow::kDiscountToGross, true);
    PrepareDetailSheet(detail);
    RefreshDetailSheet(detail, format, defaults,
                       DetailRefresh::RowHeaders | DetailRefresh::ColumnHeadings |
                           DetailRefresh::InputModes | DetailRefresh::Digits |
                           DetailRefresh::TaxColumn);
    App().DocModified = false;
  }
  void TearDown() override { App().EventsEnabled = true; }

  void SetTaxKind(int kind) {
    format.SetItemIndex(FormatRow::kValueCol, FormatRow::kTaxKind, kind - 1);
  }
  void SetFormatValue(int row, const char* text) {
    format.SetText(FormatRow::kValueCol, row, QString::fromUtf8(text));
  }
  void SetDigits(int quantity, int unitPrice, int amount, int taxRate, int rate) {
    const int values[] = {quantity, unitPrice, amount, taxRate, rate};
    for (int i = 0; i < 5; ++i) {
      format.SetItemIndex(FormatRow::kValueCol, FormatRow::kDigitsQuantity + i, values[i] - 1);
    }
  }

  // A row of the given type; texts for columns 2.. (nullptr leaves a cell alone).
  void Row(int row, RowType type, std::initializer_list<std::pair<int, const char*>> cells = {}) {
    ApplyRowType(detail, type, row);
    for (const auto& [col, text] : cells) detail.SetText(col, row, QString::fromUtf8(text));
  }
  QString Cell(int col, int row) const { return detail.Text(col, row); }

  Sheet detail;
  Sheet format;
  DetailSheetDefaults defaults;
};

}  // namespace lks::test
