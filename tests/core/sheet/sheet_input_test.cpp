// What each kind of cell accepts while typing, and the form it stores.
#include "core/shell/sheet_input.h"

#include <gtest/gtest.h>

using namespace lks;

namespace {

// Sets only the kind; every other field keeps CellFormat's default.
CellFormat Kind(CellKind kind) {
  CellFormat format;
  format.kind = kind;
  return format;
}

// The default range of ±1e11 is wide enough that no value in these tests falls outside it.
CellFormat Decimal(int places, bool separator, double minimum = -1e11, double maximum = 1e11) {
  CellFormat format = Kind(CellKind::Decimal);
  format.decimalPlaces = places;
  format.thousandsSeparator = separator;
  format.minimum = minimum;
  format.maximum = maximum;
  return format;
}

// Lets EXPECT_STREQ print the check's name on failure. "?" covers any value outside the three.
const char* Name(InputCheck check) {
  switch (check) {
    case InputCheck::Invalid:
      return "Invalid";
    case InputCheck::Intermediate:
      return "Intermediate";
    case InputCheck::Acceptable:
      return "Acceptable";
  }
  return "?";
}

}  // namespace

// While typing, Invalid is a refused keystroke and Intermediate is text that may still become
// valid. So 30 above the range of 10 to 25 and the impossible 2010/02/30 are Intermediate, but
// "-1" is Invalid because the minimum of 10 rules out any sign.
TEST(SheetInput, CheckTypedText) {
  CellFormat integer = Kind(CellKind::Integer);
  integer.minimum = 10;
  integer.maximum = 25;
  CellFormat limited = Kind(CellKind::Text);
  // Four bytes: 見積 fits exactly, while 見積書 needs 6.
  limited.byteLimit = 4;
  CellFormat dropDown = Kind(CellKind::DropDown);
  dropDown.items = {"外税", "内税"};
  struct Case {
    const char* name;
    CellFormat format;
    QString text;
    InputCheck check;
  };
  const Case cases[] = {
      {"text within limit", limited, "見積", InputCheck::Acceptable},
      {"text over limit", limited, "見積書", InputCheck::Invalid},
      {"integer in range", integer, "25", InputCheck::Acceptable},
      {"integer above range", integer, "30", InputCheck::Intermediate},
      {"integer on the way", integer, "2", InputCheck::Intermediate},
      {"integer point", integer, "2.", InputCheck::Invalid},
      {"integer minus with minimum 10", integer, "-1", InputCheck::Invalid},
      {"empty clears", integer, "", InputCheck::Acceptable},
      {"decimal places", Decimal(2, true), "1,234.56", InputCheck::Acceptable},
      {"decimal too many places", Decimal(2, true), "1.567", InputCheck::Invalid},
      {"decimal no places no point", Decimal(0, false), "1.", InputCheck::Invalid},
      {"decimal comma without separator", Decimal(2, false), "1,000", InputCheck::Invalid},
      {"decimal lone minus", Decimal(2, false), "-", InputCheck::Intermediate},
      {"decimal letter", Decimal(2, false), "1e5", InputCheck::Invalid},
      {"decimal full-width digit", Decimal(2, false), "１", InputCheck::Invalid},
      {"date complete", Kind(CellKind::Date), "2010/1/5", InputCheck::Acceptable},
      {"date partial", Kind(CellKind::Date), "2010/12", InputCheck::Intermediate},
      {"date impossible", Kind(CellKind::Date), "2010/02/30", InputCheck::Intermediate},
      {"date letters", Kind(CellKind::Date), "now", InputCheck::Invalid},
      {"time complete", Kind(CellKind::Time), "9:05", InputCheck::Acceptable},
      {"time partial", Kind(CellKind::Time), "12:", InputCheck::Intermediate},
      {"time impossible", Kind(CellKind::Time), "24:00", InputCheck::Intermediate},
      {"drop-down item", dropDown, "内税", InputCheck::Acceptable},
      {"drop-down other", dropDown, "税", InputCheck::Invalid},
      {"check box 1", Kind(CellKind::CheckBox), "1", InputCheck::Acceptable},
      {"check box 2", Kind(CellKind::CheckBox), "2", InputCheck::Invalid},
      {"static", Kind(CellKind::Static), "", InputCheck::Invalid},
  };
  // Compared by name, so a mismatch prints both names along with the case's label.
  for (const auto& c : cases)
    EXPECT_STREQ(Name(CheckCellInput(c.format, c.text)), Name(c.check)) << c.name;
}

