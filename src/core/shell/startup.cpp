/*
 * Carries the program from its launch to the initial menu and runs that menu's buttons.
 * StartApplication keeps a fixed order: the single-instance lock, the temp-file clean-up, the data
 * folder from the "net" setting, the recovery of a cut-off restore, the limits and tables, the
 * current group, the data file paths and the postal file, and last the initial menu through the
 * host. The data folder changes only when the user chooses one: a folder that cannot be listed
 * leads to a question or a forced choice, and refusing ends the program. The App() state is shared
 * by every step: DataFolder, CurrentGroup, DataFilePaths and PostalDbPath are filled here and read
 * by the later steps.
 */
#include "core/shell/startup.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <memory>

#include "core/auxiliary/restore_set.h"
#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/store/data_files.h"
#include "core/shell/commands.h"
#include "core/shell/environment.h"
#include "core/shell/feedback.h"
#include "core/shell/file_utils.h"
#include "core/shell/main_entry.h"
#include "core/shell/messages.h"
#include "core/shell/os_check.h"
#include "core/shell/outside_programs.h"
#include "core/shell/screens.h"
#include "core/shell/settings_registry.h"
#include "core/shell/shell_hooks.h"
#include "core/shell/shell_host.h"
#include "core/store/data_files.h"

namespace lks {
namespace {

// Lives until ReleaseSingleInstance or the end of the process; while it is set,
// CheckSingleInstance answers true at once.
std::unique_ptr<QLockFile> g_instanceLock;

// The error number ErrorRetry gets when the program's folder cannot be listed.
constexpr int kPathNotFound = 76;

}  // namespace

// The trailing separator lets callers append a file name directly, as with the lock file's name.
QString ProgramFolderPath() { return AddBackslash(CurrentEnvironment().ProgramFolder()); }

bool StartApplication() {
  AppState& a = App();
  a.EventsEnabled = true;
  // The single-instance test comes before the clean-up, so that a second
  // start never deletes the temporary files of the instance already running.
  if (!CheckSingleInstance(a.ProductTitle)) return false;
  CleanTempFiles();
  if (!ResolveDataFolder()) return false;
  // A restore cut off earlier is finished before anything looks at the files.
  if (!RecoverInterruptedRestore(a.DataFolder)) return false;
  // Written on every start, so the "app" setting follows the program if its folder moves.
  RegistrySet(QStringLiteral("app"), ProgramFolderPath());
  InitLimitsAndTables();
  // True only when the running OS version lies below the oldBelow bound of the supported range.
  a.IsOldOs = CurrentEnvironment().OsVersion() < SupportedOsRange().oldBelow;
  a.CurrentGroup = ReadCurrentGroup();
  // Comes after DataFolder and CurrentGroup are set, so the paths are built from the resolved
  // values.
  RebuildDataFilePaths();
  // Empty when neither folder holds a postal file; the start goes on without one.
  a.PostalDbPath = FindPostalDb();
  Host().ShowInitialMenu();
  return true;
}

void CleanTempFiles() {
  QDir dir(ProgramFolderPath());
  // QDir::Hidden makes hidden temp files count too; the result of each remove is ignored, so a
  // file still open elsewhere is simply left.
  for (const QString& name : dir.entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden))
    QFile::remove(dir.filePath(name));
}

bool CheckSingleInstance(const QString& title) {
  // A second call in the same process keeps the lock it already holds.
  if (g_instanceLock) return true;
  auto lock = std::make_unique<QLockFile>(ProgramFolderPath() + QStringLiteral("lks50.lck"));
  lock->setStaleLockTime(0);  // only a lock of a live process counts
  // A timeout of 0 tests once without waiting: another live process holding the lock fails at
  // once.
  if (!lock->tryLock(0)) {
    CurrentAnswerer().Message({FrameTitle(title + QStringLiteral(" 複数稼動")),
                               title + QStringLiteral(" はすでに稼動しています。"),
                               MsgIcon::Error, MsgButtons::Ok, MsgAnswer::Ok});
    return false;
  }
  // Only a lock that was taken is kept; on failure the unique_ptr drops it on return.
  g_instanceLock = std::move(lock);
  return true;
}

