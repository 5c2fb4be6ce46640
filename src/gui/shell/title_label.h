#pragma once
// A bold title with a hard shadow one or two pixels down and right, as the
// initial menu and the version dialog show their product titles.
#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace lks::gui {

QLabel* ShadowedTitle(const QString& text, int pointSize, const QColor& colour,
                      const QColor& shadow, int offset, QWidget* parent);

}  // namespace lks::gui
