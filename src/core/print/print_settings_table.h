#pragma once
// CurrentPrintSettings() and the single TblPrs record of CommonDb
// (qIdu = CommonIdu).
namespace lks {

// Reads the record into CurrentPrintSettings(). An empty table or a missing
// record leaves the settings as they are (the defaults); a read error fails.
// qExtra is not read.
bool ReadPrintSettings();

// Writes every field of CurrentPrintSettings() into the record (added when
// missing) in one transaction, with lDteUpd := today (also kept in memory on
// success) and qExtra := "".
bool WritePrintSettings();

}  // namespace lks
