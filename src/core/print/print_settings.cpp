/*
 * Holds the print settings record and its defaults. The default list, budget and sixteen document
 * layouts are built as clip texts by SettingsText, and the item texts come from the default item
 * tables. The record itself is a single process-wide instance. PrintSettingTextLimit and
 * PrintSettingRange give the settings screen the limits of each field by name.
 */
#include "core/print/print_settings.h"

#include <QHash>

#include "core/print/default_layout_items.h"
#include "core/shell/text_utils.h"

namespace lks {

namespace {

// Clip text of labelled settings: cells joined by TAB, every row ended by CR LF.
QString SettingsText(const QList<QStringList>& rows) {
  // For example, rows {"a", "b"} and {"c"} give "a\tb\r\nc\r\n".
  QString text;
  for (const QStringList& row : rows) text += row.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
  return text;
}

struct DocLayoutShape {
  const char* name;
  const char* paper;
  const char* form;
};

// Only six layouts have a shape of their own; later layout numbers take the first shape.
constexpr DocLayoutShape kDocShapes[] = {
    {"一体型Ａ４縦", "Ａ４縦", "一体型"},     {"一体型Ａ４縦宛名", "Ａ４縦", "一体型"},
    {"一体型Ｂ５縦", "Ｂ５縦", "一体型"},     {"分離型Ａ４横", "Ａ４横", "分離型"},
    {"分離型Ａ４横宛名", "Ａ４横", "分離型"}, {"分離型Ｂ５横", "Ｂ５横", "分離型"},
};

}  // namespace

int PrintSettingTextLimit(const QString& field) {
  static const QHash<QString, int> kLimits = {
      {"qFntNme", 480}, {"qHedAdd", 16},  {"qHon1", 16},     {"qHon2", 16},    {"qHon3", 16},
      {"qStampHed1", 16}, {"qStampHed2", 16}, {"qStampHed3", 16}, {"qStampHed4", 16}, {"qStampHed5", 16},
      {"qMinus", 16},   {"qAamFront", 16}, {"qPutFront", 16}, {"qPutBack", 60}, {"qEndRow", 60},
      {"qNxtPge", 60},  {"qMnyInc", 16},   {"qMnyNon", 16},   {"qMnyTax", 16},  {"qAarHed", 60}};
  // Prefix fields are checked before the table, since their numbered names are not listed in it.
  if (field.startsWith(QLatin1String("qFilLgo"))) return 480;
  if (field.startsWith(QLatin1String("qPx")) && field.contains(QLatin1String("Nme"))) return 60;
  // Any field not matched gets 0.
  return kLimits.value(field, 0);
}

std::pair<int, int> PrintSettingRange(const QString& field) {
  // Checked before the "lNet" prefix, which would otherwise give it 1..8.
  if (field == QLatin1String("lNetDoc")) return {1, 10};
  if (field.startsWith(QLatin1String("lNet"))) return {1, 8};
  if (field.startsWith(QLatin1String("lClr")) || field.startsWith(QLatin1String("lGra"))) return {1, 7};
  if (field == QLatin1String("lStampS")) return {1, kStampBoxes};
  if (field == QLatin1String("lPutKnd")) return {1, 13};
  return {1, 1};
}

PrintSettings& CurrentPrintSettings() {
  // Built on first call with the member defaults only, so the layouts stay empty until
  // BuildDefaultPrintSettings runs.
  static PrintSettings settings;
  return settings;
}

PrintLayout BuildDefaultDocLayout(int n) {
  // A layout number outside 1..6 uses the first shape, a name built from n with ToFullWidth, and
  // the items of layout 1.
  const bool ownShape = n >= 1 && n <= int(std::size(kDocShapes));
  const DocLayoutShape& shape = kDocShapes[ownShape ? n - 1 : 0];
  PrintLayout layout;
  layout.Name = ownShape ? QString::fromUtf8(shape.name)
                         : QStringLiteral("＜印刷書式") + ToFullWidth(QString::number(n)) +
                               QStringLiteral("＞");
  layout.Settings = SettingsText({
      {"登録名", layout.Name, "", "印鑑枠罫線", "普通", "", "メモ行のインデント(mm)", "10.0"},
      {"覚書", "", "", "明細外枠罫線", "少し太い", "", "一体型１頁のみのページ", "0"},
      {"用紙", QString::fromUtf8(shape.paper), "", "明細内枠罫線", "少し細い", "", "備考上座標", "0"},
      {"型式", QString::fromUtf8(shape.form)},
  });
  layout.Items = DefaultDocLayoutItems(ownShape ? n : 1);
  return layout;
}

PrintLayout DefaultListLayout() {
  PrintLayout layout;
  layout.Name = QStringLiteral("＜一覧＞");
  layout.Settings = SettingsText({
      {"登録名", layout.Name, "", "１頁書類数", "10"},
      {"覚書", "", "", "外枠罫線", "少し太い"},
      {"用紙", "Ａ４横", "", "内枠罫線", "普通"},
  });
  layout.Items = DefaultListLayoutItems();
  return layout;
}

PrintLayout DefaultBudgetLayout() {
  PrintLayout layout;
  layout.Name = QStringLiteral("＜実行予算書＞");
  layout.Settings = SettingsText({
      {"登録名", layout.Name, "", "外枠罫線", "少し太い"},
      {"覚書", "", "", "内枠罫線", "少し細い"},
      {"用紙", "Ａ４横"},
  });
  layout.Items = DefaultBudgetLayoutItems();
  return layout;
}

QStringList PrintSettingNames() {
  QStringList names;
  // Reads the current record, so before the defaults are built every name is empty.
  for (const PrintLayout& layout : CurrentPrintSettings().DocLayouts) names << layout.Name;
  return names;
}

PrintSettings DefaultPrintSettings() {
  PrintSettings settings;
  settings.ListLayout = DefaultListLayout();
  settings.BudgetLayout = DefaultBudgetLayout();
  // Layout n is stored at index n - 1 for n from 1 to 16.
  for (int n = 1; n <= kDocLayouts; ++n) settings.DocLayouts[n - 1] = BuildDefaultDocLayout(n);
  return settings;
}

void BuildDefaultPrintSettings() { CurrentPrintSettings() = DefaultPrintSettings(); }

}  // namespace lks
