/*
 * Tests the document list built from the group file. BuildOrderBy turns the sort settings into an
 * ORDER BY clause, and LoadDocList fills the list sheet from each record's tab-separated list
 * line. When a line cannot be split, LoadDocList rebuilds it from the record's fields. A
 * SaveProbeFeedback opens a second connection at every progress step to show the load never holds
 * the file so that it cannot be taken exclusively. Further tests cover empty and missing group
 * files, listing through the data dispatcher, and SQLite query plans that read only the list
 * index.
 */
#include <gtest/gtest.h>

#include "core/documents/data_dispatch.h"
#include "core/documents/doc_kinds.h"
#include "core/documents/doc_list.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/shell/text_utils.h"
#include "core/store/store_fixtures.h"
#include "doc_io_fixture.h"

namespace lks::test {
namespace {

using DocListTest = DocIoTest;

TEST_F(DocListTest, OrderByFollowsTheSortLevelsAndSkipsRepeatedKeys) {
  // The default sort: key, number and estimate date, all ascending.
  EXPECT_EQ(BuildOrderBy(), "[qIdu]ASC,[qNbr]ASC,[lDteMit]ASC");
  Settings().Screen.SortKey = {12, 12, 15};
  Settings().Screen.SortDir = {2, 1, 2};
  // The repeated key 12 at the second level is skipped along with its direction, so the clause has
  // two terms; direction 2 gives DESC.
  EXPECT_EQ(BuildOrderBy(), "[cMnyInc]DESC,[lDteUpd]DESC");
}

TEST_F(DocListTest, AGroupOf1300ListsTheFirst1200OfTheSortOrder) {
  DbHandle h;
  ASSERT_TRUE(OpenForWrite(h));
  // Keys descending as inserted, so that the sort order (by key) is not the
  // order of insertion.
  for (int i = 1300; i >= 1; --i) {
    // A 12-digit zero-padded key, so text order equals number order.
    const QString key = QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0'));
    ASSERT_TRUE(h.recordset->AddNew());
    ASSERT_TRUE(h.recordset->SetValue(QStringLiteral("qIdu"), key));
    ASSERT_TRUE(h.recordset->SetValue(QStringLiteral("qClpAas"),
                                      QStringLiteral("件名%1\t\t\t○\t").arg(i)));
    ASSERT_TRUE(h.recordset->Update());
  }
  CloseTable(h, CloseMode::Commit);

  EXPECT_TRUE(LoadDocList());
  Sheet& list = Docs().List();
  // Only 1,200 of the 1,300 records are listed, in key order, and the cursor ends on the last
  // listed row.
  EXPECT_EQ(list.MaxRows(), 1200);
  EXPECT_EQ(GetCellText(list, 1, 1), "件名1");
  EXPECT_EQ(GetCellText(list, list_col::kResult, 1), "○");
  EXPECT_EQ(GetCellText(list, 1, 1200), "件名1200");
  EXPECT_EQ(GetCellText(list, list_col::kKey, 1200), "000000001200");
  EXPECT_EQ(list.ActiveRow(), 1200);
  // The progress maximum counts every record, not just the listed ones.
  EXPECT_EQ(feedback.progressMax, 1300);
}

// At every progress step of the list, tries what another PC's save does
// first: taking the group file exclusively.
class SaveProbeFeedback final : public Feedback {
 public:
  // Installs itself as the feedback for its lifetime, so the list load reports its progress here.
  explicit SaveProbeFeedback(QString path) : path_(std::move(path)) { InstallFeedback(this); }
  ~SaveProbeFeedback() override { InstallFeedback(nullptr); }
  void Progress(ProgressStep, int) override {
    ++steps;
    // A second connection taking and releasing an exclusive lock succeeds only if the list load
    // holds no lock on the file at that step.
    const std::unique_ptr<Database> other = Database::OpenExisting(path_);
    if (other && other->Exec(QStringLiteral("BEGIN EXCLUSIVE")) &&
        other->Exec(QStringLiteral("ROLLBACK")))
      ++saves;
  }
  int steps = 0;
  int saves = 0;

