/*
 * Runs the main window's screens. It registers the shell commands that switch between the list
 * screen and the four document screens, move through the list, save, refresh, and open help, the
 * web site or the mailer. The list is read through the LoadData hook, and a switch from the list
 * to a document screen loads the selected document first. When an optional hook is absent, a
 * command either shows a not-ready message or goes on without data. A failed read of the list or
 * of the settings ends in ForcedTermination, which ends the program.
 */
#include "core/shell/screens.h"

#include "core/calc/decimal_text.h"
#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/feedback.h"
#include "core/shell/main_entry.h"
#include "core/shell/outside_programs.h"
#include "core/shell/screen_controls.h"
#include "core/shell/shell_hooks.h"
#include "core/shell/shell_host.h"
#include "core/shell/text_utils.h"

namespace lks {
namespace {

const QString kWait = QStringLiteral("しばらくお待ちください…");

// The wait text is shown only while busy; switching off clears it.
void Busy(bool on) { CurrentFeedback().ShowBusy(on, on ? kWait : QString()); }

// A missing row-count hook counts as an empty list.
int ListRows() { return Hooks().ListRowCount ? Hooks().ListRowCount() : 0; }

}  // namespace

bool IsDocScreen(const QString& code) {
  return code == QStringLiteral("aaf") || code == QStringLiteral("aao") ||
         code == QStringLiteral("aam") || code == QStringLiteral("aar");
}

void RegisterShellCommands() {
  RegisterCommand(QStringLiteral("aas"),
                  [](const QString& sub) { ShowListScreen(sub == QStringLiteral("stt")); });
  for (const QString& code : ScreenCodes()) {
    if (code == QStringLiteral("aas")) continue;
    RegisterCommand(code, [code](const QString&) { ShowDocScreen(code); });
  }
  for (const char* code : {"m01", "m02", "m03", "m11", "m12", "m13"}) {
    const QString c = QString::fromLatin1(code);
    // Each lambda keeps its own code, so NavigateDoc knows which move was asked for.
    RegisterCommand(c, [c](const QString&) { NavigateDoc(c); });
  }
  RegisterCommand(QStringLiteral("sve"), [](const QString&) { SaveDoc(); });
  RegisterCommand(QStringLiteral("upd"), [](const QString&) { RefreshAll(true); });
  RegisterCommand(QStringLiteral("hlp"), [](const QString&) {
    const QString shown = Host().ShownScreen();
    // When no screen is shown yet, the list screen's help page is opened.
    ShowHelp(shown.isEmpty() ? QStringLiteral("aas") : shown);
  });
  RegisterCommand(QStringLiteral("ver"), [](const QString&) { Host().ShowVersionDialog(); });
  RegisterCommand(QStringLiteral("ste"),
                  [](const QString& sub) { ShowWebSite(sub == QStringLiteral("fst")); });
  RegisterCommand(QStringLiteral("mal"), [](const QString&) {
    if (!Hooks().CustomerMailAddress) return ShowNotReady(CommandName(QStringLiteral("mal"), {}));
    StartMailer(Hooks().CustomerMailAddress());
  });
}

void ShowListScreen(bool atStart) {
  ShellHost& host = Host();
  // Leaving a document screen asks about saving first; a cancel or a failed save keeps the current
  // screen. At start nothing is shown yet, so the question and the hiding are skipped.
  if (!atStart) {
    if (!ConfirmSaveIfModified(true)) return;
    host.HideShownScreen();
  }
  UpdateScreenControls(QStringLiteral("aas"));
  // Only the start-up path reads the list; a later return shows the list as it was loaded.
  if (atStart && !LoadList()) return;
  host.ShowScreen(QStringLiteral("aas"));
}

void ShowDocScreen(const QString& code) {
  ShellHost& host = Host();
  // Only a switch away from the list loads a document; between document screens the loaded
  // document stays. A failed load leaves the list shown.
  if (host.ShownScreen() == QStringLiteral("aas") && !LoadSelectedDoc()) return;
  host.HideShownScreen();
  UpdateScreenControls(code);
  host.ShowScreen(code);
}

bool LoadList() {
  const AppState& a = App();
  ShellHost& host = Host();
  ShellHooks& hooks = Hooks();
  Busy(true);
  host.SetGroupLabel(GroupName(a.CurrentGroup));
  // Without the document subsystem there is no list to read; the start-up
  // has told the user so.
  const bool ok = hooks.LoadData ? hooks.LoadData(QStringLiteral("aas")) : true;
  Busy(false);
  if (!ok) {
    host.SetListSheetVisible(false);
    ForcedTermination();
    return false;
  }
  // Runs only when the list was actually read and can be counted; an empty group gets one new
  // document through the "fil" "new" command.
  if (hooks.LoadData && hooks.ListRowCount && ListRows() == 0) CreateDocInEmptyGroup();
  return true;
}

void CreateDocInEmptyGroup() {
  Host().SetListSheetVisible(false);
  ShowInfo(QStringLiteral("書類ファイル新規作成"),
           QStringLiteral("現在のグループ（「") + TrimTrailing(GroupName(App().CurrentGroup)) +
               QStringLiteral("」）に書類ファイルが登録されていませんので、"
                              "書類ファイルを一つ新規作成します。"));
  RunCommand(QStringLiteral("fil"), QStringLiteral("new"));
}

bool LoadSelectedDoc() {
  ShellHost& host = Host();
  ShellHooks& hooks = Hooks();
  const QString shown = host.ShownScreen();
  // Repainting is held back only on the detail and remarks screens, and it is switched back on
  // before the busy state ends, whether or not the load succeeded.
  const bool stopRepaint = shown == QStringLiteral("aam") || shown == QStringLiteral("aar");
  Busy(true);
  if (stopRepaint) host.SetScreenUpdates(false);
  // Without the document subsystem the screens stay empty (told at start-up).
  const bool ok = hooks.LoadData ? hooks.LoadData(QStringLiteral("aax")) : true;
  if (ok && hooks.PrepareLoadedDoc) hooks.PrepareLoadedDoc();
  if (stopRepaint) host.SetScreenUpdates(true);
  Busy(false);
  // A failed load while a document screen is shown sends the user back to the list. From the list
  // the caller simply stays where it is.
  if (!ok && IsDocScreen(shown)) {
    const QString title = App().ProductTitle;
    ShowInfo(QStringLiteral("ファイルエラー"),
             QStringLiteral("ファイルエラーのため移動できません。\r"
                            "安全のために「一覧選択」画面に移ります。\r\r"
                            "その後「最新の情報に更新」機能を実行するか、必要ならば一度") +
                 title + QStringLiteral("を終了して再起動してください。"),
             MsgIcon::Error);
    RunCommand(QStringLiteral("aas"), QString());
  }
  return ok;
}

void NavigateDoc(const QString& code) {
  ShellHooks& hooks = Hooks();
  if (!hooks.ListRowCount || !hooks.ListSelectedRow || !hooks.SelectListRow)
    return ShowNotReady(CommandName(code, {}));
  const int n = ListRows();
  const int a = hooks.ListSelectedRow();
  // Example: with 50 rows, row 45 selected and the default jump of 10, m12 targets 55 and is
  // clamped to 50, while m02 targets 35.
  const int jump = hooks.JumpStep ? hooks.JumpStep() : 10;
  int target = a;
  if (code == QStringLiteral("m01")) target = 1;
  else if (code == QStringLiteral("m02")) target = a - jump;
  else if (code == QStringLiteral("m03")) target = a - 1;
  else if (code == QStringLiteral("m11")) target = a + 1;
  else if (code == QStringLiteral("m12")) target = a + jump;
  else if (code == QStringLiteral("m13")) target = n;
  if (target > n) target = n;
  if (target < 1) target = 1;
  // An empty list, or a target equal to the current row after clamping (a move past an edge),
  // returns before the save question is asked.
  if (n < 1 || target == a) return;
  if (!ConfirmSaveIfModified(true)) return;

  AppState& app = App();
  // EventsEnabled is false only while SelectListRow runs, so anything that checks it can tell this
  // row change apart from others.
  app.EventsEnabled = false;
  hooks.SelectListRow(target);
  app.EventsEnabled = true;
  ShowListPosition(target);
  // On a document screen the new row's document is loaded at once.
  if (IsDocScreen(Host().ShownScreen())) LoadSelectedDoc();
}

void ShowListPosition(int n) {
  // Negative row numbers leave the label unchanged; otherwise it shows the row and the total row
  // count.
  if (n < 0) return;
  Host().SetPositionLabel(GroupThousands(QString::number(n)) + QStringLiteral("/") +
                         GroupThousands(QString::number(ListRows())));
}

void SaveDoc() {
  ShellHooks& hooks = Hooks();
  if (!hooks.SaveData) return ShowNotReady(CommandName(QStringLiteral("sve"), {}));
  Busy(true);
  Host().CommitEdit();
  // The modified flag is cleared only when the save succeeds, so a failed save still gets the
  // question when the document is left.
  if (hooks.SaveData(QStringLiteral("doc"))) App().DocModified = false;
  Busy(false);
}

void RefreshAll(bool ask) {
  ShellHooks& hooks = Hooks();
  if (!hooks.LoadData) return ShowNotReady(CommandName(QStringLiteral("upd"), {}));
  if (ask && AskYesNo(QStringLiteral("最新の情報に更新"),
                      QStringLiteral("書類ファイルに加えて、設定関係も最新の情報に更新します。"
                                     "\r\rよろしいですか？")) != MsgAnswer::Yes)
    return;
  // The list is reloaded first; if that fails, LoadList has already ended the program.
  if (!LoadList()) return;
  Busy(true);
  // dt1 is read before db1, and db1 is not read when dt1 fails.
  const bool ok = hooks.LoadData(QStringLiteral("dt1")) && hooks.LoadData(QStringLiteral("db1"));
  Busy(false);
  if (!ok) return ForcedTermination();
  Host().SetGroupLabel(GroupName(App().CurrentGroup));
}

void ShowHelp(const QString& pageCode) {
  const QString path = FindHelpPage(pageCode);
  if (path.isEmpty()) {
    // The message names the page file, not a folder, because the page was searched for in several
    // places.
    ShowInfo(QStringLiteral("ヘルプ"), QStringLiteral("ヘルプのページ「") +
                                           HelpPageName(pageCode) +
                                           QStringLiteral("」が見つかりません。"),
             MsgIcon::Error);
    return;
  }
  Host().ShowHelpPage(path);
}

void ForcedTermination() {
  const QString title = App().ProductTitle;
  ShowInfo(QStringLiteral("強制終了"),
           QStringLiteral("ファイルの安全のために、一度 ") + title +
               QStringLiteral(" を強制終了します。\r\r少し時間をおいてから ") + title +
               QStringLiteral(" を再起動してください。"),
           MsgIcon::Error);
  Host().EndProgram();
}

}  // namespace lks
