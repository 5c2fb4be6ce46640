#pragma once
// The master list being worked on (マスタ呼出, 登録, 編集) and its TblMas
// records. A list is one record per kind and category: item-row kinds
// (301 .. 306) have categories 1 .. MaxCategories, every other kind has
// category 0. The current category is the screen settings' MasterCategory
// (0 = all categories).
#include <QString>

namespace lks {

// Shared between the master commands and the master dialog.
struct MasterContext {
  bool Confirmed = false;
  int Kind = 0;          // lKnd
  QString KindName;      // the kind's name as shown
  int Count = 0;         // entries in Clip
  QString Clip;          // the list as clip text, first entry first
  QString ChosenClip;    // after a call: the chosen entry
  QString NewEntry;      // an entry to register at the top of the list
  bool ListFull = false; // the register found the list at its limit
};

MasterContext& Master();

// Kinds 301 .. 306: the item-row masters of the detail sheet.
bool IsItemRowKind(int kind);

// Reads the list of Master().Kind into Count and Clip: an item-row kind with
// a current category c reads (kind, c), with category 0 the lists (kind, 1)
// .. (kind, MaxCategories) joined in that order; other kinds read (kind, 0).
// A missing list counts as empty. False on a read error (Count and Clip
// unchanged).
bool ReadMasterList();

// Writes Count and Clip as the list (kind, the current category for item-row
// kinds, otherwise 0) in one transaction, adding the record when missing.
bool WriteMasterList();

// Registers NewEntry at the top of the list of Master().Kind (the current
// category for item-row kinds) in one transaction: the entries are counted
// and the entry prepended in the file itself, so that a register on another
// PC between a read and a write cannot be lost, and a long list is never
// read into memory. A list holding MaxMastersPerCategory entries is left as
// it is with ListFull set. Count and Clip are left unloaded (0 and empty).
bool WriteMasterEntryAtTop();

}  // namespace lks
