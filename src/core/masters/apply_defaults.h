#pragma once
namespace lks {

// Every setting to its default before the data files are read: both settings
// records (lks50x.dt1, lks50x.dt2), the group and category names, the
// own-company styles and the print settings; and the parameter blocks of
// the shared dialogs (the detail row clipboard, the chosen document files,
// the find request, the master context, the calendar request) empty.
void ApplyDefaults();

}  // namespace lks