 private:
  QString path_;
};

TEST_F(DocListTest, AnotherPcCanSaveIntoTheGroupFileWhileTheListIsShown) {
  ASSERT_TRUE(AddDocs(CurrentGroupDbPath(), 1, 40, 1));
  DbHandle h;
  ASSERT_TRUE(OpenForWrite(h));
  // A line that cannot be split as written is rebuilt from its record.
  ASSERT_TRUE(SeekKey(*h.recordset, QStringLiteral("qIduIDX"), DocKey(7)) == SeekResult::Found);
  ASSERT_TRUE(h.recordset->Edit());
  ASSERT_TRUE(h.recordset->SetValue(QStringLiteral("qClpAas"), QStringLiteral("案件\r\n７\t\t\t")));
  ASSERT_TRUE(h.recordset->Update());
  ASSERT_TRUE(CloseTable(h, CloseMode::Commit));

  SaveProbeFeedback probe(CurrentGroupDbPath());
  ASSERT_TRUE(LoadDocList());
  EXPECT_EQ(Docs().List().MaxRows(), 40);
  // The rebuilt line gives the title from the record's own fields.
  EXPECT_EQ(GetCellText(Docs().List(), list_col::kTitle, 7), "案件7");
  EXPECT_EQ(GetCellText(Docs().List(), list_col::kKey, 7), DocKey(7));
  EXPECT_GE(probe.steps, 40 + 2);  // start, a step per row, end
  // Every progress step allowed the exclusive lock.
  EXPECT_EQ(probe.saves, probe.steps);
}

TEST_F(DocListTest, AnEmptyGroupGivesAnEmptyListAndSucceeds) {
  EXPECT_TRUE(LoadDocList());
  EXPECT_EQ(Docs().List().MaxRows(), 0);
}

TEST_F(DocListTest, AMissingGroupFileGivesAnEmptyListAndFails) {
  App().CurrentGroup = 2;  // never created
  EXPECT_FALSE(LoadDocList());
  EXPECT_EQ(Docs().List().MaxRows(), 0);
}

TEST(DocListLine, AmountsOfFifteenDigitsAreListed) {
  InitLimitsAndTables();
  DocListLine line;
  line.pages = 1234;
  line.totalIncluded = Fixed::FromRaw(1100000000000000005);  // 110 000 000 000 000.0005
  line.totalExcluded = *Fixed::FromInteger(100000000000000);
  // With four decimals the raw -5000 is -0.5, listed as "-1".
  line.totalTax = Fixed::FromRaw(-5000);
  line.updated = QDate(2026, 1, 2);
  // Fields 9..13 of the line hold pages, the three amounts and the update date.
  EXPECT_EQ(BuildListText(line).split(QLatin1Char('\t')).mid(9, 5),
            QStringList({"1,234", "110,000,000,000,000", "100,000,000,000,000", "-1",
                         "2026/01/02"}));
}

TEST_F(DocListTest, ANewDocumentFileListsWithNoResultAndTodayAsDates) {
  const NewDocRecord doc = CreateDocRecord();
  ASSERT_TRUE(doc.ok);
  EXPECT_EQ(doc.key.size(), 12);
  // Only 受注結果 and the two dates: pages and amounts stay empty until a save.
  EXPECT_EQ(doc.listText, "\t\t\t－\t\t\t\t\t2024/06/15\t\t\t\t\t2024/06/15\t");
  EXPECT_EQ(FieldOf(doc.key, QStringLiteral("qClpAas")).toString(), doc.listText);
  ASSERT_TRUE(LoadDocList());
  Sheet& list = Docs().List();
  ASSERT_EQ(list.MaxRows(), 1);
  EXPECT_EQ(GetCellText(list, list_col::kResult, 1), "－");
  EXPECT_EQ(GetCellText(list, list_col::kEstimateDate, 1), "2024/06/15");
  EXPECT_EQ(GetCellText(list, list_col::kUpdated, 1), "2024/06/15");
  EXPECT_EQ(GetCellText(list, list_col::kKey, 1), doc.key);
  // The estimate date is stored as yyyymmdd from the fake clock.
  EXPECT_EQ(FieldOf(doc.key, QStringLiteral("lDteMit")).toInt(), 20240615);
  EXPECT_EQ(FieldOf(doc.key, QStringLiteral("lCop")).toInt(), Settings().Screen.AdoptedStyle);
  // The stored texts begin with the date, then the first initial text without trailing blanks.
  EXPECT_EQ(FieldOf(doc.key, QStringLiteral("qClpAaoMit")).toString().section("\r\n", 0, 1),
            "2024/06/15\r\n" + TrimTrailing(Settings().Initial.DocTexts[0][0]));
}

}  // namespace
}  // namespace lks::test

