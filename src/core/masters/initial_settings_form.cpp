/*
 * Builds the eight sheets of the 初期値設定 screen, fills them from the settings in memory, and writes
 * them back when the user presses 決定. The constructor calls BuildSheets and then Fill, and
 * connects every sheet's changes to changed_. The 印刷書類 sheet shows one document kind at a time,
 * while docTexts_ holds the lines of all kinds. acceptedNumbers_ holds the last registration
 * number accepted for each style column. ConfirmInitialSettings runs CheckEntries, takes a
 * snapshot of memory, runs ReadBack and SaveData, puts the snapshot back if the save fails, and
 * otherwise refreshes the document sheets.
 */
#include "core/masters/initial_settings_form.h"

#include "core/calc/detail_layout.h"
#include "core/calc/detail_settings.h"
#include "core/calc/detail_sheet.h"
#include "core/calc/parse_number.h"
#include "core/documents/document_sheets.h"
#include "core/documents/data_dispatch.h"
#include "core/masters/master_lists.h"
#include "core/masters/registration_number.h"
#include "core/masters/settings_files.h"
#include "core/masters/styles_table.h"
#include "core/print/print_settings.h"
#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/shell_host.h"
#include "core/shell/text_utils.h"

namespace lks {

namespace {

// Byte limits of the texts the screen edits: the fixed fields of lks50x.dt1,
// and the names and lines of the common tables.
constexpr int kDocTextBytes = 60;
constexpr int kRowLabelBytes = 60;
constexpr int kColumnNameBytes = 16;
constexpr int kEraNameBytes = 16;
constexpr int kNameBytes = 60;

// The first colour tints the even-numbered style columns so that neighbouring styles can be told
// apart; the second greys cells that do not apply to their row.
const QColor kEvenStyleColumn{0xFF, 0xFF, 0xF8};
const QColor kNotApplicable{0xE0, 0xE0, 0xE0};

// Used for row headings, so 3 becomes "３".
QString FullWidthNumber(int n) { return ToFullWidth(QString::number(n)); }

// The typed tax rate in ten-thousandths of a percent; none when it is no
// number within 0..999.9.
std::optional<qint64> TaxRateOf(const QString& text) {
  // The raw value is in ten-thousandths of a percent. "10" gives 100000 and "999.9" gives 9999000,
  // which equals kMaxTaxRate and is still accepted; "1000" and negative rates are refused.
  const auto rate = TryParseFixed(text);
  if (!rate || rate->Raw() < 0 || rate->Raw() > kMaxTaxRate) return std::nullopt;
  return rate->Raw();
}

// The typed start of an era after 平成 as yyyymmdd; 0 when it is no day of
// the years such an era may start in.
int LaterEraStart(const QString& text) {
  // The 平成 start 19890108 falls below kLaterEraLow and gives 0; "2019/05/01" gives 20190501.
  const int start = DateTextToNumber(text);
  return start >= kLaterEraLow && start <= kLaterEraHigh ? start : 0;
}

// Entries 1..n of an option table (entry 0 is unused) joined for SetItems.
QString OptionItems(const QStringList& table) { return table.mid(1).join(QLatin1Char('\t')); }

// Detail columns with a digit setting and a separator switch: the index of
// the setting in the initial settings, -1 for none.
int SeparatorIndexOf(int detailCol) {
  // The returned index picks ThousandsSeparators in the order 数量, 単価, 金額, 粗利率.
  switch (detailCol) {
    case 4: return 0;   // 数量
    case 6: return 1;   // 単価
    case 7: return 2;   // 金額
    case 15: return 3;  // 粗利率
    default: return -1;
  }
}

// Returns a pointer into s, valid only while s lives. Column 9 (税率) has a digit setting but no
// separator switch; all other columns give nullptr.
int* DigitFieldOf(InitialSettings& s, int detailCol) {
  switch (detailCol) {
    case 4: return &s.lKtaSuu;
    case 6: return &s.lKtaTnk;
    case 7: return &s.lKtaKin;
    case 9: return &s.lKtaTax;
    case 15: return &s.lKtaRit;
    default: return nullptr;
  }
}

// The index of KanjiInput for an item row of the Items sheet; -1 for none.
int KanjiIndexOf(int itemRow) {
  // Detail column c sits in row kFirstDetailItem + c - 1, so 品名１ (column 2) is row
  // kFirstDetailItem + 1.
  switch (itemRow) {
    case 1: return 0;                                // 表書－№
    case 2: return 1;                                // 表書－郵便番号
    case ini_row::kFirstDetailItem + 1: return 2;    // 品名１
    case ini_row::kFirstDetailItem + 2: return 3;    // 品名２
    case ini_row::kFirstDetailItem + 4: return 4;    // 単位
    case ini_row::kFirstDetailItem + 7: return 5;    // 摘要
    default: return -1;
  }
}

// These names label the rows of the 項目 sheet. The editable headings are DetailColumnNames, which
// are a separate list.
const char* const kDetailItemNames[15] = {"行属性",   "品名１",   "品名２",   "数量",
                                          "単位",     "単価",     "金額",     "摘要",
                                          "税率",     "標準価格", "原価単価", "原価金額",
                                          "粗利単価", "粗利金額", "粗利率"};

// A whole number of an integer cell within lo..hi, else the fallback.
int CheckedNumber(const QString& text, int lo, int hi, int fallback) {
  // Any value outside lo..hi gives the fallback, not the previous setting: a jump step of 600
  // becomes 10.
  const int n = ParseInt32(text);
  return n >= lo && n <= hi ? n : fallback;
}

// The chosen item of a drop-down cell as 1..n; keep when nothing is chosen.
int ChosenItem(const Sheet& sheet, int col, int row, int keep) {
  // ItemIndex is 0-based and -1 when nothing is chosen; index 2 gives item 3.
  const int index = sheet.ItemIndex(col, row);
  return index >= 0 ? index + 1 : keep;
}

// Makes the cell static and locked so it cannot be edited. ReadBack skips these cells through the
// same index functions.
void MarkNotApplicable(Sheet& sheet, int col, int row) {
  sheet.SetKind(CellRange::Cell(col, row), CellKind::Static);
  sheet.SetLocked(CellRange::Cell(col, row), true);
  sheet.SetBackColor(CellRange::Cell(col, row), kNotApplicable);
}

// What 決定 changes in memory, to put back when the save fails.
struct SettingsInMemory {
  // Each member is set when the object is made, so ConfirmInitialSettings must create it before
  // ReadBack changes these values.
  SettingsRecords records = Settings();
  QStringList groups = App().GroupNames;
  QStringList categories = App().CategoryNames;
  QList<CompanyStyle> styles = CompanyStyles();

