#include "core/documents/doc_save.h"

#include "core/calc/detail_calc.h"
#include "core/calc/document_totals.h"
#include "core/calc/parse_number.h"
#include "core/documents/doc_extra.h"
#include "core/documents/doc_fields.h"
#include "core/documents/doc_record.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/shell/app_state.h"
#include "core/shell/dates.h"
#include "core/shell/environment.h"
#include "core/store/access.h"
#include "core/store/data_files.h"

namespace lks {

namespace {

// Sets fields of the edit buffer; remembers whether every one was taken.
class FieldSink {
 public:
  FieldSink(Recordset& rs, bool ok) : rs_(rs), ok_(ok) {}
  bool ok() const { return ok_; }
  void Set(const QString& name, const QVariant& value) {
    ok_ = ok_ && rs_.SetValue(name, value);
  }
  void Set(const char* name, const QVariant& value) { Set(QString::fromLatin1(name), value); }

 private:
  Recordset& rs_;
  bool ok_;
};

QString FormatText(const Sheet& format, int row) {
  return GetCellText(format, FormatRow::kValueCol, row);
}

// Everything of the sheets except the list line and the computed fields.
void WriteSheets(FieldSink& out, DocumentSheets& docs) {
  const Sheet& format = docs.Format();
  out.Set("qAnken", FormatText(format, FormatRow::kTitle));
  out.Set("qOboe1", FormatText(format, FormatRow::kMemo1));
  out.Set("qOboe2", FormatText(format, FormatRow::kMemo2));
  out.Set("bEra", FormatText(format, FormatRow::kEra) != QLatin1String("1"));
  for (const ComboField& c : kFormatComboFields)
    out.Set(c.field, GetComboIndex(format, FormatRow::kValueCol, c.row));
  out.Set("cTaxRat", qint64(ParseFixed(FormatText(format, FormatRow::kTaxRate)).Raw()));
  out.Set("lPrf", ParseInt32(GetCellText(format, FormatRow::kNumberCol, FormatRow::kPrintSetting)));
  out.Set("lAamLinS", ParseInt32(FormatText(format, FormatRow::kLinesPerPage)));
  out.Set("bNebGen", FormatText(format, FormatRow::kDiscountToCost) == QLatin1String("1"));
  out.Set("bNebAra", FormatText(format, FormatRow::kDiscountToGross) == QLatin1String("1"));
  out.Set("lCop", ParseInt32(GetCellText(format, FormatRow::kNumberCol, FormatRow::kCompanyStyle)));
  for (int r = 1; r <= customer_row::kLastValue; ++r)
    out.Set(kCustomerFields[r - 1], GetCellText(docs.Customer(), header_col::kValue, r));
  const QStringList headers = HeaderClipFields();
  for (int kind = 1; kind <= doc_kind::kCount; ++kind) {
    const Sheet& tab = docs.DocKind(kind);
    out.Set(headers[kind - 1], ReadClip(tab, 1, 1, 1, tab.MaxRows()));
  }
  const QStringList details = DetailClipFields();
  for (int col = 1; col <= DetailCol::kStoredCount; ++col)
    out.Set(details[col - 1], ReadClip(docs.Detail(), col, col, 1, DetailRowCount()));
  out.Set("qClpAar", ReadClip(docs.Remarks(), 1, 1, 1, RemarkRowCount()));
}

}  // namespace

bool SaveDocFromSheets() {
  DocumentSheets& docs = Docs();
  Sheet& list = docs.List();
  const int listRow = list.ActiveRow();
  const QString key = GetCellText(list, list_col::kKey, listRow);
  if (key.isEmpty()) return false;

  const Sheet& format = docs.Format();
  const Sheet& customer = docs.Customer();
  const QDate today = CurrentEnvironment().Now().date();
  DocListLine line;
  line.title = FormatText(format, FormatRow::kTitle);
  line.memo1 = FormatText(format, FormatRow::kMemo1);
  line.memo2 = FormatText(format, FormatRow::kMemo2);
  line.result = GetComboIndex(format, FormatRow::kValueCol, FormatRow::kResult);
  line.number = GetCellText(customer, header_col::kValue, customer_row::kNumber);
  line.name1 = GetCellText(customer, header_col::kValue, customer_row::kName1);
  line.name2 = GetCellText(customer, header_col::kValue, customer_row::kName2);
  line.name3 = GetCellText(customer, header_col::kValue, customer_row::kName3);
  line.estimateDate = GetCellText(docs.DocKind(doc_kind::kEstimate), header_col::kValue, tab_row::kDate);
  const int linesPerPage = ParseInt32(FormatText(format, FormatRow::kLinesPerPage));
  line.pages = FindLastDetailRow(docs.Detail(), linesPerPage).pageCount;
  // A sum beyond the range has been reported by the calculation; its zeros
  // are stored, as they are shown.
  const DocumentTotals totals = CalcDocumentTotals(docs.Detail(), format);
  line.totalIncluded = totals.totals.TotalIncluded();
  line.totalExcluded = totals.totals.TotalExcluded();
  line.totalTax = totals.totals.TotalTax();
  line.updated = today;
  const QString listText = BuildListText(line) + key;

  DbHandle h;
  bool ok = OpenTable(CurrentGroupDbPath(), Passwords().dataFiles, QStringLiteral("TblDoc"),
                      OpenMode::WriteExclusive, true, h);
  if (ok) {
    Recordset& rs = *h.recordset;
    const SeekResult found = SeekKey(rs, QStringLiteral("qIduIDX"), key);
    ok = found != SeekResult::SeekFailed &&
         (found == SeekResult::Found ? rs.Edit() : rs.AddNew());
    FieldSink out(rs, ok);
    if (found == SeekResult::NotFound) out.Set("qIdu", key);
    out.Set("qClpAas", listText);
    out.Set("lDteMit", DateTextToNumber(line.estimateDate));
    out.Set("lAamPgeS", line.pages);
    out.Set("cMnyInc", qint64(line.totalIncluded.Raw()));
    out.Set("cMnyNon", qint64(line.totalExcluded.Raw()));
    out.Set("cMnyTax", qint64(line.totalTax.Raw()));
    out.Set("lDteUpd", DateNumber(today));
    out.Set("qExtra", DocExtraText(format.Checked(FormatRow::kValueCol, FormatRow::kQualifiedInvoice)));
    WriteSheets(out, docs);
    ok = ok && out.ok() && rs.Update();
    if (!ok) rs.CancelUpdate();
  }
  ok = CloseTable(h, ok ? CloseMode::Commit : CloseMode::Rollback) && ok;
  if (ok) SetListRow(list, listRow, listText, key);
  return ok;
}

}  // namespace lks
