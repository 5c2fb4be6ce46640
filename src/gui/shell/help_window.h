#pragma once
// The help window: the bundled HTML page of a screen or dialog, with links
// between the pages.
#include <QWidget>

class QTextBrowser;

namespace lks::gui {

class HelpWindow final : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  void ShowPage(const QString& path);
  QTextBrowser* Browser() const { return browser_; }
  // Makes the window usable while `modal` (the modal dialog that asked for
  // help, nullptr for none) holds the input: a modal dialog blocks every
  // window but its own, so help becomes one of the dialog's windows until
  // the dialog is hidden, then one of the next modal dialog or of its own.
  void UseBeside(QWidget* modal);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTextBrowser* browser_ = nullptr;
};

}  // namespace lks::gui
