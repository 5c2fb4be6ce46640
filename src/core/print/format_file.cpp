/*
 * Writes and reads a layout as a pair of files: base.fm1 holds the settings grid and base.fm2 the
 * item rows, both as CP932 text with tab-separated fields and CRLF rows. Writing stages both files
 * before committing either, then commits .fm1 and then .fm2. If .fm2 cannot be committed, .fm1 is
 * put back as it was. Reading refuses files over the size cap or with item numbers out of range,
 * then copies the file's leading fields into the current layout's item rows, row by row.
 */
#include "core/print/format_file.h"

#include <QFile>

#include "core/calc/parse_number.h"
#include "core/print/layout_item.h"
#include "core/shell/text_utils.h"

namespace lks {

namespace {

// The .fm1 grid has 4 rows of 8 cells, taken from settings text parsed as 9 columns per row.
constexpr int kGridRows = 4;
constexpr int kGridColumns = 8;
constexpr int kParseColumns = 9;

// Line feeds are dropped and rows are split on carriage returns, so CRLF and a lone CR both end a
// row, while text using only LF becomes a single row; a trailing empty line is dropped and each
// row is split on tabs.
QList<QStringList> SplitRows(const QString& text) {
  QList<QStringList> rows;
  QString normal = text;
  normal.remove(QLatin1Char('\n'));
  QStringList lines = normal.split(QLatin1Char('\r'));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (const QString& line : lines) rows << line.split(QLatin1Char('\t'));
  return rows;
}

// Every row, the last included, ends with CRLF, so SplitRows of the result gives the same rows
// back.
QString JoinRows(const QList<QStringList>& rows) {
  QString text;
  for (const QStringList& row : rows) text += row.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
  return text;
}

// Returns false with refusal left empty when the file can't be opened or read, and with refusal
// set when it is over kMaxFormatFileBytes; text that isn't valid CP932 sets unreadable but still
// succeeds.
bool ReadWhole(const QString& path, QString& text, bool& unreadable, QString& refusal) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // At most one byte past the cap is read, whatever the file's size says.
  const QByteArray bytes = file.read(kMaxFormatFileBytes + 1);
  if (file.error() != QFileDevice::NoError) return false;
  if (bytes.size() > kMaxFormatFileBytes) {
    refusal = QStringLiteral("書式ファイル「") + path + QStringLiteral("」は大きすぎるため、取り込めません。");
    return false;
  }
  bool ok = true;
  text = FromCp932(bytes, &ok);
  if (!ok) unreadable = true;
  return true;
}

// The item fields that hold numbers, with the range the print settings
// screen lets be typed into them.
struct NumberField {
  int field;  // 1-based
  double low, high;
};
// Fields 5 to 10 share the range ±kItemMmLimit; field 19 runs from 0 to kItemFontSizeLimit.
constexpr NumberField kItemNumberFields[] = {
    {5, -kItemMmLimit, kItemMmLimit}, {6, -kItemMmLimit, kItemMmLimit}, {7, -kItemMmLimit, kItemMmLimit},
    {8, -kItemMmLimit, kItemMmLimit}, {9, -kItemMmLimit, kItemMmLimit}, {10, -kItemMmLimit, kItemMmLimit},
    {19, 0, kItemFontSizeLimit},
};

// The first item row holding a number out of its range, as the refusal text.
QString CheckItemNumbers(const QString& path, const QList<QStringList>& rows) {
  for (int r = 0; r < rows.size(); ++r) {
    for (const NumberField& n : kItemNumberFields) {
      // Blank fields pass, and a field past the row's end reads as blank.
      const QString value = rows[r].value(n.field - 1).trimmed();
      if (value.isEmpty()) continue;
      const std::optional<double> number = ParsePlainNumber(value);
      if (number && *number >= n.low && *number <= n.high) continue;
      // The row number is 1-based, written in full-width digits, and the value is cut to 20
      // characters.
      return QStringLiteral("書式ファイル「") + path + QStringLiteral("」の") + ToFullWidth(QString::number(r + 1)) +
             QStringLiteral("行目の値「") + value.left(20) + QStringLiteral("」は範囲外のため、取り込めません。");
    }
  }
  return {};
}

}  // namespace

