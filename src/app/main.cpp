#include <QApplication>
#include <QLabel>

#include "core/documents/data_dispatch.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  lks::InstallDataSubsystem();
  QLabel label(QStringLiteral("『ルクサン 5.0』"));
  label.show();
  return app.exec();
}
