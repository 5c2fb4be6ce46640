/*
 * Checks the number formatting helpers used for printing. They place the minus mark and currency
 * sign on an already formatted number, build the thirteen presented-total texts from the
 * tax-inclusive, tax-exclusive and tax amounts, and pick the heading label for a document kind.
 * Each test feeds literal inputs from a table straight to one function, so no state is shared and
 * no call order matters.
 */
#include "core/print/print_numbers.h"

#include <gtest/gtest.h>

#include "core/store/store_fixtures.h"  // PrintTo for QString

using namespace lks;

namespace {

TEST(FormatPrintedNumber, SignAndMark) {
  struct Case {
    bool mark;
    const char* text;
    const char* minus;
    const char* currency;
    const char* printed;
  };
  // Rows trace the rules. An empty text stays empty. A minus becomes the minus mark placed before
  // the currency sign. An empty minus mark falls back to a hyphen. Both marks are trimmed of
  // spaces, so '   ' and '$  ' give -$5. With mark false, the currency sign is left out but the
  // minus is still replaced.
  const Case cases[] = {
      {true, "", "△", "\\", ""},           {true, "1,000", "△", "\\", "\\1,000"},
      {true, "-1,000", "△", "\\", "△\\1,000"}, {false, "-1.5", "△", "\\", "△1.5"},
      {true, "-5", "", "\\", "-\\5"},        {true, "-5", "   ", "$  ", "-$5"},
      {true, "-5", "▲ ", "", "▲5"},         {false, "12", "△", "\\", "12"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatPrintedNumber(c.mark, QString::fromUtf8(c.text), QString::fromUtf8(c.minus),
                                  QString::fromUtf8(c.currency)),
              QString::fromUtf8(c.printed))
        << c.text << " " << c.minus;
}

TEST(PresentedAmountText, ThirteenForms) {
  // Raw values are scaled by 10000, so 110000 * 10000 raw is 110,000. The total, the net 100,000
  // and the tax 10,000 add up.
  const Fixed inc = Fixed::FromRaw(110000 * 10000), non = Fixed::FromRaw(100000 * 10000),
              tax = Fixed::FromRaw(10000 * 10000);
  const char* const forms[] = {
      "110,000円",
      "110,000円 （消費税等込）",
      "110,000円 （税込）",
      "110,000円 （本体価格100,000円）",
      "110,000円 （うち消費税等10,000円）",
      "110,000円 （うち税10,000円）",
      "110,000円 （本体価格100,000円、消費税等10,000円）",
      "110,000円 （本体価格100,000円、税10,000円）",
      "110,000円 （税抜100,000円、消費税等10,000円）",
      "110,000円 （税抜100,000円、税10,000円）",
      "100,000円 （税込110,000円）",
      "100,000円 （税込110,000円、消費税等10,000円）",
      "100,000円 （税込110,000円、税10,000円）",
  };
  // Forms 1 to 10 lead with the tax-inclusive amount and forms 11 to 13 with the net one. The
  // bracket adds the other amounts in the order each form names.
  for (int form = 1; form <= 13; ++form)
    EXPECT_EQ(PresentedAmountText(form, "", "円", inc, non, tax, 0, true), QString::fromUtf8(forms[form - 1]))
        << form;
  EXPECT_EQ(PresentedAmountText(0, "", "円", inc, non, tax, 0, true), "110,000円") << "any other form is 1";
  EXPECT_EQ(PresentedAmountText(14, "", "円", inc, non, tax, 0, true), "110,000円");
  // The front and back texts replace the empty prefix and the yen suffix. With 2 decimals, raw
  // 12345678 (1234.5678) rounds to 1234.57, and with the last flag false it prints without a
  // thousands comma.
  EXPECT_EQ(PresentedAmountText(1, "金", "－", Fixed::FromRaw(12345678), non, tax, 2, false), "金1234.57－");
  // Raw -50000 with 0 decimals is -5, and form 1 prints a plain hyphen rather than a minus mark.
  EXPECT_EQ(PresentedAmountText(1, "", "円", Fixed::FromRaw(-50000), non, tax, 0, true), "-5円") << "the sign stays";
}

TEST(PresentedAmountLabel, OnlyThreeTypes) {
  // Only kinds 1, 4 and 5 get a label, each padded with a space on both sides.
  EXPECT_EQ(PresentedAmountLabel(1), " 御見積金額： ");
  EXPECT_EQ(PresentedAmountLabel(4), " 御請求金額： ");
  EXPECT_EQ(PresentedAmountLabel(5), " 領収金額： ");
  for (int kind : {0, 2, 3, 6, 7, 8}) EXPECT_EQ(PresentedAmountLabel(kind), "") << kind;
}

}  // namespace
