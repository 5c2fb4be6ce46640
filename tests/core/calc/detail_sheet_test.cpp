/*
 * Checks how the detail sheet's look follows its settings: row type codes, colours and locks, row
 * headings by page and line, column headings and input modes, digit settings, tax kind, lines per
 * page and the discount switches. Changing digits re-shows every value in its new form and
 * recomputes. When fewer decimals would round a value, a question is asked first, and the answer
 * No restores the previous settings. DetailDefaultsFrom builds the sheet defaults from the initial
 * settings.
 */
#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/calc/detail_calc.h"
#include "core/calc/detail_triggers.h"
#include "core/masters/initial_settings.h"
#include "support/scripted_answerer.h"

using namespace lks;
using lks::test::DetailSheetTest;
namespace Col = lks::DetailCol;

namespace {

// The background of the computed columns on a normal row.
const QColor kNormalShade(0xC0, 0xC0, 0xD0);

}  // namespace

TEST_F(DetailSheetTest, RowTypesHaveTheirCodesColoursAndShades) {
  struct Case {
    RowType type;
    const char* code;
    QRgb color;
    QRgb shade;
  };
  const Case cases[] = {
      {RowType::Normal, "+", 0xC0C0FF, 0xC0C0D0},     {RowType::Discount, "-", 0xFFC0C0, 0xD0C0C0},
      {RowType::Subtotal, "S", 0xFFFFC0, 0xD0D0C0},   {RowType::MidTotal, "M", 0xFFFF80, 0xD0D0C0},
      {RowType::GrandTotal, "L", 0xFFFF40, 0xD0D0C0}, {RowType::Memo, "/", 0xC0FFC0, 0xC0D0C0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RowTypeCode(c.type), QString::fromLatin1(c.code));
    EXPECT_EQ(RowTypeOfCode(QString::fromLatin1(c.code)), c.type);
    EXPECT_EQ(RowTypeColor(c.type), QColor(c.color));
    EXPECT_EQ(RowTypeShade(c.type), QColor(c.shade));
  }
  // Codes must match exactly: empty text, a trailing blank, a lower-case letter or a doubled code
  // all give no type.
  for (const char* other : {"", "+ ", "s", "*", "++", "0"}) {
    EXPECT_FALSE(RowTypeOfCode(QString::fromLatin1(other))) << other;
  }
}

TEST_F(DetailSheetTest, ApplyRowTypeLocksAndShadesPerType) {
  // Per column 1..16: L locked and shaded, s shaded only, . as a normal row.
  struct Case {
    RowType type;
    const char* columns;
    int nameBytes;
  };
  // clang-format off
  const Case cases[] = {
      //                    1234567890123456
      {RowType::Normal,     "................", 60},
      {RowType::Discount,   "...LL.s.LLLsssss", 60},
      {RowType::Subtotal,   "...LLLs.LLLsssss", 60},
      {RowType::MidTotal,   "...LLLs.LLLsssss", 60},
      {RowType::GrandTotal, "...LLLs.LLLsssss", 60},
      {RowType::Memo,       "..LLLLLLLLLsssss", 80},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(RowTypeCode(c.type).toStdString());
    const int row = 5;
    ApplyRowType(detail, RowType::Discount, row);  // a previous type is undone
    // Applying Discount first shows that the locks and shades of an earlier type are removed
    // rather than layered.
    ApplyRowType(detail, c.type, row);
    EXPECT_EQ(Cell(Col::kRowType, row), RowTypeCode(c.type));
    EXPECT_EQ(detail.Format(Col::kRowType, row).backColor, RowTypeColor(c.type));
    EXPECT_EQ(detail.Format(Col::kName1, row).byteLimit, c.nameBytes);
    for (int col = 2; col <= 16; ++col) {
      const char mark = c.columns[col - 1];
      const CellFormat& f = detail.Format(col, row);
      // Columns 7 and 12 to 15 are computed, so every type keeps them locked.
      const bool computed = col == 7 || (col >= 12 && col <= 15);
      EXPECT_EQ(f.locked, mark == 'L' || computed) << "column " << col;
      if (mark != '.') {
        EXPECT_EQ(f.backColor, RowTypeShade(c.type)) << "column " << col;
      } else if (computed) {
        EXPECT_EQ(f.backColor, kNormalShade) << "column " << col;
      } else if (col >= 9 && col <= 11) {
        EXPECT_EQ(f.backColor, kInputColumnColor) << "column " << col;
      } else if (col == 16) {
        EXPECT_EQ(f.backColor, kButtonFaceColor) << "column " << col;
      } else {
        EXPECT_FALSE(f.backColor.isValid()) << "column " << col;
      }
    }
    // Column 16 is a button only on normal rows. Columns 17 and 18 are buttons on every row.
    EXPECT_EQ(detail.Kind(16, row),
              c.type == RowType::Normal ? CellKind::Button : CellKind::Static);
    EXPECT_EQ(detail.Kind(17, row), CellKind::Button);
    EXPECT_EQ(detail.Kind(18, row), CellKind::Button);
  }
}

