#pragma once
// Bytes for settings records made by hand in the tests, and the broken
// settings files of tests/data/masters.
#include <gtest/gtest.h>

#include "test_paths.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include "core/shell/text_utils.h"

namespace lks::test {

inline QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

inline QByteArray Fixture(const char* name) {
  QFile f(QStringLiteral(LKS_TEST_DATA_DIR "/masters/") + QString::fromLatin1(name));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return f.readAll();
}

// A CP932 text field as the file holds it: the text, then blanks.
inline QByteArray Field(const QString& text, int size) {
  QByteArray b = ToCp932(text);
  return b + QByteArray(size - b.size(), ' ');
}

}  // namespace lks::test
