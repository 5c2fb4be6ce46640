#pragma once
// One print run: a PrintJob (what the print windows ask for), the settings
// snapshot it works on, the preparation that works out the PrintRun, and
// the driver that composes every page on a PrintSurface.
#include <QList>
#include <QString>

#include "core/masters/styles_table.h"
#include "core/print/print_settings.h"

namespace lks {

class DocumentSheets;
class PrintSurface;

// −1 the document list, 0 the budget sheet, 1..8 the document types
// 見積書, 注文請書, 納品書, 請求書, 領収書, 注文書, 受領書, その他.
inline constexpr int kOutputList = -1;
inline constexpr int kOutputBudget = 0;

struct PrintJob {
  bool continueRun = true;  // the printing box's cancel button sets it false
  bool preview = false;
  bool fullPreview = false;
  int kind = 1;  // OutputKind
  int first = 1, last = 99999;
  int copies = 1;
  QString settingsText;  // LayoutSettings of the layout in use
  QString itemsText;     // LayoutItems of the layout in use
};

struct PrintRun {
  int expectedPages = 0;
  int rowsPerPage = 0;
  int pageCount = 1;
  int lastRow = 0;
  double originX = 0, originY = 0;
  QString paper;
  QString outerLine, innerLine;
  int docsPerPage = 0;
  QString form;
  QString stampLine;
  double memoIndent = 0;
  bool pageNoOnSinglePage = false;
  bool remarksAuto = false;
  bool Separated() const { return form == QStringLiteral("分離型"); }
};

// Everything a run reads besides the sheets, copied when the run is asked
// for, so that the engine never sees a half-edited record.
struct PrintSnapshot {
  PrintSettings settings;
  int detailTotalOrder = 1;    // initial settings
  int amountDigitSetting = 1;  // lKtaKin of the initial settings, 1..5
  bool amountSeparators = true;
  bool rateSeparators = false;  // rates (粗利率) have a separator setting of their own
  QString detailColumnNames[15];
  bool colorPrinting = true;   // screen settings
  bool useLayoutPaper = true;  // screen settings
  int adoptedStyle = 1;        // screen settings
  QList<CompanyStyle> styles;
  int maxLogos = 6;
  int maxStyles = 10;
  int listRowCount = 0;  // rows of the list, for a list run
};

// The snapshot of the program's current settings.
PrintSnapshot TakePrintSnapshot();

// The proposed name of a PDF written from the preview.
QString PrintDocumentName();  // "『ルクサン』印刷"
// The name of a run on its surface (the PDF's title, the printer's job):
// the output's type, then the document's № and 案件名 when it has them
// ("請求書 №No.101 本社空調更新工事"); the list names its group.
QString PrintDocumentTitle(int kind, DocumentSheets& sheets);
// The warning shown when the pages produced differ from those expected.
QString PageCountWarningText();

// Works out the run of a job (and clamps its first and last page). False
// when the run cannot be prepared.
bool PreparePrintRun(PrintJob& job, const PrintSnapshot& snapshot, DocumentSheets& sheets,
                     PrintRun& run);

// Runs the job on the surface: colour mode, name and copies; preparation;
// paper when the layout's paper is used; composition; end or discard; the
// page-count warning ("■ 印刷／印刷プレビュ ■"). True when the pages were
// produced (a page-count difference is only a warning).
bool RunPrintJob(PrintJob& job, PrintSurface& surface, const PrintSnapshot& snapshot,
                 DocumentSheets& sheets);

}  // namespace lks
