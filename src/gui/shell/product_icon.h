#pragma once
#include <QIcon>

namespace lks::gui {

// The product's icon: a written estimate with its seal, drawn at any size.
QIcon ProductIcon();

}  // namespace lks::gui