  void Restore() const {
    Settings() = records;
    App().GroupNames = groups;
    App().CategoryNames = categories;
    CompanyStyles() = styles;
  }
};

}  // namespace

// BuildSheets must run before Fill, because Fill sets texts and item indexes on cells whose kinds
// and items BuildSheets defines. The signals are connected only after filling, so the filling
// itself does not count as a change.
InitialSettingsForm::InitialSettingsForm() {
  BuildSheets();
  Fill();
  for (int t = 0; t < kTabCount; ++t) {
    const Tab tab = Tab(t);
    connect(sheets_[t].get(), &Sheet::changed, this, [this] { changed_ = true; });
    connect(sheets_[t].get(), &Sheet::buttonClicked, this,
            [this, tab](int col, int row) { OnButton(tab, col, row); });
  }
  // The Styles sheet also gets this second handler, which checks each typed registration number.
  connect(sheets_[Styles].get(), &Sheet::changed, this,
          [this](int col, int row) { OnStyleChanged(col, row); });
}

InitialSettingsForm::~InitialSettingsForm() = default;

QString InitialSettingsForm::TabCaption(Tab tab) {
  static const char* const captions[kTabCount] = {
      "一般(&1)",   "グループ(&2)", "自社名等(&3)",  "印刷書類(&4)",
      "行文字(&5)", "項目(&6)",     "カテゴリ(&7)", "和暦(&8)"};
  // The & in each caption marks that tab's shortcut key.
  return QString::fromUtf8(captions[tab]);
}

QString InitialSettingsForm::DocKindName(int kind) {
  static const char* const names[kDocKinds] = {"見積書", "注文請書", "納品書", "請求書",
                                               "領収書", "注文書",   "受領書", "その他"};
  // Any kind outside 1..8 gives an empty name. CallDocTextMaster passes this name along with its
  // command.
  return kind >= 1 && kind <= kDocKinds ? QString::fromUtf8(names[kind - 1]) : QString();
}

void InitialSettingsForm::BuildSheets() {
  const AppState& a = App();
  // Every sheet is created fresh here; the code that follows sets up every one of them.
  for (auto& sheet : sheets_) sheet = std::make_unique<Sheet>();

  // 一般: one setting a row.
  Sheet& g = *sheets_[General];
  g.SetMaxCols(2);
  g.SetMaxRows(ini_row::kGeneralRows);
  g.SetColumnHeading(1, QStringLiteral("設定値"));
  g.SetColumnHeading(2, QStringLiteral("備考"));
  g.SetColumnWidth(1, 36);
  g.SetColumnWidth(2, 14);
  g.SetKind(CellRange::Column(2), CellKind::Static);
  static const char* const generalNames[ini_row::kGeneralRows] = {
      "書類ジャンプ移動量",           "書類開始画面",       "検索",
      "西暦／和暦",                   "消費税種類",         "消費税率",
      "印刷書式",                     "明細１頁行数",       "値引額→原価金額 反映",
      "値引額→粗利金額 反映",         "日付空欄時の文字列", "郵便番号→住所 都道府県名付加",
      "住所→郵便番号 全角の郵便番号", "提示額の整数端数処理", "プレビュジャンプ移動量",
      "適格請求書"};
  for (int r = 1; r <= ini_row::kGeneralRows; ++r)
    g.SetRowHeading(r, QString::fromUtf8(generalNames[r - 1]));
  // The 0..99999 range only limits typing. ReadBack applies each setting's own range, for example
  // 1..500 for the jump step.
  const auto integer = [&g](int row, const char* note) {
    g.SetKind(CellRange::Cell(1, row), CellKind::Integer);
    g.SetNumberRange(CellRange::Cell(1, row), 0, 99999);
    g.SetAlign(CellRange::Cell(1, row), CellAlign::Left);
    g.SetText(2, row, QString::fromUtf8(note));
  };
  const auto choice = [&g](int row, const QString& items) {
    g.SetKind(CellRange::Cell(1, row), CellKind::DropDown);
    g.SetItems(CellRange::Cell(1, row), items);
  };
  const auto check = [&g](int row, const QString& text) {
    g.SetKind(CellRange::Cell(1, row), CellKind::CheckBox);
    g.SetButtonText(CellRange::Cell(1, row), text);
  };
  integer(ini_row::kJumpStep, "(1～500)");
  choice(ini_row::kStartScreen, QStringLiteral("書式設定\t表書入力\t明細入力\t備考入力"));
  choice(ini_row::kSearchMode, QStringLiteral("漢字入力オン●／あいまい検索オン●\t"
                                              "漢字入力オン●／あいまい検索オフ○\t"
                                              "漢字入力オフ○／あいまい検索オン●\t"
                                              "漢字入力オフ○／あいまい検索オフ○"));
  check(ini_row::kWesternYears, QStringLiteral("西暦使用"));
  choice(ini_row::kTaxKind, OptionItems(a.TaxKindNames));
  // One decimal place and 0..999.9 match what TaxRateOf accepts.
  g.SetKind(CellRange::Cell(1, ini_row::kTaxRate), CellKind::Decimal);
  g.SetDecimalPlaces(CellRange::Cell(1, ini_row::kTaxRate), 1);
  g.SetNumberRange(CellRange::Cell(1, ini_row::kTaxRate), 0, 999.9);
  g.SetAlign(CellRange::Cell(1, ini_row::kTaxRate), CellAlign::Left);
  g.SetText(2, ini_row::kTaxRate, QStringLiteral("(％)"));
  // Joined from its first entry, unlike the tables passed through OptionItems.
  choice(ini_row::kPrintSetting, PrintSettingNames().join(QLatin1Char('\t')));
  integer(ini_row::kLinesPerPage, "(10～25)");
  check(ini_row::kDiscountToCost, QString());
  check(ini_row::kDiscountToGross, QString());
  // This is the same 60-byte limit used for the other single-line texts.
  g.SetByteLimit(CellRange::Cell(1, ini_row::kBlankDateText), 60);
  check(ini_row::kAddPrefecture, QString());
  check(ini_row::kFullWidthZip, QString());
  choice(ini_row::kPresentedRounding, OptionItems(a.RoundingUnitNames));
  integer(ini_row::kPreviewJumpStep, "(1～99)");
  check(ini_row::kQualifiedInvoice, QStringLiteral("発行"));
  g.SetText(2, ini_row::kQualifiedInvoice, QStringLiteral("(新規書類)"));

  // Lists of names: one a row.
  const auto names = [](Sheet& s, int rows, const QString& heading, const QString& rowName) {
    s.SetMaxCols(1);
    s.SetMaxRows(rows);
    s.SetColumnHeading(1, heading);
    s.SetColumnWidth(1, 48);
    s.SetByteLimit(CellRange::Column(1), kNameBytes);
    for (int r = 1; r <= rows; ++r) s.SetRowHeading(r, rowName + FullWidthNumber(r));
  };
  names(*sheets_[Groups], a.MaxGroups, QStringLiteral("グループ名"), QStringLiteral("グループ－"));
  names(*sheets_[Categories], a.MaxCategories, QStringLiteral("カテゴリ名"),
        QStringLiteral("カテゴリ－"));

  // 自社名等: one column a style.
  Sheet& st = *sheets_[Styles];
  // Each column is one style. The rows are 採用, スタイル名, the style lines, and 登録番号 as the last row.
  st.SetMaxCols(a.MaxStyles);
  st.SetMaxRows(ini_row::kRegistrationNumber);
  st.SetRowHeading(ini_row::kAdopted, QStringLiteral("採用"));
  st.SetRowHeading(ini_row::kStyleName, QStringLiteral("スタイル名"));
  for (int k = 1; k <= kStyleLines; ++k)
    st.SetRowHeading(ini_row::kFirstStyleLine + k - 1, QStringLiteral("自社名等") + FullWidthNumber(k));
  st.SetRowHeading(ini_row::kRegistrationNumber, QStringLiteral("登録番号"));
  st.SetByteLimit(CellRange::All(), kNameBytes);
  for (int c = 1; c <= a.MaxStyles; ++c) {
    st.SetColumnHeading(c, QStringLiteral("自社名等スタイル－") + FullWidthNumber(c));
    st.SetColumnWidth(c, 32);
    if (c % 2 == 0) st.SetBackColor(CellRange::Column(c), kEvenStyleColumn);
  }
  st.SetKind(CellRange::Row(ini_row::kAdopted), CellKind::CheckBox);
  st.SetAlign(CellRange::Row(ini_row::kAdopted), CellAlign::Center);

  // 印刷書類: the shown kind's title and texts, each with its 呼出 button.
  Sheet& d = *sheets_[DocTexts];
  d.SetMaxCols(2);
  d.SetMaxRows(kDocTextLines);
  d.SetColumnHeading(ini_col::kText, QStringLiteral("文字列"));
  d.SetColumnHeading(ini_col::kCall, QStringLiteral("マスタ"));
  d.SetColumnWidth(ini_col::kText, 60);
  d.SetColumnWidth(ini_col::kCall, 6);
  d.SetByteLimit(CellRange::Column(ini_col::kText), kDocTextBytes);
  d.SetKind(CellRange::Column(ini_col::kCall), CellKind::Button);
  d.SetButtonText(CellRange::Column(ini_col::kCall), QStringLiteral("呼出"));
  d.SetRowHeading(1, QStringLiteral("印刷書類名"));
  for (int line = 1; line < kDocTextLines; ++line)
    d.SetRowHeading(line + 1, QStringLiteral("印刷書類文") + FullWidthNumber(line));

  // 行文字: the row type's mark in its colour, and its label.
  Sheet& l = *sheets_[RowLabels];
  l.SetMaxCols(2);
  l.SetMaxRows(6);
  l.SetColumnHeading(1, QStringLiteral("行属性"));
  l.SetColumnHeading(2, QStringLiteral("行文字"));
  l.SetColumnWidth(1, 6);
  l.SetColumnWidth(2, 48);
  l.SetKind(CellRange::Column(1), CellKind::Static);
  l.SetAlign(CellRange::Column(1), CellAlign::Center);
  l.SetByteLimit(CellRange::Column(2), kRowLabelBytes);
  static const char* const rowTypes[6] = {"通常行", "値引行", "小計行",
                                          "中計行", "大計行", "メモ行"};
  // Column 1 shows the row type's mark on that type's colour, taken from RowTypeMarks and
  // RowTypeColors at the same index r.
  for (int r = 1; r <= 6; ++r) {
    l.SetRowHeading(r, QString::fromUtf8(rowTypes[r - 1]));
    l.SetText(1, r, a.RowTypeMarks.value(r));
    l.SetBackColor(CellRange::Cell(1, r), a.RowTypeColors[std::size_t(r)]);
  }

  // 項目: headings, input modes, digits and separators.
  Sheet& it = *sheets_[Items];
  it.SetMaxCols(4);
  it.SetMaxRows(ini_row::kItemRows);
  it.SetColumnHeading(ini_col::kHeading, QStringLiteral("見出し"));
  it.SetColumnHeading(ini_col::kKanji, QStringLiteral("漢字入力"));
  it.SetColumnHeading(ini_col::kDigits, QStringLiteral("桁"));
  it.SetColumnHeading(ini_col::kSeparator, QStringLiteral("コンマ付加"));
  it.SetColumnWidth(ini_col::kHeading, 24);
  it.SetColumnWidth(ini_col::kKanji, 10);
  it.SetColumnWidth(ini_col::kDigits, 14);
  it.SetColumnWidth(ini_col::kSeparator, 10);
  it.SetByteLimit(CellRange::Column(ini_col::kHeading), kColumnNameBytes);
  it.SetKind(CellRange::Column(ini_col::kKanji), CellKind::CheckBox);
  it.SetAlign(CellRange::Column(ini_col::kKanji), CellAlign::Center);
  it.SetKind(CellRange::Column(ini_col::kDigits), CellKind::DropDown);
  it.SetItems(CellRange::Column(ini_col::kDigits), OptionItems(a.DigitOptionNames));
  it.SetKind(CellRange::Column(ini_col::kSeparator), CellKind::CheckBox);
  it.SetAlign(CellRange::Column(ini_col::kSeparator), CellAlign::Center);
  it.SetRowHeading(1, QStringLiteral("表書－№"));
  it.SetRowHeading(2, QStringLiteral("表書－郵便番号"));
  for (int c = 1; c <= 15; ++c)
    it.SetRowHeading(ini_row::kFirstDetailItem + c - 1,
                     QStringLiteral("明細－") + QString::fromUtf8(kDetailItemNames[c - 1]));
  for (int r = 1; r <= ini_row::kItemRows; ++r) {
    // Row kFirstDetailItem gives column 1 (行属性), and row kFirstDetailItem + 14 gives 15 (粗利率).
    const int detailCol = r - ini_row::kFirstDetailItem + 1;  // < 1 on the header rows
    if (detailCol < 1) MarkNotApplicable(it, ini_col::kHeading, r);
    if (KanjiIndexOf(r) < 0) MarkNotApplicable(it, ini_col::kKanji, r);
    // The probe record only tells whether DigitFieldOf has a field for this column; the pointer is
    // never used.
    InitialSettings probe;
    if (detailCol < 1 || !DigitFieldOf(probe, detailCol)) MarkNotApplicable(it, ini_col::kDigits, r);
    if (detailCol < 1 || SeparatorIndexOf(detailCol) < 0)
      MarkNotApplicable(it, ini_col::kSeparator, r);
  }

  // 和暦: every entry of the table; 平成 fixed in row 1.
  Sheet& e = *sheets_[Eras];
  e.SetMaxCols(2);
  e.SetMaxRows(kEraEntries);
  e.SetColumnHeading(ini_col::kEraStart, QStringLiteral("年号開始日"));
  e.SetColumnHeading(ini_col::kEraName, QStringLiteral("年号"));
  e.SetColumnWidth(ini_col::kEraStart, 14);
  e.SetColumnWidth(ini_col::kEraName, 14);
  e.SetKind(CellRange::Column(ini_col::kEraStart), CellKind::Date);
  e.SetByteLimit(CellRange::Column(ini_col::kEraName), kEraNameBytes);
  for (int r = 1; r <= kEraEntries; ++r) e.SetRowHeading(r, FullWidthNumber(r));
  // Row 1 holds 平成 and is locked. ReadBack and CheckEntries start at row 2.
  e.SetKind(CellRange::Row(1), CellKind::Static);
  e.SetLocked(CellRange::Row(1), true);
  e.SetBackColor(CellRange::Row(1), kNotApplicable);
}

void InitialSettingsForm::Fill() {
  const AppState& a = App();
  // Drop-downs get the stored 1-based value minus one. Tick boxes get "1" or "0".
  const InitialSettings& s = Settings().Initial;
  const auto number = [](int n) { return QString::number(n); };
  const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };

