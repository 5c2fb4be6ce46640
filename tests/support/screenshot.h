#pragma once
// Pictures of what a person sees, for looking at by eye: with LKS_SHOT_DIR
// set, SaveShot writes the widget as it is drawn into that folder as
// name + ".png"; without it nothing is written.
#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace lks::test {

inline void SaveShot(QWidget* widget, const QString& name) {
  const QString folder = qEnvironmentVariable("LKS_SHOT_DIR");
  if (folder.isEmpty() || !widget) return;
  QDir().mkpath(folder);
  widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace lks::test