QString SettingsGridText(const QString& settingsText) {
  // Cell r*9 + c is read, so the ninth parsed column of each row is left out: grid row 1, cell 1
  // reads index 10.
  const LayoutSettingsCells cells(settingsText, kParseColumns);
  QList<QStringList> rows;
  for (int r = 0; r < kGridRows; ++r) {
    QStringList row;
    for (int c = 1; c <= kGridColumns; ++c) row << cells.Cell(r * kParseColumns + c);
    rows << row;
  }
  return JoinRows(rows);
}

bool WriteFormatFile(const QString& base, const PrintLayout& layout, FileFault* fault) {
  QList<QStringList> itemRows = SplitRows(layout.Items);
  for (QStringList& row : itemRows) {
    while (row.size() < kLayoutItemFields) row << QString();
    row = row.mid(0, kFormatFileItemFields);
  }
  const QString fm1 = base + QStringLiteral(".fm1");
  const QString fm2 = base + QStringLiteral(".fm2");
  // The earlier .fm1 goes back should .fm2 fail to take its name after it.
  QFile earlier(fm1);
  const bool hadEarlier = earlier.exists();
  // The earlier .fm1 is read now, before it is replaced, so it can be put back.
  const bool keptEarlier = hadEarlier && earlier.open(QIODevice::ReadOnly);
  const QByteArray earlierBytes = keptEarlier ? earlier.readAll() : QByteArray();
  earlier.close();

  WholeFileWrite settings(fm1);
  WholeFileWrite items(fm2);
  FileFault result = settings.Write(ToCp932(SettingsGridText(layout.Settings)));
  if (result == FileFault::None) result = items.Write(ToCp932(JoinRows(itemRows)));
  // Both files are staged before either is committed, so a failed write leaves both files as they
  // were.
  if (result == FileFault::None) result = settings.Commit();
  if (result == FileFault::None) {
    result = items.Commit();
    // When no .fm1 existed before, the new one is removed instead.
    if (result != FileFault::None && keptEarlier) WriteWholeFile(fm1, earlierBytes);
    else if (result != FileFault::None && !hadEarlier) QFile::remove(fm1);
  }
  if (fault) *fault = result;
  return result == FileFault::None;
}

bool ReadFormatFile(const QString& base, PrintLayout& layout, bool* unreadable, QString* refusal) {
  QString settings, items, why;
  bool bad = false;
  const QString fm2 = base + QStringLiteral(".fm2");
  // The .fm2 is read only if the .fm1 was read; bad collects text that is not valid CP932 from
  // either file.
  const bool read = ReadWhole(base + QStringLiteral(".fm1"), settings, bad, why) && ReadWhole(fm2, items, bad, why);
  const QList<QStringList> fileRows = read ? SplitRows(items) : QList<QStringList>();
  if (read) why = CheckItemNumbers(fm2, fileRows);
  // refusal is written on every path, empty when there is nothing to refuse.
  if (refusal) *refusal = why;
  if (!read || !why.isEmpty()) return false;
  // unreadable is set only when the files are merged.
  if (unreadable) *unreadable = bad;
  QList<QStringList> rows = SplitRows(layout.Items);
  // Only rows present in both the layout and the file change, and only in their first
  // kFormatFileItemFields fields; extra file rows are ignored and later fields keep their values.
  for (int r = 0; r < rows.size() && r < fileRows.size(); ++r) {
    QStringList& row = rows[r];
    while (row.size() < kLayoutItemFields) row << QString();
    const QStringList& pasted = fileRows[r];
    for (int f = 0; f < pasted.size() && f < kFormatFileItemFields; ++f) row[f] = pasted[f];
  }
  layout.Settings = SettingsGridText(settings);
  layout.Items = JoinRows(rows);
  return true;
}

}  // namespace lks