  Sheet& g = *sheets_[General];
  g.SetText(1, ini_row::kJumpStep, number(s.JumpStep));
  g.SetItemIndex(1, ini_row::kStartScreen, s.StartScreen - 1);
  g.SetItemIndex(1, ini_row::kSearchMode, s.SearchMode - 1);
  // The box is ticked for Western years, so it shows the inverse of bEra.
  g.SetText(1, ini_row::kWesternYears, flag(!s.bEra));
  g.SetItemIndex(1, ini_row::kTaxKind, s.lTaxKnd - 1);
  g.SetText(1, ini_row::kTaxRate, Fixed::FromRaw(s.cTaxRat).ToText());
  g.SetItemIndex(1, ini_row::kPrintSetting, s.lPrf - 1);
  g.SetText(1, ini_row::kLinesPerPage, number(s.lAamLinS));
  g.SetText(1, ini_row::kDiscountToCost, flag(s.bNebGen));
  g.SetText(1, ini_row::kDiscountToGross, flag(s.bNebAra));
  g.SetText(1, ini_row::kBlankDateText, s.BlankDateText);
  g.SetText(1, ini_row::kAddPrefecture, flag(s.AddPrefecture));
  g.SetText(1, ini_row::kFullWidthZip, flag(s.FullWidthZip));
  g.SetItemIndex(1, ini_row::kPresentedRounding, s.lFrcSum - 1);
  g.SetText(1, ini_row::kPreviewJumpStep, number(s.PreviewJumpStep));
  g.SetText(1, ini_row::kQualifiedInvoice, flag(s.QualifiedInvoice));

