/*
 * Tests how CalcDocumentTotals turns the detail and format sheets of DetailSheetTest into a
 * TotalsTable. The table is read by part (tax-included, tax-excluded, tax), measure (amount, cost,
 * gross, gross rate) and page, and column 0 holds the whole document. Each test sets the tax kind,
 * the document rate and the lines per page, fills item rows and compares the parsed totals. The
 * tests also check that an overflow gives ok false, a table of zeros and exactly one error box in
 * the ScriptedAnswerer. The second half switches on the qualified-invoice option, which adds a
 * list of per-rate totals per page (RatesOf), each rate taxed once on its own sum.
 */
#include "core/calc/document_totals.h"

#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/calc/parse_number.h"
#include "support/scripted_answerer.h"

using namespace lks;
using lks::test::DetailSheetTest;
using lks::test::ScriptedAnswerer;
namespace Col = lks::DetailCol;

namespace {

// Short names for the table's parts and measures, passed to TotalsTable::At and Set as the first
// two indexes.
constexpr int Inc = TotalsTable::kTaxIncluded;
constexpr int Non = TotalsTable::kTaxExcluded;
constexpr int Tax = TotalsTable::kTax;
constexpr int Amount = TotalsTable::kAmount;
constexpr int Cost = TotalsTable::kCost;
constexpr int Gross = TotalsTable::kGross;
constexpr int Rate = TotalsTable::kGrossRate;

// The parsed result is dereferenced directly, so every text handed to F must be a valid number;
// the sheet texts with thousands separators go through Item instead.
Fixed F(const char* text) { return *TryParseFixed(QString::fromUtf8(text)); }

class DocumentTotalsTest : public DetailSheetTest {
 protected:
  // An item row as the sheet holds it after its calculation.
  void Item(int row, const char* amount, const char* rowRate = "", const char* cost = "",
            const char* gross = "") {
    // Only the amount, row rate, cost and gross cells are filled; quantity and prices stay empty,
    // so the totals must take the amount cell as it stands.
    Row(row, RowType::Normal,
        {{Col::kAmount, amount},
         {Col::kRowTaxRate, rowRate},
         {Col::kCostAmount, cost},
         {Col::kGrossAmount, gross}});
  }
  // Sets the tax kind code, the document tax rate and the lines per page on the format sheet. From
  // the expected numbers in the tests, kinds 1 to 3 take tax out of the amount, kinds 4 to 6 add
  // it on, and kind 7 carries no tax.
  void Document(int taxKind, const char* rate, int linesPerPage = 20) {
    SetTaxKind(taxKind);
    SetFormatValue(FormatRow::kTaxRate, rate);
    format.SetText(FormatRow::kValueCol, FormatRow::kLinesPerPage, QString::number(linesPerPage));
  }
  DocumentTotals Totals() { return CalcDocumentTotals(detail, format); }

  // The amount line (inc, non, tax) of one page.
  void ExpectAmounts(const TotalsTable& t, int page, const char* inc, const char* non,
                     const char* tax) {
    EXPECT_EQ(t.At(Inc, Amount, page), F(inc)) << "page " << page;
    EXPECT_EQ(t.At(Non, Amount, page), F(non)) << "page " << page;
    EXPECT_EQ(t.At(Tax, Amount, page), F(tax)) << "page " << page;
  }

  // Records each message box the calculation raises, so a test can assert there were none, or one
  // with the expected title, text, icon and buttons.
  ScriptedAnswerer answers;
};

}  // namespace

