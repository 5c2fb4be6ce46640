/*
 * Checks FileErrorRetry, the box shown after a failed store operation, and that its result is the
 * user's answer: Yes gives true, No gives false. The first test checks each operation word's exact
 * text, title, Yes/No buttons and question icon. The second test uses FailStore to leave an error
 * number, then checks that the cause given for that number replaces the tail's first sentence in
 * the next box only. ScriptedAnswerer records every box and replies from its script.
 */
#include "core/store/file_error.h"

#include <gtest/gtest.h>

#include "core/store/store_error.h"
#include "support/scripted_answerer.h"

namespace lks::test {
namespace {

TEST(FileErrorRetryTest, ExactTextForEachWordAndTheAnswer) {
  const QString head = QStringLiteral(
      "＜ファイルエラーです。ご不便をおかけして申し訳ございません＞\r\rファイルエラーのため、");
  const QString tail = QStringLiteral(
      "\r\r（原因としては、他のプロセスが稼動している可能性が考えられます。"
      "もし時間をおいて何度実行してもファイルエラーが発生する場合は、ファイルが壊れている可能性があ"
      "ります。"
      "その場合はいったん終了し、考えられる範囲エラー対策を実行してください。"
      "もしそれでも駄目な場合は、最後の手段としてバックアップしてあるファイルを使用してください。"
      "ただし、バックアップ以降に保存したデータは消失します）\r\r再試行しますか？");
  // Each word maps to its own sentence, except the last two, which share one.
  const std::pair<const char*, const char*> cases[] = {
      {"稼動", "稼動できません。"},       {"読込", "読み込めません。"},
      {"保存", "保存できません。"},       {"削除", "削除できません。"},
      {"最適化", "最適化できません。"},   {"処理", "処理を続行できません。"},
      {"移動", "処理を続行できません。"},
  };
  for (const auto& [word, sentence] : cases) {
    // A fresh answerer per word, so boxes holds just this word's two boxes.
    ScriptedAnswerer answers;
    // Only one answer is scripted: the first call gets Yes and returns true, and the second falls
    // back to No.
    answers.Answer(MsgAnswer::Yes);
    EXPECT_TRUE(FileErrorRetry(QString::fromUtf8(word)));
    EXPECT_FALSE(FileErrorRetry(QString::fromUtf8(word)));  // default No
    ASSERT_EQ(answers.boxes.size(), 2);
    const MessageBoxSpec& box = answers.boxes.first();
    EXPECT_EQ(box.title, QStringLiteral("■ ファイルエラー ■"));
    EXPECT_EQ(box.text, head + QString::fromUtf8(sentence) + tail) << word;
    EXPECT_EQ(box.buttons, MsgButtons::YesNo);
    EXPECT_EQ(box.icon, MsgIcon::Question);
  }
}

// The box tells the cause the failed operation left, and only once: the
// next box, without a new cause, guesses as the system always did.
TEST(FileErrorRetryTest, TheCauseTheSystemReportedReplacesTheGuess) {
  // The guess is the sentence the tail opens with; a reported cause takes its place.
  const QString guess = QStringLiteral("（原因としては、他のプロセスが稼動している可能性が考えられます。");
  const struct {
    int number;
    const char* cause;
  } cases[] = {
      {dberr::kDiskFull, "（原因：ディスクの空き容量が不足しています。"},
      {dberr::kNoPermission, "（原因：書き込みが許可されていません。"},
      {dberr::kReadOnly, "（原因：書き込みが許可されていません。"},
      {dberr::kFileInUse, "（原因：ファイルが他のプロセスで使用中です。"},
      {dberr::kPathNotFound, "（原因：フォルダが見つかりません。"},
  };
  for (const auto& c : cases) {
    ScriptedAnswerer answers;
    // The description passed here is not what the box checks; only the number picks the cause.
    FailStore(c.number, QStringLiteral("what the system said"));
    // Nothing is scripted, so both calls are answered No and return false.
    EXPECT_FALSE(FileErrorRetry(QStringLiteral("保存")));
    EXPECT_FALSE(FileErrorRetry(QStringLiteral("保存")));
    ASSERT_EQ(answers.boxes.size(), 2);
    const QString& told = answers.boxes[0].text;
    EXPECT_TRUE(told.startsWith(QStringLiteral(
        "＜ファイルエラーです。ご不便をおかけして申し訳ございません＞\r\r"
        "ファイルエラーのため、保存できません。\r\r") + QString::fromUtf8(c.cause)))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral("）\r\r再試行しますか？")));
    EXPECT_FALSE(told.contains(guess));
    // The second box comes with no new FailStore, so the guess is back: the cause is shown once.
    EXPECT_TRUE(answers.boxes[1].text.contains(guess));
  }
  // An error the system did not explain keeps the guess.
  ScriptedAnswerer answers;
  // kDiskError has no entry in the table above, so its box keeps the guess.
  FailStore(dberr::kDiskError, QStringLiteral("disk I/O error"));
  FileErrorRetry(QStringLiteral("保存"));
  EXPECT_TRUE(answers.Last().text.contains(guess));
}

}  // namespace
}  // namespace lks::test
