/*
 * Handles the choice of the current group and the counts of document files per group. The
 * selection spec lists every group name, and the chosen zero-based index is turned into a group
 * number 1..MaxGroups. Counts are read group by group with a retry on file errors and formatted
 * into display cells whose colour shows whether the count is unknown, zero or positive. WaitCursor
 * keeps the wait cursor on for the duration of a choice.
 */
#include "core/files/groups.h"

#include "core/calc/decimal_text.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/screens.h"
#include "core/shell/shell_hooks.h"
#include "core/shell/shell_host.h"
#include "core/store/file_error.h"
#include "core/store/transfer.h"

namespace lks {
namespace {

const QColor kCountBlack{0, 0, 0};
const QColor kCountGrey{128, 128, 128};
const QColor kCountRed{255, 0, 0};

QString Thousands(qint64 n) { return GroupThousands(QString::number(n)); }

// The shared selection list; the chosen group's number, 0 on cancel.
int SelectGroup(const QString& prompt) {
  const int index = CurrentAnswerer().Select(GroupSelection(prompt));
  // The index is zero-based: index 2 gives group 3. Any index outside 0..MaxGroups-1, such as a
  // negative one on cancel, gives 0.
  return index >= 0 && index < App().MaxGroups ? index + 1 : 0;
}

// Restores the normal cursor however the choice ends.
struct WaitCursor {
  // The destructor turns the wait cursor off on every way out of the enclosing function.
  WaitCursor() { Host().SetWaitCursor(true); }
  ~WaitCursor() { Host().SetWaitCursor(false); }
};

}  // namespace

SelectionSpec GroupSelection(const QString& prompt) {
  const AppState& a = App();
  SelectionSpec spec;
  spec.columnHeader = QStringLiteral("グループ選択");
  spec.prompt = prompt;
  for (int i = 1; i <= a.MaxGroups; ++i) spec.items << GroupName(i);
  // The current group is clamped first, so the initial index stays within 0..MaxGroups-1.
  spec.initialIndex = qBound(1, a.CurrentGroup, a.MaxGroups) - 1;
  spec.sizeMode = 2;
  return spec;
}

bool SelectCurrentGroup(bool fromInitialMenu) {
  WaitCursor wait;
  ShellHooks& hooks = Hooks();
  // The names come from CommonDb alone: the group files stay closed.
  if (fromInitialMenu && hooks.LoadData && !hooks.LoadData(QStringLiteral("grp"))) return false;
  const int group = SelectGroup(QStringLiteral("グループを選択してください。"));
  if (group == 0) return false;
  App().CurrentGroup = group;
  // From the initial menu only the group label changes; otherwise the list of the new group is
  // loaded.
  if (fromInitialMenu) Host().SetGroupLabel(GroupName(group));
  else LoadList();
  return true;
}

GroupChoice ChooseGroup(const QString& verb) {
  WaitCursor wait;
  const int group = SelectGroup(QStringLiteral("書類ファイルを") + verb +
                                QStringLiteral("するグループを選択してください。"));
  return {group != 0, group};
}

GroupCounts CountGroupDocs() {
  const AppState& a = App();
  GroupCounts result;
  // -1 marks a group not yet counted. If the user gives up a retry, the result returns with the
  // remaining groups at -1 and its total not set.
  result.counts = QList<qint64>(a.MaxGroups, -1);
  qint64 total = 0;
  for (int i = 1; i <= a.MaxGroups; ++i) {
    qint64 count = 0;
    while (!CountDocs(a.DataFilePaths.value(i), count)) {
      if (!FileErrorRetry(QStringLiteral("処理"))) return result;
    }
    result.counts[i - 1] = count;
    total += count;
  }
  result.total = total;
  return result;
}

CountCell GroupCountCell(qint64 count) {
  const QString limit = QStringLiteral(" / ") + Thousands(App().MaxDocsPerGroup);
  // A negative count shows "?" in red and zero shows in grey; for example 0 with a limit of 5000
  // gives "0 / 5,000".
  if (count < 0) return {QStringLiteral("?") + limit, kCountRed};
  if (count == 0) return {QStringLiteral("0") + limit, kCountGrey};
  return {Thousands(count) + limit, kCountBlack};
}

CountCell GroupTotalCell(qint64 total) {
  const AppState& a = App();
  const QString count = total < 0 ? QStringLiteral("?") : Thousands(total);
  return {QStringLiteral(" 書類ファイル数合計： ") + count + QStringLiteral(" / ") +
              Thousands(qint64(a.MaxGroups) * a.MaxDocsPerGroup) + QStringLiteral(" "),
          total < 0 ? kCountRed : kCountBlack};
}

void RegisterGroupSelectCommand() {
  RegisterCommand(QStringLiteral("grs"), [](const QString& sub) {
    // The subcommand "fst" marks a call from the initial menu.
    SelectCurrentGroup(sub == QStringLiteral("fst"));
  });
}

}  // namespace lks