// The stored form rounds half up to the cell's places, pads them, adds separators and drops
// leading zeros. For example, 999.5 at 0 places carries to "1,000", and -0.04 at one place becomes
// "0.0" with no sign. A lone minus stores as empty.
TEST(SheetInput, ShownFormOnCommit) {
  struct Case {
    CellFormat format;
    QString typed, shown;
  };
  const Case cases[] = {
      {Decimal(2, true), "1234.5", "1,234.50"},
      {Decimal(2, true), "1,234,567", "1,234,567.00"},
      {Decimal(2, false), "0.005", "0.01"},  // half up
      {Decimal(2, false), "0.004", "0.00"},
      {Decimal(0, true), "999.5", "1,000"},  // the carry reaches a new digit
      {Decimal(1, false), "-0.04", "0.0"},   // no negative zero
      {Decimal(1, false), "-12.25", "-12.3"},
      {Decimal(2, false), "007", "7.00"},
      {Decimal(2, false), ".5", "0.50"},
      {Decimal(2, false), "-", ""},
      {Decimal(2, false), "", ""},
      {Kind(CellKind::Integer), "0012", "12"},
      {Kind(CellKind::Integer), "-3", "-3"},
      {Kind(CellKind::Date), "2010/1/5", "2010/01/05"},
      {Kind(CellKind::Date), "2010/1", "2010/1"},  // the screen clears incomplete dates
      {Kind(CellKind::Time), "9:05", "09:05"},
      {Kind(CellKind::Text), " a ", " a "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShownCellInput(c.format, c.typed), c.shown) << c.typed.toStdString();
}

// Full-width digits and signs, and 。、ー read as point, comma and minus, are mapped only in number,
// date and time cells. Letters such as ｘ pass through for the check to judge, and text cells keep
// every character as typed.
TEST(SheetInput, FullWidthNumeralsBecomeHalfWidthInDateTimeAndNumberCells) {
  struct Case {
    CellFormat format;
    QString typed, entered;
  };
  const Case cases[] = {
      {Decimal(2, true), "－１，２３４．５", "-1,234.5"},
      {Decimal(2, true), "−１２。５", "-12.5"},  // minus sign; 。 for the point
      {Decimal(2, true), "ー１、０００", "-1,000"},  // kana input: ー and 、
      {Decimal(2, true), "＋９", "+9"},
      {Kind(CellKind::Integer), "１２ｘ", "12ｘ"},  // letters stay: the cell judges them
      {Kind(CellKind::Date), "２０２６／０１／０５", "2026/01/05"},
      {Kind(CellKind::Time), "０９：３０", "09:30"},
      {Kind(CellKind::Text), "１２．５－", "１２．５－"},  // text cells keep what is typed
  };
  for (const auto& c : cases)
    EXPECT_EQ(HalfWidthCellInput(c.format, c.typed), c.entered) << c.typed.toStdString();
}

// While typing, number cells accept any text as Intermediate rather than Invalid. RefusedCellInput
// decides when the edit ends: text that is no number, a lone sign or point, and a negative below a
// minimum of 0 are refused. Too many places and values above the range are not refused. Dates
// outside 1900 to 2100 are refused, while unfinished dates and typed-refused letters are not.
TEST(SheetInput, NumberCellsTakeAnyTypedTextAndRefuseNoNumberWhenTheEditEnds) {
  // Two places and a range of 0 to 1000, so any negative value is out of range.
  CellFormat positive = Decimal(2, false, 0, 1000);
  CellFormat integer = Kind(CellKind::Integer);
  struct Case {
    const char* name;
    CellFormat format;
    QString text;
    InputCheck typed;
    bool refused;
  };
  const Case cases[] = {
      {"letter", Decimal(2, false), "1e3", InputCheck::Intermediate, true},
      {"sign inside", Decimal(2, false), "12-3", InputCheck::Intermediate, true},
      {"two points", Decimal(2, false), "1.2.3", InputCheck::Intermediate, true},
      {"too many places", Decimal(2, false), "1.567", InputCheck::Intermediate, false},
      {"lone minus", Decimal(2, false), "-", InputCheck::Intermediate, true},
      {"lone point", Decimal(2, false), ".", InputCheck::Intermediate, true},
      {"plus sign", Decimal(2, false), "+5", InputCheck::Acceptable, false},
      {"negative where none are taken", positive, "-5", InputCheck::Intermediate, true},
      {"above the range: the screen judges", positive, "5000", InputCheck::Intermediate, false},
      {"integer point", integer, "2.5", InputCheck::Intermediate, false},
      {"integer", integer, "-25", InputCheck::Acceptable, false},
      {"empty", integer, "", InputCheck::Acceptable, false},
      {"date letters stay refused while typed", Kind(CellKind::Date), "2010x",
       InputCheck::Invalid, false},
      {"date in range", Kind(CellKind::Date), "2100/12/31", InputCheck::Acceptable, false},
      {"date before 1900", Kind(CellKind::Date), "1899/12/31", InputCheck::Intermediate, true},
      {"date after 2100", Kind(CellKind::Date), "2101/01/01", InputCheck::Intermediate, true},
      {"date of year 1", Kind(CellKind::Date), "0001/01/01", InputCheck::Intermediate, true},
      {"date unfinished: the screen clears it", Kind(CellKind::Date), "2010/1",
       InputCheck::Intermediate, false},
      {"text", Kind(CellKind::Text), "1e3", InputCheck::Acceptable, false},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(Name(CheckTypedInput(c.format, c.text)), Name(c.typed)) << c.name;
    EXPECT_EQ(RefusedCellInput(c.format, c.text), c.refused) << c.name;
  }
}

// Reads a shown number, separators included, back into a double. Empty or non-numeric text returns
// false.
TEST(SheetInput, ParseShownNumber) {
  double value = -1;
  EXPECT_TRUE(ParseShownNumber(QStringLiteral("-1,234.50"), &value));
  EXPECT_DOUBLE_EQ(value, -1234.5);
  EXPECT_FALSE(ParseShownNumber(QString(), &value));
  EXPECT_FALSE(ParseShownNumber(QStringLiteral("abc"), &value));
}
