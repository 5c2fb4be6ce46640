#pragma once
// Which column and which row of the document sheets holds what. Every piece
// of code that reads or writes a document sheet (the screens, load and save,
// the calculation, printing, text import and export) names its cells with
// these constants. The detail sheet's columns (DetailCol) and the format
// sheet's rows (FormatRow, with its value and number columns) are in
// core/calc/detail_layout.h, included here. Row counts that follow from the
// limits of AppState are functions, so that they follow those limits.
#include "core/calc/detail_layout.h"

namespace lks {

// The list screen: one row per document file of the current group.
namespace list_col {
inline constexpr int kTitle = 1;            // 案件名
inline constexpr int kMemo1 = 2;            // 覚書１
inline constexpr int kMemo2 = 3;            // 覚書２
inline constexpr int kResult = 4;           // 受注結果 (a ResultMarks entry)
inline constexpr int kNumber = 5;           // № of the customer block
inline constexpr int kName1 = 6;            // 名前１
inline constexpr int kName2 = 7;            // 名前２
inline constexpr int kName3 = 8;            // 名前３
inline constexpr int kEstimateDate = 9;     // 見積日, as shown on the estimate tab
inline constexpr int kPages = 10;           // 明細頁数
inline constexpr int kTotalWithTax = 11;    // 税込額
inline constexpr int kTotalWithoutTax = 12; // 税抜額
inline constexpr int kTax = 13;             // 税額
inline constexpr int kUpdated = 14;         // 更新日
inline constexpr int kKey = 15;             // qIdu, hidden
inline constexpr int kLastShown = 14;       // columns 1..14 are the stored list text
inline constexpr int kCount = 15;
}  // namespace list_col

// The format screen's columns besides FormatRow::kValueCol (1) and
// FormatRow::kNumberCol (4, hidden).
namespace format_col {
inline constexpr int kCall = 2;      // button 呼出 (rows 1..3)
inline constexpr int kChoose = 2;    // button 選択 (rows 7 and 18)
inline constexpr int kNote = 2;      // "％" (row 6), "(10～25)" (row 8)
inline constexpr int kRegister = 3;  // button 登録 (rows 1..3)
inline constexpr int kCount = 4;
}  // namespace format_col

// The header screen: the customer block Xss1(0) and one sheet per document
// kind, Xss1(1)..Xss1(8). Both keep the value in column 1.
namespace customer_row {
inline constexpr int kNumber = 1;    // №
inline constexpr int kZip = 2;       // 郵便番号
inline constexpr int kAddress1 = 3;  // 住所１
inline constexpr int kAddress2 = 4;  // 住所２
inline constexpr int kName1 = 5;     // 名前１
inline constexpr int kName2 = 6;     // 名前２
inline constexpr int kName3 = 7;     // 名前３
inline constexpr int kMail = 8;      // メールアドレス
inline constexpr int kMaster = 9;    // ＜顧客マスタ＞
inline constexpr int kLastValue = 8;
inline constexpr int kCount = 9;
}  // namespace customer_row

namespace header_col {
inline constexpr int kValue = 1;
inline constexpr int kCall = 2;      // button 呼出
inline constexpr int kRegister = 3;  // button 登録
inline constexpr int kAction = 4;    // customer block: the row's own button
inline constexpr int kCalendar = 2;  // document sheets, date row: カレンダ
inline constexpr int kClear = 3;     // document sheets, date row: クリア
inline constexpr int kCustomerCount = 4;
inline constexpr int kTabCount = 3;
}  // namespace header_col

namespace tab_row {
inline constexpr int kDate = 1;     // 日付
inline constexpr int kDocName = 2;  // 印刷書類名
inline constexpr int kText1 = 3;    // 印刷書類文１ .. 印刷書類文７ in rows 3..9
inline constexpr int kText7 = 9;
inline constexpr int kCount = 9;
}  // namespace tab_row

// The document kinds, in the order of the header tabs and of the stored fields.
namespace doc_kind {
inline constexpr int kEstimate = 1;       // 見積書
inline constexpr int kOrderAck = 2;       // 注文請書
inline constexpr int kDelivery = 3;       // 納品書
inline constexpr int kInvoice = 4;        // 請求書
inline constexpr int kReceipt = 5;        // 領収書
inline constexpr int kPurchaseOrder = 6;  // 注文書
inline constexpr int kAcceptance = 7;     // 受領書
inline constexpr int kOther = 8;          // その他
inline constexpr int kCount = 8;
}  // namespace doc_kind

// The remarks screen: blocks of RemarkBlockLines lines, one block per page.
namespace remarks_col {
inline constexpr int kText = 1;      // 備考
inline constexpr int kCall = 2;      // マスタ: "mas"/"cll"
inline constexpr int kRegister = 3;  // マスタ: "mas"/"reg"
inline constexpr int kCount = 3;
}  // namespace remarks_col

// Bytes of the texts stored in fields of 60 bytes: 案件名, the two memos and
// the lines of the customer block.
inline constexpr int kStoredTextBytes = 60;

// The narrowest width (in characters) a column of the list, detail and
// remarks sheets keeps when the user drags it.
inline constexpr double kColumnWidthFloor = 3.0;

// MaxDetailRows.
int DetailRowCount();
// ⌈MaxDetailRows ÷ MinPageLines⌉ blocks of RemarkBlockLines lines (150).
int RemarkBlockCount();
int RemarkRowCount();

}  // namespace lks
