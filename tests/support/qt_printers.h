#pragma once
// Readable test failure messages for Qt texts: include in a test that
// compares QString or QStringList values.
#include <QString>
#include <QStringList>
#include <ostream>

// The same tokens as the printer in tests/core/shell/shell_fixture.h, so that
// both may live in one test program.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

inline void PrintTo(const QStringList& list, std::ostream* os) {
  *os << '{';
  for (qsizetype i = 0; i < list.size(); ++i) {
    if (i) *os << ", ";
    PrintTo(list[i], os);
  }
  *os << '}';
}
