#pragma once
// How the program sets up its application object before any window opens:
// its names and the Japanese UI (translations, style, UI font and the
// substitutions for the font names stored in layouts). The GUI tests set
// themselves up through the same call, so that they see what a user sees.
class QApplication;

namespace lks::gui {

void SetUpApplication(QApplication& app);
// The names alone (organisation and application "lks50"), for the runs
// without windows.
void SetApplicationNames();

}  // namespace lks::gui
