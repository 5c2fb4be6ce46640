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
#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/dates.h"
#include "core/shell/environment.h"
#include "core/shell/screens.h"
#include "core/store/access.h"
#include "core/store/data_files.h"
#include "core/store/store_error.h"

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

// One writing of the sheets into TblDoc.
struct DocWrite {
  QString key;              // the record written into (with asNew: out)
  bool asNew = false;       // into a new record under a new key
  QByteArray expected;      // the stored record as last seen; empty: not checked
  QByteArray stored;        // out, on a conflict: the record as stored now
  QString storedListText;   // out, on a conflict: its list line
  QString listText;         // out: the list line written, with the key
  QByteArray written;       // out: the record as written
};

enum class WriteResult { Written, Failed, Changed };

// Writes the sheets in one exclusive transaction. The record must still be
// as expected (unless it was deleted: it is added again under its key);
// otherwise nothing is written and the result is Changed.
WriteResult WriteDocRecord(DocumentSheets& docs, const DocListLine& line, DocWrite& w) {
  const Sheet& format = docs.Format();
  DbHandle h;
  bool ok = OpenTable(CurrentGroupDbPath(), Passwords().dataFiles, QStringLiteral("TblDoc"),
                      OpenMode::WriteExclusive, true, h);
  if (ok) {
    Recordset& rs = *h.recordset;
    SeekResult found = SeekResult::NotFound;
    if (w.asNew) {
      w.key = AllocateKey(rs, QStringLiteral("qIduIDX"));
      ok = !w.key.isEmpty();
    } else {
      found = SeekKey(rs, QStringLiteral("qIduIDX"), w.key);
      ok = found != SeekResult::SeekFailed;
      if (ok && found == SeekResult::Found && !w.expected.isEmpty()) {
        const QByteArray now = StoredDocDigest(*h.database, w.key);
        if (now.isEmpty()) {
          ok = false;
        } else if (now != w.expected) {
          w.stored = now;
          ok = SeekKey(rs, QStringLiteral("qIduIDX"), w.key) == SeekResult::Found &&
               IsReadOk(rs.Read(QStringLiteral("qClpAas"), w.storedListText));
          CloseTable(h, CloseMode::Rollback);
          return ok ? WriteResult::Changed : WriteResult::Failed;
        }
      }
    }
    ok = ok && (found == SeekResult::Found ? rs.Edit() : rs.AddNew());
    FieldSink out(rs, ok);
    if (found != SeekResult::Found) out.Set("qIdu", w.key);
    w.listText = BuildListText(line) + w.key;
    out.Set("qClpAas", w.listText);
    out.Set("lDteMit", DateTextToNumber(line.estimateDate));
    out.Set("lAamPgeS", line.pages);
    out.Set("cMnyInc", qint64(line.totalIncluded.Raw()));
    out.Set("cMnyNon", qint64(line.totalExcluded.Raw()));
    out.Set("cMnyTax", qint64(line.totalTax.Raw()));
    out.Set("lDteUpd", DateNumber(line.updated));
    out.Set("qExtra", DocExtraText(format.Checked(FormatRow::kValueCol, FormatRow::kQualifiedInvoice)));
    WriteSheets(out, docs);
    ok = ok && out.ok() && rs.Update();
    if (!ok) rs.CancelUpdate();
    if (ok) w.written = StoredDocDigest(*h.database, w.key);
    ok = ok && !w.written.isEmpty();
  }
  ok = CloseTable(h, ok ? CloseMode::Commit : CloseMode::Rollback) && ok;
  return ok ? WriteResult::Written : WriteResult::Failed;
}

enum class ConflictChoice { Overwrite, SaveAsNew, Cancel };

// Another PC saved the document file after this one loaded it: the user
// decides which version stays.
ConflictChoice AskOnConflict() {
  MessageBoxSpec box{FrameTitle(QStringLiteral("保存")),
                     QStringLiteral(
                         "この書類ファイルは、読み込んだ後に他のパソコンで保存されています。\r\r"
                         "上書き：他のパソコンで保存された内容を、この内容で上書きします。\r"
                         "新規保存：この内容を新しい書類ファイルとして保存します"
                         "（他のパソコンで保存された内容はそのまま残ります）。\r"
                         "取消：保存しません。"),
                     MsgIcon::Warning, MsgButtons::YesNoCancel, MsgAnswer::Cancel};
  box.yesText = QStringLiteral("上書き(&O)");
  box.noText = QStringLiteral("新規保存(&N)");
  box.cancelText = QStringLiteral("取消");
  switch (CurrentAnswerer().Message(box)) {
    case MsgAnswer::Yes: return ConflictChoice::Overwrite;
    case MsgAnswer::No: return ConflictChoice::SaveAsNew;
    default: return ConflictChoice::Cancel;
  }
}

// Not saved by the user's choice: the dispatcher asks no file error box.
bool Cancelled() {
  return FailStore(dberr::kCancelled, QStringLiteral("save cancelled by the user"));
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
  line.updated = CurrentEnvironment().Now().date();

  DocWrite w;
  w.key = key;
  // Only the version this PC loaded is known; a record loaded under another
  // key (or never) is written as before.
  if (docs.Stored().key == key) w.expected = docs.Stored().digest;
  QString otherListText;  // the other PC's list line, kept when saved as new
  for (;;) {
    const WriteResult result = WriteDocRecord(docs, line, w);
    if (result == WriteResult::Failed) return false;
    if (result == WriteResult::Written) break;
    // Nothing is held while the user decides.
    switch (AskOnConflict()) {
      case ConflictChoice::Overwrite:
        w.expected = w.stored;  // that version, and no later one, is overwritten
        break;
      case ConflictChoice::SaveAsNew:
        if (list.MaxRows() >= App().MaxDocsPerGroup) {
          ShowInfo(QStringLiteral("最大１グループ保存数オーバー"),
                   QStringLiteral("これ以上新規作成できません。"), MsgIcon::Warning);
          return Cancelled();
        }
        otherListText = w.storedListText;
        w.asNew = true;
        break;
      case ConflictChoice::Cancel:
        return Cancelled();
    }
  }
  docs.Stored() = {w.key, w.written};
  if (!w.asNew) {
    SetListRow(list, listRow, w.listText, w.key);
    return true;
  }
  // The list shows both: the other PC's version in its row, this one's below.
  SetListRow(list, listRow, otherListText, key);
  const int row = list.MaxRows() + 1;
  list.SetMaxRows(row);
  SetListRow(list, row, w.listText, w.key);
  ActivateCell(list, list_col::kTitle, row);
  ShowListPosition(row);
  return true;
}

}  // namespace lks
