#include "gui/shell/title_label.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>

namespace lks::gui {

QLabel* ShadowedTitle(const QString& text, int pointSize, const QColor& colour,
                      const QColor& shadow, int offset, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont f = label->font();
  f.setPointSize(pointSize);
  f.setBold(true);
  label->setFont(f);
  label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
  auto* effect = new QGraphicsDropShadowEffect(label);
  effect->setOffset(offset, offset);
  effect->setBlurRadius(0);
  effect->setColor(shadow);
  label->setGraphicsEffect(effect);
  return label;
}

}  // namespace lks::gui
