#include "core/store/file_error.h"

#include <gtest/gtest.h>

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
  const std::pair<const char*, const char*> cases[] = {
      {"稼動", "稼動できません。"},       {"読込", "読み込めません。"},
      {"保存", "保存できません。"},       {"削除", "削除できません。"},
      {"最適化", "最適化できません。"},   {"処理", "処理を続行できません。"},
      {"移動", "処理を続行できません。"},
  };
  for (const auto& [word, sentence] : cases) {
    ScriptedAnswerer answers;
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

}  // namespace
}  // namespace lks::test
