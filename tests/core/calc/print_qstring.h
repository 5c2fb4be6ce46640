#pragma once
// Readable QString values in failure messages. Every test file of this
// program that compares QStrings includes it, so that all of them print the
// same way.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
