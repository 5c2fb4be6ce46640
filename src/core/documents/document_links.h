#pragma once
// What the document screens ask of other parts of the program: the names
// offered by the choices of the format sheet, and the calendar. The print
// settings and the own-company styles fill the names in when they are
// installed; without them the choice tells the user that it is not ready.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/calc/memo_rows.h"

namespace lks {

struct DocumentLinks {
  // Names of print settings 1..MaxPrintSettings and own-company styles 1..MaxStyles.
  std::function<QStringList()> PrintSettingNames;
  std::function<QStringList()> StyleNames;
  // The multiple-row dialog of the detail sheet for the action "cut", "cpy"
  // or "del": the chosen row numbers in ascending order, nothing when it was
  // cancelled. The dialog clears the wait label once it is built.
  std::function<std::optional<QList<int>>(const QString& action)> ChooseDetailRows;
  // The memo-row editor on the given block: the confirmed edit, nothing when
  // it was cancelled. The editor clears the wait label once it is built.
  std::function<std::optional<MemoEdit>(const MemoEditorInput& input)> EditMemoRows;
};

DocumentLinks& Links();

// The calendar of the command "cal": the caller puts the date text of its
// cell here (empty for none) and runs "cal"; the calendar sets confirmed
// and the chosen date text ("" after クリア).
struct CalendarRequest {
  QString dateText;
  bool confirmed = false;
};
CalendarRequest& Calendar();

}  // namespace lks
