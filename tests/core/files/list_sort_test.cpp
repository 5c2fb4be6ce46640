/*
 * Tests the sort command "srt". It shows the sort dialog with the stored levels. On OK it stores
 * the chosen keys and directions in Settings().Screen, reloads the list in the new order, and
 * keeps the cursor on the same document. Cancel changes nothing. Setup writes five documents whose
 * key, title and estimate-date orders all differ, and routes LoadData through a hook that logs to
 * `loads`. It also swaps the dialog for a lambda that records what it was shown and returns
 * `choice`, or cancels when `choice` is empty. BuildOrderBy gives the SQL ORDER BY text for the
 * stored levels.
 */
#include "core/files/list_sort.h"

#include "core/documents/data_dispatch.h"
#include "core/documents/doc_io_fixture.h"
#include "core/documents/doc_kinds.h"
#include "core/documents/doc_list.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/documents/shell_links.h"
#include "core/shell/commands.h"
#include "core/shell/recording_host.h"
#include "core/shell/shell_hooks.h"

using namespace lks;

namespace {

// One fixture document: its key, its title and its estimate date as yyyymmdd.
struct Doc {
  const char* key;
  const char* title;
  int estimateDate;
};

// Creation order (keys) differs from both title and date order.
const Doc kDocs[] = {{"000000000001", "さくら荘改修", 20240301},
                     {"000000000002", "かえで館塗装", 20240515},
                     {"000000000003", "あおば寮配管", 20240301},
                     {"000000000004", "たちばな屋根", 20231120},
                     {"000000000005", "ウメ園外構", 20240515}};

class ListSortTest : public test::DocIoTest {
 protected:
  void SetUp() override {
    DocIoTest::SetUp();
    RegisterStoredDataKinds();
    RegisterDocumentKinds();
    InstallDocumentShellHooks(Docs());
    Hooks().LoadData = [this](const QString& kind) {
      loads << kind;
      return LoadData(kind);
    };
    RegisterSortCommand();
    // Records the levels the dialog was shown, then either cancels or overwrites them with
    // `choice` and confirms.
    SetSortDialog([this](SortLevels& levels) {
      shown << levels;
      if (!choice) return false;
      levels = *choice;
      return true;
    });
    DbHandle h;
    ASSERT_TRUE(OpenForWrite(h));
    for (const Doc& d : kDocs) {
      Recordset& rs = *h.recordset;
      // After the title the line gets kLastShown tabs in all, so the key lands in the field after
      // the last shown column, and every other column stays empty.
      QString line = QString::fromUtf8(d.title) + QLatin1Char('\t');
      for (int c = 2; c <= list_col::kLastShown; ++c) line += QLatin1Char('\t');
      ASSERT_TRUE(rs.AddNew() && rs.SetValue("qIdu", QString::fromLatin1(d.key)) &&
                  rs.SetValue("qClpAas", QString(line + QString::fromLatin1(d.key))) &&
                  rs.SetValue("qAnken", QString::fromUtf8(d.title)) &&
                  rs.SetValue("lDteMit", d.estimateDate) && rs.Update());
    }
    // LoadDocList lists the documents in the default order, which is key order, as the first test
    // checks.
    ASSERT_TRUE(CloseTable(h, CloseMode::Commit));
    ASSERT_TRUE(LoadDocList());
  }
  void TearDown() override {
    SetSortDialog({});
    ClearCommandHandlers();
    ClearDataProcedures();
    Hooks() = ShellHooks();
    Settings().Screen = ScreenSettings();
    DocIoTest::TearDown();
  }

  // Reads the key column from row 1 to MaxRows, in list order.
  static QStringList ListedKeys() {
    const Sheet& list = Docs().List();
    QStringList keys;
    for (int r = 1; r <= list.MaxRows(); ++r) keys << GetCellText(list, list_col::kKey, r);
    return keys;
  }
  static QString KeyAtCursor() {
    const Sheet& list = Docs().List();
    return GetCellText(list, list_col::kKey, list.ActiveRow());
  }

