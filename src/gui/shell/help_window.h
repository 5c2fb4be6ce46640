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

 private:
  QTextBrowser* browser_ = nullptr;
};

}  // namespace lks::gui
