/*
 * Implements the windowless PDF mode: argument parsing, the help text, file-name cleaning and the
 * run itself. RunBatchPdf installs a StreamAnswerer for its whole duration, so every message box
 * goes to err, and it switches the data readers to read-only. It then applies defaults, resolves
 * the data folder and group, loads the settings and common data, and picks list rows either by key
 * or all of them. For each row it makes the row active, loads the document with LoadData("aax"),
 * builds a print job and writes it to a PdfSurface named by SafePdfBaseName. Early returns give
 * the missing-data or output-folder codes; documents that fail are counted and give
 * kBatchPrintFailed at the end.
 */
#include "core/print/batch_pdf.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryFile>
#include <QTextStream>

#include "core/documents/data_dispatch.h"
#include "core/documents/doc_kinds.h"
#include "core/documents/doc_list.h"
#include "core/documents/doc_load.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/apply_defaults.h"
#include "core/masters/settings_files.h"
#include "core/print/painter_surface.h"
#include "core/print/print_request.h"
#include "core/print/qualified_invoice_check.h"
#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/file_utils.h"
#include "core/shell/settings_registry.h"
#include "core/shell/startup.h"
#include "core/store/data_files.h"
#include "core/store/database.h"

namespace lks {
namespace {

// Built once on first use. A --type given as a name becomes its position in this list plus one.
const QStringList& KindNames() {
  static const QStringList names = DocumentTypeNames();
  return names;
}

// Every box the engine or the store would show is written to the error
// stream; questions are answered No, so nothing is retried or overwritten.
class StreamAnswerer final : public Answerer {
 public:
  explicit StreamAnswerer(QTextStream& err) : err_(err) {}
  MsgAnswer Message(const MessageBoxSpec& box) override {
    QString text = box.text;
    // Carriage returns become blanks, so each box takes exactly one line of the error stream.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    err_ << box.title << ' ' << text << Qt::endl;
    switch (box.buttons) {
      case MsgButtons::Ok: return MsgAnswer::Ok;
      case MsgButtons::YesNo: return MsgAnswer::No;
      // Any other button set is answered Cancel.
      default: return MsgAnswer::Cancel;
    }
  }
  // Selections and file dialogs never get a choice: they return -1 or an empty path.
  int Select(const SelectionSpec&) override { return -1; }
  QString ChooseFolder(const QString&, const QString&) override { return {}; }
  QString ChooseOpenFile(const FileDialogSpec&) override { return {}; }
  QString ChooseSaveFile(const FileDialogSpec&) override { return {}; }

 private:
  QTextStream& err_;
};

// Clears the answerer again on every exit from RunBatchPdf, early returns included. It is
// destroyed before the StreamAnswerer declared ahead of it, so the installed pointer never
// outlives that object.
struct AnswererScope {
  explicit AnswererScope(Answerer* a) { InstallAnswerer(a); }
  ~AnswererScope() { InstallAnswerer(nullptr); }
};

bool FolderWritable(const QString& folder) {
  // mkpath creates a missing folder. A temporary file that opens proves the folder can be written,
  // and QTemporaryFile removes that file when probe goes out of scope.
  if (!QDir().mkpath(folder)) return false;
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("lks50_XXXXXX.tmp")));
  return probe.open();
}

}  // namespace

