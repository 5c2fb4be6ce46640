#pragma once
// CurrentPrintSettings() and the single TblPrs record of CommonDb
// (qIdu = CommonIdu).
#include "core/store/common_records.h"

namespace lks {

// Reads the record into CurrentPrintSettings(). An empty table or a missing
// record leaves the settings as they are (the defaults); a read error fails.
// qExtra is not read.
bool ReadPrintSettings();
// The reading of ReadPrintSettings, to be read with other tables of the
// file: the settings change when the whole record was read.
CommonTableMapping PrintSettingsReadMapping();

// Writes every field of CurrentPrintSettings() into the record (added when
// missing) in one transaction, with lDteUpd := today (also kept in memory on
// success) and qExtra := "".
bool WritePrintSettings();

}  // namespace lks