  for (int r = 1; r <= a.MaxGroups; ++r) sheets_[Groups]->SetText(1, r, GroupName(r));
  for (int r = 1; r <= a.MaxCategories; ++r)
    sheets_[Categories]->SetText(1, r, a.CategoryNames.value(r));

  Sheet& st = *sheets_[Styles];
  const QList<CompanyStyle>& styles = CompanyStyles();
  const int adopted = Settings().Screen.AdoptedStyle;
  // One entry per style column, starting from the stored numbers. OnStyleChanged updates it and
  // ReadBack stores it.
  acceptedNumbers_.assign(std::size_t(a.MaxStyles), QString());
  for (int c = 1; c <= a.MaxStyles; ++c) {
    // Columns past the end of the stored list show an empty style.
    const CompanyStyle style = c <= styles.size() ? styles.at(c - 1) : CompanyStyle{};
    st.SetText(c, ini_row::kAdopted, flag(c == adopted));
    st.SetText(c, ini_row::kStyleName, style.Name);
    for (int k = 0; k < kStyleLines; ++k)
      st.SetText(c, ini_row::kFirstStyleLine + k, style.Lines[std::size_t(k)]);
    st.SetText(c, ini_row::kRegistrationNumber, style.RegistrationNumber);
    acceptedNumbers_[std::size_t(c - 1)] = style.RegistrationNumber;
  }

