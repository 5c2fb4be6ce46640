#pragma once
// The start-up test of the running system against the systems this build
// supports.
#include <QString>

namespace lks {

// The supported range (major.minor as a decimal) and its description for
// the platform this program was built for.
struct OsRange {
  double lowest = 0;
  double highest = 0;
  QString text;
  double oldBelow = 0;  // versions below count as an old system (IsOldOs)
};
OsRange SupportedOsRange();

// Compares the OS version of the environment with lowest .. highest.
// Below: an error box, stop. Above: the warning with Yes (open the maker's
// web site, stop), No (second warning: Yes continues, No stops) and Cancel
// (stop). Inside the range: continue without a box. True = continue.
bool CheckOs(double lowest, double highest, const QString& title, const QString& osText);

}  // namespace lks
