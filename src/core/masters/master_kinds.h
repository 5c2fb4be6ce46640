#pragma once
// Which master belongs to which input position of the document screens.
// Every position with a master has a kind number (lKnd of TblMas) and a kind
// name the master dialog shows:
//   101..103   format sheet rows 1..3 (案件名, 覚書１, 覚書２)
//   200        the customer master: header sheet 0, row 9 (seven columns)
//   201..208   header sheet 0, rows 1..8 (№ .. メールアドレス)
//   10k+201+n  document kind k (1..8), n = 0 印刷書類名 (row 2), n = 1..7
//              印刷書類文ｎ (rows 3..9 of that kind's header sheet)
//   301..306   detail sheet, by the row type of the active row (9 columns)
//   401..403   remarks sheet, by the line within its block of three
#include <QString>
#include <QStringList>

namespace lks {

class DocumentSheets;

inline constexpr int kCustomerMasterKind = 200;

// The names of the eight document kinds, 見積書 .. その他.
const QStringList& DocKindNames();

// The kind name of line 0..7 of a document kind's texts: name + "－印刷書類名"
// for line 0, name + "－印刷書類文" + the full-width line number for 1..7.
QString DocTextKindName(const QString& docKindName, int line);

// The kind name of a kind number; "" for a number that is no master.
QString MasterKindName(int kind);
// The kind number of a kind name; 0 for a name that is no master.
int MasterKindOfName(const QString& name);

// Columns of an entry: 9 for item rows, 7 for the customer master, else 1.
int MasterColumnCount(int kind);

// Where the cursor is: the shown screen ("aaf", "aao", "aam", "aar") and,
// on the header screen, the sheet that last had the focus (0 the customer
// block, 1..8 the document kinds).
struct MasterCursor {
  QString screen;
  int headerIndex = 0;
};

// The kind name of the active row of the cursor's sheet; "" where there is
// no master.
QString MasterKindNameAt(DocumentSheets& sheets, const MasterCursor& cursor);

struct MasterKindResult {
  bool ok = false;
  int kind = 0;
  QString kindName;
};

// With fromCursor, the kind name comes from the cursor (the shown screen and
// the header sheet last focused, see ActiveHeaderSheet); otherwise kindName
// is mapped as given. ok is false where the position has no master.
MasterKindResult FindMasterKind(bool fromCursor, const QString& kindName = QString());

// The header sheet (0..8) that last received the focus; the master commands
// follow it on the header screen. TrackHeaderFocus connects the sheets once.
int ActiveHeaderSheet();
void SetActiveHeaderSheet(int index);
void TrackHeaderFocus(DocumentSheets& sheets);

}  // namespace lks
