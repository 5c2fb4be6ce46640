#include "core/shell/text_utils.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace lks {

QString TrimTrailing(const QString& text) {
  qsizetype n = text.size();
  while (n > 0) {
    const QChar c = text.at(n - 1);
    if (c == QLatin1Char(' ') || c == QChar(0x3000) || c == QChar(0)) --n;
    else break;
  }
  return text.left(n);
}

namespace {
int CharBytes(char16_t c) {
  if (c < 0x80) return 1;
  if (c >= 0xFF61 && c <= 0xFF9F) return 1;  // half-width katakana
  return 2;
}
}  // namespace

int ShiftJisLength(const QString& text) {
  int bytes = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      ++i;  // outside CP932: stored as one replacement character of 2 bytes
      bytes += 2;
      continue;
    }
    bytes += CharBytes(c.unicode());
  }
  return bytes;
}

QString LeftShiftJisBytes(const QString& text, int maxBytes) {
  int bytes = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const int b = CharBytes(text.at(i).unicode());
    if (bytes + b > maxBytes) return text.left(i);
    bytes += b;
  }
  return text;
}

QString ToFullWidth(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    const char16_t u = c.unicode();
    if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
      c = QChar(char16_t(u - 0x20 + 0xFF00));
  }
  return out;
}

QByteArray ToCp932(const QString& text) {
  QStringEncoder enc("windows-31j");
  if (!enc.isValid()) enc = QStringEncoder("Shift_JIS");
  return enc.encode(text);
}

QString FromCp932(const QByteArray& bytes, bool* ok) {
  QStringDecoder dec("windows-31j", QStringDecoder::Flag::Stateless);
  if (!dec.isValid()) dec = QStringDecoder("Shift_JIS", QStringDecoder::Flag::Stateless);
  QString s = dec.decode(bytes);
  if (ok) *ok = !dec.hasError();
  return s;
}

}  // namespace lks

namespace lks {

QString FormatCount(qint64 value) {
  QString digits = QString::number(value < 0 ? -value : value);
  for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
  return value < 0 ? QStringLiteral("-") + digits : digits;
}

}  // namespace lks
