/*
 * Finds the largest value in the list's number column and derives the next value with carry, for
 * the "atn" command. Numbers are compared as strings padded with blanks in front to one width, so
 * a plain character-code comparison ranks a longer number higher. NextNumber pads the same way and
 * strips the padding from its result again. AutoNumber asks first, then writes the result into the
 * customer block and marks the document file as changed.
 */
#include "core/files/doc_numbering.h"

#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/shell_host.h"

namespace lks {
namespace {

// This one width is used both for the comparison padding and for NextNumber, so the largest text
// and the next number line up.
constexpr int kNumberWidth = 60;

// The last width characters of width blanks followed by text.
QString RightAligned(int width, const QString& text) {
  const QString padded = QString(width, QLatin1Char(' ')) + text;
  // right() keeps only the last width characters, so a longer text loses its front: width 3 and
  // "12345" give "345".
  return padded.right(width);
}

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool IsUpper(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }
bool IsLower(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); }

// The leading blanks of text removed.
QString WithoutLeadingBlanks(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text.at(i) == QLatin1Char(' ')) ++i;
  return text.mid(i);
}

}  // namespace

QString FindLargestNumber(const Sheet& list, int cursorRow) {
  QString largest;
  for (int row = 1; row <= list.MaxRows(); ++row) {
    if (row == cursorRow) continue;
    // For "99" against "100", the padded "99" has one more blank in front, and a blank sorts below
    // any digit, so "100" ranks higher.
    const QString number = RightAligned(kNumberWidth, GetCellText(list, list_col::kNumber, row));
    // The empty starting value loses to any padded text, so the first row examined always becomes
    // the first candidate.
    if (QString::compare(number, largest, Qt::CaseSensitive) > 0) largest = number;
  }
  return largest;
}

QString FindLargestNumber() {
  const Sheet& list = Docs().List();
  return FindLargestNumber(list, list.ActiveRow());
}

QString NextNumber(int width, const QString& text) {
  if (width <= 0) return {};
  const QString t = RightAligned(width, text);
  QString suffix;
  // Scans from the right. suffix collects the characters already passed, with each carried 9, Z or
  // z turned into 0, A or a.
  for (qsizetype i = t.size() - 1; i >= 0; --i) {
    const QChar c = t.at(i);
    if (c == QLatin1Char(' ')) {
      // The number began after this blank: it grows by one place.
      if (suffix.isEmpty()) return {};
      const QChar first = suffix.at(0);
      // Example "99": both nines become "00", then the padding blank is reached, giving "1" + "00"
      // = "100".
      if (IsDigit(first)) return QStringLiteral("1") + suffix;
      if (IsUpper(first)) return QStringLiteral("A") + suffix;
      if (IsLower(first)) return QStringLiteral("a") + suffix;
      return {};
    }
    if (c == QLatin1Char('9')) {
      suffix.prepend(QLatin1Char('0'));
    } else if (c == QLatin1Char('Z')) {
      suffix.prepend(QLatin1Char('A'));
    } else if (c == QLatin1Char('z')) {
      suffix.prepend(QLatin1Char('a'));
    } else if (IsDigit(c) || IsUpper(c) || IsLower(c)) {
      // The first digit or letter below the top of its range goes up by one code, and the part in
      // front is kept without its padding. For "2024-099" the two nines become "00" and the '0'
      // becomes '1', giving "2024-100".
      return WithoutLeadingBlanks(t.left(i)) + QChar(c.unicode() + 1) + suffix;
    } else {
      // Any other character stays; the carry passes over it.
      suffix.prepend(c);
    }
  }
  // The number fills the whole width: no room for another place.
  return {};
}

void AutoNumber() {
  const MsgAnswer answer = AskYesNo(
      QStringLiteral("簡易自動連番"),
      QStringLiteral("簡易自動連番機能を実行します。\r"
                     "（グループ内の一番大きい番号（半角英数字）の次の番号を設定します）\r\r"
                     "よろしいですか？"));
  if (answer == MsgAnswer::Yes) {
    SetCellText(Docs().Customer(), header_col::kValue, customer_row::kNumber,
                NextNumber(kNumberWidth, FindLargestNumber()));
    App().DocModified = true;
  }
  // Focus is restored whether the user answered Yes or No.
  Host().RestoreFocus();
}

}  // namespace lks
