#include "core/shell/main_entry.h"

#include <QDir>

#include "core/auxiliary/restore_set.h"
#include "core/masters/settings_files.h"
#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/feedback.h"
#include "core/shell/file_utils.h"
#include "core/shell/settings_registry.h"
#include "core/shell/shell_hooks.h"
#include "core/shell/shell_host.h"
#include "core/shell/startup.h"
#include "core/store/compact.h"
#include "core/store/data_files.h"

namespace lks {
namespace {

const QString kWait = QStringLiteral("しばらくお待ちください…");

// One settings file: read it when it exists, write the defaults when it does
// not, keep the defaults in memory when the test was given up.
bool OpenSettingsFile(const QString& path, const QString& kind) {
  switch (CheckFileExists(path)) {
    case FileCheck::Exists: return Hooks().LoadData(kind);
    case FileCheck::Missing: return Hooks().SaveData(kind);
    case FileCheck::GaveUp: return true;
  }
  return false;
}

bool CreateCommonDb() {
  ShellHooks& hooks = Hooks();
  // The default records and the initial masters are written while the new
  // file still has its temporary name: it takes its own name only complete,
  // so a start cut off at any point leaves no CommonDb or a whole one.
  bool filled = true;
  const auto fill = [&] {
    filled = false;
    if (!hooks.SaveData(QStringLiteral("db1"))) return false;
    while (!hooks.WriteInitialMasters())
      if (!hooks.FileErrorRetry(QStringLiteral("処理"))) return false;
    return filled = true;
  };
  while (!hooks.CreateDataFile(0, fill)) {
    if (!filled || !hooks.FileErrorRetry(QStringLiteral("稼動"))) return false;
  }
  return true;
}

bool OpenCommonDb() {
  switch (CheckFileExists(App().DataFilePaths.value(0))) {
    case FileCheck::Exists: return Hooks().LoadData(QStringLiteral("db1"));
    case FileCheck::Missing: return CreateCommonDb();
    case FileCheck::GaveUp: return true;
  }
  return false;
}

bool CreateMissingGroupDbs(const QString& statusText) {
  const AppState& a = App();
  ShellHooks& hooks = Hooks();
  bool statusChanged = false;
  bool ok = true;
  for (int i = 1; ok && i <= a.MaxGroups; ++i) {
    for (;;) {
      const FileCheck check = CheckFileExists(a.DataFilePaths.value(i));
      if (check == FileCheck::Exists) break;
      if (check == FileCheck::Missing) {
        CurrentFeedback().SetStatusLabel(
            true, QStringLiteral("必要なファイルを作成中です・・・") + QStringLiteral("（") +
                      QString::number(i) + QStringLiteral("/") + QString::number(a.MaxGroups) +
                      QStringLiteral("）"));
        statusChanged = true;
        if (hooks.CreateDataFile(i, {})) break;
      }
      if (!hooks.FileErrorRetry(QStringLiteral("稼動"))) {
        ok = false;
        break;
      }
    }
  }
  if (statusChanged) CurrentFeedback().SetStatusLabel(true, statusText);
  return ok;
}

bool SameFolder(const QString& a, const QString& b) {
  if (AddBackslash(a) == AddBackslash(b)) return true;
  const QString canonical = QDir(a).canonicalPath();
  return !canonical.isEmpty() && canonical == QDir(b).canonicalPath();
}

// Data files are made only where the user means them to be. A data folder
// other than the program's own without its common file may be the empty
// mount point of a share not connected yet, or a folder chosen by mistake:
// files made there would split the office's data.
bool ConfirmNewDataFiles() {
  const AppState& a = App();
  if (SameFolder(a.DataFolder, ProgramFolderPath())) return true;
  if (CheckFileExists(a.DataFilePaths.value(0)) != FileCheck::Missing) return true;
  const MsgAnswer answer = AskYesNo(
      QStringLiteral("データファイル作成"),
      QStringLiteral("ネットワークパス「") + a.DataFolder + QStringLiteral("」には、") +
          a.ProductTitle + QStringLiteral(" のデータファイルがありません。") +
          QStringLiteral("\r") +
          QStringLiteral("（ネットワークドライブやメディアが接続されていない場合は、［いいえ］を選択し、"
                         "接続を確認してから再起動してください）") +
          QStringLiteral("\r\r") +
          QStringLiteral("このフォルダに新しいデータファイルを作成して稼動します。") +
          QStringLiteral("\r") + QStringLiteral("よろしいですか？") + QStringLiteral("\r") +
          QStringLiteral("（［いいえ］を選択すると、データファイルを作成せずに ") +
          a.ProductTitle + QStringLiteral(" を終了します）"),
      MsgIcon::Warning, MsgAnswer::No);
  return answer == MsgAnswer::Yes;
}

QString EnterStatusText(int mode) {
  if (mode == 1) return App().ProductTitle + QStringLiteral("を稼働中です。しばらくお待ちください…");
  if (mode == 2) return QStringLiteral("コンバージョン処理中です。しばらくお待ちください…");
  return {};
}

// The steps of this start whose subsystems are not in this build, told to the
// user once, before the main window appears.
void ReportNotReady(const QStringList& notReady) {
  if (notReady.isEmpty()) return;
  QString text = QStringLiteral("次の処理は、現在準備中のため行われませんでした。\r");
  for (const QString& line : notReady) text += QStringLiteral("\r・") + line;
  text += QStringLiteral("\r\r該当するデータは読み書きされないまま稼動します。");
  ShowInfo(QStringLiteral("準備中"), text);
}

}  // namespace

bool EnterMainWindow(int mode) {
  ShellHost& host = Host();
  ShellHooks& hooks = Hooks();
  const QString statusText = EnterStatusText(mode);
  if (!statusText.isEmpty()) CurrentFeedback().SetStatusLabel(true, statusText);
  host.SetInitialMenuEnabled(false);
  CurrentFeedback().ProcessEvents();
  host.SetWaitCursor(true);

  bool ok = false;
  if (mode == 1 || mode == 2) {
    QStringList notReady;
    if (hooks.ApplyDefaults) hooks.ApplyDefaults();
    else notReady << QStringLiteral("設定の初期値の設定");
    ok = OpenDataFiles(statusText, &notReady);
    if (ok && mode == 2) {
      if (hooks.ConvertEarlierData) ok = hooks.ConvertEarlierData();
      else notReady << QStringLiteral("旧バージョンのデータのコンバージョン");
    }
    if (ok) {
      host.SetWaitCursor(false);
      ReportNotReady(notReady);
      host.SetWaitCursor(true);
      ok = host.LoadMainWindow();
    }
    if (ok) {
      RunCommand(QStringLiteral("aas"), QStringLiteral("stt"));
      host.ShowMainWindow();
    }
  }
  host.SetWaitCursor(false);
  if (!ok) host.EndProgram();
  return ok;
}

bool OpenDataFiles(const QString& statusText, QStringList* notReady) {
  const AppState& a = App();
  const ShellHooks& hooks = Hooks();
  const bool data = hooks.LoadData && hooks.SaveData;
  const bool files = hooks.CreateDataFile && hooks.FileErrorRetry;
  // A restore cut off earlier (the data folder may have changed since
  // start-up) is finished before the settings file or a data file is read.
  if (!RecoverInterruptedRestore(a.DataFolder)) return false;
  if (!ConfirmNewDataFiles()) return false;

  if (!data) {
    *notReady << QStringLiteral("初期設定ファイル（lks50x.dt1）の読込と作成")
              << QStringLiteral("画面設定ファイル（lks50x.dt2）の読込と作成");
  } else {
    if (!OpenSettingsFile(InitialSettingsPath(), QStringLiteral("dt1"))) return false;
    if (!OpenSettingsFile(ScreenSettingsPath(), QStringLiteral("dt2"))) return false;
  }
  // A file whose compaction was cut off gets its data back before a missing
  // file could be created anew in its place; data that could not be put back
  // (the user has been told where they are) end the start.
  if (!RecoverInterruptedCompaction(a.DataFolder, Passwords().dataFiles)) return false;
  if (!data || !files || !hooks.WriteInitialMasters) {
    *notReady << QStringLiteral("共通データベースファイル（") + DataFileName(0) +
                     QStringLiteral("）の読込と作成");
  } else if (!OpenCommonDb()) {
    return false;
  }
  if (!files) {
    *notReady << QStringLiteral("グループ別データベースファイル（") + DataFileName(1) +
                     QStringLiteral("～") + DataFileName(a.MaxGroups) + QStringLiteral("）の作成");
    return true;
  }
  return CreateMissingGroupDbs(statusText);
}

bool ConfirmSaveIfModified(bool clearOnNo) {
  AppState& a = App();
  Host().CommitEdit();
  if (!a.DocModified) return true;
  const MsgAnswer answer = CurrentAnswerer().Message(
      {FrameTitle(QStringLiteral("保存")), QStringLiteral("保存されていません。\r保存しますか？"),
       MsgIcon::Question, MsgButtons::YesNoCancel, MsgAnswer::Yes});
  if (answer == MsgAnswer::Yes) {
    if (!Hooks().SaveData) {
      ShowNotReady(QStringLiteral("保存"));
      return false;
    }
    CurrentFeedback().ShowBusy(true, kWait);
    const bool saved = Hooks().SaveData(QStringLiteral("doc"));
    CurrentFeedback().ShowBusy(false, QString());
    // A failed save keeps the changes and the document file: leaving it now
    // would throw away what the user asked to keep.
    if (!saved) return false;
    a.DocModified = false;
    return true;
  }
  if (answer == MsgAnswer::No) {
    if (clearOnNo) a.DocModified = false;
    return true;
  }
  return false;
}

bool RequestCloseMainWindow() {
  if (!ConfirmSaveIfModified(true)) {
    Host().RestoreFocus();
    return false;
  }
  CloseMainWindow();
  return true;
}

void CloseMainWindow() {
  const AppState& a = App();
  const ShellHooks& hooks = Hooks();
  CurrentFeedback().ShowBusy(true, kWait);
  if (hooks.StoreColumnWidths) hooks.StoreColumnWidths();
  RegistrySet(QStringLiteral("grp"), QString::number(a.CurrentGroup));
  if (hooks.SaveData) hooks.SaveData(QStringLiteral("dt2"));
  Host().SaveMainWindowPlacement();
  CurrentFeedback().ShowBusy(false, QString());
  Host().EndProgram();
}

}  // namespace lks