// With ten lines per page, rows 1 and 7 fall on page 1 and rows 11 and 20 on page 2. Page 1 has 10
// 001 × 0.08 = 800.08, rounded to 800, and page 2 has 5 003 × 0.08 = 400.24, rounded to 400.
TEST_F(DocumentTotalsTest, TaxAddedPerPageAndForTheWholeDocument) {
  Document(4, "8", 10);  // 外税四捨五入 8 %, amounts without decimals
  Item(1, "10,000");
  Item(7, "1");
  Item(11, "5,000");
  Item(20, "3");
  const DocumentTotals r = Totals();
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.totals.PageCount(), 2);
  ExpectAmounts(r.totals, 1, "10801", "10001", "800");   // 800.08
  ExpectAmounts(r.totals, 2, "5403", "5003", "400");     // 400.24
  ExpectAmounts(r.totals, 0, "16204", "15004", "1200");  // 1 200.32
  EXPECT_EQ(r.totals.TotalIncluded(), F("16204"));
  EXPECT_TRUE(answers.boxes.isEmpty());
}

// 1 100 × 10 / 110 = 100 exactly, so the row is split into 1 000 and 100. Page 1 and the whole
// document agree because there is only one page.
TEST_F(DocumentTotalsTest, TaxIncludedTruncated) {
  Document(2, "10");  // 内税切り捨て
  Item(1, "1,100");
  const DocumentTotals r = Totals();
  ASSERT_TRUE(r.ok);
  ExpectAmounts(r.totals, 0, "1100", "1000", "100");
  ExpectAmounts(r.totals, 1, "1100", "1000", "100");
}

// Each page rounds 800.48 down to 800, but the document's own sum of 20 012 gives 1 600.96, which
// rounds to 1 601 and not 800 + 800.
TEST_F(DocumentTotalsTest, WholeDocumentIsTaxedOnItsOwnSumNotThePages) {
  Document(4, "8", 10);
  Item(1, "10,006");
  Item(11, "10,006");
  const DocumentTotals r = Totals();
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.totals.At(Tax, Amount, 1), F("800"));  // 800.48
  EXPECT_EQ(r.totals.At(Tax, Amount, 2), F("800"));
  EXPECT_EQ(r.totals.At(Tax, Amount, 0), F("1601"));  // 1 600.96
}

TEST_F(DocumentTotalsTest, EveryKindOnANegativeSum) {
  struct Case {
    int kind;
    const char* sum;
    const char* inc;
    const char* non;
    const char* tax;
  };
  const Case cases[] = {
      {1, "-1,003", "-1003", "-912", "-91"},  // 91.1818
      {2, "-1,003", "-1003", "-912", "-91"},   {3, "-1,003", "-1003", "-911", "-92"},
      {4, "-1,155", "-1271", "-1155", "-116"},  // 115.5
      {5, "-1,155", "-1270", "-1155", "-115"}, {6, "-1,155", "-1271", "-1155", "-116"},
      {7, "-1,155", "-1155", "-1155", "0"},
  };
  for (const auto& c : cases) {
    Document(c.kind, "10");
    Item(1, c.sum);
    const DocumentTotals r = Totals();
    ASSERT_TRUE(r.ok) << c.kind;
    // Set after the ok check, so an ok failure is reported only with the kind streamed into it.
    SCOPED_TRACE(c.kind);
    ExpectAmounts(r.totals, 0, c.inc, c.non, c.tax);
  }
}

// Rows with their own rate are taxed separately: 80 + 101 + 101 + 0 = 282, where taxing the two 10
// % rows together would give 201. The excluded sum is 4 010.
TEST_F(DocumentTotalsTest, RowsWithTheirOwnRateAreTaxedOneByOne) {
  Document(4, "8");        // 外税四捨五入 8 %
  Item(1, "1,000");        // document rate: 80
  Item(2, "1,005", "10");  // own rate: 100.5 -> 101
  Item(3, "1,005", "10");  // again 101, where one tax on 2 010 would be 201
  Item(4, "1,000", "-1");  // a negative rate: no tax
  const DocumentTotals r = Totals();
  ASSERT_TRUE(r.ok);
  ExpectAmounts(r.totals, 0, "4292", "4010", "282");
}