void ReleaseSingleInstance() { g_instanceLock.reset(); }

bool ResolveDataFolder() {
  AppState& a = App();
  QString folder = RegistryGet(QStringLiteral("net"));
  // A blank or missing "net" falls back to the program's folder, and the value written back always
  // ends with a separator.
  if (folder.trimmed().isEmpty()) folder = ProgramFolderPath();
  folder = AddBackslash(folder);
  RegistrySet(QStringLiteral("net"), folder);

  // A folder that cannot be listed may be a share not connected yet. The
  // setting stays as it is unless the user chooses another folder: the data
  // are never looked for, let alone made, anywhere else on the program's own
  // decision.
  while (CheckFileExists(folder + QStringLiteral("*.*")) == FileCheck::GaveUp) {
    const MsgAnswer answer = AskYesNo(
        QStringLiteral("ネットワーク設定"),
        QStringLiteral("ネットワークパス「") + folder +
            QStringLiteral("」のフォルダが見つからないか、使用できません。") +
            QStringLiteral("\r") +
            QStringLiteral("（ネットワークドライブやメディアが接続されていない可能性があります）") +
            QStringLiteral("\r\r") + QStringLiteral("ネットワークパスを変更しますか？") +
            QStringLiteral("\r") +
            QStringLiteral("（［いいえ］を選択すると、ネットワークパスを変更せずに ") +
            a.ProductTitle + QStringLiteral(" を終了します。接続を確認してから ") +
            a.ProductTitle + QStringLiteral(" を再起動させてください）"),
        MsgIcon::Warning, MsgAnswer::No);
    // "No", or a chooser closed without a folder, returns false and leaves DataFolder and "net" as
    // they were.
    if (answer != MsgAnswer::Yes || !ChooseDataFolder()) return false;
    // ChooseDataFolder leaves its choice in DataFolder, and the loop tests that folder again.
    folder = a.DataFolder;
  }
  a.DataFolder = folder;
  return true;
}

int ReadCurrentGroup() {
  bool ok = false;
  // Blanks are trimmed first: " 3" with MaxGroups 10 gives 3, while "0", "11" or "abc" give 1.
  const int group = RegistryGet(QStringLiteral("grp")).trimmed().toInt(&ok);
  if (!ok || group < 1 || group > App().MaxGroups) return 1;
  return group;
}

QString FindPostalDb() {
  const QStringList folders{ProgramFolderPath(),
                            AddBackslash(CurrentEnvironment().InstalledDataFolder())};
  for (const QString& folder : folders) {
    const QDir dir(folder);
    // The program's folder is retried as long as the user asks for it, and giving up returns "". A
    // missing installed folder is just skipped.
    while (!dir.exists() || !dir.isReadable()) {
      // The program's folder must be listable; an installed folder may be absent.
      if (folder != folders.first()) break;
      if (!ErrorRetry(kPathNotFound, QStringLiteral("パスが見つかりません。\r") + folder)) return {};
    }
    QStringList names = dir.entryList({QStringLiteral("zip??.mde")}, QDir::Files);
    if (names.isEmpty()) continue;
    // Ascending order puts the highest name last: of zip19.mde and zip23.mde, zip23.mde is chosen.
    SortStrings(names);
    return folder + names.last();
  }
  return {};
}

CommonDbState CheckCommonDb() {
  for (;;) {
    // The first data file path is CommonDb; an empty list gives an empty path to test.
    switch (CheckFileExists(App().DataFilePaths.value(0))) {
      case FileCheck::Exists:
        Host().SetCommonDbControlsEnabled(true);
        return CommonDbState::Present;
      case FileCheck::Missing:
        Host().SetCommonDbControlsEnabled(false);
        return CommonDbState::Missing;
      case FileCheck::GaveUp:
        if (!ForceDataFolderReset()) return CommonDbState::Ended;
        // After a new folder is chosen the loop tests the rebuilt first path again, until it
        // exists, is missing or the user gives up.
        break;
    }
  }
}

