#pragma once
// The texts of the version dialog.
#include <QDateTime>
#include <QString>

namespace lks {

// "5.0.2.1"
QString DetailedVersion();
// One line under the product title.
QString ProductSubtitle();
// The fixed legal notice.
QString LegalNotice();
// The details label: the limits, the supported systems and the detailed
// version, each line ended by a CR.
QString VersionDetailsText();
// The box of the Shift+Ctrl+Alt click on the product icon: the detailed
// version and, in "（" "）", the date and time of the program file.
QString VersionStampText(const QDateTime& programFileTime);

}  // namespace lks
