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
// Start-up:                  ApplySettingsDefaults(); OpenSettingsFiles(FileErrorRetry);
// Loaders for the dispatcher: ReadInitialSettings(), ReadScreenSettings()
// Savers for the dispatcher:  WriteInitialSettings(), WriteScreenSettings()
// Printed dates:              FormatPrintDate(dateText, westernYears)
#include <QString>
#include <functional>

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

// Write the whole record from Settings(). The file is replaced as a whole, so
// a write that fails leaves the earlier file as it was. False on any error.
bool WriteInitialSettings();
bool WriteScreenSettings();

// The retry box of the file dispatchers: shown with the operation's word
// ("読込", "保存"); true when the user asks to try again. Start-up passes the
// data store's FileErrorRetry.
using FileErrorAsk = std::function<bool(const QString& word)>;

// The first two steps of opening the data files, in this order lks50x.dt1,
// then lks50x.dt2: a file that exists is read, a missing file is created with
// the values in memory (the defaults at start-up); a failed read or write asks
// `ask` with "読込" or "保存" and tries again while the user says so. When the
// existence test itself was given up (CheckFileExists), the values in memory
// stay and the next step follows. False when the user gives up a read or a
// write: the program cannot go on.
bool OpenSettingsFiles(const FileErrorAsk& ask);

// The date as printed on documents, with the era table and the blank date
// text of the initial settings (see FormatPrintDate in core/shell/dates.h).
// westernYears is the format sheet's check box 西暦使用.
QString FormatPrintDate(const QString& dateText, bool westernYears);

}  // namespace lks
