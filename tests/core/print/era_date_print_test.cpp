// The date of a printed document in era years: a new installation's era
// table prints today's date in the 令和 form, never as 平成 beyond its end.
#include <gtest/gtest.h>

#include "core/calc/detail_layout.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/print/recording_surface.h"
#include "core/shell/environment.h"
#include "print_fixture.h"
#include "support/fake_environment.h"

namespace lks::test {
namespace {

TEST_F(PrintTest, TodayPrintsInTheReiwaFormWithTheDefaultEraTable) {
  const FakeEnvironment env(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
  Fill(1);
  SetCellText(Docs().Format(), FormatRow::kValueCol, FormatRow::kEra, QStringLiteral("0"));
  const QString today = CurrentEnvironment().Now().date().toString(QStringLiteral("yyyy/MM/dd"));
  SetCellText(Docs().DocKind(1), header_col::kValue, tab_row::kDate, today);
  RecordingSurface s;
  ASSERT_TRUE(Run(s));
  EXPECT_TRUE(s.FindText(1, "令和8年 12月 13日"));
  EXPECT_FALSE(s.FindText(1, "平成38年 12月 13日"));

  // With 西暦使用 ticked the same day prints in Western years.
  SetCellText(Docs().Format(), FormatRow::kValueCol, FormatRow::kEra, QStringLiteral("1"));
  RecordingSurface western;
  ASSERT_TRUE(Run(western));
  EXPECT_TRUE(western.FindText(1, "2026年 12月 13日"));
}

}  // namespace
}  // namespace lks::test
