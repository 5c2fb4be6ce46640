/*
 * Builds the sample document in the sheets of a DocumentSheets. It resets limits, tables, settings
 * and print settings, then fills the format, customer, document-type and remark sheets and the
 * detail rows from kRows. Detail amounts and subtotals are computed with the calc functions.
 * App().EventsEnabled is off for the whole fill and is restored to its earlier value at the end.
 */
#include "support/sample_document.h"

#include "core/calc/detail_calc.h"
#include "core/calc/detail_layout.h"
#include "core/calc/detail_sheet.h"
#include "core/calc/number_cells.h"
#include "core/calc/row_type.h"
#include "core/documents/doc_load.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/masters/styles_table.h"
#include "core/print/print_settings.h"
#include "core/shell/app_state.h"

namespace lks::test {

namespace {

// One detail row as UTF-8 texts: the row-type code, then the cell texts, where empty means a blank
// cell.
struct SampleRow {
  const char* type;
  const char* name1;
  const char* name2;
  const char* quantity;
  const char* unit;
  const char* price;
  const char* remark;
  const char* rate;
};

// Rows 1..30.
const SampleRow kRows[] = {
    {"+", "業務用エアコン室外機", "RAS-P160", "2", "台", "450000", "メーカー保証５年", ""},
    {"+", "天井カセット形室内機", "4方向", "4", "台", "180000", "", ""},
    {"/", "※ 既設機器の撤去・処分を含みます", "", "", "", "", "", ""},
    {"+", "冷媒配管工事", "被覆銅管", "35.5", "ｍ", "8500", "", ""},
    {"+", "ドレン配管工事", "VP25", "20", "ｍ", "2400", "", ""},
    {"+", "電気工事", "動力・制御", "1", "式", "120000", "", ""},
    {"-", "", "", "", "", "50000", "", ""},
    {"S", "", "", "", "", "", "", ""},
    {"+", "試運転調整", "", "1", "式", "45000", "", "10"},
    {"+", "運搬費", "", "1", "式", "30000", "軽減対象外", "8"},
    {"+", "既設機器撤去返金", "", "-1", "式", "1000", "", ""},
    {"M", "", "", "", "", "", "", ""},
    {"+", "吊りボルト・支持金具", "", "24", "組", "1200", "", ""},
    {"+", "保温工事", "", "35.5", "ｍ", "1800", "", ""},
    {"+", "スリーブ開口", "φ100", "6", "箇所", "6500", "", ""},
    {"+", "高所作業車", "", "2", "日", "25000", "", ""},
    {"+", "", "", "1", "式", "15000", "", ""},  // name: SampleLongItemName()
    {"+", "リモコン", "ワイヤード", "4", "個", "12000", "", ""},
    {"+", "防振架台", "", "2", "台", "38000", "", ""},
    {"+", "冷媒追加充填", "R32", "3.2", "kg", "4500", "", ""},
    {"+", "気密試験", "", "1", "式", "18000", "", ""},
    {"+", "養生・清掃", "", "1", "式", "20000", "", ""},
    {"+", "諸経費", "", "1", "式", "35000", "", ""},
    {"+", "現場管理費", "", "1", "式", "40000", "", ""},
    {"+", "夜間作業割増", "", "1", "式", "22000", "", ""},
    {"+", "産業廃棄物処理", "", "1", "式", "16000", "", ""},
    {"/", "工期：令和９年１月１０日～１月３１日（予定）", "", "", "", "", "", ""},
    {"+", "竣工図書作成", "", "1", "式", "10000", "", ""},
    {"S", "", "", "", "", "", "", ""},
    {"L", "", "", "", "", "", "", ""},
};

// Sets the number-th choice of the combo on a format row's value column.
void Combo(Sheet& format, int row, int number) { SetComboIndex(format, FormatRow::kValueCol, row, number); }

}  // namespace

QString SampleLongItemName() {
  return QStringLiteral("特注ステンレス製ダクト一式（現場寸法合わせ加工・取付調整・気密試験込み）");
}

void FillSampleDocument(DocumentSheets& docs, int layout, int usedRows, int rowsPerPage) {
  InitLimitsAndTables();
  ApplySettingsDefaults();
  ApplyCompanyStyleDefaults();
  BuildDefaultPrintSettings();
  docs.SetUp();
  const bool events = App().EventsEnabled;
  // It goes back to the saved value, not to true, at the end of the function.
  App().EventsEnabled = false;

  Sheet& format = docs.Format();
  SetCellText(format, FormatRow::kValueCol, FormatRow::kTitle, QStringLiteral("本社ビル空調設備更新工事"));
  SetCellText(format, FormatRow::kValueCol, FormatRow::kEra, QStringLiteral("1"));  // 西暦使用
  Combo(format, FormatRow::kTaxKind, 4);                                           // 外税四捨五入
  SetCellText(format, FormatRow::kValueCol, FormatRow::kTaxRate, QStringLiteral("10"));
  // layout is 1-based: layout 1 names DocLayouts[0], and the number column keeps the 1.
  SetCellText(format, FormatRow::kValueCol, FormatRow::kPrintSetting,
              CurrentPrintSettings().DocLayouts[layout - 1].Name);
  SetCellText(format, FormatRow::kNumberCol, FormatRow::kPrintSetting, QString::number(layout));
  SetCellText(format, FormatRow::kValueCol, FormatRow::kLinesPerPage, QString::number(rowsPerPage));
  const int digits[] = {2, 1, 1, 2, 3};
  // These are five consecutive format rows, starting at kDigitsQuantity, given choices 2, 1, 1, 2
  // and 3.
  for (int i = 0; i < 5; ++i) Combo(format, FormatRow::kDigitsQuantity + i, digits[i]);
  Combo(format, FormatRow::kPresentedRounding, 1);
  SetCellText(format, FormatRow::kValueCol, FormatRow::kCompanyStyle, CompanyStyleName(1));
  SetCellText(format, FormatRow::kNumberCol, FormatRow::kCompanyStyle, QStringLiteral("1"));
  // Every row of the format sheet is set: the sample is no qualified invoice.
  SetCellText(format, FormatRow::kValueCol, FormatRow::kQualifiedInvoice, QString());

  Sheet& customer = docs.Customer();
  const QString customerRows[] = {QStringLiteral("No.2026-0042"), QStringLiteral("100-0005"),
                                  QStringLiteral("東京都千代田区丸の内１－１－１"), QStringLiteral("丸の内ビル３階"),
                                  QStringLiteral("株式会社サンプル商事"), QStringLiteral("総務部　山田 太郎"),
                                  QString()};
  // Seven consecutive customer rows from customer_row::kNumber; the seventh is left blank.
  for (int i = 0; i < 7; ++i) SetCellText(customer, header_col::kValue, customer_row::kNumber + i, customerRows[i]);

  const InitialSettings& initial = Settings().Initial;
  for (int kind = 1; kind <= doc_kind::kCount; ++kind) {
    Sheet& sheet = docs.DocKind(kind);
    SetCellText(sheet, header_col::kValue, tab_row::kDate, QStringLiteral("2026/12/13"));
    // Each document type k takes its texts from DocTexts[k - 1] of the initial settings.
    for (int line = 0; line < kDocTextLines; ++line)
      SetCellText(sheet, header_col::kValue, tab_row::kDocName + line, initial.DocTexts[kind - 1][line]);
  }

  // Runs after the header sheets are filled and before any detail row is written.
  PrepareLoadedDoc(docs);
  Sheet& detail = docs.Detail();
  const QStringList& labels = QStringList(initial.RowTypeLabels.begin(), initial.RowTypeLabels.end());
  // Rows beyond the detail sheet's MaxRows are never written.
  for (int row = 1; row <= usedRows && row <= detail.MaxRows(); ++row) {
    // Example: row 31 gives index 12 (sample row 13), row 48 gives 29 (row 30), and row 49 gives
    // 12 again.
    const int base = row <= 30 ? row - 1 : (row - 31) % 18 + 12;  // later rows repeat rows 13..30
    SampleRow r = kRows[base];
    if (row > 30 && row % 10 == 0) r = {"S", "", "", "", "", "", "", ""};
    // This comes after the tenth-row rule, so with usedRows = 40 the last row is L, not S.
    if (row > 30 && row == usedRows) r = {"L", "", "", "", "", "", "", ""};
    // A code that RowTypeOfCode does not know becomes a Normal row.
    const RowType type = RowTypeOfCode(QString::fromUtf8(r.type)).value_or(RowType::Normal);
    ApplyRowType(detail, type, row);
    QString name = QString::fromUtf8(r.name1);
    if (base == 16) name = SampleLongItemName();
    // Other row types show their label from the initial settings at position int(type) - 1, or an
    // empty text where the list has no such entry.
    if (type != RowType::Normal && type != RowType::Memo) name = labels.value(int(type) - 1);
    detail.SetText(DetailCol::kName1, row, name);
    detail.SetText(DetailCol::kName2, row, QString::fromUtf8(r.name2));
    detail.SetText(DetailCol::kQuantity, row, QString::fromUtf8(r.quantity));
    detail.SetText(DetailCol::kUnit, row, QString::fromUtf8(r.unit));
    detail.SetText(DetailCol::kUnitPrice, row, QString::fromUtf8(r.price));
    detail.SetText(DetailCol::kRemark, row, QString::fromUtf8(r.remark));
    detail.SetText(DetailCol::kRowTaxRate, row, QString::fromUtf8(r.rate));
    // As the detail screen shows typed numbers: the cell's decimals and separators.
    for (int col : {DetailCol::kQuantity, DetailCol::kUnitPrice, DetailCol::kRowTaxRate})
      ReshowCellNumber(detail, col, row);
    // Rows of other types get no amount of their own.
    if (IsItemRow(type)) CalcDetailRow(detail, format, row);
  }
  // Runs once after all rows, so every subtotal sees every amount computed above.
  CalcSubtotals(detail);

  Sheet& remarks = docs.Remarks();
  const QString remarkLines[] = {QStringLiteral("・お支払条件：月末締め翌月末現金振込"),
                                 QStringLiteral("・お見積有効期限：発行日より３０日間"),
                                 QStringLiteral("・消費税は別途申し受けます"),
                                 QStringLiteral("・２頁目の備考です")};
  // Remark lines go to rows 1 to 4 of the text column.
  for (int i = 0; i < 4; ++i) SetCellText(remarks, remarks_col::kText, i + 1, remarkLines[i]);
  App().EventsEnabled = events;
}

}  // namespace lks::test
