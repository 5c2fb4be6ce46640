#pragma once
// From the program's launch to the initial menu, and the initial menu's rules.
#include <QString>

namespace lks {

// The program's folder with a separator at the end.
QString ProgramFolderPath();

// Runs the checks and preparations of start-up and shows the initial menu
// through the shell host. False: the program ends (a second instance, or a
// data folder that cannot be listed and the user gave up).
bool StartApplication();

// Deletes every "*.tmp" in the program's folder; errors are ignored.
void CleanTempFiles();

// A lock in the program's folder that dies with the process. A second
// instance gets the box "■ <title> 複数稼動 ■" and false.
bool CheckSingleInstance(const QString& title);
// Gives the lock back (tests; the end of the process does it otherwise).
void ReleaseSingleInstance();

// "net" (or the program's folder) normalised, written back and tested with
// the retry box. Giving up asks whether to choose another folder; without a
// choice "net" stays as it was and the result is false (the program ends).
bool ResolveDataFolder();

// "grp" as an integer; 1 when missing, not a number or outside 1..MaxGroups.
int ReadCurrentGroup();

// The last "zip??.mde" in ascending order in the program's folder (then the
// installed data folder), with its folder; "" if there is none.
QString FindPostalDb();

enum class CommonDbState { Present, Missing, Ended };
// Tests CommonDb and enables or disables "grp", "dbc", "bak" and the group
// label. When the test fails and the user gives up: ForceDataFolderReset.
CommonDbState CheckCommonDb();

// The box after a failed CommonDb test: OK lets the user choose the new
// DataFolder (stored under "net", DataFilePaths rebuilt); Cancel, or no
// folder chosen, ends the program through EnterMainWindow(0). True = a new
// folder.
bool ForceDataFolderReset();

// The first activation of the initial menu: CheckOs, and a stop ends the
// program. True when the program goes on.
bool InitialMenuFirstActivation();

// The initial menu's buttons by key: "grp", "stt", "end", "net", "cnv",
// "dbc", "bak", "res", "ste", "hlp", "ver".
void RunInitialMenuButton(const QString& key);

// The initial menu's texts.
QString InitialMenuCaption();
QString InitialMenuStatusText();

}  // namespace lks
