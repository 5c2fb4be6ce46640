#pragma once
// The initial settings (初期値設定): the values new documents start with and
// the choices that hold for all documents of the data folder. Kept in memory
// as one plain record and stored as one binary record in lks50x.dt1 in the
// data folder (settings_files.h reads and writes the file).
//
// Index conventions: arrays are 0-based; document kinds 1..8 (見積書, 注文請書,
// 納品書, 請求書, 領収書, 注文書, 受領書, その他) are DocTexts[kind - 1], row
// types 1..6 are RowTypeLabels[type - 1], detail columns 1..15 are
// DetailColumnNames[column - 1], era entries 1..5 are Eras[entry - 1].
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

#include "core/shell/dates.h"

namespace lks {

// 5 214 bytes as first defined, and the switch of qualified invoices after them.
inline constexpr int kInitialSettingsBytes = 5216;
inline constexpr auto kInitialSettingsFileName = "lks50x.dt1";

inline constexpr int kDocKinds = 8;
inline constexpr int kEraEntries = 5;

// The highest tax rate a document may start with: 999.9 %, in ten-thousandths.
inline constexpr qint64 kMaxTaxRate = 9999000;
// The days an era after 平成 may start on.
inline constexpr int kLaterEraLow = 20010101;
inline constexpr int kLaterEraHigh = 20991231;
inline constexpr int kDocTextLines = 8;  // line 0 印刷書類名, lines 1..7 印刷書類文１..７

struct InitialSettings {
  int JumpStep = 10;           // documents passed by a jump move in the list, 1..500
  int StartScreen = 1;         // 1 書式設定, 2 表書入力, 3 明細入力, 4 備考入力
  int SearchMode = 1;          // 1..4: 漢字入力 on/off × あいまい検索 on/off
  bool bEra = false;           // era years (和暦); false = Western years (西暦使用 ticked)
  int lTaxKnd = 1;             // TaxKind 1..7
  // Percent, fixed-point (ten-thousandths). A new installation starts at the
  // current standard rate; a stored rate out of range still reads as 5 %.
  qint64 cTaxRat = 10 * 10000;
  int lPrf = 1;                // print setting 1..MaxPrintSettings
  int lAamLinS = 20;           // detail lines per page, MinPageLines..MaxPageLines
  bool bNebGen = false;        // 値引額→原価金額 反映
  bool bNebAra = true;         // 値引額→粗利金額 反映
  QString BlankDateText = QStringLiteral("        年    月    日");  // 日付空欄時の文字列
  bool AddPrefecture = true;  // postal code → address adds the prefecture name
  bool FullWidthZip = false;  // address → postal code writes full-width digits
  int lFrcSum = 1;            // rounding of the presented total, 1..28
  int PreviewJumpStep = 5;    // pages moved by the preview's jump buttons, 1..99
  // [kind - 1][line]: line 0 the printed document name, lines 1..7 its texts.
  std::array<std::array<QString, kDocTextLines>, kDocKinds> DocTexts = DefaultDocTexts();
  std::array<QString, 6> RowTypeLabels = {"",           "【 値引 】", "【 小計 】",
                                          "【 中計 】", "【 大計 】", "【 メモ 】"};
  std::array<QString, 15> DetailColumnNames = {
      "行属性",   "品名１",   "品名２",   "数量",        "単位",
      "単価",     "金額",     "摘要",     "個別税率(%)", "標準価格（定価）",
      "原価単価", "原価金額", "粗利単価", "粗利金額",    "粗利率(%)"};
  // Kanji input on for: header №, header 郵便番号, detail 品名１, 品名２, 単位, 摘要.
  std::array<bool, 6> KanjiInput = {false, false, true, true, true, true};
  // Decimal places of new documents, 1..5 = 0..4 decimals.
  int lKtaSuu = 2;
  int lKtaTnk = 1;
  int lKtaKin = 1;
  int lKtaTax = 2;
  int lKtaRit = 3;
  // Thousands separators for quantity, unit prices, amounts, gross rate.
  std::array<bool, 4> ThousandsSeparators = {true, true, true, false};
  // Entry 1 is always 平成 from 1989/01/08; entries 2..5 may hold later eras.
  // A new installation knows 令和 from 2019/05/01, so that dates from then on
  // never print as 平成３１年 and later; a stored table is read as stored.
  std::array<EraEntry, kEraEntries> Eras = {EraEntry{19890108, QStringLiteral("平成")},
                                  EraEntry{20190501, QStringLiteral("令和")}, EraEntry{},
                                  EraEntry{}, EraEntry{}};
  // Reserved: a text and three numbers (checked 1..99, 1..8, 1..2), seven more numbers.
  QString ReservedText;
  std::array<int, 3> ReservedBlockLongs = {1, 8, 1};
  std::array<int, 7> ReservedLongs = {4, 5, 6, 7, 8, 9, 10};
  int DetailTotalOrder = 1;  // order of the three total lines under the details, 1..6
  // 適格請求書 of new documents. A record of 5 214 bytes, written before the
  // switch existed, reads it as on, as a new installation starts.
  bool QualifiedInvoice = true;

  static std::array<std::array<QString, kDocTextLines>, kDocKinds> DefaultDocTexts();
  bool operator==(const InitialSettings&) const = default;
};

// The record as stored: exactly kInitialSettingsBytes bytes.
QByteArray EncodeInitialSettings(const InitialSettings& settings);

// The record read from `bytes`, which may be shorter or longer than a record:
// fields that the bytes do not reach keep their defaults, and every field that
// fails its check gets the replacement value of that field (a text that is
// not text becomes empty). The names of the replaced fields are appended to
// *replaced when it is given. Never fails.
InitialSettings DecodeInitialSettings(const QByteArray& bytes, QStringList* replaced = nullptr);

}  // namespace lks
