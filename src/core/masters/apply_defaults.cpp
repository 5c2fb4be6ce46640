#include "core/masters/apply_defaults.h"

#include "core/calc/detail_row_ops.h"
#include "core/documents/document_links.h"
#include "core/files/doc_operations.h"
#include "core/files/find_text.h"
#include "core/files/groups_table.h"
#include "core/masters/categories_table.h"
#include "core/masters/master_lists.h"
#include "core/masters/settings_files.h"
#include "core/masters/styles_table.h"
#include "core/print/print_settings.h"

namespace lks {

void ApplyDefaults() {
  ApplySettingsDefaults();
  ApplyGroupNameDefaults();
  ApplyCategoryNameDefaults();
  ApplyCompanyStyleDefaults();
  BuildDefaultPrintSettings();
  // The parameter blocks the shared dialogs hand their requests and results
  // through: nothing held over from before the main window opened.
  DetailRowClipboard() = RowClipboard{};
  SelectedDocs() = DocSelection{};
  CurrentFind() = FindRequest{};
  Master() = MasterContext{};
  Calendar() = CalendarRequest{};
}

}  // namespace lks
