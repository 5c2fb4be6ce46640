/*
 * Tests the running system's version against the range this build supports, and uses message boxes
 * of the current answerer to decide whether start-up goes on. SupportedOsRange gives the bounds
 * and their description for each platform. CheckOs reads the version from the current environment
 * and compares both bounds in fixed point. It then either continues silently, stops after an error
 * box, or leads the user through a warning and a second confirmation.
 */
#include "core/shell/os_check.h"

#include <cmath>

#include "core/shell/answerer.h"
#include "core/shell/environment.h"
#include "core/shell/outside_programs.h"
#include "core/shell/settings_registry.h"

namespace lks {
namespace {

// Versions are compared in ten-thousandths, so that 6.1 read from the
// system equals the constant 6.1.
qint64 Fixed(double version) { return std::llround(version * 10000.0); }

QString NotSupported(const QString& title) {
  return QStringLiteral("現在の「Windows」のＯＳ（基本ソフト）は、") + title +
         QStringLiteral("の稼動対象ＯＳではありません。");
}

QString SupportedLine(const QString& osText) {
  return QStringLiteral("（稼動対象ＯＳ： ") + osText + QStringLiteral("）");
}

}  // namespace

// On Windows both bounds are 10.0, so only a reported 10.0 passes without a box. Elsewhere any
// kernel from 4.0 up to 99.99 is inside the range.
OsRange SupportedOsRange() {
#if defined(Q_OS_WIN)
  // Windows 10 and 11 both report 10.0.
  return {10.0, 10.0, QStringLiteral("日本語 Windows 11/10"), 6.0};
#else
  // Linux and other Unix systems: the kernel version stands for the OS
  // version; every kernel from 4.0 on runs this program.
  return {4.0, 99.99, QStringLiteral("日本語 Linux（カーネル 4.0 以降）"), 0.0};
#endif
}

bool CheckOs(double lowest, double highest, const QString& title, const QString& osText) {
  const qint64 version = Fixed(CurrentEnvironment().OsVersion());
  const QString boxTitle = FrameTitle(title + QStringLiteral("警告"));
  Answerer& answerer = CurrentAnswerer();

  // Example: a reported 6.1 becomes 61000, which is below the 100000 of 10.0, so the error box is
  // shown and start-up stops.
  if (version < Fixed(lowest)) {
    answerer.Message({boxTitle,
                      NotSupported(title) + QStringLiteral("\r\r") + SupportedLine(osText) +
                          QStringLiteral("\r\r") + title +
                          QStringLiteral("は、その稼動対象ＯＳ上で実行してください。"),
                      MsgIcon::Error, MsgButtons::Ok, MsgAnswer::Ok});
    return false;
  }
  // The upper bound is inclusive: a reported 10.0 rounds to exactly the same 100000 as the
  // constant and passes.
  if (version <= Fixed(highest)) return true;

  const MsgAnswer first = answerer.Message(
      {boxTitle,
       NotSupported(title) + QStringLiteral("\r") + SupportedLine(osText) +
           QStringLiteral("\r\r") +
           QStringLiteral("現在のＯＳに対応した製品が用意されているかもしれませんので、"
                          "製品番号等ご登録ユーザ情報を記して「ユーザお問い合わせ」"
                          "ページでお問い合わせください。") +
           QStringLiteral("\r") +
           QStringLiteral("（製品番号ごとによる個別対応の場合、新しいＯＳに対応できる可能性があります）") +
           QStringLiteral("\r\r") + QStringLiteral("ブラウザを起動しますか？") +
           QStringLiteral("\r") + QStringLiteral("（ブラウザ起動後および［キャンセル］の場合、") +
           title + QStringLiteral("を終了します）"),
       MsgIcon::Warning, MsgButtons::YesNoCancel, MsgAnswer::Cancel});
  // Opening the maker's site also stops the start. Here it is opened without the question that
  // ShowWebSite asks, because confirm is false.
  if (first == MsgAnswer::Yes) {
    OpenWebSite(MakerName(), MakerWebAddress(), QString(), false);
    return false;
  }
  // Cancel, which is the default answer, and any answer other than No stop the start. Only No
  // reaches the second warning.
  if (first != MsgAnswer::No) return false;

  const MsgAnswer second = answerer.Message(
      {boxTitle,
       QStringLiteral("稼動対象ＯＳでない場合、動作保障はできません。") +
           QStringLiteral("\r\r") +
           QStringLiteral("（最悪の場合、ファイルやデータが破損する可能性もあります）") +
           QStringLiteral("\r\r") + QStringLiteral("強制稼動しますか？"),
       MsgIcon::Warning, MsgButtons::YesNo, MsgAnswer::No});
  // The second box defaults to No, so only an explicit Yes makes the program run on.
  return second == MsgAnswer::Yes;
}

}  // namespace lks
