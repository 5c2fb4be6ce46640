/*
 * Maps each input position on the document screens to a master kind number and the name the master
 * dialog shows, and finds the kind for the cursor's position. The number-to-name table is built
 * once. MasterKindNameAt picks a number from the shown screen, the active row of the sheet behind
 * it and, on the header screen, the header sheet that last had the focus. FindMasterKind then
 * turns that name back into a number. The last focused header sheet is a shared static. It stays
 * 0, the customer block, until TrackHeaderFocus has connected the header sheets' focus signals.
 */
#include "core/masters/master_kinds.h"

#include <QHash>
#include <QObject>

#include "core/calc/row_type.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/shell/app_state.h"
#include "core/shell/shell_host.h"
#include "core/shell/text_utils.h"

namespace lks {

namespace {

// Document kind k line n gets 10k+201+n: kind 1 takes 211..218 and kind 8 takes 281..288. The
// customer fields end at 208, so the ranges never overlap, and numbers such as 219 and 220 stay
// without a name.
QHash<int, QString> BuildKindNames() {
  QHash<int, QString> names;
  names.insert(101, QStringLiteral("案件名"));
  names.insert(102, QStringLiteral("覚書１"));
  names.insert(103, QStringLiteral("覚書２"));
  names.insert(kCustomerMasterKind, QStringLiteral("顧客マスタ"));
  const QStringList customer = {"№",     "郵便番号", "住所１", "住所２",
                                "名前１", "名前２",   "名前３", "メールアドレス"};
  // Field i of the customer list becomes 201+i, so № is 201 and メールアドレス is 208.
  for (int i = 0; i < customer.size(); ++i) names.insert(201 + i, customer.at(i));
  for (int k = 1; k <= doc_kind::kCount; ++k) {
    for (int n = 0; n <= 7; ++n)
      names.insert(10 * k + 201 + n, DocTextKindName(DocKindNames().at(k - 1), n));
  }
  const QStringList rows = {"明細通常行", "明細値引行", "明細小計行",
                            "明細中計行", "明細大計行", "明細メモ行"};
  for (int i = 0; i < rows.size(); ++i) names.insert(301 + i, rows.at(i));
  // Only 401..403 get a name, whatever block size the remarks sheet uses.
  for (int i = 1; i <= 3; ++i)
    names.insert(400 + i, QStringLiteral("備考－") + ToFullWidth(QString::number(i)));
  return names;
}

// Built on first use and shared by every lookup in both directions.
const QHash<int, QString>& KindNames() {
  static const QHash<int, QString> names = BuildKindNames();
  return names;
}

// Function-local static shared by ActiveHeaderSheet and SetActiveHeaderSheet; it starts at 0, the
// customer block.
int& HeaderFocus() {
  static int index = 0;
  return index;
}

}  // namespace

const QStringList& DocKindNames() {
  static const QStringList names = {"見積書", "注文請書", "納品書", "請求書",
                                    "領収書", "注文書",   "受領書", "その他"};
  return names;
}

QString DocTextKindName(const QString& docKindName, int line) {
  if (line == 0) return docKindName + QStringLiteral("－印刷書類名");
  return docKindName + QStringLiteral("－印刷書類文") + ToFullWidth(QString::number(line));
}

QString MasterKindName(int kind) { return KindNames().value(kind); }

// A linear search over every name; it returns the first key whose name is equal.
int MasterKindOfName(const QString& name) {
  // An empty name is answered with 0 directly, matching MasterKindName's empty result for unknown
  // numbers.
  if (name.isEmpty()) return 0;
  for (auto it = KindNames().constBegin(); it != KindNames().constEnd(); ++it)
    if (it.value() == name) return it.key();
  return 0;
}

int MasterColumnCount(int kind) {
  // The item-row kinds are the same range that IsItemRowKind checks.
  if (kind >= 301 && kind <= 306) return 9;
  if (kind == kCustomerMasterKind) return 7;
  return 1;
}

QString MasterKindNameAt(DocumentSheets& sheets, const MasterCursor& cursor) {
  int kind = 0;
  if (cursor.screen == QLatin1String("aaf")) {
    const int row = sheets.Format().ActiveRow();
    // Format rows map to 100 + row; a row outside the title..memo range leaves kind 0 and so an
    // empty name.
    if (row >= FormatRow::kTitle && row <= FormatRow::kMemo2) kind = 100 + row;
  } else if (cursor.screen == QLatin1String("aao")) {
    const int index = cursor.headerIndex;
    if (index == 0) {
      const int row = sheets.Customer().ActiveRow();
      // A customer row maps to 200 + row. The master row itself maps to the customer master kind,
      // 200.
      if (row >= customer_row::kNumber && row <= customer_row::kLastValue) kind = 200 + row;
      else if (row == customer_row::kMaster) kind = kCustomerMasterKind;
    } else if (index >= 1 && index <= doc_kind::kCount) {
      const int row = sheets.DocKind(index).ActiveRow();
      // The row offset from the document-name row is n, so the document-name row of kind 2 gives
      // 221 and its seventh text row gives 228.
      if (row >= tab_row::kDocName && row <= tab_row::kText7)
        kind = 10 * index + 201 + (row - tab_row::kDocName);
    }
  } else if (cursor.screen == QLatin1String("aam")) {
    const Sheet& detail = sheets.Detail();
    const auto type = RowTypeOfCode(detail.Text(DetailCol::kRowType, detail.ActiveRow()));
    // Row 0 and rows whose row-type code does not parse give kind 0. Any type value outside 1..6
    // gives a number without a name.
    if (type && detail.ActiveRow() >= 1) kind = 300 + int(*type);
  } else if (cursor.screen == QLatin1String("aar")) {
    const int row = sheets.Remarks().ActiveRow();
    // A block size of 0 or less falls back to 3.
    const int lines = App().RemarkBlockLines > 0 ? App().RemarkBlockLines : 3;
    // With 3 lines, row 4 gives 401 (4 % 3 = 1), and rows 3 and 6 give 403 because a remainder of
    // 0 means the block's last line. With a larger block size, rows past the third map to numbers
    // without a name.
    if (row >= 1) kind = 400 + (row % lines == 0 ? lines : row % lines);
  }
  return MasterKindName(kind);
}

MasterKindResult FindMasterKind(bool fromCursor, const QString& kindName) {
  MasterKindResult result;
  result.kindName = kindName;
  // With fromCursor the kindName argument is ignored.
  if (fromCursor)
    result.kindName = MasterKindNameAt(Docs(), {Host().ShownScreen(), ActiveHeaderSheet()});
  result.kind = MasterKindOfName(result.kindName);
  // Kind 0 is never in the table, so ok is false both for an empty name and for an unknown one.
  result.ok = result.kind != 0;
  return result;
}

int ActiveHeaderSheet() { return HeaderFocus(); }

void SetActiveHeaderSheet(int index) { HeaderFocus() = index; }

void TrackHeaderFocus(DocumentSheets& sheets) {
  // Covers the customer sheet 0 and every document-kind sheet 1..kCount. Each call adds one more
  // connection per sheet, whose receiver is the sheet itself.
  for (int index = 0; index <= doc_kind::kCount; ++index)
    QObject::connect(&sheets.Header(index), &Sheet::gotFocus, &sheets.Header(index),
                     [index] { SetActiveHeaderSheet(index); });
}

}  // namespace lks
