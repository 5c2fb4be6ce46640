/*
 * Reads and rewrites the "name=value" lines of a qExtra text, split on CRLF. Both functions match
 * a line by its prefix "name=", so only the first matching line is read.
 */
#include "core/store/extra_text.h"

#include <QStringList>

namespace lks {

namespace {
QStringList Lines(const QString& extra) {
  QStringList lines = extra.split(QStringLiteral("\r\n"));
  // Empty lines are dropped, so a rewritten text never contains blank lines.
  lines.removeAll(QString());
  return lines;
}
}  // namespace

QString ExtraValue(const QString& extra, const QString& name) {
  const QString prefix = name + QLatin1Char('=');
  for (const QString& line : Lines(extra))
    if (line.startsWith(prefix)) return line.mid(prefix.size());
  return {};
}

QString WithExtraValue(const QString& extra, const QString& name, const QString& value) {
  const QString prefix = name + QLatin1Char('=');
  QStringList lines;
  bool set = false;
  for (const QString& line : Lines(extra)) {
    if (!line.startsWith(prefix)) {
      lines << line;
    } else if (!set && !value.isEmpty()) {
      lines << prefix + value;
      set = true;
    }
  }
  if (!set && !value.isEmpty()) lines << prefix + value;
  return lines.join(QStringLiteral("\r\n"));
}

}  // namespace lks
