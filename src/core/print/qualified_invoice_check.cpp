/*
 * Checks a delivery note, invoice or receipt whose format has the qualified invoice switch on for
 * two entries: a registration number in its printed company style and a date on its kind's sheet.
 * PrintedCompanyStyle picks the style, MissingQualifiedInvoiceEntries collects what is absent, and
 * ConfirmQualifiedInvoicePrint turns that into one Yes/No question.
 */
#include "core/print/qualified_invoice_check.h"

#include "core/calc/detail_settings.h"
#include "core/calc/parse_number.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/print/print_job.h"
#include "core/print/print_request.h"
#include "core/shell/answerer.h"
#include "core/shell/dates.h"
#include "core/shell/text_utils.h"

namespace lks {

int PrintedCompanyStyle(const Sheet& format, const PrintSnapshot& snapshot) {
  const int style = ParseInt32(GetCellText(format, FormatRow::kNumberCol, FormatRow::kCompanyStyle));
  // Accepted only within 1..min(maxStyles, styles.size()): 9 with maxStyles 8 gives adoptedStyle,
  // which is returned without a range check.
  if (style < 1 || style > snapshot.maxStyles || style > snapshot.styles.size()) return snapshot.adoptedStyle;
  return style;
}

QStringList MissingQualifiedInvoiceEntries(int kind, DocumentSheets& sheets,
                                           const PrintSnapshot& snapshot) {
  if (kind != doc_kind::kDelivery && kind != doc_kind::kInvoice && kind != doc_kind::kReceipt) return {};
  const Sheet& format = sheets.Format();
  if (!ReadDocumentSettings(format).qualifiedInvoice) return {};
  QStringList missing;
  const int style = PrintedCompanyStyle(format, snapshot);
  // Checked again because the adopted style may lie outside styles; an unknown style counts as a
  // missing number and is named empty.
  const bool known = style >= 1 && style <= snapshot.styles.size();
  if (!known || snapshot.styles[style - 1].RegistrationNumber.trimmed().isEmpty()) {
    const QString name = known ? TrimTrailing(snapshot.styles[style - 1].Name) : QString();
    missing << QStringLiteral("登録番号（自社名等スタイル「") + name + QStringLiteral("」）");
  }
  const QString date = GetCellText(sheets.DocKind(kind), header_col::kValue, tab_row::kDate);
  // A date that DateTextToNumber turns into 0 counts as missing; value() gives an empty name for a
  // kind outside the list.
  if (DateTextToNumber(date) == 0)
    missing << QStringLiteral("日付（") + DocumentTypeNames().value(kind - 1) + QStringLiteral("）");
  return missing;
}

bool ConfirmQualifiedInvoicePrint(int kind, DocumentSheets& sheets, const PrintSnapshot& snapshot) {
  const QStringList missing = MissingQualifiedInvoiceEntries(kind, sheets, snapshot);
  if (missing.isEmpty()) return true;
  const QString text = QStringLiteral("適格請求書に必要な次の記載がありません。") + QStringLiteral("\r\r・") +
                       missing.join(QStringLiteral("\r・")) + QStringLiteral("\r\r") +
                       QStringLiteral("このまま印刷しますか？");
  // The default is No and only Yes prints, so the refusing answerer stops the print.
  return AskYesNo(QStringLiteral("印刷／印刷プレビュ"), text, MsgIcon::Warning, MsgAnswer::No) ==
         MsgAnswer::Yes;
}

}  // namespace lks
