#include "core/masters/apply_defaults.h"

#include "core/files/groups_table.h"
#include "core/masters/categories_table.h"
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
}

}  // namespace lks