namespace lks::test {
namespace {

TEST_F(DocListTest, TheDispatcherListsThroughTheRegisteredKind) {
  // Cleared first so only the document kinds are registered; cleared again at the end for later
  // tests.
  ClearDataProcedures();
  RegisterDocumentKinds();
  EXPECT_TRUE(HasLoader(QStringLiteral("aax")));
  EXPECT_TRUE(HasSaver(QStringLiteral("doc")));
  ASSERT_TRUE(CreateDocRecord().ok);
  EXPECT_TRUE(LoadData(QStringLiteral("aas")));
  EXPECT_EQ(Docs().List().MaxRows(), 1);
  // A missing group file: the dispatcher asks, No gives up.
  App().CurrentGroup = 2;
  answerer.Answer(MsgAnswer::No);
  EXPECT_FALSE(LoadData(QStringLiteral("aas")));
  ASSERT_EQ(answerer.boxes.size(), 1);
  EXPECT_EQ(answerer.Last().title, "■ ファイルエラー ■");
  ClearDataProcedures();
}

}  // namespace
}  // namespace lks::test

namespace lks::test {
namespace {

// What SQLite plans for a query: the detail lines of EXPLAIN QUERY PLAN.
QString QueryPlan(const QString& sql) {
  // Opens its own connection to the group file, so the plan reflects the file's indexes.
  auto db = Database::OpenExisting(CurrentGroupDbPath());
  if (!db) return QStringLiteral("cannot open");
  Statement st = db->Prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
  QStringList lines;
  while (st.IsValid() && st.Next()) lines << st.ColumnText(3);
  return lines.join(QLatin1Char('\n'));
}

TEST_F(DocListTest, TheListIsReadFromTheListIndexAloneInEverySortOrder) {
  // Every key at every level in both directions reads the list index and
  // never a record; the creation order needs no sorting at all.
  for (int key = 1; key <= 15; ++key) {
    for (int dir = 1; dir <= 2; ++dir) {
      // The second level avoids repeating the first key: 6, or 10 when the first key is 6.
      Settings().Screen.SortKey = {key, key == 6 ? 10 : 6, 2};
      Settings().Screen.SortDir = {dir, 2, 1};
      const QString plan = QueryPlan(ListQuerySql());
      EXPECT_TRUE(plan.contains(QStringLiteral("COVERING INDEX qClpAasIDX"))) << key << ": " << plan.toStdString();
    }
  }
  Settings().Screen.SortKey = {1, 6, 10};
  Settings().Screen.SortDir = {1, 1, 1};
  // Key, then 6, then 10, all ascending, is the index's own order, so the plan is a plain scan
  // with no sort step.
  EXPECT_TRUE(QueryPlan(ListQuerySql()).startsWith(
      QStringLiteral("SCAN TblDoc USING COVERING INDEX qClpAasIDX")));
}

}  // namespace
}  // namespace lks::test
