// Every subsystem in this build registers its commands and its procedures
// for the shell here, once, before the initial menu appears. A subsystem
// adds its Register...() call (RegisterCommand for its codes) and fills in
// its entries of Hooks() (core/shell/shell_hooks.h); an entry left empty is
// reported to the user as not ready.
#include "core/auxiliary/backup_data.h"
#include "core/auxiliary/postal_commands.h"
#include "core/auxiliary/text_io.h"
#include "core/documents/data_dispatch.h"
#include "core/documents/detail_row_commands.h"
#include "core/documents/document_sheets.h"
#include "core/documents/fill_commands.h"
#include "core/files/doc_operations.h"
#include "core/files/find_text.h"
#include "core/files/groups.h"
#include "core/files/list_sort.h"
#include "core/masters/master_commands.h"
#include "core/masters/master_kinds.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "core/shell/screens.h"
#include "core/shell/shell_hooks.h"
#include "core/shell/startup.h"
#include "core/store/compact.h"
#include "core/store/data_files.h"
#include "core/store/file_error.h"
#include "gui/auxiliary/backup_progress_dialog.h"
#include "gui/auxiliary/text_io_dialog.h"
#include "gui/calc/calendar_dialog.h"
#include "gui/calc/page_totals_dialog.h"
#include "gui/calc/rate_dialog.h"
#include "gui/documents/install_documents.h"
#include "gui/documents/memo_editor_dialog.h"
#include "gui/documents/row_choice_dialog.h"
#include "gui/files/doc_choice_dialog.h"
#include "gui/files/find_dialog.h"
#include "gui/files/group_info_dialog.h"
#include "gui/files/sort_dialog.h"
#include "gui/masters/initial_settings_dialog.h"
#include "gui/masters/master_dialog.h"
#include "gui/print/print_commands.h"
#include "gui/print/print_settings_screen.h"
#include "gui/shell/gui_shell.h"

namespace lks::gui {

void InstallSubsystems() {
  RegisterShellCommands();

  ShellHooks& hooks = Hooks();
  // Data store.
  hooks.CreateDataFile = [](int i, const std::function<bool()>& fill) {
    return CreateDataFile(i, fill);
  };
  hooks.FileErrorRetry = [](const QString& word) { return FileErrorRetry(word); };
  // "dbc" of the initial menu: compaction of every data file of the folder.
  hooks.CompactDataFiles = [](const QString& note) {
    CompactFiles(InitialMenuStatusText(), Passwords().dataFiles, note, App().DataFilePaths);
  };
  // "bak" and "res" of the initial menu: backup and restore of the data
  // folder, with the copies' progress window.
  hooks.Backup = [] { BackupData(BackupMode::Backup); };
  hooks.Restore = [] { BackupData(BackupMode::Restore); };
  InstallBackupProgressDialog();
  // Initial settings: documents passed by a jump move in the list.
  hooks.JumpStep = [] { return Settings().Initial.JumpStep; };
  // Load and save dispatchers of every stored kind, defaults, initial masters.
  InstallDataSubsystem();
  // Groups: the choice of the current group and the group information.
  RegisterGroupSelectCommand();
  RegisterGroupInfoCommand();
  // Document file operations: new, copy, move, delete, numbering.
  RegisterDocFileCommands();
  InstallDocChoiceDialog();
  // Sorting the list, finding a text in the list, the details or the remarks.
  RegisterSortCommand();
  InstallSortDialog();
  RegisterFindCommands();
  InstallFindDialog();
  // Row commands of the detail screen.
  RegisterDetailRowCommands();
  InstallRowChoiceDialog();
  InstallMemoEditorDialog();
  // Cost prices into unit prices, and the dates of all document kinds.
  RegisterFillCommands();
  // The calendar of the date cells.
  RegisterCalendarCommand();
  // The rate calculator of the detail row.
  RegisterRateCommand();
  // The page totals of the shown document.
  RegisterPageTotalsCommand();
  // The initial settings screen.
  RegisterInitialSettingsCommand();
  // Masters: call, register and edit, with the master dialog.
  RegisterMasterCommands();
  InstallMasterDialog();
  // Printing, preview and PDF output.
  RegisterPrintCommands();
  // Postal code to address and back, with the postal-code file.
  RegisterPostalCommands();
  // The print settings screen and its preview.
  RegisterPrintSettingsCommands();
  // Text import and export of the list, the details and the masters.
  RegisterTextIoCommand();
  InstallTextIoDialog();
}

void MountSubsystemScreens(MainWindow* main) {
  // The five document screens, with the list hooks they answer.
  InstallDocumentScreens(main);
  // The master commands follow the header sheet that has the focus.
  TrackHeaderFocus(Docs());
}

}  // namespace lks::gui
