/*
 * Converts and measures text for the fixed-width CP932 fields and cells of the store.
 * ShiftJisLength and LeftShiftJisBytes count bytes the same way ToCp932 writes them: 1 for ASCII
 * and half-width katakana, 2 for everything else, including a surrogate pair. ToCp932Field builds
 * on both, cutting first and then padding, so a field never ends in half a character. The other
 * functions clean up and normalise typed or pasted text before it is stored or parsed.
 */
#include "core/shell/text_utils.h"

#include <QStringDecoder>
#include <algorithm>
#include <QStringEncoder>

namespace lks {

QString TrimTrailing(const QString& text) {
  qsizetype n = text.size();
  while (n > 0) {
    const QChar c = text.at(n - 1);
    if (c == QLatin1Char(' ') || c == QChar(0x3000) || c == QChar(0))
      --n;
    else
      break;
  }
  return text.left(n);
}

QString SingleCellText(const QString& text) {
  const auto breaks = [](QChar c) {
    return c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
  };
  // A text without breaks is returned as it is, with no copy.
  if (std::none_of(text.cbegin(), text.cend(), breaks)) return text;
  QString cell = text;
  std::replace_if(cell.begin(), cell.end(), breaks, QLatin1Char(' '));
  return cell;
}

namespace {
// Measures one UTF-16 unit; surrogate pairs are handled by the callers. For example 'A' gives 1,
// 'ｱ' (U+FF71) gives 1 and 'あ' gives 2.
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
    // A lone surrogate falls through to CharBytes and counts 2.
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      ++i;  // outside CP932: stored as one replacement character of 2 bytes
      bytes += 2;
      continue;
    }
    // "Aｱあ" adds 1 + 1 + 2 = 4.
    bytes += CharBytes(c.unicode());
  }
  return bytes;
}

QString LeftShiftJisBytes(const QString& text, int maxBytes) {
  int bytes = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool pair =
        text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    const int b = pair ? 2 : CharBytes(text.at(i).unicode());
    // The test comes before adding, so a pair is never split: "あいう" with maxBytes 5 gives "あい" (4
    // bytes, as a third character would make 6); maxBytes 0 gives "".
    if (bytes + b > maxBytes) return text.left(i);
    bytes += b;
    if (pair) ++i;
  }
  return text;
}

QString IncrementDigits(QString digits) {
  // Carries from the right: "129" becomes "130" and "099" becomes "100"; the length only grows
  // when every digit is 9.
  for (qsizetype i = digits.size() - 1; i >= 0; --i) {
    if (digits[i] != QLatin1Char('9')) {
      digits[i] = QChar(digits[i].unicode() + 1);
      return digits;
    }
    digits[i] = QLatin1Char('0');
  }
  // All digits were 9 and are now 0: "99" gives "100", and "" gives "1".
  return QLatin1Char('1') + digits;
}

QString ToFullWidth(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    const char16_t u = c.unicode();
    // The full-width forms lie at a fixed distance of 0xFEE0: 'A' (0x41) becomes U+FF21. Spaces
    // and punctuation are left as they are.
    if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
      c = QChar(char16_t(u - 0x20 + 0xFF00));
  }
  return out;
}

QString ToHalfWidthNumerals(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    const char16_t u = c.unicode();
    if (u >= u'０' && u <= u'９') {
      // U+FF10..U+FF19 map by offset: '５' becomes '5'.
      c = QChar(char16_t(u - u'０' + u'0'));
      continue;
    }
    switch (u) {
      case u'＋': c = QLatin1Char('+'); break;
      case u'－':
      case u'−':
      case u'ー': c = QLatin1Char('-'); break;
      case u'．':
      case u'。': c = QLatin1Char('.'); break;
      case u'，':
      case u'、': c = QLatin1Char(','); break;
      case u'／': c = QLatin1Char('/'); break;
      case u'：': c = QLatin1Char(':'); break;
      default: break;
    }
  }
  return out;
}

namespace {

QStringEncoder Cp932Encoder() {
  QStringEncoder enc("windows-31j");
  // The Shift_JIS name is only used when the windows-31j codec is not available.
  if (!enc.isValid()) enc = QStringEncoder("Shift_JIS");
  return enc;
}

// Characters that input methods outside Windows produce in their JIS form
// and that CP932 holds under another code point.
char16_t Cp932Variant(char16_t c) {
  switch (c) {
    case 0x301C:
      return 0xFF5E;  // 〜 wave dash -> ～
    case 0x2016:
      return 0x2225;  // ‖ -> ∥
    case 0x2212:
      return 0xFF0D;  // − minus -> －
    case 0x00A2:
      return 0xFFE0;  // ¢
    case 0x00A3:
      return 0xFFE1;  // £
    case 0x00AC:
      return 0xFFE2;  // ¬
    case 0x2014:
      return 0x2015;  // — em dash -> ―
    default:
      return c;
  }
}

}  // namespace

QByteArray ToCp932(const QString& text) {
  QString mapped = text;
  // The variants are mapped first, so that those characters are written in their CP932 form and
  // never take the slow path below.
  for (QChar& c : mapped) c = QChar(Cp932Variant(c.unicode()));
  QStringEncoder enc = Cp932Encoder();
  QByteArray bytes = enc.encode(mapped);
  if (!enc.hasError()) return bytes;

  // Some character has no CP932 form: encode one character at a time and put
  // a full-width question mark in its place (2 bytes, as ShiftJisLength counts).
  bytes.clear();
  const QByteArray substitute = Cp932Encoder().encode(QStringLiteral("？"));
  for (qsizetype i = 0; i < mapped.size(); ++i) {
    qsizetype len = 1;
    if (mapped.at(i).isHighSurrogate() && i + 1 < mapped.size() &&
        mapped.at(i + 1).isLowSurrogate())
      len = 2;
    // A fresh encoder for each character keeps an earlier error from marking the characters after
    // it.
    QStringEncoder one = Cp932Encoder();
    const QByteArray b = one.encode(QStringView(mapped).mid(i, len));
    bytes += one.hasError() ? substitute : b;
    // Steps over the second half of a pair.
    i += len - 1;
  }
  return bytes;
}

QByteArray ToCp932Field(const QString& text, int bytes) {
  // LeftShiftJisBytes cuts on whole characters, so "あいう" with 5 bytes gives the 4 bytes of "あい"
  // and one blank.
  QByteArray out = ToCp932(LeftShiftJisBytes(text, bytes));
  if (out.size() > bytes) out.truncate(bytes);  // never happens while counts agree
  out.append(QByteArray(bytes - out.size(), ' '));
  return out;
}

QString FromCp932(const QByteArray& bytes, bool* ok) {
  // Stateless decoding keeps no state from earlier calls, so each byte array is read on its own.
  QStringDecoder dec("windows-31j", QStringDecoder::Flag::Stateless);
  if (!dec.isValid()) dec = QStringDecoder("Shift_JIS", QStringDecoder::Flag::Stateless);
  QString s = dec.decode(bytes);
  if (ok) *ok = !dec.hasError();
  return s;
}

}  // namespace lks
