/*
 * Maps row codes and type numbers to RowType, and types to their codes and colours, through the
 * application's option tables.
 */
#include "core/calc/row_type.h"

#include "core/shell/app_state.h"

namespace lks {

std::optional<RowType> RowTypeOfCode(QStringView code) {
  const QStringList& marks = App().RowTypeMarks;
  // Index 0 is skipped; a table shorter than seven entries leaves the later types unmatched.
  for (int t = 1; t <= 6 && t < marks.size(); ++t) {
    if (code == marks[t]) return RowType(t);
  }
  return std::nullopt;
}

std::optional<RowType> RowTypeFromInt(int number) {
  if (number < 1 || number > 6) return std::nullopt;
  return RowType(number);
}

QString RowTypeCode(RowType type) { return App().RowTypeMarks.value(int(type)); }

QColor RowTypeColor(RowType type) { return App().RowTypeColors[std::size_t(type)]; }

QColor RowTypeShade(RowType type) { return App().RowTypeShades[std::size_t(type)]; }

}  // namespace lks