  docTexts_ = s.DocTexts;
  // Setting shownKind_ to 0 keeps ShowDocKind(1) from returning early, and keeps KeepShownDocTexts
  // from writing the old sheet contents over the docTexts_ just loaded.
  shownKind_ = 0;
  ShowDocKind(1);

  for (int r = 1; r <= 6; ++r)
    sheets_[RowLabels]->SetText(2, r, s.RowTypeLabels[std::size_t(r - 1)]);

  Sheet& it = *sheets_[Items];
  // A mutable copy is needed because DigitFieldOf takes a non-const record; only the values it
  // points to are read.
  InitialSettings copy = s;
  for (int r = 1; r <= ini_row::kItemRows; ++r) {
    const int detailCol = r - ini_row::kFirstDetailItem + 1;
    if (detailCol >= 1) it.SetText(ini_col::kHeading, r, s.DetailColumnNames[std::size_t(detailCol - 1)]);
    if (const int k = KanjiIndexOf(r); k >= 0)
      it.SetText(ini_col::kKanji, r, flag(s.KanjiInput[std::size_t(k)]));
    if (detailCol < 1) continue;
    if (int* digits = DigitFieldOf(copy, detailCol))
      it.SetItemIndex(ini_col::kDigits, r, NormalDigitSetting(*digits) - 1);
    if (const int k = SeparatorIndexOf(detailCol); k >= 0)
      it.SetText(ini_col::kSeparator, r, flag(s.ThousandsSeparators[std::size_t(k)]));
  }

