#pragma once
// Records the events a Sheet raises, one line each ("changed 2,1",
// "leave 1,1>1,2", "width 3", "focus"), in the order they came.
#include <QRegularExpression>
#include <QStringList>

#include "core/shell/sheet.h"

namespace lks {

class SheetEventLog {
 public:
  explicit SheetEventLog(Sheet& sheet) {
    Cell(sheet, &Sheet::changed, "changed");
    Cell(sheet, &Sheet::editChange, "editChange");
    Cell(sheet, &Sheet::editModeEntered, "editMode");
    Cell(sheet, &Sheet::buttonClicked, "button");
    Cell(sheet, &Sheet::doubleClicked, "double");
    QObject::connect(&sheet, &Sheet::leaveCell, [this](int oc, int orow, int nc, int nrow) {
      lines << QStringLiteral("leave %1,%2>%3,%4").arg(oc).arg(orow).arg(nc).arg(nrow);
    });
    QObject::connect(&sheet, &Sheet::columnWidthChanged,
                     [this](int c) { lines << QStringLiteral("width %1").arg(c); });
    QObject::connect(&sheet, &Sheet::gotFocus, [this] { lines << QStringLiteral("focus"); });
  }

  // The lines that start with the given event name.
  QStringList Of(const char* name) const {
    return lines.filter(QRegularExpression(QStringLiteral("^%1( |$)").arg(QLatin1String(name))));
  }

  QStringList lines;

 private:
  void Cell(Sheet& sheet, void (Sheet::*signal)(int, int), const char* name) {
    QObject::connect(&sheet, signal, [this, name](int c, int r) {
      lines << QStringLiteral("%1 %2,%3").arg(QLatin1String(name)).arg(c).arg(r);
    });
  }
};

}  // namespace lks
