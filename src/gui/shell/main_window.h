#pragma once
// The main window Aaa1: the left pane with the five screen buttons, two
// toolbars, the group label, the navigation panel, the five screens, the
// status bar with its thin progress bar, and the menus.
#include <QHash>
#include <QMainWindow>

#include "core/shell/shell_host.h"

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QStackedWidget;
class QToolBar;
class QToolButton;

namespace lks::gui {

class MainWindow final : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);

  // The container of a screen ("aas" -> Aas1 ...); its sheets go inside.
  QWidget* Screen(const QString& code) const { return screens_.value(code); }
  // Removes the stand-in of every screen whose sheets have been put in.
  void DropEmptyScreenPlaceholders();
  QString ShownScreen() const { return shown_; }
  void HideShownScreen();
  void ShowScreen(const QString& code);
  void SetControlEnabled(const QString& id, bool enabled);
  void SetScreenIndicator(const QString& code, bool active);
  void SetGroupLabel(const QString& text);
  LabelLook GroupLabelLook() const;
  void SetGroupLabelLook(const LabelLook& look);
  void SetPositionLabel(const QString& text);
  void SetListSheetVisible(bool visible);
  void SetScreenUpdates(bool on);
  void CommitEdit();
  void RestoreFocus();
  void FocusSheet(const Sheet& sheet);

  QProgressBar* ProgressBar() const { return progress_; }
  // Placement in twips, as stored.
  void ApplyStoredPlacement();
  void StorePlacement() const;
  int StoredState() const { return storedState_; }

  // Closing without the save question (the program ends).
  void CloseForEnd();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  QMenu* AddMenu(const QString& id, const QString& title);
  QAction* AddEntry(QMenu* menu, const QString& caption, const QString& code,
                    const QString& subCode = QString(), const QKeySequence& keys = {});
  void BuildToolbars();
  QToolBar* NewToolBar(const QString& id);
  void AddToolButton(QToolBar* bar, const QString& caption, const QString& key,
                     const QString& tooltip);
  void AddDropDownButton(QToolBar* bar, const QString& caption, const QString& key,
                         const QString& tooltip, const QList<QStringList>& entries);
  QWidget* BuildGroupRow();
  QWidget* BuildLeftPane();
  QWidget* BuildScreens();
  void Register(const QString& id, QObject* control);
  void ScreenButtonClicked(const QString& code);

  QHash<QString, QObject*> controls_;
  QHash<QString, QWidget*> screens_;
  QHash<QString, QLabel*> indicators_;
  QHash<QString, QToolButton*> screenButtons_;
  QStackedWidget* stack_ = nullptr;
  QWidget* blank_ = nullptr;
  QWidget* leftPane_ = nullptr;
  QLabel* group_ = nullptr;
  QString groupBack_;  // the group label's back colour while it differs
  QLabel* position_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QString shown_;
  int storedState_ = 2;
  bool closingForEnd_ = false;
};

}  // namespace lks::gui