bool ParseBatchPdfArgs(const QStringList& args, BatchPdfOptions& options, QString& error) {
  // Reset first, so nothing from an earlier call carries into the result.
  options = BatchPdfOptions{};
  bool pdf = false, kindSet = false;
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args.at(i);
    // Takes the next argument and advances i past it. When the option is the last argument, error
    // names that option; a trailing "--group" gives "--group に値がありません。".
    auto value = [&](QString& into) {
      if (i + 1 >= args.size()) {
        error = a + QStringLiteral(" に値がありません。");
        return false;
      }
      into = args.at(++i);
      return true;
    };
    QString v;
    if (a == QLatin1String("--pdf")) {
      pdf = true;
    } else if (a == QLatin1String("--data")) {
      if (!value(options.dataFolder)) return false;
    } else if (a == QLatin1String("--group")) {
      if (!value(v)) return false;
      bool ok = false;
      options.group = v.toInt(&ok);
      if (!ok) {
        error = QStringLiteral("グループ番号「") + v + QStringLiteral("」は数ではありません。");
        return false;
      }
      // Only the lower bound is checked here. The upper bound is checked in RunBatchPdf, where
      // MaxGroups has been set by InitLimitsAndTables.
      if (options.group < 1) {
        error = QStringLiteral("グループ番号 ") + v + QStringLiteral(" は範囲外です（1～") +
                QString::number(App().MaxGroups) + QStringLiteral("）。");
        return false;
      }
    } else if (a == QLatin1String("--key")) {
      if (!value(v)) return false;
      options.keys.append(v);
    } else if (a == QLatin1String("--all")) {
      options.allDocs = true;
    } else if (a == QLatin1String("--type")) {
      if (!value(v)) return false;
      bool ok = false;
      options.kind = v.toInt(&ok);
      // A non-number is looked up by name. An unknown name gives indexOf -1, so kind becomes 0 and
      // fails the range check; the first name gives 1.
      if (!ok) options.kind = int(KindNames().indexOf(v)) + 1;
      if (options.kind < 1 || options.kind > 8) {
        error = QStringLiteral("書類の種類「") + v + QStringLiteral("」はありません（1～8 または ") +
                KindNames().join(QLatin1Char('/')) + QStringLiteral("）。");
        return false;
      }
      kindSet = true;
    } else if (a == QLatin1String("--out")) {
      if (!value(options.outputFolder)) return false;
    } else {
      error = QStringLiteral("不明な引数「") + a + QStringLiteral("」です。");
      return false;
    }
  }
  // The checks run in this order, so only the first gap is reported. The keys test is true both
  // when no key and no --all are given and when both are given.
  if (!pdf) error = QStringLiteral("--pdf がありません。");
  else if (options.group == 0) error = QStringLiteral("--group がありません。");
  else if (options.keys.isEmpty() == !options.allDocs)
    error = QStringLiteral("--key か --all のどちらか一方を指定してください。");
  else if (!kindSet) error = QStringLiteral("--type がありません。");
  else if (options.outputFolder.isEmpty()) error = QStringLiteral("--out がありません。");
  return error.isEmpty();
}

QString BatchPdfHelpText() {
  return QStringLiteral(
      "使い方:\n"
      "  lks50                 ウィンドウを開いて起動します。\n"
      "  lks50 --help          この説明を表示します。\n"
      "  lks50 --pdf --group N (--key KEY ... | --all) --type TYPE --out FOLDER [--data FOLDER]\n"
      "                        ウィンドウを開かずに、書類ファイルごとに１つのＰＤＦを書き出します。\n"
      "\n"
      "  --data FOLDER   データフォルダ（省略時は設定済みのデータフォルダ）\n"
      "  --group N       グループ番号（1～50）\n"
      "  --key KEY       書類ファイルのキー（12桁、繰り返し指定可）\n"
      "  --all           グループのすべての書類ファイル\n"
      "  --type TYPE     書類の種類: 1～8 または 見積書/注文請書/納品書/請求書/領収書/注文書/受領書/その他\n"
      "  --out FOLDER    ＰＤＦを書き出すフォルダ（なければ作成します）\n"
      "\n"
      "ファイル名は書類の№と案件名（ファイル名に使えない文字と先頭の「.」は除き、255 バイトまでに切ります。\n"
      "どちらもなければキー）+ \".pdf\" です。\n"
      "データファイルは読むだけで、変更しません。ＰＤＦはウィンドウの「ＰＤＦ出力」と同じ印刷書式で書き出します。\n"
      "終了コード: 0 成功, 1 引数の誤り, 2 データフォルダ・グループ・キーがない,\n"
      "            3 出力フォルダに書き込めない, 4 書類の読込またはＰＤＦの書き出しに失敗\n");
}

namespace {

// Most file systems take 255 bytes per name (UTF-8 on Linux and macOS). The
// base leaves room for ".pdf", for the " (key)" that tells two equal names
// apart and for the "_" before a name Windows reserves. Windows counts 255
// UTF-16 units, never more than the UTF-8 bytes.
constexpr int kNameBytes = 255;
// 255 − 4 for ".pdf" − 15 for " (" plus a 12-digit key plus ")" − 1 for "_" leaves 235 bytes.
constexpr int kBaseBytes = kNameBytes - 4 - 15 - 1;

bool TrimmedAway(QChar c) { return c == QLatin1Char('.') || c.isSpace(); }

QString TrimDotsAndBlanks(QString s) {
  // A leading dot hides the file; trailing dots and blanks are dropped by
  // Windows, so a copied folder would no longer find the name.
  while (!s.isEmpty() && TrimmedAway(s.front())) s.remove(0, 1);
  while (!s.isEmpty() && TrimmedAway(s.back())) s.chop(1);
  return s;
}

// Whole characters only: a surrogate pair is never split.
QString CutToBytes(const QString& s, int maxBytes) {
  int bytes = 0, end = 0;
  while (end < s.size()) {
    // A high surrogate is measured together with the low one that follows it, so a 4-byte UTF-8
    // character is kept or dropped whole. A lone high surrogate at the end is measured alone.
    const int width = s.at(end).isHighSurrogate() && end + 1 < s.size() ? 2 : 1;
    const int more = int(s.mid(end, width).toUtf8().size());
    // Stops at the first character that would pass the limit. With maxBytes 5, "あいう" (3 bytes
    // each) keeps only "あ".
    if (bytes + more > maxBytes) break;
    bytes += more;
    end += width;
  }
  return s.left(end);
}

// CON, PRN, AUX, NUL, COM1..9, LPT1..9: Windows opens the device instead,
// with or without an extension.
bool WindowsReserved(const QString& name) {
  // Only the text before the first dot counts, trimmed and upper-cased, so "con.txt" and "Nul "
  // both match.
  const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
  static const QStringList devices{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                   QStringLiteral("NUL")};
  if (devices.contains(stem)) return true;
  // Only a single digit 1..9 matches, so COM0 and COM10 are not reserved.
  return stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) &&
         stem.at(3) >= QLatin1Char('1') && stem.at(3) <= QLatin1Char('9');
}

}  // namespace