TEST_F(DetailSheetTest, ApplyRowTypeKeepsDigitsAndInputModes) {
  // A setting n gives n − 1 places, so the quantity and the amounts get two decimals here.
  SetDigits(3, 2, 3, 2, 3);
  RefreshDetailSheet(detail, format, defaults, DetailRefresh::Digits);
  ApplyRowType(detail, RowType::Memo, 2);
  ApplyRowType(detail, RowType::Normal, 2);
  EXPECT_EQ(detail.Format(Col::kQuantity, 2).decimalPlaces, 2);
  EXPECT_EQ(detail.Format(Col::kAmount, 2).decimalPlaces, 2);
  EXPECT_TRUE(detail.Format(Col::kName2, 2).kanjiInput);
  EXPECT_FALSE(detail.Locked(Col::kQuantity, 2));
  ApplyRowType(detail, RowType::Normal, 0);  // outside the sheet: nothing
  ApplyRowType(detail, RowType::Normal, 501);
  // Rows 0 and 501 lie outside the sheet and are ignored, so row 500 keeps its normal code.
  EXPECT_EQ(Cell(Col::kRowType, 500), QStringLiteral("+"));
}

TEST_F(DetailSheetTest, RowHeadersShowPageAndLine) {
  struct Case {
    const char* lines;
    int row;
    const char* header;
  };
  const Case cases[] = {
      {"10", 1, "P01-01"},    {"10", 2, "      02"},   {"10", 10, "      10"}, {"10", 11, "P02-01"},
      {"10", 23, "      03"}, {"10", 500, "      10"}, {"10", 491, "P50-01"},  {"25", 26, "P02-01"},
      {"25", 25, "      25"}, {"30", 21, "P02-01"},  // out of range: 20 lines
      {"9", 20, "      20"},  {"", 41, "P03-01"},
  };
  for (const auto& c : cases) {
    SetFormatValue(FormatRow::kLinesPerPage, c.lines);
    RefreshDetailSheet(detail, format, defaults, DetailRefresh::RowHeaders);
    EXPECT_EQ(detail.RowHeading(c.row), QString::fromLatin1(c.header))
        << "lines " << c.lines << " row " << c.row;
  }
}

