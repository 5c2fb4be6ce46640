#pragma once
// The two settings records of the process and their files.
//
//   Settings().Initial   InitialSettings, lks50x.dt1 in the data folder (shared)
//   Settings().Screen    ScreenSettings,  lks50x.dt2 in the program's folder (per PC)
//
// Both records are read at start-up and stay in memory; screens change fields
// in place and the files are written by the save dispatcher (kinds "dt1",
// "dt2", "ini") and when the main window closes.
//
// Start-up:         ApplySettingsDefaults(), then the start-up's opening of
//                   the data files calls LoadData / SaveData with "dt1" and
//                   "dt2", which come here as LoadSettingsFile / SaveSettingsFile.
// Without retry:    ReadInitialSettings(), ReadScreenSettings(),
//                   WriteInitialSettings(), WriteScreenSettings()
// Printed dates:    FormatPrintDate(dateText, westernYears)
#include <QString>

#include "core/masters/initial_settings.h"
#include "core/masters/screen_settings.h"

namespace lks {

struct SettingsRecords {
  InitialSettings Initial;
  ScreenSettings Screen;
};

// The process-wide settings records.
SettingsRecords& Settings();

// Every field of both records to its default.
void ApplySettingsDefaults();

// Data folder + "lks50x.dt1"; program folder + "lks50x.dt2".
QString InitialSettingsPath();
QString ScreenSettingsPath();

// Read the file into Settings() with every check applied. A file shorter than
// the record is read as far as it goes (the fields it does not reach get
// their defaults); a damaged field gets its replacement value. False only
// when the file cannot be opened or read; Settings() is then unchanged.
bool ReadInitialSettings();
bool ReadScreenSettings();

// Write the whole record from Settings(). A new file replaces the old one
// once it is whole on the disk, so a write that fails leaves the earlier file
// as it was. False on any error, with its cause left for the file error box.
bool WriteInitialSettings();
bool WriteScreenSettings();

// What the load and save dispatchers do for the kinds "dt1" and "dt2": run
// the reader (writer) of that file and, while it fails, ask FileErrorRetry
// with "読込" ("保存") and run it again as long as the user answers Yes.
// False when the user gives up, and for any other kind.
bool LoadSettingsFile(const QString& kind);
bool SaveSettingsFile(const QString& kind);

// The date as printed on documents, with the era table and the blank date
// text of the initial settings (see FormatPrintDate in core/shell/dates.h).
// westernYears is the format sheet's check box 西暦使用.
QString FormatPrintDate(const QString& dateText, bool westernYears);

}  // namespace lks
