#pragma once
#include <QByteArray>
#include <QString>

namespace lks {

// The text without trailing half-width spaces, full-width spaces and NULs.
QString TrimTrailing(const QString& text);

// Bytes of the text in CP932 (Shift_JIS as Windows writes it): ASCII and
// half-width katakana count 1, every other character 2.
int ShiftJisLength(const QString& text);

// The longest leading part of text whose CP932 form has at most maxBytes bytes.
QString LeftShiftJisBytes(const QString& text, int maxBytes);

// The text as one sheet cell holds it: every TAB, CR and LF becomes a blank,
// so that a cell's text can never split a line or a row of clip text.
QString SingleCellText(const QString& text);

// A string of decimal digits plus one ("199" -> "200", "99" -> "100").
QString IncrementDigits(QString digits);

// Half-width letters and digits become their full-width forms.
QString ToFullWidth(const QString& text);

// The characters a number, date or time is written with, as a Japanese input
// method or a pasted text gives them, become half-width: full-width digits,
// ＋ and －, the minus sign − and the long mark ー typed for a minus, ． and 。
// for the point, ， and 、 for the thousands separator, ／ and ：. Every other
// character stays as it is.
QString ToHalfWidthNumerals(const QString& text);

// CP932 conversion. ToCp932 writes the JIS forms of 〜 − ‖ — ¢ £ ¬ as their
// CP932 counterparts and a character CP932 cannot hold as "？", so that the
// bytes always read back as text and their count equals ShiftJisLength.
// FromCp932 keeps what it can read; *ok (if given) is false when some bytes
// were not valid CP932 (they become U+001A or U+FFFD).
QByteArray ToCp932(const QString& text);
// Exactly `bytes` bytes: the CP932 form of the longest leading part of text
// that fits (never half a double-byte character), padded with blanks.
QByteArray ToCp932Field(const QString& text, int bytes);
QString FromCp932(const QByteArray& bytes, bool* ok = nullptr);

}  // namespace lks