TEST_F(DetailSheetTest, ColumnHeadingsAndInputModesFromTheInitialSettings) {
  // Blanks of either width and a trailing NUL are cut from the ends of a heading, while the blank
  // inside "金 額" stays. Heading index i becomes column i + 1.
  defaults.columnHeadings[1] = QStringLiteral("品名 \u3000") + QChar(0);
  defaults.columnHeadings[6] = QStringLiteral("金 額 ");
  defaults.kanjiName1 = false;
  defaults.kanjiUnit = false;
  RefreshDetailSheet(detail, format, defaults,
                     DetailRefresh::ColumnHeadings | DetailRefresh::InputModes);
  // Columns 1 and 15 keep their own headings, whatever the defaults hold.
  EXPECT_EQ(detail.ColumnHeading(1), QStringLiteral("行属性"));
  EXPECT_EQ(detail.ColumnHeading(2), QStringLiteral("品名"));
  EXPECT_EQ(detail.ColumnHeading(7), QStringLiteral("金 額"));
  EXPECT_EQ(detail.ColumnHeading(15), QStringLiteral("粗利率(%)"));
  const struct {
    int col;
    bool kanji;
  } modes[] = {{Col::kName1, false},
               {Col::kName2, true},
               {Col::kUnit, false},
               {Col::kRemark, true},
               {Col::kQuantity, false}};
  // Each mode is set on the existing cells and on the column default, so rows made later get it
  // too. The quantity column never takes kanji input.
  for (const auto& m : modes) {
    EXPECT_EQ(detail.Format(m.col, 3).kanjiInput, m.kanji) << m.col;
    EXPECT_EQ(detail.ColumnDefault(m.col).kanjiInput, m.kanji) << m.col;
  }
}

