#pragma once
// The sheets of the print settings screen (印刷値設定): the common settings,
// the list and budget layouts and the document layouts, each layout as a
// settings sheet above an item sheet. The form is filled from a
// PrintSettings record and the order of the total lines, keeps working
// copies of the 16 document layouts (one of them shown at a time), and reads
// everything back into a record for 保存 and for the preview. The window
// (gui/print/print_settings_screen.h) shows the sheets; everything it does
// with their contents is here.
#include <QObject>
#include <QString>
#include <array>
#include <memory>

#include "core/print/print_job.h"
#include "core/print/print_settings.h"
#include "core/shell/sheet.h"

namespace lks {

// Columns of the common sheet.
namespace prs_col {
inline constexpr int kValue = 1;
inline constexpr int kButton = 2;  // 選択 of the common font, 参照 of a logo
inline constexpr int kHint = 3;
inline constexpr int kLength = 4;  // hidden: the byte limit of the value
inline constexpr int kCommonCols = 4;
// Columns of an item sheet: the fields of a layout item.
inline constexpr int kColorNumber = 14;
inline constexpr int kSwatch = 15;
inline constexpr int kColorButton = 16;
inline constexpr int kFontName = 17;
inline constexpr int kFontButton = 18;
inline constexpr int kFontSize = 19;
}  // namespace prs_col

namespace prs_row {
inline constexpr int kCommonFont = 1;
inline constexpr int kFirstLogo = 11;
inline constexpr int kTotalOrder = 51;
inline constexpr int kCommonRows = 51;
}  // namespace prs_row

// What the screen edits: the record and the order of the total lines (kept
// with the initial settings).
struct PrintSettingsValues {
  PrintSettings settings;
  int detailTotalOrder = 1;
  bool operator==(const PrintSettingsValues&) const = default;
};

class PrintSettingsForm : public QObject {
 public:
  enum Layout { List, Budget, Doc, kLayoutCount };

  // Sheets built and filled from the values; the first document layout shown.
  explicit PrintSettingsForm(const PrintSettingsValues& values, int maxLogos = 6,
                             int maxPrintSettings = 8);
  ~PrintSettingsForm() override;

  // "保存(&S)" .. and the tab captions: "共通設定(&S)", "一覧設定(&T)",
  // "実行予算書設定(&Z)", "印刷書式設定(&P)"; "書式１(&1)" .. "書式１６(&G)".
  static QString FormatTabCaption(int n);

  Sheet& Common() { return *common_; }
  Sheet& SettingsSheet(Layout layout) { return *settings_[layout]; }
  Sheet& ItemSheet(Layout layout) { return *items_[layout]; }
  int MaxPrintSettings() const { return maxPrintSettings_; }

  // The shown document layout (1..16). Showing another keeps the shown
  // one's name, settings and items in its working copy first.
  int ShownDocLayout() const { return shownDoc_; }
  void ShowDocLayout(int n);
  // The working copy of document layout n with the shown sheets kept first.
  PrintLayout DocLayout(int n);

  // The layout the sheets of a tab show: name (settings cell 2,1), the whole
  // settings sheet and the whole item sheet as clip text.
  PrintLayout ShownLayout(Layout layout) const;

  // Everything the screen holds, as 保存 stores it: the shown format kept,
  // an empty common font becomes "ＭＳ Ｐゴシック", logo paths trimmed,
  // drop-downs by item number (the fallback item when none is chosen).
  // Fields the screen does not show (qExtraClp, lDteUpd) keep `base`'s.
  PrintSettingsValues Values(const PrintSettings& base);

  // リセット: every sheet and working copy takes the defaults; marks changed.
  void Reset();

  // Puts a text into a cell as the user's change (a font, colour or file
  // choice). The colour of an item row also shows as its swatch. The
  // buttons of the sheets choose through the answerer and put the choice.
  void PutText(Sheet& sheet, int col, int row, const QString& text);
  void PutColor(Sheet& sheet, int row, int colorNumber);

  // The format file pair of the shown document layout: 吐出 writes the
  // whole settings sheet and fields 1..23 of the items; 取込 pastes the
  // .fm1 over the settings sheet and the .fm2 over fields 1..23 of the
  // item rows, keys untouched, and marks the screen changed.
  bool WriteShownFormatFile(const QString& base);
  bool ReadShownFormatFile(const QString& base, bool* unreadable = nullptr, QString* refusal = nullptr);

  bool Changed() const { return changed_; }
  void SetChanged(bool on) { changed_ = on; }

 private:
  void BuildCommon();
  void BuildLayoutSheets(Layout layout);
  void FillCommon(const PrintSettingsValues& values);
  void ShowLayout(Layout layout, const PrintLayout& texts);
  void KeepShownDoc();
  void Connect(Sheet& sheet, int layout);
  // 選択 and 参照 of the common sheet, 色選択 and フォント選択 of an item
  // sheet (layout -1 is the common sheet).
  void OnButton(Sheet& sheet, int layout, int col, int row);

  std::unique_ptr<Sheet> common_;
  std::array<std::unique_ptr<Sheet>, kLayoutCount> settings_;
  std::array<std::unique_ptr<Sheet>, kLayoutCount> items_;
  std::array<PrintLayout, kDocLayouts> docs_;
  int shownDoc_ = 1;
  int maxLogos_;
  int maxPrintSettings_;
  bool filling_ = false;
  bool changed_ = false;
};

// The labels of the common sheet's 51 rows, in field order.
QStringList CommonSettingLabels();

// Saves the values as 保存 does: into CurrentPrintSettings() and the initial
// settings' DetailTotalOrder, then SaveData("prs") and SaveData("ini"). True
// when the second save succeeded.
bool SavePrintSettingsValues(const PrintSettingsValues& values);

// The values in use now: CurrentPrintSettings() and DetailTotalOrder.
PrintSettingsValues CurrentPrintSettingsValues();

// Holds every drop-down number of the record to the items the screen
// offers: a number outside them (a damaged or foreign record) becomes the
// item the screen shows for it.
void KeepPrintChoicesInRange(PrintSettings& settings);

// The font choice of "フォント選択" and "選択": the list "＜クリア＞" and the
// fonts of the printer, the current font selected. Returns false when
// nothing was chosen (the name stays); "＜クリア＞" gives an empty name. When
// no font can be listed, the printer error box.
bool ChooseFontName(const QString& current, QString& chosen);

// The logo file choice of "参照": false when cancelled.
bool ChooseLogoFile(const QString& current, QString& chosen);

// The dialogs and messages of 取込 and 吐出 around the form's format file
// calls, for format tab n. True when the layout was read or written.
bool ImportFormatFileAsked(PrintSettingsForm& form);
bool ExportFormatFileAsked(PrintSettingsForm& form);

// The question of リセット: true when the user answered Yes.
bool AskResetPrintSettings();

// The job and snapshot of "プレビュ(&V)" on a tab of the form: the shown
// sheets' layout, the common settings as shown, and documentKind for the
// document layouts (the header screen's tab + 1).
struct PreviewRequest {
  PrintJob job;
  PrintSnapshot snapshot;
};
PreviewRequest MakeSettingsPreview(PrintSettingsForm& form, PrintSettingsForm::Layout layout,
                                   int documentKind);

}  // namespace lks
