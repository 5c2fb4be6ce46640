/*
 * Builds a fixed-size, see-through title from two bold labels sharing one font: the text and its
 * shadow.
 */
#include "gui/shell/title_label.h"

#include <QLabel>

#include "gui/shell/window_helpers.h"

namespace lks::gui {

ShadowTitle::ShadowTitle(const QString& text, int pointSize, const QColor& colour, int mode,
                         QWidget* parent)
    : QWidget(parent), label_(new QLabel(this)), shadow_(new QLabel(this)) {
  QFont f = font();
  f.setPointSize(pointSize);
  f.setBold(true);
  for (QLabel* l : {label_, shadow_}) l->setFont(f);
  label_->setText(text);
  label_->adjustSize();
  label_->move(0, 0);
  // Sized and placed first, since ShadowLabel offsets the shadow from the label's geometry.
  ShadowLabel(label_, shadow_, colour, mode, text);
  setFixedSize(label_->width() + 2, label_->height() + 2);
  setAttribute(Qt::WA_TranslucentBackground);
}

}  // namespace lks::gui