TEST_F(DetailSheetTest, DigitsAndSeparatorsPerColumn) {
  SetDigits(5, 3, 2, 4, 1);  // quantity 4, unit prices 2, amounts 1, tax rate 3, rate 0
  defaults.separatorsQuantity = false;
  defaults.separatorsRate = true;
  RefreshDetailSheet(detail, format, defaults, DetailRefresh::Digits);
  struct Case {
    int col;
    int places;
    bool separators;
  };
  const Case cases[] = {{4, 4, false}, {6, 2, true},  {10, 2, true}, {11, 2, true}, {13, 2, true},
                        {7, 1, true},  {12, 1, true}, {14, 1, true}, {9, 3, false}, {15, 0, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(detail.Format(c.col, 7).kind, CellKind::Decimal) << c.col;
    EXPECT_EQ(detail.Format(c.col, 7).decimalPlaces, c.places) << c.col;
    EXPECT_EQ(detail.Format(c.col, 7).thousandsSeparator, c.separators) << c.col;
  }
  // A digit setting that is none of the items counts as 1.
  format.SetText(FormatRow::kValueCol, FormatRow::kDigitsQuantity, QStringLiteral("?"));
  RefreshDetailSheet(detail, format, defaults, DetailRefresh::Digits);
  // "?" counts as setting 1, which gives 0 places.
  EXPECT_EQ(detail.Format(Col::kQuantity, 7).decimalPlaces, 0);
}

TEST_F(DetailSheetTest, DigitChangeShowsTextsInTheNewFormAndRecomputes) {
  QObject::connect(&detail, &Sheet::changed,
                   [this](int col, int row) { DetailCellChanged(detail, format, col, row); });
  Row(2, RowType::Subtotal);
  detail.EnterText(Col::kQuantity, 1, QStringLiteral("2.5"));
  detail.EnterText(Col::kUnitPrice, 1, QStringLiteral("1001"));
  ASSERT_EQ(Cell(Col::kAmount, 1), QStringLiteral("2,503"));  // 2 502.5 shown half up
  ASSERT_EQ(Cell(Col::kAmount, 2), QStringLiteral("2,503"));

  SetDigits(1, 1, 3, 2, 3);  // whole quantities, amounts with two decimals
  test::ScriptedAnswerer answers;
  answers.Answer(MsgAnswer::Yes);  // 2.5 is rounded: asked first
  // One question is asked because 2.5 would lose its decimal. After Yes, the quantity becomes 3
  // (half up) and the amounts become 3 × 1,001 = 3,003.00.
  EXPECT_TRUE(DigitSettingChanged(detail, format, defaults));
  EXPECT_EQ(answers.boxes.size(), 1);
  EXPECT_EQ(Cell(Col::kQuantity, 1), QStringLiteral("3"));
  EXPECT_EQ(Cell(Col::kAmount, 1), QStringLiteral("3,003.00"));
  EXPECT_EQ(Cell(Col::kAmount, 2), QStringLiteral("3,003.00"));
  // Tax rate setting 2 gives one decimal, so the document's rate is shown as "10.0".
  EXPECT_EQ(format.Format(FormatRow::kValueCol, FormatRow::kTaxRate).decimalPlaces, 1);
  EXPECT_EQ(format.Text(FormatRow::kValueCol, FormatRow::kTaxRate), QStringLiteral("10.0"));
}

namespace {

// Starts from three quantity decimals and one tax-rate decimal. Row 1 holds values that fewer
// decimals would round. Row 2 holds whole values.
class DigitChangeTest : public DetailSheetTest {
 protected:
  void SetUp() override {
    DetailSheetTest::SetUp();
    QObject::connect(&detail, &Sheet::changed,
                     [this](int col, int row) { DetailCellChanged(detail, format, col, row); });
    SetDigits(4, 1, 1, 2, 3);  // three decimals of quantity, one of the tax rate
    DigitSettingChanged(detail, format, defaults);
    detail.EnterText(Col::kQuantity, 1, QStringLiteral("1.255"));
    detail.EnterText(Col::kUnitPrice, 1, QStringLiteral("1000"));
    detail.EnterText(Col::kRowTaxRate, 1, QStringLiteral("8.5"));
    detail.EnterText(Col::kQuantity, 2, QStringLiteral("2"));
    detail.EnterText(Col::kUnitPrice, 2, QStringLiteral("300"));
    // Questions raised during setup are cleared so that each test counts only its own.
    answers.boxes.clear();
  }
  // The one-based item number, the same number SetDigits takes.
  int Setting(int row) const { return format.ItemIndex(FormatRow::kValueCol, row) + 1; }

  test::ScriptedAnswerer answers;
};

}  // namespace

TEST_F(DigitChangeTest, FewerDecimalsThatWouldRoundAskFirstAndNoChangesNothing) {
  ASSERT_EQ(Cell(Col::kQuantity, 1), QStringLiteral("1.255"));
  ASSERT_EQ(Cell(Col::kAmount, 1), QStringLiteral("1,255"));
  struct Case {
    int quantity, taxRate;  // the new settings
    int row;                // the format row changed
  };
  // The first case leaves the quantity one decimal, which would round 1.255. The second case
  // leaves the tax rate none, which would round 8.5.
  const Case cases[] = {{2, 2, FormatRow::kDigitsQuantity}, {4, 1, FormatRow::kDigitsTaxRate}};
  for (const Case& c : cases) {
    answers.boxes.clear();
    answers.Answer(MsgAnswer::No);
    SetDigits(c.quantity, 1, 1, c.taxRate, 3);
    // Answering No makes the call return false and undo the new setting.
    EXPECT_FALSE(DigitSettingChanged(detail, format, defaults));
    ASSERT_EQ(answers.boxes.size(), 1);
    const MessageBoxSpec& box = answers.Last();
    EXPECT_EQ(box.title, QStringLiteral("■ 桁設定 ■"));
    EXPECT_EQ(box.text, QStringLiteral("小数桁を減らすと、入力済みの値が丸められます。\r\r"
                                       "よろしいですか？"));
    EXPECT_EQ(box.icon, MsgIcon::Question);
    EXPECT_EQ(box.buttons, MsgButtons::YesNo);
    // The previous settings are back, the values and their look untouched.
    EXPECT_EQ(Setting(FormatRow::kDigitsQuantity), 4) << c.row;
    EXPECT_EQ(Setting(FormatRow::kDigitsTaxRate), 2) << c.row;
    EXPECT_EQ(detail.Format(Col::kQuantity, 1).decimalPlaces, 3);
    EXPECT_EQ(Cell(Col::kQuantity, 1), QStringLiteral("1.255"));
    EXPECT_EQ(Cell(Col::kAmount, 1), QStringLiteral("1,255"));
    EXPECT_EQ(Cell(Col::kRowTaxRate, 1), QStringLiteral("8.5"));
    EXPECT_EQ(format.Text(FormatRow::kValueCol, FormatRow::kTaxRate), QStringLiteral("10.0"));
  }

  // Yes rounds, as the shown number is the value.
  answers.Answer(MsgAnswer::Yes);
  SetDigits(2, 1, 1, 1, 3);
  // After Yes, the quantity is 1.3, the amount 1.3 × 1,000 = 1,300, and the row tax 8.5 becomes 9,
  // all rounded half up.
  EXPECT_TRUE(DigitSettingChanged(detail, format, defaults));
  EXPECT_EQ(Cell(Col::kQuantity, 1), QStringLiteral("1.3"));
  EXPECT_EQ(Cell(Col::kAmount, 1), QStringLiteral("1,300"));
  EXPECT_EQ(Cell(Col::kRowTaxRate, 1), QStringLiteral("9"));
}

TEST_F(DigitChangeTest, NoQuestionWhenNothingWouldBeRounded) {
  // More decimals, or fewer where every value has few enough.
  detail.EnterText(Col::kQuantity, 1, QStringLiteral("1.2"));
  // Four quantity decimals is more than before, so nothing can round.
  SetDigits(5, 1, 3, 2, 3);
  EXPECT_TRUE(DigitSettingChanged(detail, format, defaults));
  // One decimal is enough for 1.2 and 2, so no question is asked.
  SetDigits(2, 1, 1, 2, 3);
  EXPECT_TRUE(DigitSettingChanged(detail, format, defaults));
  EXPECT_TRUE(answers.boxes.isEmpty());
  EXPECT_EQ(Cell(Col::kQuantity, 1), QStringLiteral("1.2"));
  EXPECT_EQ(detail.Format(Col::kQuantity, 1).decimalPlaces, 1);
  // The document's tax rate counts as a value of 税率の桁.
  SetFormatValue(FormatRow::kTaxRate, "8.5");
  detail.EnterText(Col::kRowTaxRate, 1, QString());
  SetDigits(2, 1, 1, 1, 3);
  // Row 1's rate is now empty, but the document's 8.5 would round to no decimals. The question is
  // asked once and the change is refused, keeping "8.5".
  EXPECT_FALSE(DigitSettingChanged(detail, format, defaults));
  EXPECT_EQ(answers.boxes.size(), 1);
  EXPECT_EQ(format.Text(FormatRow::kValueCol, FormatRow::kTaxRate), QStringLiteral("8.5"));
}

TEST_F(DetailSheetTest, SetTaxRateDigitsFollowsTheTaxRateSetting) {
  struct Case {
    int setting;
    const char* text;
    int places;
    const char* shown;
  };
  // The setting gives setting − 1 places, and the shown rate is rounded half up: "10.12345" at
  // four places gives "10.1235". Text that is not a number is kept as typed.
  const Case cases[] = {{1, "8.5", 0, "9"},
                        {3, "8", 2, "8.00"},
                        {5, "10.12345", 4, "10.1235"},
                        {2, "abc", 1, "abc"},
                        {2, "", 1, ""}};
  for (const auto& c : cases) {
    SetDigits(2, 1, 1, c.setting, 3);
    SetFormatValue(FormatRow::kTaxRate, c.text);
    format.SetThousandsSeparator(CellRange::Cell(FormatRow::kValueCol, FormatRow::kTaxRate), true);
    // Separators were switched on just before, and the call turns them off whatever the setting.
    SetTaxRateDigits(format);
    const CellFormat& f = format.Format(FormatRow::kValueCol, FormatRow::kTaxRate);
    EXPECT_EQ(f.decimalPlaces, c.places) << c.setting;
    EXPECT_FALSE(f.thousandsSeparator);
    EXPECT_EQ(format.Text(FormatRow::kValueCol, FormatRow::kTaxRate), QString::fromLatin1(c.shown));
  }
}

TEST_F(DetailSheetTest, TaxFreeDocumentLocksAndEmptiesThePerRowRate) {
  detail.SetText(Col::kRowTaxRate, 1, QStringLiteral("8.0"));
  Row(2, RowType::Discount);
  Row(3, RowType::Memo);
  detail.SetText(Col::kRowType, 4, QStringLiteral("X"));
  detail.SetText(Col::kRowTaxRate, 4, QStringLiteral("5.0"));

  // After kind 7, each normal row's rate is locked, shaded and emptied, down to row 500.
  SetTaxKind(7);
  TaxKindChanged(detail, format, defaults);
  EXPECT_TRUE(detail.Locked(Col::kRowTaxRate, 1));
  EXPECT_EQ(detail.Format(Col::kRowTaxRate, 1).backColor, kButtonFaceColor);
  EXPECT_EQ(Cell(Col::kRowTaxRate, 1), QString());
  EXPECT_TRUE(detail.Locked(Col::kRowTaxRate, 500));
  // Rows other than normal rows keep their look and text.
  EXPECT_EQ(detail.Format(Col::kRowTaxRate, 2).backColor, RowTypeShade(RowType::Discount));
  EXPECT_EQ(detail.Format(Col::kRowTaxRate, 3).backColor, RowTypeShade(RowType::Memo));
  // Row 4 has no valid code, so it is left with its text and without a lock.
  EXPECT_EQ(Cell(Col::kRowTaxRate, 4), QStringLiteral("5.0"));
  EXPECT_FALSE(detail.Locked(Col::kRowTaxRate, 4));
  // Rows made later, and rows turned back into normal rows, follow the document.
  detail.InsertRows(1, 1);
  // A row inserted at 1 takes the lock at once, as does row 4 once it is made a normal row.
  EXPECT_TRUE(detail.Locked(Col::kRowTaxRate, 1));
  ApplyRowType(detail, RowType::Normal, 4);
  EXPECT_TRUE(detail.Locked(Col::kRowTaxRate, 4));

  SetTaxKind(4);
  TaxKindChanged(detail, format, defaults);
  // After kind 4, rows 1 and 2 (the old row 1) and row 500 are unlocked and get the input colour.
  for (int row : {1, 2, 500}) {
    EXPECT_FALSE(detail.Locked(Col::kRowTaxRate, row)) << row;
    EXPECT_EQ(detail.Format(Col::kRowTaxRate, row).backColor, kInputColumnColor) << row;
  }
  // The discount row keeps its lock because its type locks the rate column.
  EXPECT_TRUE(detail.Locked(Col::kRowTaxRate, 3));  // the discount row, moved down
}

TEST_F(DetailSheetTest, LinesPerPageOutOfRangeIsReplacedByTheInitialSetting) {
  defaults.linesPerPage = 15;
  struct Case {
    const char* typed;
    bool accepted;
    const char* kept;
    const char* row16;
  };
  const Case cases[] = {{"10", true, "10", "      06"},
                        {"25", true, "25", "      16"},
                        {"30", false, "15", "P02-01"},
                        {"9", false, "15", "P02-01"},
                        {"", false, "15", "P02-01"}};
  for (const auto& c : cases) {
    SetFormatValue(FormatRow::kLinesPerPage, c.typed);
    EXPECT_EQ(LinesPerPageChanged(detail, format, defaults), c.accepted) << c.typed;
    EXPECT_EQ(format.Text(FormatRow::kValueCol, FormatRow::kLinesPerPage),
              QString::fromLatin1(c.kept));
    EXPECT_EQ(detail.RowHeading(16), QString::fromLatin1(c.row16)) << c.typed;
  }
}

TEST_F(DetailSheetTest, DiscountSwitchesRewriteDiscountRows) {
  auto toggle = [&](bool toCost, bool toGross) {
    format.SetChecked(FormatRow::kValueCol, FormatRow::kDiscountToCost, toCost);
    format.SetChecked(FormatRow::kValueCol, FormatRow::kDiscountToGross, toGross);
    DiscountSwitchChanged(detail, format);
  };
  Row(1, RowType::Normal,
      {{Col::kAmount, "1,000"}, {Col::kCostAmount, "600"}, {Col::kGrossAmount, "400"}});
  Row(2, RowType::Discount,
      {{Col::kUnitPrice, "-100"}, {Col::kAmount, "-100"}, {Col::kGrossAmount, "-100"}});
  // Row 3 has no discount typed, so whichever switch is on, its computed columns are emptied.
  Row(3, RowType::Discount, {{Col::kCostAmount, "stale"}});  // no discount typed
  Row(4, RowType::Subtotal);

  toggle(true, false);
  EXPECT_EQ(Cell(Col::kCostAmount, 2), QStringLiteral("-100"));
  EXPECT_EQ(Cell(Col::kGrossAmount, 2), QString());
  EXPECT_EQ(Cell(Col::kCostAmount, 3), QString());
  // With the cost switch on, the subtotal's cost is 600 − 100 = 500 and its gross amount stays
  // 400.
  EXPECT_EQ(Cell(Col::kCostAmount, 4), QStringLiteral("500"));
  EXPECT_EQ(Cell(Col::kGrossAmount, 4), QStringLiteral("400"));

  toggle(false, true);
  EXPECT_EQ(Cell(Col::kCostAmount, 2), QString());
  EXPECT_EQ(Cell(Col::kGrossAmount, 2), QStringLiteral("-100"));
  EXPECT_EQ(Cell(Col::kCostAmount, 4), QStringLiteral("600"));
  // With the gross switch on instead, the cost is back to 600 and the gross amount is 400 − 100 =
  // 300.
  EXPECT_EQ(Cell(Col::kGrossAmount, 4), QStringLiteral("300"));
  // The normal row is not touched.
  EXPECT_EQ(Cell(Col::kCostAmount, 1), QStringLiteral("600"));
}

TEST(DetailDefaults, TakenFromTheInitialSettings) {
  InitialSettings initial;
  // A fresh installation gives the same as the record's own defaults.
  const DetailSheetDefaults fresh = DetailDefaultsFrom(initial);
  // A default-built record, to compare the fresh result against.
  const DetailSheetDefaults plain;
  EXPECT_EQ(fresh.columnHeadings, plain.columnHeadings);
  EXPECT_EQ(fresh.linesPerPage, plain.linesPerPage);
  EXPECT_TRUE(fresh.kanjiName1 && fresh.kanjiName2 && fresh.kanjiUnit && fresh.kanjiRemark);
  EXPECT_TRUE(fresh.separatorsQuantity && fresh.separatorsUnitPrice && fresh.separatorsAmount);
  EXPECT_FALSE(fresh.separatorsRate);

  initial.DetailColumnNames[6] = QStringLiteral("売価");
  initial.KanjiInput = {true, true, false, true, false, true};
  // The separator flags map in order onto quantity, unit price, amount and rate.
  initial.ThousandsSeparators = {false, true, false, true};
  // This field becomes the defaults' lines per page.
  initial.lAamLinS = 12;
  const DetailSheetDefaults d = DetailDefaultsFrom(initial);
  EXPECT_EQ(d.columnHeadings.value(6), QStringLiteral("売価"));
  // The heading list always has 15 entries, even with only one heading set.
  EXPECT_EQ(d.columnHeadings.size(), 15);
  EXPECT_FALSE(d.kanjiName1);
  EXPECT_TRUE(d.kanjiName2);
  EXPECT_FALSE(d.kanjiUnit);
  EXPECT_TRUE(d.kanjiRemark);
  EXPECT_FALSE(d.separatorsQuantity);
  EXPECT_TRUE(d.separatorsUnitPrice);
  EXPECT_FALSE(d.separatorsAmount);
  EXPECT_TRUE(d.separatorsRate);
  EXPECT_EQ(d.linesPerPage, 12);
}
