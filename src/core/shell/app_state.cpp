/*
 * Owns the single AppState and resets its limits and lookup tables to their built-in values.
 * InitLimitsAndTables copies each limit from a freshly constructed AppState and rebuilds the name
 * lists with their first entry repeated at index 0. It also fills the row type colours and the OS
 * range and clears DocModified; other fields keep their values. GroupName reads App().GroupNames
 * from index 1 on.
 */
#include "core/shell/app_state.h"

#include "core/shell/os_check.h"
#include "core/shell/text_utils.h"

namespace lks {

AppState& App() {
  static AppState state;
  return state;
}

namespace {

// Index 0 repeats entry 1, so entries keep their 1-based numbers and 0 shows the first: {a, b}
// becomes {a, a, b}. The list must not be empty.
QStringList WithRepeatedFirst(QStringList entries) {
  entries.prepend(entries.first());
  return entries;
}

}  // namespace

void InitLimitsAndTables() {
  AppState& a = App();
  const AppState fresh;
  a.MaxGroups = fresh.MaxGroups;
  a.MaxDocsPerGroup = fresh.MaxDocsPerGroup;
  a.MaxDetailRows = fresh.MaxDetailRows;
  a.MaxCategories = fresh.MaxCategories;
  a.MaxMastersPerCategory = fresh.MaxMastersPerCategory;
  a.MaxStyles = fresh.MaxStyles;
  a.MaxPrintSettings = fresh.MaxPrintSettings;
  a.MaxLogos = fresh.MaxLogos;
  a.MinPageLines = fresh.MinPageLines;
  a.MaxPageLines = fresh.MaxPageLines;
  a.MemoRowBytes = fresh.MemoRowBytes;
  a.RemarkLineBytes = fresh.RemarkLineBytes;
  a.RemarkBlockLines = fresh.RemarkBlockLines;

  a.TaxKindNames = WithRepeatedFirst({"内税四捨五入", "内税切り捨て", "内税切り上げ", "外税四捨五入",
                                      "外税切り捨て", "外税切り上げ", "非課税"});

  // One entry for none plus three per unit gives 1 + 9 × 3 = 28 entries, 29 after the repeat.
  QStringList rounding{QStringLiteral("｛なし｝")};
  for (const char* unit : {"一円", "十円", "百円", "千円", "万円", "十万円", "百万円", "千万円", "億円"}) {
    const QString u = QString::fromUtf8(unit);
    rounding << u + QStringLiteral("単位四捨五入") << u + QStringLiteral("単位切り捨て")
             << u + QStringLiteral("単位切り上げ");
  }
  a.RoundingUnitNames = WithRepeatedFirst(rounding);

  QStringList digits{QStringLiteral("小数桁０")};
  for (int d = 1; d <= 4; ++d) digits << QStringLiteral("小数桁") + ToFullWidth(QString::number(d));
  a.DigitOptionNames = WithRepeatedFirst(digits);

  a.ResultMarks = WithRepeatedFirst({"－", "○", "△", "×", "※"});
  a.RowTypeMarks = WithRepeatedFirst({"+", "-", "S", "M", "L", "/"});

  // Six colours at indexes 1..6; index 0 then copies index 1, as the name lists do.
  const QRgb colors[] = {0xC0C0FF, 0xFFC0C0, 0xFFFFC0, 0xFFFF80, 0xFFFF40, 0xC0FFC0};
  const QRgb shades[] = {0xC0C0D0, 0xD0C0C0, 0xD0D0C0, 0xD0D0C0, 0xD0D0C0, 0xC0D0C0};
  for (int i = 0; i < 6; ++i) {
    a.RowTypeColors[i + 1] = QColor(colors[i]);
    a.RowTypeShades[i + 1] = QColor(shades[i]);
  }
  a.RowTypeColors[0] = a.RowTypeColors[1];
  a.RowTypeShades[0] = a.RowTypeShades[1];
  const OsRange os = SupportedOsRange();
  a.SupportedOsText = os.text;
  a.LowestOsVersion = os.lowest;
  a.HighestOsVersion = os.highest;
  a.DocModified = false;
}

QString DefaultGroupName(int group) {
  return QStringLiteral("＜グループ－") + ToFullWidth(QString::number(group)) + QStringLiteral("＞");
}

QString GroupName(int group) {
  const QStringList& names = App().GroupNames;
  // Index 0 is never used; a group below 1 or past the list's end gets the default name.
  if (group >= 1 && group < names.size()) return names.at(group);
  return DefaultGroupName(group);
}

}  // namespace lks