  Sheet& e = *sheets_[Eras];
  for (int r = 1; r <= kEraEntries; ++r) {
    const EraEntry& era = s.Eras[std::size_t(r - 1)];
    // A start date of 0 marks an empty entry and is shown as an empty cell.
    e.SetText(ini_col::kEraStart, r, era.StartDate ? DateNumberToText(era.StartDate, 1) : QString());
    e.SetText(ini_col::kEraName, r, era.Name);
  }
  // Filling counts as no change.
  changed_ = false;
}

void InitialSettingsForm::KeepShownDocTexts() {
  // With no kind shown there is nothing to keep.
  if (shownKind_ < 1) return;
  for (int line = 0; line < kDocTextLines; ++line)
    docTexts_[std::size_t(shownKind_ - 1)][std::size_t(line)] =
        sheets_[DocTexts]->Text(ini_col::kText, line + 1);
}

void InitialSettingsForm::ShowDocKind(int kind) {
  // Indexes outside 1..8 are ignored. Showing the kind already on screen is also ignored, so its
  // edits are not replaced by the kept texts.
  if (kind < 1 || kind > kDocKinds || kind == shownKind_) return;
  KeepShownDocTexts();
  shownKind_ = kind;
  for (int line = 0; line < kDocTextLines; ++line)
    sheets_[DocTexts]->SetText(ini_col::kText, line + 1,
                               docTexts_[std::size_t(kind - 1)][std::size_t(line)]);
}

// The text is cut to a single cell's text and fitted to the cell's byte limit. If the result
// equals what the cell already holds, changed_ stays as it was.
void InitialSettingsForm::PutText(Tab tab, int col, int row, const QString& text) {
  Sheet& sheet = *sheets_[tab];
  const QString fitted = sheet.FitToLimit(col, row, SingleCellText(text));
  if (fitted == sheet.Text(col, row)) return;
  sheet.SetText(col, row, fitted);
  changed_ = true;
}

void InitialSettingsForm::OnButton(Tab tab, int col, int row) {
  if (tab == Styles && row == ini_row::kAdopted) {
    // One style is adopted: the clicked one; a click on the adopted one keeps it.
    Sheet& st = *sheets_[Styles];
    // Ticks the clicked column and unticks every other one, so exactly one style is adopted.
    // Clicking the adopted column leaves it ticked.
    for (int c = 1; c <= st.MaxCols(); ++c)
      st.SetChecked(c, ini_row::kAdopted, c == col);
    changed_ = true;
  } else if (tab == DocTexts && col == ini_col::kCall) {
    // Sheet row r holds line r - 1.
    const QString text = CallDocTextMaster(shownKind_, row - 1);
    // An empty result, such as from a master that was not confirmed, leaves the cell as it was.
    if (!text.isEmpty()) PutText(DocTexts, ini_col::kText, row, text);
  }
}

