#pragma once
// The sheets of the initial settings screen (初期値設定, Ini1): one sheet per
// tab, filled from the settings in memory (Settings(), the group and category
// names, the own-company styles) and read back into them with the checks of
// 決定. The window (gui/masters/initial_settings_dialog.h) shows the sheets;
// everything it does with their contents is here.
//
// Tabs and their sheets:
//   General     16 rows, value in column 1, note in column 2
//   Groups      the group names 1..MaxGroups, one per row
//   Styles      one column per style: row 1 採用, row 2 name, rows 3..12
//               lines, row 13 登録番号
//   DocTexts    rows 印刷書類名, 印刷書類文１..７ of the shown document kind,
//               column 2 the "呼出" button
//   RowLabels   one row per row type: column 1 its mark, column 2 its label
//   Items       表書－№, 表書－郵便番号 and the 15 detail columns: 見出し,
//               漢字入力, 桁, コンマ付加 where the item has them
//   Categories  the category names 1..MaxCategories
//   Eras        one row per era entry: row 1 平成 (fixed), rows 2..5 the
//               eras after it
#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/masters/initial_settings.h"
#include "core/shell/sheet.h"

namespace lks {

namespace ini_row {
inline constexpr int kJumpStep = 1;
inline constexpr int kStartScreen = 2;
inline constexpr int kSearchMode = 3;
inline constexpr int kWesternYears = 4;
inline constexpr int kTaxKind = 5;
inline constexpr int kTaxRate = 6;
inline constexpr int kPrintSetting = 7;
inline constexpr int kLinesPerPage = 8;
inline constexpr int kDiscountToCost = 9;
inline constexpr int kDiscountToGross = 10;
inline constexpr int kBlankDateText = 11;
inline constexpr int kAddPrefecture = 12;
inline constexpr int kFullWidthZip = 13;
inline constexpr int kPresentedRounding = 14;
inline constexpr int kPreviewJumpStep = 15;
inline constexpr int kQualifiedInvoice = 16;  // 適格請求書 of new documents
inline constexpr int kGeneralRows = 16;

// Styles sheet.
inline constexpr int kAdopted = 1;
inline constexpr int kStyleName = 2;
inline constexpr int kFirstStyleLine = 3;
inline constexpr int kRegistrationNumber = 13;  // 登録番号, checked on entry

// Items sheet: rows 1 and 2 the header's №, 郵便番号; row 2 + c detail column c.
inline constexpr int kFirstDetailItem = 3;
inline constexpr int kItemRows = 17;
}  // namespace ini_row

namespace ini_col {
// Items sheet.
inline constexpr int kHeading = 1;
inline constexpr int kKanji = 2;
inline constexpr int kDigits = 3;
inline constexpr int kSeparator = 4;
// DocTexts sheet.
inline constexpr int kText = 1;
inline constexpr int kCall = 2;
// Eras sheet.
inline constexpr int kEraStart = 1;
inline constexpr int kEraName = 2;
}  // namespace ini_col

// A QObject so that the connections to its sheets end with it.
class InitialSettingsForm : public QObject {
 public:
  enum Tab { General, Groups, Styles, DocTexts, RowLabels, Items, Categories, Eras, kTabCount };

  // The sheets built and filled from the settings in memory.
  InitialSettingsForm();
  ~InitialSettingsForm() override;

  static QString TabCaption(Tab tab);
  // "見積書" .. "その他".
  static QString DocKindName(int kind);

  Sheet& TabSheet(Tab tab) { return *sheets_[tab]; }

  // The DocTexts sheet shows the texts of one document kind (1..8); the texts
  // of the kind shown before are kept for 決定.
  int ShownDocKind() const { return shownKind_; }
  void ShowDocKind(int kind);

  // Writes a text into a cell as the user's change (the "呼出" of a text).
  void PutText(Tab tab, int col, int row, const QString& text);

  // Whether the user changed anything since the sheets were filled.
  bool Changed() const { return changed_; }

  // A value 決定 cannot keep: where it is, and the message that names it.
  struct Refusal {
    Tab tab = General;
    int col = 1;
    int row = 1;
    QString text;
  };
  // The first such value: a tax rate that is no number within 0..999.9, an
  // era after 平成 whose start is no day within 2001/01/01..2099/12/31, that
  // has no name, or that does not start after the era above it.
  std::optional<Refusal> CheckEntries() const;

  // Everything the sheets hold, into the settings in memory, with the checks
  // of 決定: 書類ジャンプ移動量 outside 1..500 becomes 10, 明細１頁行数 outside
  // 10..25 becomes 20, プレビュジャンプ移動量 outside 1..99 becomes 5; the
  // adopted style is the first column whose 採用 is checked (none: unchanged);
  // an era after 平成 whose start lies outside 2001/01/01..2099/12/31 is
  // removed, as reading the file would.
  void ReadBack() const;

 private:
  void BuildSheets();
  void Fill();
  void KeepShownDocTexts();
  void OnButton(Tab tab, int col, int row);
  void OnStyleChanged(int col, int row);

  std::array<std::unique_ptr<Sheet>, kTabCount> sheets_;
  std::array<std::array<QString, kDocTextLines>, kDocKinds> docTexts_;
  // The registration number of each style as last accepted on entry.
  std::vector<QString> acceptedNumbers_;
  int shownKind_ = 1;
  bool changed_ = false;
};

// 決定 of the screen: CheckEntries (a refusal is shown in a box, and nothing
// changes), ReadBack, then SaveData("ini"). On success the group
// label of the main window shows the current group's name, the format
// sheet's style name (row 18) follows the style number of its column 4, and
// the detail sheet takes the headings, input modes and digits. On failure
// the settings in memory get back what they held before, and false.
bool ConfirmInitialSettings(const InitialSettingsForm& form);

// "i40".."i47" of a "呼出" button: line 0..7 of document kind 1..8. Runs the
// command with the kind's name as sub-code; the master call leaves the chosen
// entry in Master().ChosenClip with Master().Confirmed set. Returns that
// entry; empty when nothing was chosen.
QString CallDocTextMaster(int kind, int line);

}  // namespace lks
