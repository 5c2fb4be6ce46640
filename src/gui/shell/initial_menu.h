#pragma once
// The initial menu Fst1: start the system, choose the group, set the shared
// data folder, or run a maintenance function.
#include <QHash>
#include <QWidget>

class QLabel;
class QPushButton;

namespace lks::gui {

class InitialMenu final : public QWidget {
  Q_OBJECT
 public:
  explicit InitialMenu(QWidget* parent = nullptr);

  QLabel* StatusLabel() const { return status_; }
  void SetCommonDbControlsEnabled(bool enabled);
  void SetGroupLabel(const QString& text);
  // The window goes away because the main window takes over: closing it
  // then does not end the program.
  void Unload();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* BuildTitle();
  QWidget* BuildButtons();
  QWidget* BuildGroupRow();
  void FirstActivation();

  QHash<QString, QPushButton*> buttons_;
  QWidget* banner_ = nullptr;
  QLabel* groupCaption_ = nullptr;
  QLabel* group_ = nullptr;
  QLabel* status_ = nullptr;
  bool activated_ = false;
  bool unloading_ = false;
};

}  // namespace lks::gui
