#pragma once
// A title of two labels, the text and its shadow one pixel down and right
// (ShadowLabel), in a box that a layout can place.
#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;

namespace lks::gui {

class ShadowTitle final : public QWidget {
  Q_OBJECT
 public:
  // mode 2: the text in colour with a white shadow; otherwise white text
  // with the coloured shadow behind it.
  ShadowTitle(const QString& text, int pointSize, const QColor& colour, int mode, QWidget* parent);
  QLabel* Label() const { return label_; }

 private:
  QLabel* label_;
  QLabel* shadow_;
};

}  // namespace lks::gui
