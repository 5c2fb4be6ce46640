#pragma once
// The rows of the format sheet that are drop-down lists, and the names shown
// for a print setting or an own-company style number.
#include <QString>
#include <array>

namespace lks {

// The drop-down rows of the format sheet with their TblDoc fields.
struct ComboField {
  int row;
  const char* field;
};
extern const std::array<ComboField, 8> kFormatComboFields;

// The customer block rows 1..8 with their TblDoc fields.
extern const std::array<const char*, 8> kCustomerFields;

// The name of print setting n (format row 7) or of style n (format row 18);
// empty when the names are not available.
QString NumberedName(int formatRow, int n);

}  // namespace lks
