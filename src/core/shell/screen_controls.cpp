/*
 * Decides which main-window controls are enabled on which of the five screens, and pushes the
 * result to the shell host. Rules builds, once, a table from control id to a string of screen
 * letters. Letter maps a screen code to its letter, and ScreenControlEnabled checks that letter
 * against the control's string. The "mnu_" entries that switch screens are handled apart: each is
 * enabled except on its own screen. UpdateScreenControls walks every id and also sets each
 * screen's indicator.
 */
#include "core/shell/screen_controls.h"

#include <QHash>

#include "core/shell/shell_host.h"

namespace lks {
namespace {

// Screens as letters: L list, F format, O header, M detail, R remarks.
QChar Letter(const QString& screen) {
  // An unknown screen code maps to a null QChar, which no rule string contains, so every control
  // in the table is disabled there.
  static const QHash<QString, QChar> letters = {{"aas", 'L'}, {"aaf", 'F'}, {"aao", 'O'},
                                                {"aam", 'M'}, {"aar", 'R'}};
  return letters.value(screen, QChar());
}

QStringList Numbered(const QString& prefix, int from, int to) {
  QStringList ids;
  // Numbers are padded to two digits: prefix "mnu_r" with 1..4 gives mnu_r01 to mnu_r04.
  for (int i = from; i <= to; ++i) ids << prefix + QStringLiteral("%1").arg(i, 2, 10, QChar('0'));
  return ids;
}

// Control id -> the screens on which it is enabled.
const QHash<QString, QString>& Rules() {
  // The lambda runs once, on the first call, and the table is kept for the rest of the run.
  static const QHash<QString, QString> rules = [] {
    QHash<QString, QString> r;
    auto add = [&r](const QStringList& ids, const char* screens) {
      for (const QString& id : ids) r.insert(id, QString::fromLatin1(screens));
    };
    add({"mnuU"}, "FOMR");
    add({"mnuR"}, "MR");
    add({"mnu_sve", "tbr_sve", "tbr_cut", "tbr_cpy", "tbr_pst", "tbr_del", "tbr_pge", "tbr_msc",
         "tbr_msr", "tbr_mse", "mnu_pge", "mnu_mas_cll", "mnu_mas_reg", "mnu_mas_edt"},
        "FOMR");
    add({"mnu_grs", "mnu_fil_cpy", "mnu_fil_mve", "mnu_fil_del", "mnu_flx", "mnu_flx_cpy",
         "mnu_flx_mve", "mnu_flx_del", "mnu_tio_aso", "mnu_srt", "mnu_upd", "tbr_srt", "tbr_fcp",
         "tbr_fmv", "tbr_fdl", "tbr_flx"},
        "L");
    add({"mnu_tio_ami", "mnu_tio_amo"}, "M");
    add({"mnu_fnd", "mnu_fnx", "tbr_fnd", "tbr_fnx"}, "LMR");
    add({"mnu_atn", "mnu_zip_zxa", "mnu_zip_axz", "mnu_mal", "mnu_dts", "mnu_dtc", "tbr_dts",
         "tbr_dtc"},
        "O");
    QStringList detail{"mnu_rat", "mnu_fit",  "mnu_gtx", "mnu_r11", "mnu_r16", "mnu_r17",
                       "mnu_r18", "mnu_r31",  "mnu_nxp", "tbr_rat", "tbr_fit", "tbr_r11",
                       "tbr_r31", "tbr_nxp"};
    // Adds mnu_r01..mnu_r04 and mnu_r21..mnu_r26 plus the same tbr_r ids, all enabled only on the
    // detail screen.
    for (const QString& prefix : {QStringLiteral("mnu_r"), QStringLiteral("tbr_r")})
      detail << Numbered(prefix, 1, 4) << Numbered(prefix, 21, 26);
    add(detail, "M");
    // QHash::insert replaces an existing key, so if an id were added twice, the later add call
    // would decide its screens.
    add({"mnu_r41", "tbr_r41"}, "MR");
    return r;
  }();
  return rules;
}

}  // namespace

const QStringList& ScreenCodes() {
  static const QStringList codes{"aas", "aaf", "aao", "aam", "aar"};
  return codes;
}

bool ScreenControlEnabled(const QString& controlId, const QString& screen) {
  // The 画面 entries: each while its screen is not the one shown.
  if (controlId.startsWith(QStringLiteral("mnu_")) && ScreenCodes().contains(controlId.mid(4)))
    return controlId.mid(4) != screen;
  const auto it = Rules().constFind(controlId);
  // Controls the table does not name are enabled on every screen.
  if (it == Rules().constEnd()) return true;
  return it->contains(Letter(screen));
}

QStringList ScreenControlIds() {
  // keys() comes in hash order; the sort gives callers a stable order.
  QStringList ids = Rules().keys();
  for (const QString& code : ScreenCodes()) ids << QStringLiteral("mnu_") + code;
  ids.sort();
  return ids;
}

void UpdateScreenControls(const QString& screen) {
  ShellHost& host = Host();
  for (const QString& id : ScreenControlIds())
    host.SetControlEnabled(id, ScreenControlEnabled(id, screen));
  for (const QString& code : ScreenCodes()) host.SetScreenIndicator(code, code == screen);
}

}  // namespace lks
