// The file names of the command-line PDF mode.
#include "core/print/batch_pdf.h"

#include <gtest/gtest.h>

#include "core/store/store_fixtures.h"  // PrintTo for QString

using namespace lks;

namespace {

TEST(SafePdfBaseName, NamesStayUsableOnEveryFileSystem) {
  struct Case {
    const char* number;
    const char* title;
    const char* want;
  };
  const Case cases[] = {
      // A leading dot hides the file.
      {".1", "工事", "1 工事"},
      {"", "...profile", "profile"},
      // Names Windows keeps for its devices, with or without an extension.
      {"", "CON", "_CON"},
      {"nul", "", "_nul"},
      {"Com1", ".txt", "_Com1 .txt"},
      {"LPT9.x", "", "_LPT9.x"},
      {"COM0", "", "COM0"},
      {"CONSOLE", "", "CONSOLE"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SafePdfBaseName(QString::fromUtf8(c.number), QString::fromUtf8(c.title), QStringLiteral("000000000007")),
              QString::fromUtf8(c.want))
        << c.number << "|" << c.title;
}

TEST(SafePdfBaseName, CutsWholeCharactersToTheByteLimit) {
  // Room is left for " (key)", ".pdf" and a leading "_".
  const QString emoji = QString::fromUtf8("\xF0\x9F\x93\x84");  // four bytes, two UTF-16 units
  for (const QString& title : {QString(300, QChar(0xFF76)), QString(300, QLatin1Char('a')), emoji.repeated(80),
                               QString(QStringLiteral("a") + emoji.repeated(80))}) {
    const QString base = SafePdfBaseName(QString(), title, QStringLiteral("000000000007"));
    const QString name = QStringLiteral("_") + base + QStringLiteral(" (000000000007).pdf");
    EXPECT_LE(name.toUtf8().size(), 255) << base.size();
    EXPECT_GE(base.toUtf8().size(), 200) << "cut no more than needed";
    EXPECT_TRUE(title.startsWith(base));
    EXPECT_FALSE(base.back().isHighSurrogate());
  }
}

}  // namespace