  test::RecordingHost host;
  QStringList loads;
  QList<SortLevels> shown;
  std::optional<SortLevels> choice;
};

TEST_F(ListSortTest, TheChosenLevelsReorderTheListAndKeepTheCursorOnItsDocument) {
  ASSERT_EQ(ListedKeys(), QStringList({"000000000001", "000000000002", "000000000003",
                                       "000000000004", "000000000005"}));
  // In creation order, row 3 holds key 3.
  ActivateCell(Docs().List(), list_col::kTitle, 3);  // あおば寮配管
  // 見積日 descending, then 案件名 ascending; level 3 repeats level 2.
  choice = SortLevels{{10, 2, 2}, {2, 1, 2}};
  RunCommand(QStringLiteral("srt"), {});
  ASSERT_EQ(shown.size(), 1);
  // The dialog shows the defaults: keys 1, 6 and 10, all with direction 1. From the cases below,
  // these map to qIdu, qNbr and lDteMit, with 1 meaning ASC and 2 meaning DESC.
  EXPECT_EQ(shown[0].keys, (std::array<int, 3>{1, 6, 10}));
  EXPECT_EQ(shown[0].dirs, (std::array<int, 3>{1, 1, 1}));
  // Level 3 repeats level 2, so only two terms remain.
  EXPECT_EQ(BuildOrderBy(), "[lDteMit]DESC,[qAnken]ASC");
  // Titles of one date in the Japanese order: ウ (as う) before か, あ before さ.
  const QStringList keys = ListedKeys();
  // Date descending puts 20240515 (5, 2) first, then 20240301 (3, 1), then 20231120 (4). Titles
  // are ascending within each date.
  EXPECT_EQ(keys, QStringList({"000000000005", "000000000002", "000000000003", "000000000001",
                               "000000000004"}));
  // The cursor follows document 3, which after the sort is also at row 3, so the label reads
  // "3/5".
  EXPECT_EQ(KeyAtCursor(), "000000000003");
  EXPECT_EQ(Docs().List().ActiveRow(), 3);
  EXPECT_EQ(host.positionLabel, "3/5");
  EXPECT_EQ(Settings().Screen.SortKey, (std::array<int, 3>{10, 2, 2}));
  EXPECT_EQ(Settings().Screen.SortDir, (std::array<int, 3>{2, 1, 2}));

  // Kept in lks50x.dt2: written and read back as at the end and the next start.
  ASSERT_TRUE(WriteScreenSettings());
  Settings().Screen = ScreenSettings();
  ASSERT_TRUE(ReadScreenSettings());
  EXPECT_EQ(Settings().Screen.SortKey, (std::array<int, 3>{10, 2, 2}));
  EXPECT_EQ(Settings().Screen.SortDir, (std::array<int, 3>{2, 1, 2}));
  // Reloading with the settings just read gives the same order as before the write.
  ASSERT_TRUE(LoadDocList());
  EXPECT_EQ(ListedKeys(), keys);
}

TEST_F(ListSortTest, CancelChangesNothingAndDoesNotReload) {
  ActivateCell(Docs().List(), list_col::kTitle, 2);
  loads.clear();
  RunCommand(QStringLiteral("srt"), {});
  EXPECT_EQ(shown.size(), 1);
  EXPECT_TRUE(loads.isEmpty());
  // Cancel keeps the default levels shown in the dialog.
  EXPECT_EQ(Settings().Screen.SortKey, (std::array<int, 3>{1, 6, 10}));
  EXPECT_EQ(Docs().List().ActiveRow(), 2);
}

TEST_F(ListSortTest, ARepeatedKeyIsLeftOutOfTheOrder) {
  struct Case {
    std::array<int, 3> keys, dirs;
    const char* orderBy;
  };
  // A key already used at an earlier level is dropped with its direction, so the first
  // occurrence's direction wins. {15, 1, 15} leaves two terms, and {5, 5, 5} leaves one, ASC from
  // level 1.
  const Case cases[] = {
      {{2, 2, 10}, {2, 1, 1}, "[qAnken]DESC,[lDteMit]ASC"},
      {{1, 6, 10}, {1, 1, 1}, "[qIdu]ASC,[qNbr]ASC,[lDteMit]ASC"},
      {{15, 1, 15}, {2, 2, 1}, "[lDteUpd]DESC,[qIdu]DESC"},
      {{5, 5, 5}, {1, 2, 2}, "[lRsl]ASC"},
  };
  for (const Case& c : cases) {
    choice = SortLevels{c.keys, c.dirs};
    RunCommand(QStringLiteral("srt"), {});
    EXPECT_EQ(BuildOrderBy(), QString::fromLatin1(c.orderBy));
    // Every order still lists all five documents.
    EXPECT_EQ(Docs().List().MaxRows(), 5) << c.orderBy;
  }
}

}  // namespace
