// Delimited text files: the lines written for each separator and delimiter,
// the fields read back, and files that are not such a text refused whole.
#include "core/auxiliary/text_delimited.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/shell/text_utils.h"
#include "support/qt_printers.h"
#include "support/temp_folder.h"

using namespace lks;

namespace {

QByteArray Sjis(const char* utf8) { return ToCp932(QString::fromUtf8(utf8)); }

struct ComposeCase {
  const char* name;
  QList<QStringList> rows;
  int separator;
  int delimiter;
  const char* expected;  // UTF-8 of the text written in CP932
};

class ComposeTest : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(ComposeTest, WritesEachFieldBetweenDelimitersAndEachLineWithCrLf) {
  const ComposeCase& c = GetParam();
  EXPECT_EQ(ComposeDelimitedText(c.rows, TextSeparatorChar(c.separator),
                                 TextDelimiterChar(c.delimiter)),
            Sjis(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComposeTest,
    ::testing::Values(
        ComposeCase{"quoted", {{"A,B", "1"}, {"", "x"}}, 1, 1, "\"A,B\",\"1\"\r\n\"\",\"x\"\r\n"},
        ComposeCase{"apostrophe", {{"a", "b"}}, 2, 2, "'a';'b'\r\n"},
        ComposeCase{"tabs", {{"品名", "", "3"}}, 3, 3, "品名\t\t3\r\n"},
        // A delimiter inside a field is doubled.
        ComposeCase{"inchMark", {{"1/2\" パイプ", "it's"}}, 1, 1, "\"1/2\"\" パイプ\",\"it's\"\r\n"},
        ComposeCase{"apostropheInside", {{"1/2\" パイプ", "it's"}}, 1, 2, "'1/2\" パイプ','it''s'\r\n"},
        // Without a delimiter only a field holding the separator, or starting
        // with a quotation mark, is enclosed in quotation marks.
        ComposeCase{"separatorEnclosed", {{"A,B", "1/2\"", "\"特\"価", "C"}}, 1, 3,
                    "\"A,B\",1/2\",\"\"\"特\"\"価\",C\r\n"},
        ComposeCase{"semicolonEnclosed", {{"1,000", "a;b"}}, 2, 3, "1,000;\"a;b\"\r\n"},
        ComposeCase{"empty", {}, 1, 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct ParseCase {
  const char* name;
  QByteArray bytes;
  int separator;
  int delimiter;
  int maxColumns;
  QList<QStringList> expected;
};

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ReadsTheFieldsOfEveryLine) {
  const ParseCase& c = GetParam();
  const TextReadResult r = ParseDelimitedText(c.bytes, TextSeparatorChar(c.separator),
                                              TextDelimiterChar(c.delimiter), c.maxColumns, 500);
  ASSERT_TRUE(r.ok()) << int(r.status) << " line " << r.badLine;
  EXPECT_EQ(r.rows, c.expected);
  EXPECT_EQ(r.lineCount, c.expected.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseTest,
    ::testing::Values(
        // Inside delimiters the separator is an ordinary character.
        ParseCase{"quotedComma", "\"A,B\",\"2\"\r\n", 1, 1, 3, {{"A,B", "2", ""}}},
        // Without a delimiter the same text splits into two fields.
        ParseCase{"unquotedComma", "A,B,2\r\n", 1, 3, 3, {{"A", "B", "2"}}},
        // A delimiter not at a field's start, or not before a separator or
        // the line's end, is text: files written without doubling read as written.
        ParseCase{"delimiterInside", "a\"b,c\"d,e\r\n", 1, 1, 2, {{"a\"b", "c\"d"}}},
        ParseCase{"inchMark", Sjis("\"+\",\"1/2\" パイプ\",\"x\"\r\n"), 1, 1, 3,
                  {{"+", "1/2\" パイプ", "x"}}},
        ParseCase{"doubled", "'it''s','''','',z\r\n", 1, 2, 4, {{"it's", "'", "", "z"}}},
        // Without a delimiter a quotation mark at a field's start encloses it;
        // a line where it does not close is split as written.
        ParseCase{"enclosedWithoutDelimiter", "\"1,000\",\"a\"\"b\",c\"\r\n", 1, 3, 3,
                  {{"1,000", "a\"b", "c\""}}},
        ParseCase{"openWithoutDelimiter", "\"a,b\r\n", 1, 3, 2, {{"\"a", "b"}}},
        // Fields past the last column are ignored.
        ParseCase{"extraFields", "1,2,3,4\r\n", 1, 1, 2, {{"1", "2"}}},
        // CR LF, CR and LF all end a line; the last line needs no end.
        ParseCase{"lineEnds", "a\r\nb\rc\nd", 1, 3, 1, {{"a"}, {"b"}, {"c"}, {"d"}}},
        ParseCase{"blankLine", "a\r\n\r\nb\r\n", 1, 3, 1, {{"a"}, {""}, {"b"}}},
        // A TAB inside delimiters stays in its field when TAB separates.
        ParseCase{"tabInQuotes", "\"x\ty\"\tz\r\n", 3, 1, 2, {{"x\ty", "z"}}},
        ParseCase{"semicolon", "'a;b';c\r\n", 2, 2, 2, {{"a;b", "c"}}},
        ParseCase{"cp932", Sjis("\"ﾊﾝｶｸ\",\"表計算\"\r\n"), 1, 1, 2, {{"ﾊﾝｶｸ", "表計算"}}},
        ParseCase{"utf8Mark", QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("表,計\r\n").toUtf8(),
                  1, 3, 2, {{"表", "計"}}},
        // UTF-8 without a byte-order mark is recognised by its multi-byte
        // characters; read as CP932 they would be other kanji.
        ParseCase{"utf8NoMark", QString::fromUtf8("+,見積書,,1\r\nｶﾅ,𠮷\r\n").toUtf8(), 1, 3, 3,
                  {{"+", "見積書", ""}, {"ｶﾅ", "𠮷", ""}}},
        ParseCase{"eofMark", "a\r\n\x1A", 1, 3, 1, {{"a"}}},
        ParseCase{"emptyFile", "", 1, 1, 3, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
  const char* name;
  QByteArray bytes;
  TextReadStatus status;
  int badLine;
};

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, RefusesTheWholeFileAndNamesTheLine) {
  const RefusalCase& c = GetParam();
  const TextReadResult r = ParseDelimitedText(c.bytes, QLatin1Char(','), QLatin1Char('"'), 15, 500);
  EXPECT_EQ(int(r.status), int(c.status));
  EXPECT_EQ(r.badLine, c.badLine);
  EXPECT_TRUE(r.rows.isEmpty());
  EXPECT_EQ(r.lineCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalTest,
    ::testing::Values(
        RefusalCase{"nul", QByteArray("ok\r\nbin\0ary\r\n", 13), TextReadStatus::Binary, 2},
        RefusalCase{"control", "a\x01z\r\n", TextReadStatus::Binary, 1},
        // UTF-16 text is full of NULs.
        RefusalCase{"utf16", QByteArray("\xFF\xFE" "a\0,\0b\0", 8), TextReadStatus::Binary, 1},
        // A lead byte without a valid trail byte, and bytes CP932 leaves unassigned.
        RefusalCase{"badTrail", "a\r\n\x81\x20x\r\n", TextReadStatus::UnknownEncoding, 2},
        RefusalCase{"unassigned", "\xA0\xFD\r\n", TextReadStatus::UnknownEncoding, 1},
        RefusalCase{"badUtf8", "\xEF\xBB\xBF\xC3\x28\r\n", TextReadStatus::UnknownEncoding, 1},
        // UTF-8 spoilt by one byte is neither UTF-8 nor CP932.
        RefusalCase{"neither", "\xE8\xA1\xA8\r\n\xFF\r\n", TextReadStatus::UnknownEncoding, 2},
        RefusalCase{"openQuote", "\"a\",\"b\r\n\"c\"\r\n", TextReadStatus::OpenDelimiter, 1},
        RefusalCase{"openQuoteLast", "\"a\"\r\n\"b,c", TextReadStatus::OpenDelimiter, 2},
        RefusalCase{"longLine", "x\r\n" + QByteArray(kMaxTextLineBytes + 1, 'a'),
                    TextReadStatus::LineTooLong, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DelimitedTextTest, ReadingStopsAfterMaxRowsLinesAndIgnoresWhatFollows) {
  QByteArray bytes;
  for (int i = 1; i <= 600; ++i) bytes += QByteArray::number(i) + "\r\n";
  bytes += QByteArray("\0\0\0", 3);  // beyond the lines read: never looked at
  const TextReadResult r = ParseDelimitedText(bytes, QLatin1Char(','), QChar(), 1, 500);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.lineCount, 500);
  EXPECT_EQ(r.rows.last(), QStringList{"500"});
}

TEST(DelimitedTextTest, WhatIsWrittenReadsBackTheSameForEverySeparatorAndDelimiter) {
  const QList<QStringList> rows = {{"+", "A,B", "ﾃｽﾄ;表", "1,234.5", ""},
                                   {"/", "メモ　行", "", "", "末尾"},
                                   {"+", "1/2\" パイプ", "it's", "\"特価\"", "'"},
                                   {"\"", "a\",b", "x';y", "\"\"", "end\""}};
  for (int sep = 1; sep <= 3; ++sep) {
    for (int delim = 1; delim <= 3; ++delim) {
      const QByteArray bytes =
          ComposeDelimitedText(rows, TextSeparatorChar(sep), TextDelimiterChar(delim));
      const TextReadResult r =
          ParseDelimitedText(bytes, TextSeparatorChar(sep), TextDelimiterChar(delim), 5, 500);
      ASSERT_TRUE(r.ok()) << sep << delim << " status " << int(r.status) << " line " << r.badLine;
      EXPECT_EQ(r.rows, rows) << sep << delim;
    }
  }
}

TEST(DelimitedTextTest, CharactersCp932CannotHoldAreCounted) {
  const struct {
    QString text;
    int missing;
  } cases[] = {
      {QStringLiteral("表計算ｶﾅ？〜"), 0},
      {QStringLiteral("𠮷野家"), 1},
      {QStringLiteral("a😀b😀"), 2},
      {QStringLiteral("☆\uFE0F"), 1},  // a variation selector
  };
  for (const auto& c : cases) EXPECT_EQ(Cp932MissingCount(c.text), c.missing) << c.text.toStdString();
}

TEST(DelimitedTextTest, FilesAreReplacedWholeAndMissingOrHugeFilesAreRefused) {
  test::TempFolder dir;
  const QString path = dir.Path() + "out.csv";
  ASSERT_TRUE(WriteDelimitedFile(path, {{"a", "b"}}, QLatin1Char(','), QLatin1Char('"')));
  ASSERT_TRUE(WriteDelimitedFile(path, {{"表"}}, QLatin1Char(','), QLatin1Char('"')));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), Sjis("\"表\"\r\n"));
  f.close();
  // A folder is no file to write or read.
  EXPECT_FALSE(WriteDelimitedFile(dir.Path(), {{"a"}}, QLatin1Char(','), QChar()));
  EXPECT_EQ(int(ReadDelimitedFile(dir.Path(), QLatin1Char(','), QChar(), 1, 10).status),
            int(TextReadStatus::Unreadable));
  EXPECT_EQ(int(ReadDelimitedFile(dir.Path() + "none.txt", QLatin1Char(','), QChar(), 1, 10).status),
            int(TextReadStatus::Unreadable));

  // More bytes than a read takes before the lines it wants are complete.
  const QString huge = dir.Path() + "huge.txt";
  QFile h(huge);
  ASSERT_TRUE(h.open(QIODevice::WriteOnly));
  const QByteArray line = QByteArray(60000, 'x') + "\r\n";
  for (qint64 written = 0; written <= kMaxTextReadBytes; written += line.size()) h.write(line);
  h.close();
  const TextReadResult r = ReadDelimitedFile(huge, QLatin1Char(','), QChar(), 1, 50000);
  EXPECT_EQ(int(r.status), int(TextReadStatus::TooLarge));
  EXPECT_TRUE(r.rows.isEmpty());
  // The same file read for only its first lines is fine.
  const TextReadResult first = ReadDelimitedFile(huge, QLatin1Char(','), QChar(), 1, 3);
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(first.lineCount, 3);
}

}  // namespace
