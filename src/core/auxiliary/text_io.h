#pragma once
// Text import and export ("tio"): the list of document files (export), the
// detail rows of the shown document and the entries of the master list being
// edited (both ways), through delimited text files (text_delimited.h) and
// the dialog Tio1, which the GUI installs.
//
//   sub-code  operation
//   "aso"     「一覧選択」テキスト出力   the list sheet, every column but the key
//   "ami"     「明細入力」テキスト入力   detail columns 1..15, appended below the used rows
//   "amo"     「明細入力」テキスト出力   detail columns 1..15
//   "msi"     「マスタ」テキスト入力     the master dialog's edit sheet, columns by kind
//   "mso"     「マスタ」テキスト出力     the same, rows of the edit sheet
//
// An import reads and checks the whole file before it changes anything; a
// file that is not a readable text is refused with a message and the sheet
// stays as it was.
#include <QList>
#include <QString>
#include <functional>

#include "core/auxiliary/text_delimited.h"

namespace lks {

class MasterEditor;
class Sheet;

enum class TextOperation {
  ListExport = 12,
  DetailImport = 21,
  DetailExport = 22,
  MasterImport = 31,
  MasterExport = 32,
};

// The operation of a sub-code; false for a sub-code that is none.
bool TextOperationOfSubCode(const QString& subCode, TextOperation* operation);
// "「一覧選択」テキスト出力" etc.
QString TextOperationName(TextOperation operation);
bool IsTextExport(TextOperation operation);

// The texts the dialog lists for the settings 1..3.
QStringList TextSeparatorNames();
QStringList TextDelimiterNames();
QStringList OldDetailLayoutNames();

// What Tio1 shows and hands back.
struct TextIoRequest {
  TextOperation operation = TextOperation::DetailExport;
  QString fileName;
  int separator = 1;   // 1 ",", 2 ";", 3 TAB
  int delimiter = 3;   // 1 '"', 2 '\'', 3 none
  int oldLayout = 1;   // 1 none, 2 earlier release 3, 3 earlier release 4 (detail import only)
  int startRow = 1;    // exports: rows startRow..endRow
  int endRow = 0;
  int defaultEndRow = 0;  // the largest row the range may name
};

// The request the dialog opens with: the remembered file name (trailing
// blanks removed), separator, delimiter and layout, the range 1..defaultEnd.
TextIoRequest PrepareTextIoRequest(TextOperation operation, int defaultEndRow);

// 参照: the open (import) or save (export) file dialog titled with the
// operation name; the chosen path, or "" when cancelled.
QString BrowseTextFile(const TextIoRequest& request);

// 決定 of Tio1: the checks and the question. Where the dialog's cursor goes
// after a refusal, or Accepted (the choices are then stored in the screen
// settings and the range is in order).
enum class TextIoConfirm { Accepted, Stay, StartRow, EndRow, FileName };
TextIoConfirm ConfirmTextIoRequest(TextIoRequest& request);

// The dialog; true when it was closed with 決定 (the request then holds the
// choices). The GUI installs it; without one "tio" does nothing.
using TextIoDialogFn = std::function<bool(TextIoRequest& request)>;
void SetTextIoDialog(TextIoDialogFn dialog);

// Sheet columns of the master kind's text file, in file order.
QList<int> MasterTextColumns(int kind);

// --- The parts of the operations, on sheets (no boxes) ---

// Rows start..end (either order) of the columns, each cell as it shows.
TextRows SheetRowsForText(const Sheet& sheet, int startRow, int endRow, const QList<int>& cols);
// The list sheet's text columns: every column but the last (the key).
QList<int> ListTextColumns(const Sheet& list);
// Detail columns 1..15.
QList<int> DetailTextColumns();

// Fields a detail file line has in a layout (1 this release, 2 and 3 the
// earlier releases 3 and 4), and the sheet column of each (0: none).
int DetailFileColumns(int layout);
QList<int> DetailSheetColumnsOfFile(int layout);

// The detail rows of the file lines, each 15 texts for columns 1..15 and
// whether its row type applies: number columns hold "" for a 0 or a
// non-number, the earlier release 3's type numbers become codes.
struct ImportedDetailRow {
  QStringList cells;  // columns 1..15
  bool typed = false; // column 1 holds one of the six codes
};
QList<ImportedDetailRow> DetailRowsFromText(const TextRows& lines, int layout);

// Appends the rows below the last used row, as many as fit; applies each
// typed row's type and keeps each text as typing it would (numbers in their
// cell's form, texts cut to their cells), then recomputes the typed rows'
// amounts with the document's settings (the format sheet) and the subtotal
// rows. The number of rows written.
int AppendDetailRows(Sheet& detail, const Sheet& format, const QList<ImportedDetailRow>& rows);

// The master list being edited, for "msi" and "mso": the master dialog
// names its editor while it is open in edit mode.
void SetEditedMaster(MasterEditor* editor);
MasterEditor* EditedMaster();

// --- The operations with their boxes ---

// Reads the file for the request: false after a refusal or a given-up
// retry, with its message shown.
bool ReadTextForImport(const TextIoRequest& request, int maxColumns, int maxRows, TextRows& rows);
// Writes the rows with the retry question; false when the user gave up.
bool WriteTextForExport(const TextIoRequest& request, const TextRows& rows);

// Runs the confirmed request; true when it completed (the completion box is
// the caller's).
bool RunTextOperation(const TextIoRequest& request);

// "tio" with its sub-code: the dialog, the operation, the completion box.
void RunTextIo(const QString& subCode);
void RegisterTextIoCommand();

}  // namespace lks
