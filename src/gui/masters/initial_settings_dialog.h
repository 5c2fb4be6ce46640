#pragma once
// The initial settings screen (Ini1, "■ 初期値設定 ■"): a tab for each group
// of settings, each a sheet of core/masters/initial_settings_form.h; the
// 印刷書類 tab has a strip of the eight document kinds above its sheet.
// 決定 saves everything with SaveData("ini") and closes only when that
// succeeded; 取消 closes without saving; closing the window after a change
// asks whether to keep it.
#include <QDialog>
#include <array>

#include "core/masters/initial_settings_form.h"

class QTabBar;
class QTabWidget;

namespace lks {
class SheetView;
}

namespace lks::gui {

class InitialSettingsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit InitialSettingsDialog(QWidget* parent = nullptr);

  InitialSettingsForm& Form() { return form_; }
  QTabWidget* Tabs() const { return tabs_; }
  QTabBar* DocKindBar() const { return kinds_; }
  SheetView* View(InitialSettingsForm::Tab tab) const { return views_[tab]; }

  void reject() override;

 private:
  void Confirm();
  void EndEdits();

  InitialSettingsForm form_;
  QTabWidget* tabs_ = nullptr;
  QTabBar* kinds_ = nullptr;
  std::array<SheetView*, InitialSettingsForm::kTabCount> views_{};
};

// Registers "ini": the wait label, then the screen, modally.
void RegisterInitialSettingsCommand();

}  // namespace lks::gui
