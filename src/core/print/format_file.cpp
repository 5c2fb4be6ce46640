#include "core/print/format_file.h"

#include <QFile>

#include "core/print/layout_item.h"
#include "core/shell/text_utils.h"

namespace lks {

namespace {

constexpr int kGridRows = 4;
constexpr int kGridColumns = 8;
constexpr int kParseColumns = 9;

QList<QStringList> SplitRows(const QString& text) {
  QList<QStringList> rows;
  QString normal = text;
  normal.remove(QLatin1Char('\n'));
  QStringList lines = normal.split(QLatin1Char('\r'));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (const QString& line : lines) rows << line.split(QLatin1Char('\t'));
  return rows;
}

QString JoinRows(const QList<QStringList>& rows) {
  QString text;
  for (const QStringList& row : rows) text += row.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
  return text;
}

bool ReadWhole(const QString& path, QString& text, bool& unreadable) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  bool ok = true;
  text = FromCp932(file.readAll(), &ok);
  if (file.error() != QFileDevice::NoError) return false;
  if (!ok) unreadable = true;
  return true;
}

}  // namespace

QString SettingsGridText(const QString& settingsText) {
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
  const bool keptEarlier = hadEarlier && earlier.open(QIODevice::ReadOnly);
  const QByteArray earlierBytes = keptEarlier ? earlier.readAll() : QByteArray();
  earlier.close();

  WholeFileWrite settings(fm1);
  WholeFileWrite items(fm2);
  FileFault result = settings.Write(ToCp932(SettingsGridText(layout.Settings)));
  if (result == FileFault::None) result = items.Write(ToCp932(JoinRows(itemRows)));
  if (result == FileFault::None) result = settings.Commit();
  if (result == FileFault::None) {
    result = items.Commit();
    if (result != FileFault::None && keptEarlier) WriteWholeFile(fm1, earlierBytes);
    else if (result != FileFault::None && !hadEarlier) QFile::remove(fm1);
  }
  if (fault) *fault = result;
  return result == FileFault::None;
}

bool ReadFormatFile(const QString& base, PrintLayout& layout, bool* unreadable) {
  QString settings, items;
  bool bad = false;
  if (!ReadWhole(base + QStringLiteral(".fm1"), settings, bad)) return false;
  if (!ReadWhole(base + QStringLiteral(".fm2"), items, bad)) return false;
  if (unreadable) *unreadable = bad;
  QList<QStringList> rows = SplitRows(layout.Items);
  const QList<QStringList> fileRows = SplitRows(items);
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
