#pragma once
// The one process-wide record of application state: flags, folders, the
// limits and the option tables every subsystem reads.
#include <QColor>
#include <QString>
#include <QStringList>
#include <array>

namespace lks {

struct AppState {
  bool EventsEnabled = true;
  bool DocModified = false;
  int CurrentGroup = 1;
  QString DataFolder;            // ends in a separator
  QStringList DataFilePaths;     // 0 = CommonDb, 1..MaxGroups = GroupDb
  QString PostalDbPath;
  QString ProductTitle = QStringLiteral("『ルクサン 5.0』");
  QString SupportedOsText;
  double LowestOsVersion = 0;
  double HighestOsVersion = 0;
  bool IsOldOs = false;
  int MainWindowState = 0;       // 0 normal, 2 maximised
  QStringList GroupNames;        // 1..MaxGroups (index 0 unused)
  QStringList CategoryNames;     // 1..MaxCategories (index 0 unused)

  // Limits.
  int MaxGroups = 50;
  int MaxDocsPerGroup = 1200;
  int MaxDetailRows = 500;
  int MaxCategories = 10;
  int MaxMastersPerCategory = 50000;
  int MaxStyles = 10;
  int MaxPrintSettings = 8;
  int MaxLogos = 6;
  int MinPageLines = 10;
  int MaxPageLines = 25;
  int MemoRowBytes = 80;
  int RemarkLineBytes = 80;
  int RemarkBlockLines = 3;

  // Option tables; index 0 repeats entry 1 so that a stored 0 shows like 1.
  QStringList TaxKindNames;       // 0..7
  QStringList RoundingUnitNames;  // 0..28
  QStringList DigitOptionNames;   // 0..5
  QStringList ResultMarks;        // 0..5
  QStringList RowTypeMarks;       // 0..6
  std::array<QColor, 7> RowTypeColors;  // 1..6
  std::array<QColor, 7> RowTypeShades;  // 1..6
};

AppState& App();

// Sets the limits, builds the option tables and clears DocModified.
void InitLimitsAndTables();

// "＜グループ－１＞": the name a group has until one is given.
QString DefaultGroupName(int group);

// GroupNames(group), or its default while the names are not loaded.
QString GroupName(int group);

}  // namespace lks
