#pragma once
// "srt": the order of the list screen. Three sort levels, each a key and a
// direction, kept in the screen settings (lks50x.dt2) and so kept between
// runs; the list query orders by them (BuildOrderBy).
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace lks {

struct SortLevels {
  std::array<int, 3> keys = {1, 6, 10};  // 1 .. 15, see SortKeyNames
  std::array<int, 3> dirs = {1, 1, 1};   // 1 ascending, 2 descending
};

// The entries of the key drop-down: "新規作成順" (key 1), then the headings of
// list columns 1 .. 14 (keys 2 .. 15).
QStringList SortKeyNames();
// "昇順" (1) and "降順" (2).
QStringList SortDirNames();

// The dialog that lets the user change the levels; true after "決定". The
// GUI installs it; without one the sort command does nothing.
using SortDialogFn = std::function<bool(SortLevels& levels)>;
void SetSortDialog(SortDialogFn dialog);

// The dialog with the current levels; after "決定" the levels go into the
// screen settings and the list is loaded again in the new order, with the
// cursor on the same document file as before. "取消" changes nothing.
void SortList();

// Registers "srt".
void RegisterSortCommand();

}  // namespace lks
