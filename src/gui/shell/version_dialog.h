#pragma once
// The version dialog "■ バージョン情報 ■".
#include <QDialog>

namespace lks::gui {

class VersionDialog final : public QDialog {
  Q_OBJECT
 public:
  explicit VersionDialog(QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* band_ = nullptr;  // the title band, painted in its gradient
};

}  // namespace lks::gui
