#pragma once
// The data folder setting and the outside programs the system starts: the
// folder browser, the mailer, the web browser and the help pages.
#include <QString>
#include <QUrl>
#include <functional>

namespace lks {

// The network setting: asks, lets the user browse, stores the new
// DataFolder under "net". True when DataFolder changed.
bool ChangeDataFolder();

// The browsing part of it: the folder the user chooses becomes DataFolder
// and is stored under "net". False (nothing changed) when none was chosen.
bool ChooseDataFolder();

// The folder browser. A network path ("\\server\share", not a mapped drive)
// is refused with its box. Returns the folder without trailing blanks, or "".
QString BrowseFolder(const QString& prompt);

enum class MailerResult { Started, Cancelled, Failed };
// Opens the default mail program with address as recipient, after a question.
MailerResult StartMailer(const QString& address);

// The maker's name as shown in the site's question box.
QString MakerName();

// "ste": the maker's web site, after a question.
void ShowWebSite(bool fromInitialMenu);
// Opens address in the default browser; with confirm, asks first. False when
// the user said No or the browser could not be started.
bool OpenWebSite(const QString& makerName, const QString& address, const QString& note,
                 bool confirm);

// How addresses are opened: the system's default handler unless a test
// installs its own. nullptr restores the default.
using UrlOpener = std::function<bool(const QUrl&)>;
void InstallUrlOpener(UrlOpener opener);

// "lks5" + code + ".htm", and where that page is: the program's folder, the
// installed data folder, or the pages built into the program. "" if none.
QString HelpPageName(const QString& code);
QString FindHelpPage(const QString& code);

}  // namespace lks
