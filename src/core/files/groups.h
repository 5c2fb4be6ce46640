#pragma once
// The choice of the current group ("grs"), the choice of a destination group
// for copying and moving document files, and the document file counts of
// every group shown by the group information ("grp").
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/shell/answerer.h"

namespace lks {

// The shared selection list of the groups: every group name in number order,
// the current group selected, 95 % of the work area's height.
SelectionSpec GroupSelection(const QString& prompt);

// "grs": the user chooses the current group. From the initial menu the group
// names are read from CommonDb first (with the "読込" retry) and the menu's
// group label shows the chosen name; no group file is opened, so a damaged
// group file never keeps the user from choosing another group. From the main
// window the chosen group's list is loaded (LoadList). Cancel changes nothing.
// True when a group was chosen.
bool SelectCurrentGroup(bool fromInitialMenu);

// The destination group of a copy or a move; verb is "コピー" or "移動". The
// current group itself may be chosen.
struct GroupChoice {
  bool ok = false;
  int group = 0;
};
GroupChoice ChooseGroup(const QString& verb);

// The document file counts of groups 1 .. MaxGroups. counts[i - 1] is group
// i's count, or -1 when it was not counted: after No to the retry box the
// group that failed and every later one stay without a count, and so does
// the total (-1).
struct GroupCounts {
  QList<qint64> counts;
  qint64 total = -1;
};
GroupCounts CountGroupDocs();

// What one cell of the group information shows: its text and colour.
struct CountCell {
  QString text;
  QColor colour;
};
// "1,034 / 1,200" in black; "0 / 1,200" in grey; "? / 1,200" in red (-1).
CountCell GroupCountCell(qint64 count);
// " 書類ファイル数合計： 2,068 / 60,000 ", "?" in red when the total is -1.
CountCell GroupTotalCell(qint64 total);

// Registers "grs" (sub-code "" from the main window, "fst" from the initial menu).
void RegisterGroupSelectCommand();

}  // namespace lks