TEST_F(DocumentTotalsTest, OwnRatesWithTaxIncludedKinds) {
  // 1 100 at the document's 10 % (tax 100), 1 000 at its own 8 % (74.0741)
  // and 500 without tax. A round-up looks at the first dropped digit: 0.
  for (int kind : {1, 2, 3}) {
    Document(kind, "10");
    Item(1, "1,100");
    Item(2, "1,000", "8");
    Item(3, "500", "-5");  // no tax
    const DocumentTotals r = Totals();
    ASSERT_TRUE(r.ok);
    SCOPED_TRACE(kind);
    // All three kinds agree here: tax 100 + 74 = 174 and excluded 2 600 − 174 = 2 426. The 500 row
    // counts in both sums.
    ExpectAmounts(r.totals, 0, "2600", "2426", "174");
  }
  // Two decimals: the round-up now sees the 4 of 74.0741.
  SetDigits(2, 1, 3, 2, 3);
  Document(3, "10");
  const DocumentTotals r = Totals();
  ASSERT_TRUE(r.ok);
  // With two decimals, 74.0741 is cut after the 7 and the dropped 4 is enough for kind 3 to round
  // up to 74.08, so the tax becomes 100 + 74.08.
  ExpectAmounts(r.totals, 0, "2600", "2425.92", "174.08");
}

TEST_F(DocumentTotalsTest, TaxFreeDocumentAndZeroRate) {
  Document(7, "10");  // 非課税: own rates are ignored too
  Item(1, "1,000");
  Item(2, "1,000", "10");
  DocumentTotals r = Totals();
  ASSERT_TRUE(r.ok);
  ExpectAmounts(r.totals, 0, "2000", "2000", "0");

  // Kind 4 at a document rate of 0: only row 2's own 10 % gives tax, 1 000 × 0.1 = 100.
  Document(4, "0");  // rate 0: only rows with their own rate carry tax
  r = Totals();
  ASSERT_TRUE(r.ok);
  ExpectAmounts(r.totals, 0, "2100", "2000", "100");
}

// Cost 7 000 at 8 % gives 7 560, of which 560 is tax, and gross 3 000 gives 3 240. The rate 30 is
// gross over amount as a percentage: 3 000 of 10 000.
TEST_F(DocumentTotalsTest, CostGrossAndTheGrossRate) {
  Document(4, "8");
  Item(1, "10,000", "", "7,000", "3,000");
  const DocumentTotals r = Totals();
  ASSERT_TRUE(r.ok);
  const TotalsTable& t = r.totals;
  EXPECT_EQ(t.At(Inc, Cost, 0), F("7560"));
  EXPECT_EQ(t.At(Tax, Cost, 0), F("560"));
  EXPECT_EQ(t.At(Inc, Gross, 0), F("3240"));
  EXPECT_EQ(t.At(Non, Gross, 0), F("3000"));
  EXPECT_EQ(t.At(Inc, Rate, 0), F("30"));
  EXPECT_EQ(t.At(Non, Rate, 0), Fixed());  // the rate is kept for the tax-inclusive part only
}

// Only the normal row and the discount row add up, 1 000 − 300 = 700. The subtotal, memo,
// unknown-code and blank-code rows are skipped even though they hold amounts.
TEST_F(DocumentTotalsTest, OnlyItemRowsCountAndDiscountsReduce) {
  Document(7, "10", 10);
  Item(1, "1,000");
  Row(2, RowType::Discount, {{Col::kUnitPrice, "-300"}, {Col::kAmount, "-300"}});
  Row(3, RowType::Subtotal, {{Col::kAmount, "700"}});
  Row(4, RowType::Memo, {{Col::kAmount, "5"}});
  detail.SetText(Col::kRowType, 5, QStringLiteral("X"));  // no valid code
  detail.SetText(Col::kAmount, 5, QStringLiteral("9,999"));
  detail.SetText(Col::kRowType, 6, QString());
  detail.SetText(Col::kAmount, 6, QStringLiteral("9,999"));
  // Row 12 still opens page 2, so PageCount is 2 with all zeros on that page.
  Item(12, "abc");  // not a number: 0
  const DocumentTotals r = Totals();
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.totals.PageCount(), 2);
  ExpectAmounts(r.totals, 0, "700", "700", "0");
  ExpectAmounts(r.totals, 2, "0", "0", "0");
}

