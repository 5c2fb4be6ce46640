#pragma once
// The per-user settings of this PC: application "lks50", section "zzz".
// On Windows they are the registry itself; elsewhere Qt's per-user settings
// file. Every value is a text; a failed read gives "" and a failed write is
// ignored, so a broken settings store never stops the program.
#include <QRect>
#include <QSize>
#include <QString>

namespace lks {

QString RegistryGet(const QString& key);
void RegistrySet(const QString& key, const QString& value);

// Points the settings at an INI file (tests, or a portable install);
// an empty path goes back to the user's settings.
void UseSettingsFile(const QString& iniPath);

// The maker's web address: key "web", with a built-in default.
QString MakerWebAddress();

// Placement of the main window in twips; state 0 normal, 2 maximised.
struct WindowPlacement {
  int state = 2;
  int left = 0;
  int top = 0;
  int width = 9600;
  int height = 6800;
};

// Reads "win", "lft", "top", "wid", "hei". workArea is the screen's work
// area and screen its full size, both in twips. "win" other than "0" reads
// as maximised; a missing edge centres the window in the work area; an edge
// below 0 or past the screen's far side is pulled back onto the screen.
WindowPlacement LoadWindowPlacement(const QRect& workArea, const QSize& screen);

// Writes "win"; for a normal window also the position and size.
void SaveWindowPlacement(const WindowPlacement& placement);

}  // namespace lks
