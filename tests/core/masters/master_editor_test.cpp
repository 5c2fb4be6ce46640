// The master dialog's working copy: the layout per kind, 抽出, the row
// editing of edit mode with its limit, 整理, 並替, and what 決定 stores.
#include "core/masters/master_editor.h"

#include "core/calc/detail_layout.h"
#include "core/calc/detail_sheet.h"
#include "core/masters/master_fixture.h"

namespace lks::test {
namespace {

// The editor gets its own sheet, which the tests inspect directly.
class MasterEditorTest : public MasterCommandTest {
 protected:
  // Each Open replaces the previous editor. The detail sheet supplies the column formats, for
  // example the unit price's decimal places.
  MasterEditor& Open(int kind, MasterDialogMode mode, int category, const QStringList& entries) {
    editor_ = std::make_unique<MasterEditor>(sheet_, kind, mode, category);
    editor_->Open(entries.join("\r\n"), Detail(), DetailSheetDefaults{});
    return *editor_;
  }
  // Rows are read from 1 through the sheet's last row, so in edit mode the added empty row is
  // included.
  QStringList Rows() const {
    QStringList rows;
    for (int row = 1; row <= sheet_.MaxRows(); ++row) rows << editor_->RowClip(row);
    return rows;
  }
  Sheet sheet_;
  std::unique_ptr<MasterEditor> editor_;
};

TEST_F(MasterEditorTest, EachKindShowsItsColumns) {
  struct Case {
    int kind;
    QList<int> shown;
    const char* heading2;
  };
  // Kind 306 shows only column 2, headed メモ. The customer kind 200 shows seven columns, with 住所１
  // in column 2. Kind 213 shows only column 1.
  const Case cases[] = {
      {301, {1, 2, 3, 4, 5, 6, 7, 8, 9}, "品名１"},
      {302, {1, 2, 3, 5, 6}, "品名１"},
      {303, {1, 2, 3, 6}, "品名１"},
      {305, {1, 2, 3, 6}, "品名１"},
      {306, {2}, "メモ"},
      {200, {1, 2, 3, 4, 5, 6, 7}, "住所１"},
      {213, {1}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Open(c.kind, MasterDialogMode::Call, 1, {"x"});
    QList<int> shown;
    for (int col = 1; col <= sheet_.MaxCols(); ++col)
      if (!sheet_.ColumnHidden(col)) shown << col;
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(sheet_.ColumnHeading(2), QString::fromUtf8(c.heading2));
  }
  // After the last case (kind 213), column 1 is headed with the kind's name.
  EXPECT_EQ(sheet_.ColumnHeading(1), "見積書－印刷書類文２");
  Open(301, MasterDialogMode::Call, 1, {"x"});
  EXPECT_EQ(sheet_.ColumnHeading(5), "単価");
  EXPECT_EQ(sheet_.ColumnHeading(9), "原価単価");
  EXPECT_EQ(sheet_.Format(1, 1).align, CellAlign::Center);
  // Column 1 holds the category and is locked in every mode.
  EXPECT_TRUE(sheet_.Locked(1, 1));
  EXPECT_EQ(sheet_.Format(5, 1).kind, CellKind::Decimal);
  EXPECT_EQ(sheet_.Format(5, 1).decimalPlaces, Detail().ColumnDefault(DetailCol::kUnitPrice).decimalPlaces);
  // Both kinds limit their text column to 80 bytes.
  Open(306, MasterDialogMode::Edit, 1, {});
  EXPECT_EQ(sheet_.Format(2, 1).byteLimit, 80);
  Open(402, MasterDialogMode::Edit, 0, {});
  EXPECT_EQ(sheet_.Format(1, 1).byteLimit, 80);
}

TEST_F(MasterEditorTest, CallModeIsReadOnlyInAlternatingGreys) {
  // Call mode adds no empty row, so 3 entries give 3 rows.
  Open(101, MasterDialogMode::Call, 0, {"甲", "乙", "丙"});
  EXPECT_EQ(sheet_.MaxRows(), 3);
  EXPECT_TRUE(sheet_.Locked(1, 2));
  EXPECT_FALSE(sheet_.CanEdit(1, 2));
  // Row backgrounds alternate, with odd rows lighter.
  EXPECT_EQ(sheet_.EffectiveBackColor(1, 1), QColor(0xF8, 0xF8, 0xF8));
  EXPECT_EQ(sheet_.EffectiveBackColor(1, 2), QColor(0xF0, 0xF0, 0xF0));
  EXPECT_EQ(sheet_.ActiveRow(), 1);
  EXPECT_TRUE(editor_->LearningAllowed());
  // Kind 301 with category 0, which the call list uses for all categories, does not allow
  // learning. Category 4 does.
  EXPECT_FALSE(MasterEditor(sheet_, 301, MasterDialogMode::Call, 0).LearningAllowed());
  EXPECT_TRUE(MasterEditor(sheet_, 301, MasterDialogMode::Call, 4).LearningAllowed());
}

TEST_F(MasterEditorTest, EditModeAddsOneEmptyRowWithTheCursorOnIt) {
  // Two entries plus the added empty row give 3 rows.
  Open(301, MasterDialogMode::Edit, 4, {"4\tA", "4\tB"});
  EXPECT_EQ(sheet_.MaxRows(), 3);
  EXPECT_EQ(sheet_.ActiveRow(), 3);
  EXPECT_EQ(sheet_.ActiveCol(), 2);
  // The empty row's category column is preset to the current category.
  EXPECT_EQ(sheet_.Text(1, 3), "4");
  EXPECT_TRUE(sheet_.CanEdit(2, 3));
  EXPECT_FALSE(sheet_.CanEdit(1, 3));
  // The empty last row is not counted as stored.
  EXPECT_EQ(editor_->StoredCount(), 2);
  // At the limit no empty row is added.
  App().MaxMastersPerCategory = 2;
  // Two entries already reach the limit of 2.
  Open(101, MasterDialogMode::Edit, 0, {"a", "b"});
  EXPECT_EQ(sheet_.MaxRows(), 2);
}

TEST_F(MasterEditorTest, ExtractionKeepsMatchingRowsIgnoringCase) {
  Open(301, MasterDialogMode::Call, 1,
       {"1\tBolt M8\t\t本", "1\tナット\t\t個", "1\tbolt M10\t\t本", "1\tワッシャ\tBOLT用\t枚"});
  // Blank text returns false and leaves all 4 rows shown.
  EXPECT_FALSE(editor_->Extract(2, "  "));  // blank: nothing happens
  EXPECT_EQ(sheet_.MaxRows(), 4);
  // Matching looks only at column 2 and ignores case, so "Bolt M8" and "bolt M10" stay while row
  // 4, with BOLT in column 3, goes.
  EXPECT_TRUE(editor_->Extract(2, "BOLT "));
  // Each row is padded to nine fields.
  EXPECT_EQ(Rows(), (QStringList{"1\tBolt M8\t\t本\t\t\t\t\t", "1\tbolt M10\t\t本\t\t\t\t\t"}));
  EXPECT_FALSE(editor_->LearningAllowed());
  EXPECT_TRUE(answers_.boxes.isEmpty());
  // No remaining row has ナット in column 3, so the two extracted rows stay.
  EXPECT_FALSE(editor_->Extract(3, "ナット"));
  ASSERT_EQ(answers_.boxes.size(), 1);
  EXPECT_EQ(answers_.Last().title, "■ マスタ ■");
  EXPECT_EQ(answers_.Last().text, "該当データがなく、抽出できませんでした。");
  EXPECT_EQ(answers_.Last().icon, MsgIcon::Information);
  EXPECT_EQ(sheet_.MaxRows(), 2);
  QStringList columns;
  for (const MasterColumnChoice& c : editor_->ExtractColumns()) columns << c.heading;
  // Only these four text columns are offered for extraction.
  EXPECT_EQ(columns, (QStringList{"品名１", "品名２", "単位", "摘要"}));
}

TEST_F(MasterEditorTest, RowEditingInsertsDeletesAndMoves) {
  // The list starts as a, b, c plus the empty row.
  Open(101, MasterDialogMode::Edit, 0, {"a", "b", "c"});
  sheet_.SetActiveCell(1, 2);
  // The blank row goes in at the cursor and the cursor stays on it.
  ASSERT_TRUE(editor_->InsertRow());
  EXPECT_EQ(Rows(), (QStringList{"a", "", "b", "c", ""}));
  EXPECT_EQ(sheet_.ActiveRow(), 2);
  sheet_.SetActiveCell(1, 4);
  // Moving row 4 (b) up swaps it with c, and the cursor follows to row 3.
  ASSERT_TRUE(editor_->MoveRow(-1));
  EXPECT_EQ(Rows(), (QStringList{"a", "", "c", "b", ""}));
  EXPECT_EQ(sheet_.ActiveRow(), 3);
  sheet_.SetActiveCell(1, 1);
  EXPECT_FALSE(editor_->MoveRow(-1));
  // Row 1 (a) moves down past the blank row.
  ASSERT_TRUE(editor_->MoveRow(1));
  EXPECT_EQ(Rows(), (QStringList{"", "a", "c", "b", ""}));

  // 行削除 asks first while 削除確認 is on; No keeps the row.
  sheet_.SetActiveCell(1, 3);
  // Answering No leaves row 3 (c) in place.
  answers_.Answer(MsgAnswer::No);
  EXPECT_FALSE(editor_->DeleteRow(true));
  ASSERT_EQ(answers_.boxes.size(), 1);
  EXPECT_EQ(answers_.Last().title, "■ マスタ ■");
  // The question names the row in full-width digits.
  EXPECT_EQ(answers_.Last().text, "３行目を削除します。\r\rよろしいですか？");
  EXPECT_EQ(answers_.Last().buttons, MsgButtons::YesNo);
  answers_.Answer(MsgAnswer::Yes);
  ASSERT_TRUE(editor_->DeleteRow(true));
  EXPECT_EQ(Rows(), (QStringList{"", "a", "b", ""}));
  // Passing false deletes row 3 (b) without a question, so the box count stays 2.
  ASSERT_TRUE(editor_->DeleteRow(false));
  EXPECT_EQ(answers_.boxes.size(), 2);
  EXPECT_EQ(Rows(), (QStringList{"", "a", ""}));
  ASSERT_TRUE(editor_->AppendRow());
  EXPECT_EQ(sheet_.MaxRows(), 4);
  EXPECT_EQ(sheet_.ActiveRow(), 4);
  EXPECT_TRUE(editor_->Modified());
  // 決定 stores rows 1 .. the last used one, the blank row before it kept.
  EXPECT_EQ(editor_->StoredCount(), 2);
  EXPECT_EQ(editor_->StoredClip(), "\r\na");
}

TEST_F(MasterEditorTest, TheListKeepsAtLeastOneRow) {
  // An empty edit list still shows one row for category 6.
  Open(301, MasterDialogMode::Edit, 6, {});
  sheet_.SetText(2, 1, "x");
  // Deleting the only row clears it instead, keeping its category.
  ASSERT_TRUE(editor_->DeleteRow(false));
  EXPECT_EQ(sheet_.MaxRows(), 1);
  EXPECT_EQ(editor_->RowClip(1), "6\t\t\t\t\t\t\t\t");
}

TEST_F(MasterEditorTest, InsertAndNewRowRefuseAtTheLimit) {
  App().MaxMastersPerCategory = 4;
  // Three entries plus the empty row fill the limit of 4.
  Open(301, MasterDialogMode::Edit, 2, {"2\ta", "2\tb", "2\tc"});
  EXPECT_EQ(sheet_.MaxRows(), 4);
  for (bool insert : {true, false}) {
    answers_.boxes.clear();
    EXPECT_FALSE(insert ? editor_->InsertRow() : editor_->AppendRow());
    ASSERT_EQ(answers_.boxes.size(), 1);
    EXPECT_EQ(answers_.Last().title, "■ マスタ ■");
    EXPECT_EQ(answers_.Last().text, "マスタ登録数が最大数（4）に達しています。");
    EXPECT_EQ(answers_.Last().icon, MsgIcon::Warning);
    EXPECT_EQ(sheet_.MaxRows(), 4);
  }
  // Inserted rows carry the current category.
  ASSERT_TRUE(editor_->DeleteRow(false));
  sheet_.SetActiveCell(2, 1);
  ASSERT_TRUE(editor_->InsertRow());
  EXPECT_EQ(sheet_.Text(1, 1), "2");
}

TEST_F(MasterEditorTest, TidyRemovesRunsOfTheSameEntryAndBlankRows) {
  struct Case {
    QStringList rows;
    QStringList kept;
    const char* counts;
  };
  // Only adjacent equal rows are merged, and the blank row is removed afterwards. In the first
  // case the two b rows, separated by the blank, are both kept. Each result ends with edit mode's
  // empty row.
  const Case cases[] = {
      {{"a", "a", "b", "", "b", "a"}, {"a", "b", "b", "a", ""}, "同一データ数 ： 1\r空白データ数 ： 1"},
      {{"a", "a", "a", "a"}, {"a", ""}, "同一データ数 ： 3\r空白データ数 ： 0"},
      {{"", "", "x"}, {"x", ""}, "同一データ数 ： 0\r空白データ数 ： 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows.join(",").toStdString());
    Open(101, MasterDialogMode::Edit, 0, c.rows);
    answers_.Answer(MsgAnswer::Yes);
    ASSERT_TRUE(editor_->Tidy());
    EXPECT_EQ(Rows(), c.kept);
    ASSERT_GE(answers_.boxes.size(), 2);
    // The question is the box before the final summary.
    const MessageBoxSpec& question = answers_.boxes.at(answers_.boxes.size() - 2);
    EXPECT_EQ(question.title, "■ マスタ ■");
    EXPECT_EQ(question.text,
              "現在の表示順で連続する同じデータを一つに整理、及び空白データ（最後の行以外）を削除します。"
              "\r\rよろしいですか？");
    EXPECT_EQ(answers_.Last().text,
              QString("マスタの整理を完了しました。\r\r") + QString::fromUtf8(c.counts));
    EXPECT_EQ(answers_.Last().icon, MsgIcon::Information);
  }
  // No keeps everything.
  Open(101, MasterDialogMode::Edit, 0, {"a", "a"});
  answers_.Answer(MsgAnswer::No);
  EXPECT_FALSE(editor_->Tidy());
  EXPECT_EQ(sheet_.MaxRows(), 3);
}

TEST_F(MasterEditorTest, TidyCountsWithThousandsSeparators) {
  // 1,500 equal entries merge into one, so 1,499 are counted, shown with a thousands separator.
  QStringList rows(1500, "same");
  Open(101, MasterDialogMode::Edit, 0, rows);
  answers_.Answer(MsgAnswer::Yes);
  ASSERT_TRUE(editor_->Tidy());
  EXPECT_EQ(answers_.Last().text, "マスタの整理を完了しました。\r\r同一データ数 ： 1,499\r空白データ数 ： 0");
}

TEST_F(MasterEditorTest, SortKeepsTheEmptyRowLastInEditMode) {
  // By value, 20 < 300 < 1,000, so the rows become c, b, a with the empty row still in row 4.
  Open(301, MasterDialogMode::Edit, 1, {"1\tb\t\t\t300", "1\ta\t\t\t1,000", "1\tc\t\t\t20"});
  editor_->Sort(5, true);  // 単価, by value
  EXPECT_EQ(sheet_.Text(2, 1), "c");
  EXPECT_EQ(sheet_.Text(2, 3), "a");
  EXPECT_EQ(sheet_.Text(2, 4), "");
  editor_->Sort(2, false);
  EXPECT_EQ(sheet_.Text(2, 1), "c");
  EXPECT_EQ(sheet_.Text(2, 3), "a");
  EXPECT_TRUE(editor_->Modified());
  // Sorting in call mode does not mark the list modified.
  Open(101, MasterDialogMode::Call, 0, {"b", "a"});
  editor_->Sort(1, true);
  EXPECT_EQ(Rows(), (QStringList{"a", "b"}));
  EXPECT_FALSE(editor_->Modified());
}

TEST_F(MasterEditorTest, LearningMovesTheChosenEntryToTheTop) {
  Open(101, MasterDialogMode::Call, 0, {"a", "b", "c", "d"});
  // Entry 3 (c) moves to the top and the others keep their order.
  editor_->MoveToTop(3);
  EXPECT_EQ(Rows(), (QStringList{"c", "a", "b", "d"}));
  EXPECT_EQ(editor_->StoredClip(), "c\r\na\r\nb\r\nd");
}

TEST_F(MasterEditorTest, TextOutputOfAnEmptyListIsRefused) {
  Open(101, MasterDialogMode::Edit, 0, {});
  // The refusal comes with its own warning box.
  EXPECT_FALSE(editor_->CanExportText());
  ASSERT_EQ(answers_.boxes.size(), 1);
  EXPECT_EQ(answers_.Last().title, "■ マスタ ■");
  EXPECT_EQ(answers_.Last().text, "テキスト出力するデータがありません。");
  EXPECT_EQ(answers_.Last().icon, MsgIcon::Warning);
}

}  // namespace
}  // namespace lks::test
