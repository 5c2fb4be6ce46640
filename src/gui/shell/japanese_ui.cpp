/*
 * SetUpJapaneseUi sets the Japanese locale and the Fusion style for the application and installs
 * Qt's own Japanese translation from the first folder that has one. It looks up installed IPA
 * fonts to stand in for the Windows font names used in stored layouts, and sets the first
 * proportional Gothic it finds as the application font, at 10 points.
 */
#include "gui/shell/japanese_ui.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

namespace lks::gui {
namespace {

// The translation is tried first in Qt's own translations path and then in the system folder. The
// first load that succeeds is installed, and each translator that fails is deleted.
void LoadQtTranslation(QApplication& app, const QString& name) {
  const QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                            QStringLiteral("/usr/share/qt6/translations")};
  for (const QString& folder : folders) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), name, QStringLiteral("_"),
                         folder)) {
      app.installTranslator(translator);
      return;
    }
    delete translator;
  }
}

// The list is read in order of preference; the result is empty when none of the families is
// installed.
QString FirstInstalled(const QStringList& families) {
  const QStringList installed = QFontDatabase::families();
  for (const QString& f : families)
    if (installed.contains(f)) return f;
  return {};
}

}  // namespace

void SetUpJapaneseUi(QApplication& app) {
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  LoadQtTranslation(app, QStringLiteral("qtbase"));
  app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

  // Stored layouts name the Windows fonts; an installed Japanese font of the
  // same kind stands in for each.
  const QString pGothic = FirstInstalled({"IPAPGothic", "IPAexGothic", "IPAGothic"});
  // Each list puts the exact kind first and then falls back to the other IPA families, so one
  // installed family can serve for all the names of its style.
  const QString gothic = FirstInstalled({"IPAGothic", "IPAexGothic", "IPAPGothic"});
  const QString pMincho = FirstInstalled({"IPAPMincho", "IPAexMincho", "IPAMincho"});
  const QString mincho = FirstInstalled({"IPAMincho", "IPAexMincho", "IPAPMincho"});
  const struct { const char* name; QString family; } substitutes[] = {
      {"ＭＳ Ｐゴシック", pGothic}, {"ＭＳ ゴシック", gothic}, {"MS UI Gothic", pGothic},
      {"ＭＳ Ｐ明朝", pMincho},     {"ＭＳ 明朝", mincho}};
  // Empty families are skipped, so a Windows name is never mapped to an empty family.
  for (const auto& s : substitutes)
    if (!s.family.isEmpty()) QFont::insertSubstitution(QString::fromUtf8(s.name), s.family);

  QFont font = app.font();
  // When no proportional Gothic is installed, the default family stays, but the 10-point size is
  // still set.
  if (!pGothic.isEmpty()) font.setFamilies({pGothic});
  font.setPointSize(10);
  app.setFont(font);
}

}  // namespace lks::gui
