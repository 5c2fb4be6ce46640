#pragma once
// Fonts of the layouts. Layouts keep the Windows font names they store
// ("ＭＳ Ｐゴシック", "ＭＳ 明朝" …); where such a font is not installed it is
// drawn in the installed IPA font of the same kind: Gothic or Mincho,
// proportional (Ｐ) or not.
#include <QFont>
#include <QString>

namespace lks {

// The font family that draws a stored font name: the name itself when that
// family is installed, else an IPA family of the same kind, else the name.
// An empty name counts as "ＭＳ Ｐゴシック".
QString InstalledFontFamily(const QString& storedName);

// The family of the same kind as a font name, without looking at what is
// installed: "IPAPGothic", "IPAGothic", "IPAPMincho" or "IPAMincho".
QString IpaFamilyOfKind(const QString& storedName);

// A QFont of a stored name, size in points and style.
QFont PrintFont(const QString& storedName, double points, bool bold, bool italic, bool underline);

}  // namespace lks