// An empty sheet gives no pages and an all-zero table without failing.
TEST_F(DocumentTotalsTest, BlankDocumentAndLinesOutOfRange) {
  DocumentTotals r = Totals();
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.totals.PageCount(), 0);
  EXPECT_TRUE(r.totals.IsAllZero());

  // With 30 lines per page no page columns are kept, yet column 0 still counts row 40.
  Document(4, "10", 30);  // only the whole document is computed
  Item(1, "1,000");
  Item(40, "1,000");
  r = Totals();
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.totals.PageCount(), 0);
  ExpectAmounts(r.totals, 0, "2200", "2000", "200");
}

TEST_F(DocumentTotalsTest, TaxRoundedToTheAmountDecimals) {
  SetDigits(2, 1, 3, 2, 3);  // amounts with two decimals
  Document(6, "8");          // 外税切り上げ
  Item(1, "1,234.56");
  const DocumentTotals r = Totals();
  ASSERT_TRUE(r.ok);
  // 1 234.56 × 0.08 = 98.7648, rounded up at two decimals to 98.77, and 1 234.56 + 98.77 = 1
  // 333.33.
  ExpectAmounts(r.totals, 0, "1333.33", "1234.56", "98.77");  // 98.7648
}

TEST_F(DocumentTotalsTest, LargestValuesAndOverflow) {
  // The largest amounts a cell shows still add up on one page.
  Document(7, "10", 10);
  for (int row = 1; row <= 9; ++row) Item(row, "99,999,999,999,999");
  DocumentTotals r = Totals();
  ASSERT_TRUE(r.ok);
  // 9 × 99 999 999 999 999 = 899 999 999 999 991 still fits.
  EXPECT_EQ(r.totals.TotalIncluded(), F("899999999999991"));

  // A tenth one leaves the range: the box, failure and a table of zeros.
  Item(10, "99,999,999,999,999");
  r = Totals();
  EXPECT_FALSE(r.ok);
  // On failure the table keeps its page count but holds only zeros.
  EXPECT_EQ(r.totals.PageCount(), 1);
  EXPECT_TRUE(r.totals.IsAllZero());
  ASSERT_EQ(answers.boxes.size(), 1);
  EXPECT_EQ(answers.Last().title, QStringLiteral("■ 計算エラー ■"));
  EXPECT_EQ(answers.Last().text,
            QStringLiteral(
                "＜計算エラーです。ご不便をおかけして申し訳ございません＞\r\r"
                "桁が異常に多い数値や複雑な計算式のために、金額計算で一部計算エラーが発生しました。"
                "\r\r金額数値に誤謬がないか確認してください。"));
  EXPECT_EQ(answers.Last().icon, MsgIcon::Error);
  EXPECT_EQ(answers.Last().buttons, MsgButtons::Ok);
}

TEST_F(DocumentTotalsTest, AmountsOfFifteenDigitsAreCounted) {
  Document(7, "0");
  Item(1, "100,000,000,000,000");
  Item(2, "5");
  const DocumentTotals r = Totals();
  ASSERT_TRUE(r.ok);
  ExpectAmounts(r.totals, 0, "100000000000005", "100000000000005", "0");
  EXPECT_TRUE(answers.boxes.isEmpty());
}

