/*
 * Turns a stored font name into a family installed here. That is the name itself when the font
 * database has it; otherwise it is an IPA family of the same kind, chosen by the Mincho and
 * proportional markers in the name. Results are cached per name, and PrintFont builds the QFont
 * that every surface draws with.
 */
#include "core/print/print_fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace lks {

QString IpaFamilyOfKind(const QString& storedName) {
  const QString name = storedName.isEmpty() ? QStringLiteral("ＭＳ Ｐゴシック") : storedName;
  const bool mincho = name.contains(QStringLiteral("明朝")) ||
                      name.contains(QLatin1String("Mincho"), Qt::CaseInsensitive) ||
                      name.contains(QLatin1String("Serif"), Qt::CaseInsensitive);
  // Proportional fonts carry a P before their kind: ＭＳ Ｐゴシック, MS PMincho.
  const bool proportional = name.contains(QStringLiteral("Ｐ")) ||
                            name.contains(QLatin1String("PGothic"), Qt::CaseInsensitive) ||
                            name.contains(QLatin1String("PMincho"), Qt::CaseInsensitive) ||
                            name.contains(QLatin1String("UI Gothic"), Qt::CaseInsensitive) ||
                            name.contains(QStringLiteral("メイリオ")) ||
                            name.contains(QLatin1String("Meiryo"), Qt::CaseInsensitive);
  // A name that says neither kind (a Latin font, メイリオ) draws in the proportional Gothic.
  const bool gothic = name.contains(QStringLiteral("ゴシック")) || name.contains(QLatin1String("Gothic"), Qt::CaseInsensitive);
  // ＭＳ 明朝 has no Ｐ and gives IPAMincho, while ＭＳ Ｐ明朝 gives IPAPMincho.
  if (mincho) return proportional ? QStringLiteral("IPAPMincho") : QStringLiteral("IPAMincho");
  // ＭＳ ゴシック gives IPAGothic and ＭＳ Ｐゴシック gives IPAPGothic.
  return proportional || !gothic ? QStringLiteral("IPAPGothic") : QStringLiteral("IPAGothic");
}

QString InstalledFontFamily(const QString& storedName) {
  // The cache is filled once per name and never refreshed, so a font installed while the program
  // runs is not seen for names already looked up.
  static QHash<QString, QString> cache;
  const QString name = storedName.isEmpty() ? QStringLiteral("ＭＳ Ｐゴシック") : storedName;
  const auto found = cache.constFind(name);
  if (found != cache.constEnd()) return *found;
  QString family = name;
  if (!QFontDatabase::hasFamily(name)) {
    const QString ipa = IpaFamilyOfKind(name);
    const bool mincho = ipa.contains(QLatin1String("Mincho"));
    // Candidates run from the exact IPA kind to the IPAex family of the same style, then the
    // Gothics; when none is installed the stored name stays and Qt's font matching substitutes.
    for (const QString& candidate :
         {ipa, mincho ? QStringLiteral("IPAexMincho") : QStringLiteral("IPAexGothic"),
          QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic")}) {
      if (QFontDatabase::hasFamily(candidate)) {
        family = candidate;
        break;
      }
    }
  }
  cache.insert(name, family);
  return family;
}

QFont PrintFont(const QString& storedName, double points, bool bold, bool italic, bool underline) {
  QFont font(InstalledFontFamily(storedName));
  // Sizes of 0 or below become 10 points, as in SetItemFont.
  font.setPointSizeF(points > 0 ? points : 10);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  // With kerning off, a measured width is the plain sum of character advances.
  font.setKerning(false);
  return font;
}

}  // namespace lks
