/*
 * Runs three whole-document commands, each behind a yes/no question and registered under a short
 * code. The cost command hands the detail and format sheets to ReflectCostPrices. The two date
 * commands write one date text, either chosen in the calendar or empty, into the date cell of
 * every document-kind sheet. Each path that changes a sheet sets DocModified.
 */
#include "core/documents/fill_commands.h"

#include "core/calc/cost_to_price.h"
#include "core/documents/document_links.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"

namespace lks {

namespace {

// Two carriage returns leave a blank line between a message and its question.
const QString kGap = QStringLiteral("\r\r");

bool Confirm(const QString& subject, const QString& text) {
  return AskYesNo(subject, text) == MsgAnswer::Yes;
}

// The date cell of every document-kind header sheet.
void WriteAllDates(const QString& dateText) {
  // Only kinds 1..kCount are written; the customer block at index 0 is left alone.
  for (int kind = 1; kind <= doc_kind::kCount; ++kind)
    Docs().DocKind(kind).SetText(header_col::kValue, tab_row::kDate, dateText);
  App().DocModified = true;
}

}  // namespace

void ReflectCostPricesOfDocument() {
  if (!Confirm(QStringLiteral("原価単価→単価反映機能"),
               QStringLiteral("既存の明細通常行の全行で、原価単価を単価に反映します。") + kGap +
                   QStringLiteral("反映してよろしいですか？")))
    return;
  ReflectCostPrices(Docs().Detail(), Docs().Format());
  App().DocModified = true;
}

void SetAllDocumentDates() {
  if (!Confirm(QStringLiteral("日付全設定"),
               QStringLiteral("次に表示する「カレンダ」で日付を設定すると、一度に全部の印刷書類の"
                              "日付を設定できます。") +
                   kGap + QStringLiteral("実行しますか？")))
    return;
  CalendarRequest& calendar = Calendar();
  // The request is reset first, so a calendar closed without confirming leaves confirmed false and
  // nothing is written. The calendar also opens with no date, unlike the single-date button, which
  // passes in its cell's text.
  calendar.dateText.clear();
  calendar.confirmed = false;
  RunCommand(QStringLiteral("cal"));
  if (!calendar.confirmed) return;
  WriteAllDates(calendar.dateText);
}

void ClearAllDocumentDates() {
  if (!Confirm(QStringLiteral("日付全消去"),
               QStringLiteral("現在表示されている全部の印刷書類の日付を一度に消去できます。") +
                   kGap + QStringLiteral("実行しますか？")))
    return;
  // An empty QString clears every date, and no calendar is run.
  WriteAllDates(QString());
}

void RegisterFillCommands() {
  RegisterCommand(QStringLiteral("gtx"), [](const QString&) { ReflectCostPricesOfDocument(); });
  RegisterCommand(QStringLiteral("dts"), [](const QString&) { SetAllDocumentDates(); });
  RegisterCommand(QStringLiteral("dtc"), [](const QString&) { ClearAllDocumentDates(); });
}

}  // namespace lks
