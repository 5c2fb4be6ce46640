/*
 * Tests that a new document appends a row to the document list and selects it, and that a group
 * already holding its maximum number of documents refuses with a warning box and adds no row.
 */
#include <gtest/gtest.h>

#include "core/documents/doc_list.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/files/new_doc.h"
#include "doc_io_fixture.h"
#include "support/qt_printers.h"

namespace lks::test {
namespace {

using NewDocTest = DocIoTest;

TEST_F(NewDocTest, AppendsTheNewFileAndMakesItTheCursorRow) {
  ASSERT_TRUE(CreateDocRecord().ok);
  ASSERT_TRUE(LoadDocList());
  NewDoc();
  Sheet& list = Docs().List();
  // One record existed before NewDoc, so a list of 2 rows means exactly one row was added, and it
  // becomes the active row.
  ASSERT_EQ(list.MaxRows(), 2);
  EXPECT_EQ(list.ActiveRow(), 2);
  EXPECT_EQ(GetCellText(list, list_col::kResult, 2), "－");
  const QString key = GetCellText(list, list_col::kKey, 2);
  EXPECT_NE(key, GetCellText(list, list_col::kKey, 1));
  EXPECT_EQ(FieldOf(key, QStringLiteral("lRsl")).toInt(), 1);
  EXPECT_TRUE(answerer.boxes.isEmpty());
}

TEST_F(NewDocTest, AFullListRefusesWithAWarning) {
  // With the limit at 1, the record created on the next line already fills the group, so NewDoc
  // must refuse.
  App().MaxDocsPerGroup = 1;
  ASSERT_TRUE(CreateDocRecord().ok);
  ASSERT_TRUE(LoadDocList());
  NewDoc();
  EXPECT_EQ(Docs().List().MaxRows(), 1);
  ASSERT_EQ(answerer.boxes.size(), 1);
  EXPECT_EQ(answerer.Last().title, "■ 最大１グループ保存数オーバー ■");
  EXPECT_EQ(answerer.Last().text, "これ以上新規作成できません。");
  EXPECT_EQ(answerer.Last().icon, MsgIcon::Warning);
}

}  // namespace
}  // namespace lks::test