bool ForceDataFolderReset() {
  AppState& a = App();
  const MsgAnswer answer = CurrentAnswerer().Message(
      {FrameTitle(QStringLiteral("ネットワークパス強制変更")),
       QStringLiteral("ファイルエラーのため、ネットワークパスを変更します。") +
           QStringLiteral("\r") + QStringLiteral("変更先のフォルダを指定してください。") +
           QStringLiteral("\r") +
           QStringLiteral("（キャンセルを選択すると、ネットワークパスを変更せずにそのまま ") +
           a.ProductTitle + QStringLiteral(" を終了します）"),
       MsgIcon::Error, MsgButtons::OkCancel, MsgAnswer::Ok});
  // The new folder is the user's choice: files made in a folder the user
  // never chose would split the office's data.
  if (answer != MsgAnswer::Ok || !ChooseDataFolder()) {
    // Ends the program, as a refusal means no usable data folder.
    EnterMainWindow(0);
    return false;
  }
  // The paths follow the new DataFolder before CheckCommonDb tests again.
  RebuildDataFilePaths();
  return true;
}

bool InitialMenuFirstActivation() {
  const AppState& a = App();
  // CheckOs gets the supported range, the title and its text; a false answer ends the program.
  if (CheckOs(a.LowestOsVersion, a.HighestOsVersion, a.ProductTitle, a.SupportedOsText))
    return true;
  EnterMainWindow(0);
  return false;
}

void RunInitialMenuButton(const QString& key) {
  AppState& a = App();
  ShellHooks& hooks = Hooks();
  // Each key runs one action, and an unknown key does nothing. A hook that is not set shows the
  // not-ready box instead of running.
  if (key == QStringLiteral("grp")) {
    RunCommand(QStringLiteral("grs"), QStringLiteral("fst"));
  } else if (key == QStringLiteral("stt")) {
    EnterMainWindow(1);
  } else if (key == QStringLiteral("end")) {
    EnterMainWindow(0);
  } else if (key == QStringLiteral("net")) {
    if (ChangeDataFolder()) {
      RebuildDataFilePaths();
      // The result is not needed: the call only enables or disables the CommonDb controls for the
      // new folder.
      CheckCommonDb();
    }
  } else if (key == QStringLiteral("cnv")) {
    if (!hooks.ChooseOldData) return ShowNotReady(QStringLiteral("コンバージョン"));
    // The main window opens in mode 2 only after old data were chosen.
    if (hooks.ChooseOldData()) EnterMainWindow(2);
  } else if (key == QStringLiteral("dbc")) {
    if (!hooks.CompactDataFiles) return ShowNotReady(QStringLiteral("ＤＢ最適化"));
    hooks.CompactDataFiles(QStringLiteral("（注意：他のＰＣ（パソコン）で") + a.ProductTitle +
                           QStringLiteral("が使用されていないことを確認してから実行してください）"));
  } else if (key == QStringLiteral("bak")) {
    if (!hooks.Backup) return ShowNotReady(QStringLiteral("一括バックアップ"));
    hooks.Backup();
  } else if (key == QStringLiteral("res")) {
    if (!hooks.Restore) return ShowNotReady(QStringLiteral("一括リストア"));
    hooks.Restore();
    // A restore can replace CommonDb, so the controls are set again from the files as they now
    // are.
    CheckCommonDb();
  } else if (key == QStringLiteral("ste")) {
    RunCommand(QStringLiteral("ste"), QStringLiteral("fst"));
  } else if (key == QStringLiteral("hlp")) {
    ShowHelp(QStringLiteral("fst"));
  } else if (key == QStringLiteral("ver")) {
    RunCommand(QStringLiteral("ver"), QString());
  }
}

QString InitialMenuCaption() { return App().ProductTitle + QStringLiteral(" ") + QStringLiteral("初期メニュ"); }

QString InitialMenuStatusText() {
  return QStringLiteral("「初期メニュ」のメニュを選択してください。");
}

}  // namespace lks