// Row 2 has quantity and unit price but no amount cell, so its product is out of range. A normal
// row like this fails the whole calculation instead of counting as 0, as "abc" does.
TEST_F(DocumentTotalsTest, ARowWhoseProductLeftTheRangeIsNotLeftOutSilently) {
  Document(7, "0");
  Item(1, "5");
  // 数量 × 単価 beyond the fixed-point range: the row shows an empty 金額.
  for (const int col : {Col::kQuantity, Col::kUnitPrice}) {
    detail.SetText(col, 2, QStringLiteral("99,999,999,999"));
  }
  detail.SetText(Col::kRowType, 2, RowTypeCode(RowType::Normal));
  const DocumentTotals r = Totals();
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.totals.IsAllZero());
  ASSERT_EQ(answers.boxes.size(), 1);
  EXPECT_EQ(answers.Last().title, QStringLiteral("■ 計算エラー ■"));
  EXPECT_EQ(answers.Last().text, CalcErrorText());

  // The same overflow in 原価単価.
  answers.boxes.clear();
  detail.SetText(Col::kUnitPrice, 2, QStringLiteral("1"));
  detail.SetText(Col::kCostPrice, 2, QStringLiteral("99,999,999,999"));
  EXPECT_FALSE(Totals().ok);
  EXPECT_EQ(answers.boxes.size(), 1);
}

// Each failing call raises one box, so the two failures below leave exactly 2 boxes. The ok calls
// add none.
TEST_F(DocumentTotalsTest, TaxThatLeavesTheRangeIsAnError) {
  Item(1, "900000000000000");  // held as text, as an imported line may hold it
  Document(7, "10");
  ASSERT_TRUE(Totals().ok);  // no tax: fine
  Document(4, "10");
  EXPECT_FALSE(Totals().ok);  // 9 × 10^14 × 10 does not fit
  Document(1, "900");
  // At 900 %, kind 1 takes 900/1 000 of 9 × 10^14 as tax, fifteen integer digits, which counts as
  // an error.
  EXPECT_FALSE(Totals().ok);  // a tax of fifteen integer digits cannot be shown
  Document(7, "10");
  detail.SetText(Col::kRowTaxRate, 1, QStringLiteral("10"));
  ASSERT_TRUE(Totals().ok);  // own rates of a tax-free document carry no tax
  EXPECT_EQ(answers.boxes.size(), 2);
}

// A table built for 2 pages has columns 0 to 2. Set ignores any index outside the table, and At
// returns zero for it.
TEST(TotalsTable, CellsOutsideTheTableReadAsZeroAndAreNotWritten) {
  TotalsTable t(2);
  t.Set(Tax, Gross, 2, F("5"));
  t.Set(Tax, Gross, 3, F("7"));  // beyond the last page
  t.Set(4, Amount, 0, F("7"));   // no such part
  t.Set(Inc, 5, 0, F("7"));      // no such measure
  EXPECT_EQ(t.At(Tax, Gross, 2), F("5"));
  EXPECT_EQ(t.At(Tax, Gross, 3), Fixed());
  EXPECT_EQ(t.At(0, Amount, 0), Fixed());
  EXPECT_EQ(t.At(Inc, Amount, -1), Fixed());
  t.Set(Tax, Gross, 2, Fixed());
  EXPECT_TRUE(t.IsAllZero());
  // A negative page count gives an empty table instead of failing.
  EXPECT_EQ(TotalsTable(-3).PageCount(), 0);
}

// Qualified invoices (適格請求書): one tax per rate, on the rate's sum.
namespace {

// A run of count identical rows, numbered one after another by Fill.
struct RateRows {
  int count;
  const char* amount;
  const char* ownRate;  // "" = the document's rate
  RowType type = RowType::Normal;
};

// One expected per-rate total; taxed is false for the untaxed group, which is listed with rate 0.
struct RateLine {
  const char* rate;
  bool taxed;
  const char* included;
  const char* excluded;
  const char* tax;
};

struct RateCase {
  const char* name;
  int taxKind;
  const char* documentRate;
  std::vector<RateRows> rows;
  std::vector<RateLine> rates;  // whole document, highest rate first, untaxed last
  const char* taxWithSwitchOff;  // today's tax of the same rows
};

class QualifiedTotalsTest : public DocumentTotalsTest {
 protected:
  // Numbers rows from 1 across all runs and returns the last row used. Non-normal rows get unit
  // price, amount and own rate, like a discount row.
  int Fill(const std::vector<RateRows>& rows) {
    int row = 0;
    for (const RateRows& r : rows) {
      for (int k = 0; k < r.count; ++k) {
        ++row;
        if (r.type == RowType::Normal) {
          Item(row, r.amount, r.ownRate);
        } else {
          Row(row, r.type,
              {{Col::kUnitPrice, r.amount}, {Col::kAmount, r.amount}, {Col::kRowTaxRate, r.ownRate}});
        }
      }
    }
    return row;
  }
  void SetQualified(bool on) { format.SetChecked(FormatRow::kValueCol, FormatRow::kQualifiedInvoice, on); }
};

}  // namespace