QString SafePdfBaseName(const QString& number, const QString& title, const QString& fallback) {
  // With both number and title empty, the single blank trims away and the fallback is used.
  const QString name = QString(number.trimmed() + QLatin1Char(' ') + title.trimmed()).trimmed();
  static const QString invalid = QStringLiteral("/\\:*?\"<>|");
  QString safe;
  for (const QChar c : name) {
    // Control characters, DEL and the characters in invalid are dropped rather than replaced, so
    // "A/B" becomes "AB".
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || invalid.contains(c)) continue;
    safe.append(c);
  }
  // Trimming before the cut keeps leading dots from using up bytes. Trimming again after it
  // removes a dot or blank that the cut left at the end.
  safe = TrimDotsAndBlanks(CutToBytes(TrimDotsAndBlanks(safe), kBaseBytes));
  if (safe.isEmpty()) return fallback;
  // The prefixed "_" still fits, because kBaseBytes kept one byte free for it.
  if (WindowsReserved(safe)) safe.prepend(QLatin1Char('_'));
  return safe;
}

int RunBatchPdf(const BatchPdfOptions& options, QTextStream& out, QTextStream& err) {
  StreamAnswerer answerer(err);
  AnswererScope scope(&answerer);
  // This mode only reads: every data file it opens is opened read-only.
  SetReadersReadOnly(true);
  // Readers become writable again on every return path.
  const auto readWriteAgain = qScopeGuard([] { SetReadersReadOnly(false); });
  InitLimitsAndTables();
  // Every setting at its default first, as at start-up, so that what the
  // data files do not hold is what the windows would use.
  ApplyDefaults();
  AppState& app = App();
  Docs().SetUp();
  // Each group of loaders is registered only when its first kind is not registered yet.
  if (!HasLoader(QStringLiteral("prs"))) RegisterStoredDataKinds();
  if (!HasLoader(QStringLiteral("aax"))) RegisterDocumentKinds();

  QString folder = options.dataFolder;
  // The folder is taken from --data first, then from the registry value "net", then from the
  // program folder.
  if (folder.isEmpty()) folder = RegistryGet(QStringLiteral("net"));
  if (folder.trimmed().isEmpty()) folder = ProgramFolderPath();
  folder = AddBackslash(QDir::fromNativeSeparators(folder));
  app.DataFolder = folder;
  RebuildDataFilePaths();
  // Index 0 of DataFilePaths is the common file and index n is group n's file, as the two checks
  // below rely on.
  if (!QFileInfo::exists(app.DataFilePaths.value(0))) {
    err << QStringLiteral("データフォルダ「") << folder
        << QStringLiteral("」に共通データファイル lks50x00.mdb がありません。") << Qt::endl;
    return kBatchMissingData;
  }
  if (options.group < 1 || options.group > app.MaxGroups) {
    err << QStringLiteral("グループ番号 ") << options.group << QStringLiteral(" はありません（1～")
        << app.MaxGroups << QStringLiteral("）。") << Qt::endl;
    return kBatchMissingData;
  }
  app.CurrentGroup = options.group;
  if (!QFileInfo::exists(app.DataFilePaths.value(options.group))) {
    err << QStringLiteral("グループ ") << options.group << QStringLiteral(" のデータファイル「")
        << app.DataFilePaths.value(options.group) << QStringLiteral("」がありません。") << Qt::endl;
    return kBatchMissingData;
  }
  // The settings the windows print with; a settings file that is missing
  // leaves the defaults, as on a first start.
  ReadInitialSettings();
  ReadScreenSettings();
  // The common tables are loaded first, then the group's list "aas", which fills Docs().List() for
  // the row scan below.
  for (const char* kind : {"grp", "cop", "prs"}) {
    if (!LoadData(QString::fromLatin1(kind))) {
      err << QStringLiteral("共通データファイルを読めません。") << Qt::endl;
      return kBatchMissingData;
    }
  }
  if (!LoadData(QStringLiteral("aas"))) {
    err << QStringLiteral("グループ ") << options.group << QStringLiteral(" の一覧を読めません。") << Qt::endl;
    return kBatchMissingData;
  }
  Sheet& list = Docs().List();
  QHash<QString, int> rowOfKey;
  QList<int> rows;
  // Rows start at 1 and rows with an empty key are skipped. With --all, rows are taken in list
  // order. A key given twice is written twice, the second time under a name ending in " (key)".
  for (int row = 1; row <= list.MaxRows(); ++row) {
    const QString key = GetCellText(list, list_col::kKey, row);
    if (key.isEmpty()) continue;
    rowOfKey.insert(key, row);
    if (options.allDocs) rows.append(row);
  }
  QStringList missing;
  for (const QString& key : options.keys) {
    if (rowOfKey.contains(key)) rows.append(rowOfKey.value(key));
    else missing.append(key);
  }
  // Every missing key is reported together, before any PDF is written.
  if (!missing.isEmpty()) {
    err << QStringLiteral("グループ ") << options.group << QStringLiteral(" にキー ")
        << missing.join(QStringLiteral(", ")) << QStringLiteral(" の書類ファイルがありません。") << Qt::endl;
    return kBatchMissingData;
  }
  const QString outFolder = AddBackslash(QDir::fromNativeSeparators(options.outputFolder));
  // Tested only after the data is known to be there, so exit code 3 means the data was found.
  if (!FolderWritable(outFolder)) {
    err << QStringLiteral("出力フォルダ「") << outFolder << QStringLiteral("」に書き込めません。") << Qt::endl;
    return kBatchOutputFolder;
  }

  int failures = 0;
  QSet<QString> usedNames;
  for (int i = 0; i < rows.size(); ++i) {
    const int row = rows.at(i);
    const QString key = GetCellText(list, list_col::kKey, row);
    // The row is made active before LoadData("aax"), which is given no key of its own.
    list.SetActiveCell(list_col::kTitle, row);
    QString base = SafePdfBaseName(GetCellText(list, list_col::kNumber, row),
                                   GetCellText(list, list_col::kTitle, row), key);
    // Two documents of the same № and title keep a file each.
    if (usedNames.contains(base)) base += QStringLiteral(" (") + key + QLatin1Char(')');
    usedNames.insert(base);
    const QString path = outFolder + base + QStringLiteral(".pdf");
    QString reason;
    if (!LoadData(QStringLiteral("aax"))) {
      reason = QStringLiteral("書類ファイルを読み込めませんでした。");
    } else {
      PrepareLoadedDoc(Docs());
      PrintJob job = MakePrintJob(options.kind, PrintRangeText{}, true);
      SetJobLayout(job, CurrentPrintSettings(), Docs().Format());
      const PrintSnapshot snapshot = TakePrintSnapshot();
      // Nobody to ask here: the file is written, and what it lacks is said.
      const QStringList missing = MissingQualifiedInvoiceEntries(options.kind, Docs(), snapshot);
      if (!missing.isEmpty())
        err << QStringLiteral("書類ファイル ") << key << QStringLiteral(" は適格請求書に必要な記載がありません：")
            << missing.join(QStringLiteral("、")) << Qt::endl;
      PdfSurface surface(path);
      // When the job fails, an empty WriteError means the pages could not be built; otherwise the
      // file itself could not be written.
      if (!RunPrintJob(job, surface, snapshot, Docs()))
        reason = surface.WriteError().isEmpty()
                     ? QStringLiteral("印刷書式か書類の内容から印刷ページを作れませんでした。")
                     : QStringLiteral("ファイル「") + path + QStringLiteral("」に書き込めません（") +
                           surface.WriteError() + QStringLiteral("）。");
    }
    const bool written = reason.isEmpty();
    // Each document prints one progress line such as "[2/5] key path", with 失敗 in place of the
    // path when it failed.
    out << QLatin1Char('[') << (i + 1) << QLatin1Char('/') << rows.size() << QStringLiteral("] ") << key
        << QLatin1Char(' ') << (written ? path : QStringLiteral("失敗")) << Qt::endl;
    if (!written) {
      err << QStringLiteral("書類ファイル ") << key << QStringLiteral(" のＰＤＦを書き出せませんでした: ") << reason
          << Qt::endl;
      ++failures;
    }
  }
  // kBatchPrintFailed is returned when any document failed, even if the others were written.
  return failures ? kBatchPrintFailed : kBatchOk;
}

}  // namespace lks
