#pragma once
// The row types of the detail sheet. The code in column 1 says what a row is;
// a row whose column 1 holds none of the six codes takes part in no
// computation. Codes, colours, shades and labels come from the option tables
// of the application state (RowTypeMarks, RowTypeColors, RowTypeShades).
#include <QColor>
#include <QString>
#include <QStringView>
#include <optional>

namespace lks {

enum class RowType : int {
  Normal = 1,      // 明細通常行 "+"
  Discount = 2,    // 明細値引行 "-"
  Subtotal = 3,    // 明細小計行 "S"
  MidTotal = 4,    // 明細中計行 "M"
  GrandTotal = 5,  // 明細大計行 "L"
  Memo = 6,        // 明細メモ行 "/"
};

// The type whose code the text is exactly; nullopt for any other text.
std::optional<RowType> RowTypeOfCode(QStringView code);
// A type number 1..6; nullopt otherwise.
std::optional<RowType> RowTypeFromInt(int number);

QString RowTypeCode(RowType type);
QColor RowTypeColor(RowType type);  // column 1
QColor RowTypeShade(RowType type);  // shaded cells of the row

inline bool IsItemRow(RowType t) { return t == RowType::Normal || t == RowType::Discount; }
inline bool IsTotalRow(RowType t) {
  return t == RowType::Subtotal || t == RowType::MidTotal || t == RowType::GrandTotal;
}

}  // namespace lks
