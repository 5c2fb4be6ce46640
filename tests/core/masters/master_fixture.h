#pragma once
// A new CommonDb, the program's document sheets laid out afresh, a shell
// host that says which screen is shown, and the master dialog replaced by a
// procedure of the test.
#include <functional>

#include "core/calc/detail_sheet.h"
#include "core/documents/data_dispatch.h"
#include "core/documents/document_sheets.h"
#include "core/masters/common_db_fixture.h"
#include "core/masters/master_commands.h"
#include "core/masters/master_kinds.h"
#include "core/masters/master_lists.h"
#include "core/masters/settings_files.h"
#include "core/shell/commands.h"
#include "core/shell/shell_host.h"

namespace lks::test {

class ScreenHost final : public ShellHost {
 public:
  ScreenHost() { InstallShellHost(this); }
  ~ScreenHost() override { InstallShellHost(nullptr); }
  QString ShownScreen() const override { return screen; }
  QString screen = QStringLiteral("aam");
};

class MasterCommandTest : public CommonDbTest {
 protected:
  void SetUp() override {
    CommonDbTest::SetUp();
    ApplySettingsDefaults();
    Docs().SetUp();
    RefreshDetailSheet(Docs().Detail(), Docs().Format(), DetailSheetDefaults{},
                       DetailRefresh::RowHeaders | DetailRefresh::ColumnHeadings |
                           DetailRefresh::Digits);
    ClearCommandHandlers();
    ClearDataProcedures();
    RegisterStoredDataKinds();
    RegisterMasterCommands();
    TrackHeaderFocus(Docs());
    SetActiveHeaderSheet(0);
    SetMasterDialog([this](MasterDialogMode mode) {
      modes << mode;
      return dialog ? dialog(mode) : false;
    });
    App().DocModified = false;
  }
  void TearDown() override {
    SetMasterDialog({});
    ClearCommandHandlers();
    ClearDataProcedures();
    Master() = MasterContext();
    ApplySettingsDefaults();
    CommonDbTest::TearDown();
  }

  static Sheet& Detail() { return Docs().Detail(); }

  // Stores a list as (kind, category) directly.
  static void PutList(int kind, int category, const QStringList& entries) {
    Master().Kind = kind;
    Master().Count = int(entries.size());
    Master().Clip = entries.join("\r\n");
    const int saved = Settings().Screen.MasterCategory;
    Settings().Screen.MasterCategory = category;
    ASSERT_TRUE(WriteMasterList());
    Settings().Screen.MasterCategory = saved;
  }
  // The stored list (kind, category) as its entries.
  static QStringList StoredList(int kind, int category) {
    const QString clip = Stored("TblMas", {kind, category}, "qClp").toString();
    return clip.isEmpty() ? QStringList() : clip.split("\r\n");
  }

  ScreenHost host;
  std::function<bool(MasterDialogMode)> dialog;
  QList<MasterDialogMode> modes;
};

}  // namespace lks::test