// First case: 10 × 333 = 3 330 at 8 % gives ⌊266.4⌋ = 266, and 5 × 777 = 3 885 at 10 % gives
// ⌊388.5⌋ = 388. With the option off, each own-rate row is taxed alone: 388 + 10 × 26 = 648.
TEST_F(QualifiedTotalsTest, TaxIsComputedOncePerRate) {
  const std::vector<RateCase> cases = {
      {"外税切り捨て: 8 % ¥333 × 10 and 10 % ¥777 × 5",
       5, "10",
       {{10, "333", "8"}, {5, "777", ""}},
       {{"10", true, "4273", "3885", "388"}, {"8", true, "3596", "3330", "266"}},
       "648"},  // today: 388 on the plain rows + 10 × ⌊26.64⌋
      {"外税四捨五入: own 10 % rows join the document's 10 %",
       4, "10",
       {{3, "777", ""}, {2, "777", "10"}, {1, "1,005", "8"}},
       {{"10", true, "4274", "3885", "389"}, {"8", true, "1085", "1005", "80"}},
       "469"},  // 233.1→233 + 77.7→78 twice + 80.4→80
      {"外税切り上げ: the document's rate is the reduced one",
       6, "8",
       {{4, "333", ""}, {2, "999", "10"}},
       {{"10", true, "2198", "1998", "200"}, {"8", true, "1439", "1332", "107"}},
       "307"},  // 106.56→107 + 2 × ⌈99.9⌉
      {"内税切り捨て: the tax is taken out of each rate's sum",
       2, "10",
       {{10, "333", "8"}, {5, "777", ""}},
       {{"10", true, "3885", "3532", "353"}, {"8", true, "3330", "3084", "246"}},
       "593"},  // 353 + 10 × ⌊24.66⌋
      {"内税四捨五入",
       1, "10",
       {{3, "1,080", "8"}, {3, "1,100", ""}},
       {{"10", true, "3300", "3000", "300"}, {"8", true, "3240", "3000", "240"}},
       "540"},
      {"a discount row inside a rate reduces that rate's sum",
       5, "10",
       {{10, "333", "8"}, {1, "-330", "8", RowType::Discount}, {5, "777", ""}},
       {{"10", true, "4273", "3885", "388"}, {"8", true, "3240", "3000", "240"}},
       "622"},  // 388 + 10 × ⌊26.64⌋ − ⌊26.4⌋: own rows one by one
      {"negative totals keep their sign",
       4, "10",
       {{2, "-1,005", "8"}, {1, "-777", ""}},
       {{"10", true, "-855", "-777", "-78"}, {"8", true, "-2171", "-2010", "-161"}},
       "-238"},  // −78 + 2 × −80
      {"非課税 rows (a negative own rate) stay without tax",
       5, "10",
       {{2, "500", "-1"}, {1, "1,000", ""}},
       {{"10", true, "1100", "1000", "100"}, {"0", false, "1000", "1000", "0"}},
       "100"},
      {"a tax-free document has no taxed rate",
       7, "10",
       {{2, "500", "8"}, {1, "1,000", ""}},
       {{"0", false, "2000", "2000", "0"}},
       "0"},
  };
  for (const RateCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    // Cleared each time so rows from a longer earlier case do not stay on the sheet.
    detail.ClearTexts(CellRange::All());
    Document(tc.taxKind, tc.documentRate);
    Fill(tc.rows);

    SetQualified(false);
    const DocumentTotals off = Totals();
    ASSERT_TRUE(off.ok);
    EXPECT_EQ(off.totals.TotalTax(), F(tc.taxWithSwitchOff));
    // With the option off, no per-rate lists are built.
    EXPECT_TRUE(off.byRate.empty());

    SetQualified(true);
    const DocumentTotals on = Totals();
    ASSERT_TRUE(on.ok);
    // The lists come highest rate first with the untaxed group last, so they are compared by
    // position.
    ASSERT_EQ(on.RatesOf(0).size(), tc.rates.size());
    Fixed included, excluded, tax;
    for (std::size_t k = 0; k < tc.rates.size(); ++k) {
      const RateLine& want = tc.rates[k];
      const RateTotal& got = on.RatesOf(0)[k];
      EXPECT_EQ(got.rate, F(want.rate)) << k;
      EXPECT_EQ(got.taxed, want.taxed) << k;
      EXPECT_EQ(got.included, F(want.included)) << k;
      EXPECT_EQ(got.excluded, F(want.excluded)) << k;
      EXPECT_EQ(got.tax, F(want.tax)) << k;
      included = *included.Add(got.included);
      excluded = *excluded.Add(got.excluded);
      tax = *tax.Add(got.tax);
    }
    // The document's totals are the sums over the rates.
    EXPECT_EQ(on.totals.TotalIncluded(), included);
    EXPECT_EQ(on.totals.TotalExcluded(), excluded);
    EXPECT_EQ(on.totals.TotalTax(), tax);
    EXPECT_EQ(on.RatesOf(1), on.RatesOf(0));  // one page
  }
  EXPECT_TRUE(answers.boxes.isEmpty());
}

