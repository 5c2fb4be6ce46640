#pragma once
// The print settings screen (Prs1, "■ 印刷値設定 ■"): 保存(&S), 閉じる,
// リセット(&R) and ヘルプ(&H) above four tabs: the common settings, the list
// layout, the budget-sheet layout and the document layouts (書式１..書式８
// over one settings sheet and one item sheet, with プレビュ(&V) and the
// format file buttons 取込(&G) and 吐出(&U)). The sheets and everything done
// with their contents are core/print/print_settings_form.h.
#include <QDialog>
#include <array>

#include "core/print/print_settings_form.h"

class QTabBar;
class QTabWidget;

namespace lks {
class SheetView;
}

namespace lks::gui {

class PrintSettingsScreen : public QDialog {
  Q_OBJECT
 public:
  explicit PrintSettingsScreen(QWidget* parent = nullptr);

  PrintSettingsForm& Form() { return form_; }
  QTabWidget* Tabs() const { return tabs_; }
  QTabBar* FormatTabs() const { return formats_; }
  SheetView* CommonView() const { return common_; }
  SheetView* SettingsView(PrintSettingsForm::Layout layout) const { return settings_[layout]; }
  SheetView* ItemView(PrintSettingsForm::Layout layout) const { return items_[layout]; }

  // 保存(&S): true when both saves succeeded.
  bool Save();
  // リセット(&R) after its question.
  void Reset();
  // プレビュ(&V) of a layout tab: prepares the job and runs "psv".
  void Preview(PrintSettingsForm::Layout layout);

  // 閉じる and the close box: asks about unsaved changes first.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ConnectArrowKeys(PrintSettingsForm::Layout which);
  QWidget* LayoutPage(PrintSettingsForm::Layout layout);
  void EndEdits();

  PrintSettingsForm form_;
  QTabWidget* tabs_ = nullptr;
  QTabBar* formats_ = nullptr;
  SheetView* common_ = nullptr;
  std::array<SheetView*, PrintSettingsForm::kLayoutCount> settings_{};
  std::array<SheetView*, PrintSettingsForm::kLayoutCount> items_{};
};

// Registers "prs" (the screen, modally) and "psv" (the preview of the job the
// screen prepared).
void RegisterPrintSettingsCommands();

}  // namespace lks::gui
