/*
 * Builds the texts of the version dialog from fixed strings and from the limits in App().
 * VersionDetailsText reads the current limits and the supported-OS text each time it is called, so
 * the dialog shows whatever InitLimitsAndTables left in the state. Each line ends in CR, and the
 * counts are grouped by thousands.
 */
#include "core/shell/version_info.h"

#include "core/shell/app_state.h"
#include "core/calc/decimal_text.h"

namespace lks {
namespace {

// "#,##0"
QString FormatCount(qint64 n) { return GroupThousands(QString::number(n)); }

}  // namespace

QString DetailedVersion() { return QStringLiteral("5.0.2.1"); }

QString ProductSubtitle() {
  return QStringLiteral("見積書・請求書等 作成ソフト（見積書から各種書類へ）");
}

QString LegalNotice() {
  return QStringLiteral(
      "このソフトウェアは著作権法および国際条約により保護されています。"
      "このソフトウェアの全部または一部を無断で複製、配布、改変することは、"
      "法律で禁止されています。");
}

// The label texts are padded on the left with full-width spaces, so that the numbers line up in
// the dialog.
QString VersionDetailsText() {
  const AppState& a = App();
  const QString br = QStringLiteral("\r");
  QString t;
  t += QStringLiteral("　　　　　　　　　　　　　　①最大グループ数：") + FormatCount(a.MaxGroups) + br;
  t += QStringLiteral("　　　　　　　　　　　②最大１グループ保存数：") + FormatCount(a.MaxDocsPerGroup) + br;
  t += QStringLiteral("　　　　　　　　　　　③最大保存数（①×②）：") +
       FormatCount(qint64(a.MaxGroups) * a.MaxDocsPerGroup) + br;
  t += QStringLiteral("　　　　　　　　　　　　　　　④最大明細行数：") + FormatCount(a.MaxDetailRows) + br;
  t += QStringLiteral("　　　　　　　⑤最大カテゴリ数（商品マスタ）：") + FormatCount(a.MaxCategories) + br;
  t += QStringLiteral("　　⑥最大マスタ登録数（各個別／カテゴリ別）：") +
       FormatCount(a.MaxMastersPerCategory) + br;
  t += QStringLiteral("　　　　　　　　　　　　　　⑦最大自社名等数：") + FormatCount(a.MaxStyles) + br;
  t += QStringLiteral("　　　　　　　　　　　　　　⑧最大印刷書式数：") + FormatCount(a.MaxPrintSettings) + br;
  t += QStringLiteral("　　　　　　　　　　　　　　　　⑨最大ロゴ数：") + FormatCount(a.MaxLogos) + br;
  t += QStringLiteral("　　　　　　　　　　　　　　　⑩明細１頁行数：") + FormatCount(a.MinPageLines) +
       QStringLiteral("～") + FormatCount(a.MaxPageLines) + br;
  // A blank line comes before the OS text and before the version line.
  t += br + QStringLiteral("　稼動対象ＯＳ：") + a.SupportedOsText + br;
  t += br + QStringLiteral("◆『ルクサン』詳細バージョン番号：[") + DetailedVersion() +
       QStringLiteral("]◆") + br;
  return t;
}

QString VersionStampText(const QDateTime& programFileTime) {
  return DetailedVersion() + QStringLiteral("（") +
         programFileTime.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) + QStringLiteral("）");
}

}  // namespace lks
