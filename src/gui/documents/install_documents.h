#pragma once
// The documents subsystem in the running program: its sheets (Docs()), the
// handling of their events, the five screens mounted into the main window's
// containers "Aas1" .. "Aar1", and the shell's hooks that the sheets answer.
class QWidget;

namespace lks {

class DocumentScreens;

// Made once, when the main window is loaded: mounts the screens into the
// window's containers and fills the shell's hooks. The screens and their
// event handling end with that window. Returns the screens.
DocumentScreens& InstallDocumentScreens(QWidget* mainWindow);

// The screens made by InstallDocumentScreens, nullptr before.
DocumentScreens* ProgramScreens();

}  // namespace lks
