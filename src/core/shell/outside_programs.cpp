/*
 * Handles the data folder choice and hands work to outside programs: the folder browser through
 * the current answerer, the mailer and web browser by opening addresses, and help pages searched
 * on disk and in resources. ChangeDataFolder asks first and then calls ChooseDataFolder.
 * ChooseDataFolder takes its folder from BrowseFolder and stores it both in the app state and in
 * the registry. StartMailer and OpenWebSite both end in OpenUrl, which uses an installed opener
 * when one is set and the desktop services otherwise, so a test can capture the addresses instead
 * of launching programs.
 */
#include "core/shell/outside_programs.h"

#include <QDesktopServices>
#include <QFileInfo>

#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/environment.h"
#include "core/shell/file_utils.h"
#include "core/shell/settings_registry.h"
#include "core/shell/text_utils.h"

namespace lks {
namespace {

// Empty until InstallUrlOpener is called. Installing an empty function brings back the desktop
// default, because OpenUrl only tests this for emptiness.
UrlOpener g_opener;

bool OpenUrl(const QUrl& url) {
  if (g_opener) return g_opener(url);
  return QDesktopServices::openUrl(url);
}

const QString kMailer = QStringLiteral("メーラ起動");
const QString kWebSite = QStringLiteral("Ｗｅｂサイト表示");

bool IsNetworkPath(const QString& path) {
  // Both the backslash and the forward-slash forms of a server path are matched; a mapped drive
  // letter does not start this way and passes.
  return path.startsWith(QStringLiteral("\\\\")) || path.startsWith(QStringLiteral("//"));
}

}  // namespace

bool ChangeDataFolder() {
  AppState& a = App();
  if (AskYesNo(QStringLiteral("ネットワーク設定"),
               QStringLiteral("現在のネットワークパスは、「") + a.DataFolder +
                   QStringLiteral("」です。\r\r変更しますか？")) != MsgAnswer::Yes)
    return false;
  return ChooseDataFolder();
}

bool ChooseDataFolder() {
  AppState& a = App();
  const QString folder =
      BrowseFolder(QStringLiteral("共有する ") + a.ProductTitle +
                   QStringLiteral(" のフォルダを指定してください。（\"マイネットワーク\"や"
                                  "\"ネットワークコンピュータ\"は絶対使用しないでください）"));
  if (folder.isEmpty()) return false;
  // Stored with a trailing separator so file names can be appended directly; the same text goes to
  // the registry under "net".
  a.DataFolder = AddBackslash(folder);
  RegistrySet(QStringLiteral("net"), a.DataFolder);
  return true;
}

QString BrowseFolder(const QString& prompt) {
  // The browser opens at the current DataFolder.
  QString folder = CurrentAnswerer().ChooseFolder(prompt, App().DataFolder);
  if (IsNetworkPath(folder)) {
    ShowInfo(QStringLiteral("フォルダの参照"),
             QStringLiteral("\"マイ ネットワーク\"／\"ネットワークコンピュータ\"を使用しないでください。"
                            "\r\r他のコンピュータを使用する場合は、必ずネットワークドライブの"
                            "割り当てで設定したドライブを使用してください。"),
             MsgIcon::Error);
    // An empty result means the same to callers as a cancelled browse, so ChooseDataFolder returns
    // false and leaves DataFolder unchanged.
    return {};
  }
  return TrimTrailing(folder);
}

MailerResult StartMailer(const QString& address) {
  const QString trimmed = TrimTrailing(address);
  // Checked after a full trim, so an address made only of whitespace counts as missing.
  if (trimmed.trimmed().isEmpty()) {
    ShowInfo(kMailer, QStringLiteral("メールアドレスがありません。"), MsgIcon::Error);
    return MailerResult::Failed;
  }
  // Only the presence of '@' is checked; any other form is passed to the mail program as it is.
  if (!trimmed.contains(QLatin1Char('@'))) {
    ShowInfo(kMailer, QStringLiteral("メールアドレスが不正です。"), MsgIcon::Error);
    return MailerResult::Failed;
  }
  if (AskYesNo(kMailer, QStringLiteral("\"") + trimmed +
                            QStringLiteral("\"を宛先にしてメーラを起動します。\r\rよろしいですか？\r"
                                           "（必要に応じて、インターネット接続してください）")) !=
      MsgAnswer::Yes)
    return MailerResult::Cancelled;
  const QString prefix = QStringLiteral("mailto:");
  const QString target =
      trimmed.startsWith(prefix, Qt::CaseInsensitive) ? trimmed : prefix + trimmed;
  // Tolerant parsing lets QUrl correct common mistakes in the address instead of rejecting it.
  if (!OpenUrl(QUrl(target, QUrl::TolerantMode))) {
    ShowInfo(kMailer, QStringLiteral("メーラ起動中にエラーが発生した可能性があります。"),
             MsgIcon::Warning);
    return MailerResult::Failed;
  }
  return MailerResult::Started;
}

QString MakerName() { return QStringLiteral("ベルナ"); }

void ShowWebSite(bool fromInitialMenu) {
  (void)fromInitialMenu;  // only the owner window of the boxes differs
  OpenWebSite(MakerName(), MakerWebAddress(),
              QStringLiteral("（各種情報のほかに、「修正版／最新版ダウンロード」や"
                             "「ユーザお問い合わせ」等もご用意しております）"),
              true);
}

bool OpenWebSite(const QString& makerName, const QString& address, const QString& note,
                 bool confirm) {
  if (confirm) {
    QString text = makerName +
                   QStringLiteral("Ｗｅｂサイト（ホームページ）を表示するため、ブラウザを起動します。");
    if (!note.isEmpty()) text += QStringLiteral("\r") + note;
    text += QStringLiteral("\r\rよろしいですか？\r（常時接続以外の場合、インターネット接続してください）");
    if (AskYesNo(kWebSite, text) != MsgAnswer::Yes) return false;
  }
  // A false result from the opener shows a warning and returns false, the same value a No to the
  // question gives.
  if (!OpenUrl(QUrl(address, QUrl::TolerantMode))) {
    ShowInfo(kWebSite, QStringLiteral("ブラウザ起動中にエラーが発生した可能性があります。"),
             MsgIcon::Warning);
    return false;
  }
  return true;
}

void InstallUrlOpener(UrlOpener opener) { g_opener = std::move(opener); }

QString HelpPageName(const QString& code) {
  // Example: code "aas" gives "lks5aas.htm".
  return QStringLiteral("lks5") + code + QStringLiteral(".htm");
}

QString FindHelpPage(const QString& code) {
  const Environment& env = CurrentEnvironment();
  const QString name = HelpPageName(code);
  QStringList folders;
  // Folders are tried in this order: program folder, installed data folder, then the resources,
  // and the first existing file wins. An empty environment folder is skipped rather than searched
  // as a relative "help/" folder.
  if (!env.ProgramFolder().isEmpty()) folders << AddBackslash(env.ProgramFolder()) + QStringLiteral("help/");
  if (!env.InstalledDataFolder().isEmpty())
    folders << AddBackslash(env.InstalledDataFolder()) + QStringLiteral("help/");
  folders << QStringLiteral(":/help/");
  for (const QString& folder : folders) {
    const QString path = folder + name;
    if (QFileInfo::exists(path)) return path;
  }
  return {};
}

}  // namespace lks