void InitialSettingsForm::OnStyleChanged(int col, int row) {
  // Only the registration-number row of an existing style column is checked here.
  if (row != ini_row::kRegistrationNumber || col < 1 || col > int(acceptedNumbers_.size())) return;
  Sheet& st = *sheets_[Styles];
  QString& accepted = acceptedNumbers_[std::size_t(col - 1)];
  // A refused number gives the cell back what it held; an accepted one is
  // shown in its stored form.
  const std::optional<QString> number = AcceptRegistrationNumber(st.Text(col, row));
  if (number) accepted = *number;
  if (st.Text(col, row) != accepted) st.SetText(col, row, accepted);
}

// Although the method is const, it writes to the global settings, group and category names, and
// company styles. It is meant to run after CheckEntries passes; an invalid tax rate is simply not
// written and the old rate stays.
void InitialSettingsForm::ReadBack() const {
  AppState& a = App();
  InitialSettings& s = Settings().Initial;
  const Sheet& g = *sheets_[General];
  const auto text = [&g](int row) { return g.Text(1, row); };
  // Out-of-range numbers fall back to fixed defaults (10, 20, 5). Drop-downs with nothing chosen
  // keep the current value instead.
  s.JumpStep = CheckedNumber(text(ini_row::kJumpStep), 1, 500, 10);
  s.StartScreen = ChosenItem(g, 1, ini_row::kStartScreen, s.StartScreen);
  s.SearchMode = ChosenItem(g, 1, ini_row::kSearchMode, s.SearchMode);
  s.bEra = !g.Checked(1, ini_row::kWesternYears);
  s.lTaxKnd = ChosenItem(g, 1, ini_row::kTaxKind, s.lTaxKnd);
  if (const auto rate = TaxRateOf(text(ini_row::kTaxRate))) s.cTaxRat = *rate;
  s.lPrf = ChosenItem(g, 1, ini_row::kPrintSetting, s.lPrf);
  s.lAamLinS = CheckedNumber(text(ini_row::kLinesPerPage), a.MinPageLines, a.MaxPageLines, 20);
  s.bNebGen = g.Checked(1, ini_row::kDiscountToCost);
  s.bNebAra = g.Checked(1, ini_row::kDiscountToGross);
  s.BlankDateText = text(ini_row::kBlankDateText);
  s.AddPrefecture = g.Checked(1, ini_row::kAddPrefecture);
  s.FullWidthZip = g.Checked(1, ini_row::kFullWidthZip);
  s.lFrcSum = ChosenItem(g, 1, ini_row::kPresentedRounding, s.lFrcSum);
  s.PreviewJumpStep = CheckedNumber(text(ini_row::kPreviewJumpStep), 1, 99, 5);
  s.QualifiedInvoice = g.Checked(1, ini_row::kQualifiedInvoice);

  // Entry 0 stays empty so that the names are indexed 1..Max; GroupNames[3] comes from row 3.
  a.GroupNames = QStringList{QString()};
  for (int r = 1; r <= a.MaxGroups; ++r) a.GroupNames << sheets_[Groups]->Text(1, r);
  a.CategoryNames = QStringList{QString()};
  for (int r = 1; r <= a.MaxCategories; ++r) a.CategoryNames << sheets_[Categories]->Text(1, r);

  const Sheet& st = *sheets_[Styles];
  QList<CompanyStyle>& styles = CompanyStyles();
  // The list is cut or padded to MaxStyles entries, so styles beyond that number are dropped.
  styles.resize(a.MaxStyles);
  int adopted = 0;
  for (int c = 1; c <= a.MaxStyles; ++c) {
    // The first ticked column wins. If none is ticked, AdoptedStyle keeps its value.
    if (adopted == 0 && st.Checked(c, ini_row::kAdopted)) adopted = c;
    CompanyStyle& style = styles[c - 1];
    style.Name = st.Text(c, ini_row::kStyleName);
    for (int k = 0; k < kStyleLines; ++k)
      style.Lines[std::size_t(k)] = st.Text(c, ini_row::kFirstStyleLine + k);
    // Only numbers that passed the entry check are stored.
    style.RegistrationNumber = acceptedNumbers_[std::size_t(c - 1)];
  }
  if (adopted > 0) Settings().Screen.AdoptedStyle = adopted;

  // docTexts_ does not yet hold the edits of the kind on screen, and a const method cannot call
  // KeepShownDocTexts. So the shown kind's lines are taken straight from the sheet.
  s.DocTexts = docTexts_;
  for (int line = 0; line < kDocTextLines; ++line)
    s.DocTexts[std::size_t(shownKind_ - 1)][std::size_t(line)] =
        sheets_[DocTexts]->Text(ini_col::kText, line + 1);

  for (int r = 1; r <= 6; ++r) s.RowTypeLabels[std::size_t(r - 1)] = sheets_[RowLabels]->Text(2, r);

  const Sheet& it = *sheets_[Items];
  for (int r = 1; r <= ini_row::kItemRows; ++r) {
    const int detailCol = r - ini_row::kFirstDetailItem + 1;
    if (detailCol >= 1) s.DetailColumnNames[std::size_t(detailCol - 1)] = it.Text(ini_col::kHeading, r);
    if (const int k = KanjiIndexOf(r); k >= 0)
      s.KanjiInput[std::size_t(k)] = it.Checked(ini_col::kKanji, r);
    if (detailCol < 1) continue;
    // Writes through the pointer straight into the settings record.
    if (int* digits = DigitFieldOf(s, detailCol))
      *digits = ChosenItem(it, ini_col::kDigits, r, *digits);
    if (const int k = SeparatorIndexOf(detailCol); k >= 0)
      s.ThousandsSeparators[std::size_t(k)] = it.Checked(ini_col::kSeparator, r);
  }

  const Sheet& e = *sheets_[Eras];
  // A row whose start date fails the range check becomes an empty entry, and its name is discarded
  // with it. Trailing spaces are trimmed from the names that are kept.
  for (int r = 2; r <= kEraEntries; ++r) {
    const int start = LaterEraStart(e.Text(ini_col::kEraStart, r));
    s.Eras[std::size_t(r - 1)] = start ? EraEntry{start, TrimTrailing(e.Text(ini_col::kEraName, r))} : EraEntry{};
  }
}

