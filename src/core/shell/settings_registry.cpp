/*
 * Reads and writes per-user text settings through a QSettings opened afresh for each call and
 * positioned in section kSection. The store is the INI file given to UseSettingsFile, or the
 * native per-user store when no path is set. The window placement helpers build on RegistryGet and
 * RegistrySet. Loading fills gaps with defaults or centring and pulls the window onto the screen.
 * Saving writes the geometry only for a normal window.
 */
#include "core/shell/settings_registry.h"

#include <QSettings>
#include <memory>

namespace lks {
namespace {

// Empty means the native per-user store; UseSettingsFile sets it.
QString g_iniPath;

const QString kSection = QStringLiteral("zzz");
const QString kDefaultMakerWebAddress = QStringLiteral("https://www.beruna.example/");

std::unique_ptr<QSettings> OpenSettings() {
  std::unique_ptr<QSettings> s;
  if (!g_iniPath.isEmpty())
    s = std::make_unique<QSettings>(g_iniPath, QSettings::IniFormat);
  else
    s = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                    QStringLiteral("lks50"), QStringLiteral("lks50"));
  // Every key in this file is read and written inside this group.
  s->beginGroup(kSection);
  return s;
}

// A whole number read from a stored text; false when it is none.
bool ReadInt(const QString& text, int* value) {
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  if (ok) *value = v;
  return ok;
}

// Clamps the far edge first, then the near one, so a window larger than the screen ends at 0.
// Example: edge 15000, size 9600, screen 19200 gives 9600.
int PullOnScreen(int edge, int size, int screenSize) {
  if (edge > screenSize - size) edge = screenSize - size;
  if (edge < 0) edge = 0;
  return edge;
}

}  // namespace

QString RegistryGet(const QString& key) {
  const auto s = OpenSettings();
  // A store that reports an error reads as "" for every key.
  if (s->status() != QSettings::NoError) return {};
  return s->value(key).toString();
}

void RegistrySet(const QString& key, const QString& value) {
  auto s = OpenSettings();
  s->setValue(key, value);
  // sync writes at once; its status is not checked, so a failed write goes unnoticed.
  s->sync();
}

void UseSettingsFile(const QString& iniPath) { g_iniPath = iniPath; }

QString MakerWebAddress() {
  const QString stored = RegistryGet(QStringLiteral("web")).trimmed();
  return stored.isEmpty() ? kDefaultMakerWebAddress : stored;
}

WindowPlacement LoadWindowPlacement(const QRect& workArea, const QSize& screen) {
  WindowPlacement p;
  // A missing or unknown value gives 2 (maximised); only "0" gives a normal window.
  p.state = RegistryGet(QStringLiteral("win")).trimmed() == QStringLiteral("0") ? 0 : 2;
  int v = 0;
  // An unreadable, zero or negative size keeps the struct's default.
  if (ReadInt(RegistryGet(QStringLiteral("wid")), &v) && v > 0) p.width = v;
  if (ReadInt(RegistryGet(QStringLiteral("hei")), &v) && v > 0) p.height = v;

  const QString left = RegistryGet(QStringLiteral("lft")).trimmed();
  const QString top = RegistryGet(QStringLiteral("top")).trimmed();
  // Example: work area left 0, width 19200, window width 9600 gives left 4800.
  if (left.isEmpty()) p.left = workArea.left() + (workArea.width() - p.width) / 2;
  else p.left = ReadInt(left, &v) ? v : 0;
  if (top.isEmpty()) p.top = workArea.top() + (workArea.height() - p.height) / 2;
  else p.top = ReadInt(top, &v) ? v : 0;

  p.left = PullOnScreen(p.left, p.width, screen.width());
  p.top = PullOnScreen(p.top, p.height, screen.height());
  return p;
}

void SaveWindowPlacement(const WindowPlacement& placement) {
  RegistrySet(QStringLiteral("win"), QString::number(placement.state));
  // A maximised window leaves the last normal position and size stored.
  if (placement.state != 0) return;
  RegistrySet(QStringLiteral("lft"), QString::number(placement.left));
  RegistrySet(QStringLiteral("top"), QString::number(placement.top));
  RegistrySet(QStringLiteral("wid"), QString::number(placement.width));
  RegistrySet(QStringLiteral("hei"), QString::number(placement.height));
}

}  // namespace lks
