#pragma once
// Where things are on the detail sheet and the format sheet of the shown
// document: column numbers of the detail sheet, row numbers of the format
// sheet. Shared by the calculation, load and save, printing and the screens.

namespace lks {

// Columns of the detail sheet (Aam1). Column 0 is the row header.
namespace DetailCol {
inline constexpr int kRowType = 1;       // 行属性: the row-type code
inline constexpr int kName1 = 2;         // 品名１: also the label of special rows, memo text
inline constexpr int kName2 = 3;         // 品名２
inline constexpr int kQuantity = 4;      // 数量 (input)
inline constexpr int kUnit = 5;          // 単位
inline constexpr int kUnitPrice = 6;     // 単価 (input; the discount on a discount row)
inline constexpr int kAmount = 7;        // 金額 (computed)
inline constexpr int kRemark = 8;        // 摘要
inline constexpr int kRowTaxRate = 9;    // 個別税率(%) (input; blank = the document's rate)
inline constexpr int kListPrice = 10;    // 標準価格（定価） (input)
inline constexpr int kCostPrice = 11;    // 原価単価 (input)
inline constexpr int kCostAmount = 12;   // 原価金額 (computed)
inline constexpr int kGrossPrice = 13;   // 粗利単価 (computed)
inline constexpr int kGrossAmount = 14;  // 粗利金額 (computed)
inline constexpr int kGrossRate = 15;    // 粗利率(%) (computed)
inline constexpr int kRateButton = 16;   // button: rate calculator "rat"
inline constexpr int kMasterCall = 17;   // button: master call "mas"/"cll"
inline constexpr int kMasterStore = 18;  // button: master registration "mas"/"reg"

inline constexpr int kCount = 18;        // columns of the sheet
inline constexpr int kStoredCount = 15;  // columns 1..15 are stored with the document

// A change (or Delete) in one of these columns recomputes its row.
inline constexpr bool IsInput(int col) {
  return col == kQuantity || col == kUnitPrice || col == kRowTaxRate || col == kListPrice ||
         col == kCostPrice;
}
}  // namespace DetailCol

// Bytes of 品名１ on every row but a memo row.
inline constexpr int kDetailItemNameBytes = 60;

// Rows of the format sheet (Aaf1). The value is in column 1.
namespace FormatRow {
inline constexpr int kTitle = 1;               // 案件名
inline constexpr int kMemo1 = 2;               // 覚書１
inline constexpr int kMemo2 = 3;               // 覚書２
inline constexpr int kEra = 4;                 // 西暦／和暦 (check box)
inline constexpr int kTaxKind = 5;             // 消費税種類 (drop-down 1..7)
inline constexpr int kTaxRate = 6;             // 消費税率 (decimal, percent)
inline constexpr int kPrintSetting = 7;        // 印刷書式 (name; number in column 4)
inline constexpr int kLinesPerPage = 8;        // 明細１頁行数 (integer)
inline constexpr int kDigitsQuantity = 9;      // 数量の桁 (drop-down 1..5)
inline constexpr int kDigitsUnitPrice = 10;    // 単価の桁
inline constexpr int kDigitsAmount = 11;       // 金額の桁
inline constexpr int kDigitsTaxRate = 12;      // 税率の桁
inline constexpr int kDigitsRate = 13;         // 率の桁
inline constexpr int kDiscountToCost = 14;     // 値引額→原価金額 (check box "反映")
inline constexpr int kDiscountToGross = 15;    // 値引額→粗利金額 (check box "反映")
inline constexpr int kResult = 16;             // 受注結果 (drop-down 1..5)
inline constexpr int kPresentedRounding = 17;  // 提示額の整数端数処理 (drop-down 1..28)
inline constexpr int kCompanyStyle = 18;       // 自社名等 (name; number in column 4)
inline constexpr int kQualifiedInvoice = 19;   // 適格請求書 (check box "発行")

inline constexpr int kCount = 19;
inline constexpr int kValueCol = 1;   // the value of every row
inline constexpr int kNumberCol = 4;  // hidden: the number of a chosen print setting or style
}  // namespace FormatRow

}  // namespace lks