// Returns only the first problem found, together with its tab, cell and message. The tax rate is
// checked first, then era rows 2..5 in order.
std::optional<InitialSettingsForm::Refusal> InitialSettingsForm::CheckEntries() const {
  const Sheet& g = *sheets_[General];
  if (!TaxRateOf(g.Text(1, ini_row::kTaxRate)))
    return Refusal{General, 1, ini_row::kTaxRate,
                   QStringLiteral("消費税率は 0～999.9（％）の範囲で入力してください。")};
  const Sheet& e = *sheets_[Eras];
  // Each filled era row must start after the filled row above it; blank rows in between are
  // skipped. For example, with row 2 at 20190501 and row 3 blank, a row 4 start of 20190430 is
  // refused.
  int previous = Settings().Initial.Eras[0].StartDate;
  for (int r = 2; r <= kEraEntries; ++r) {
    const QString startText = e.Text(ini_col::kEraStart, r).trimmed();
    const QString name = TrimTrailing(e.Text(ini_col::kEraName, r));
    if (startText.isEmpty() && name.isEmpty()) continue;
    const QString entry = QStringLiteral("和暦の") + FullWidthNumber(r) + QStringLiteral("行目の");
    const int start = LaterEraStart(startText);
    if (!start)
      return Refusal{Eras, ini_col::kEraStart, r,
                     entry + QStringLiteral("年号開始日は 2001/01/01～2099/12/31 の日付で入力してください。")};
    if (name.isEmpty())
      return Refusal{Eras, ini_col::kEraName, r, entry + QStringLiteral("年号を入力してください。")};
    if (start <= previous)
      return Refusal{Eras, ini_col::kEraStart, r,
                     entry + QStringLiteral("年号開始日は、その上の年号の開始日より後の日付で入力してください。")};
    previous = start;
  }
  return std::nullopt;
}

bool ConfirmInitialSettings(const InitialSettingsForm& form) {
  if (const auto refusal = form.CheckEntries()) {
    ShowInfo(QStringLiteral("初期値設定"), refusal->text, MsgIcon::Error);
    return false;
  }
  // The snapshot has to be taken before ReadBack, because ReadBack changes exactly what the
  // snapshot holds.
  const SettingsInMemory before;
  form.ReadBack();
  if (!SaveData(QStringLiteral("ini"))) {
    before.Restore();
    return false;
  }
  const AppState& a = App();
  // After a successful save, the group label, the company-style name in the format sheet, and the
  // detail sheet's headings, input modes and digits are refreshed from the new values.
  Host().SetGroupLabel(GroupName(a.CurrentGroup));
  DocumentSheets& docs = Docs();
  Sheet& format = docs.Format();
  // The style number typed on the format sheet is looked up again, since the style names may have
  // changed.
  const int style = ParseInt32(format.Text(FormatRow::kNumberCol, FormatRow::kCompanyStyle));
  format.SetText(FormatRow::kValueCol, FormatRow::kCompanyStyle, CompanyStyleName(style));
  RefreshDetailSheet(docs.Detail(), format, DetailDefaultsFrom(Settings().Initial),
                     DetailRefresh::ColumnHeadings | DetailRefresh::InputModes |
                         DetailRefresh::Digits);
  return true;
}

QString CallDocTextMaster(int kind, int line) {
  if (kind < 1 || kind > kDocKinds || line < 0 || line >= kDocTextLines) return {};
  MasterContext& master = Master();
  master.Confirmed = false;
  master.ChosenClip.clear();
  RunCommand(QStringLiteral("i4%1").arg(line), InitialSettingsForm::DocKindName(kind));
  if (!master.Confirmed) return {};
  // Only the text before the first CRLF is returned.
  return master.ChosenClip.section(QStringLiteral("\r\n"), 0, 0);
}

}  // namespace lks