// Each page groups its own rows by rate. Page 1 lists 10 % before 8 %, and page 2 lists only the
// rate it has.
TEST_F(QualifiedTotalsTest, EachPageIsTaxedPerRateOnItsOwnSums) {
  Document(5, "10", 10);  // 外税切り捨て, ten lines per page
  SetQualified(true);
  for (int row = 1; row <= 8; ++row) Item(row, "333", "8");  // page 1: 8 × 333 at 8 %
  Item(9, "777");                                            // page 1: 777 at 10 %
  for (int row = 11; row <= 12; ++row) Item(row, "333", "8");  // page 2: 666 at 8 %
  const DocumentTotals r = Totals();
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.totals.PageCount(), 2);
  // Page 1: ⌊2 664 × 0.08⌋ = 213 and ⌊77.7⌋ = 77; page 2: ⌊53.28⌋ = 53 only.
  ASSERT_EQ(r.RatesOf(1).size(), 2u);
  EXPECT_EQ(r.RatesOf(1)[0].tax, F("77"));
  EXPECT_EQ(r.RatesOf(1)[1].tax, F("213"));
  ASSERT_EQ(r.RatesOf(2).size(), 1u);
  EXPECT_EQ(r.RatesOf(2)[0].rate, F("8"));
  EXPECT_EQ(r.RatesOf(2)[0].tax, F("53"));
  ExpectAmounts(r.totals, 1, "3731", "3441", "290");
  ExpectAmounts(r.totals, 2, "719", "666", "53");
  // The whole document on its own sums: ⌊3 330 × 0.08⌋ = 266, not 213 + 53.
  ExpectAmounts(r.totals, 0, "4450", "4107", "343");
  ASSERT_EQ(r.RatesOf(0).size(), 2u);
  EXPECT_EQ(r.RatesOf(0)[1].tax, F("266"));
}

// Of the values tried, only exactly 8 counts as reduced; 8.5, 10 and 0 do not.
TEST_F(QualifiedTotalsTest, OnlyTheEightPercentRateIsReduced) {
  EXPECT_TRUE(IsReducedRate(F("8")));
  EXPECT_FALSE(IsReducedRate(F("10")));
  EXPECT_FALSE(IsReducedRate(F("0")));
  EXPECT_FALSE(IsReducedRate(F("8.5")));
}
