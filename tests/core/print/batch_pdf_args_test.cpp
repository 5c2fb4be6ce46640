// The arguments of the window-less PDF mode: a group number below 1 is out
// of range, which is not the same as a missing --group.
#include <gtest/gtest.h>

#include "core/print/batch_pdf.h"
#include "core/store/store_fixtures.h"  // PrintTo for QString

namespace lks::test {
namespace {

TEST(BatchPdfArgs, AGroupBelowOneIsOutOfRangeAndAMissingOneIsMissing) {
  const struct {
    QStringList group;  // the --group part of the arguments
    const char* error;
  } cases[] = {
      {{"--group", "0"}, "グループ番号 0 は範囲外です（1～50）。"},
      {{"--group", "-3"}, "グループ番号 -3 は範囲外です（1～50）。"},
      {{}, "--group がありません。"},
  };
  for (const auto& c : cases) {
    BatchPdfOptions options;
    QString error;
    const QStringList args =
        QStringList{"--pdf"} + c.group + QStringList{"--all", "--type", "1", "--out", "/tmp/pdf"};
    EXPECT_FALSE(ParseBatchPdfArgs(args, options, error));
    EXPECT_EQ(error, QString::fromUtf8(c.error));
  }
}

}  // namespace
}  // namespace lks::test
