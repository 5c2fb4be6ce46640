#pragma once
// The program's look: Qt's own Japanese translations (so that standard
// buttons and system dialogs read はい, いいえ, キャンセル), the Japanese UI
// font, and the substitutions for the font names stored in layouts.
class QApplication;

namespace lks::gui {

void SetUpJapaneseUi(QApplication& app);

}  // namespace lks::gui
