#pragma once
// The print settings (印刷設定): one record, the single TblPrs record of
// CommonDb. Settings common to all printing (font, shadings, colour bases,
// logo files, stamp frames, the wording of marks and totals) and 18 print
// layouts: the document list, the execution-budget sheet and 16 document
// layouts. Drop-down settings are stored as item numbers 1..n. Members are
// named after their TblPrs fields.
#include <QString>
#include <QStringList>
#include <array>
#include <utility>

namespace lks {

inline constexpr int kDocLayouts = 16;
inline constexpr int kLogoFiles = 12;
inline constexpr int kStampBoxes = 5;

// A print layout: its name and two clip texts (cells joined by TAB, every
// row ended by CR LF): the labelled settings and one row per item.
struct PrintLayout {
  QString Name;      // qPx?Nme
  QString Settings;  // qPx?Clp1, LayoutSettings
  QString Items;     // qPx?Clp2, LayoutItems
  bool operator==(const PrintLayout&) const = default;
};

struct PrintSettings {
  QString qFntNme = QStringLiteral("ＭＳ Ｐゴシック");  // common font name
  QString qHedAdd = QStringLiteral("：");  // heading suffix on the budget sheet
  // ColorBase (1..7) of the corner and edge gradients.
  int lGraCorLT = 7, lGraCorRT = 6, lGraCorLB = 5, lGraCorRB = 4;
  int lGraLinTop = 5, lGraLinBtm = 5, lGraLinLft = 5, lGraLinRit = 5;
  std::array<QString, kLogoFiles> qFilLgo;  // picture files of logos 1..12
  // Shading kind and ColorBase of the stamp heading, the document title, the
  // detail heading and the detail totals.
  int lNetStamp = 8, lClrStamp = 2;
  int lNetDoc = 10, lClrDoc = 2;
  int lNetAamHed = 8, lClrAamHed = 2;
  int lNetAamSum = 5, lClrAamSum = 2;
  // Honorifics after names 1..3 of the addressee.
  QString qHon1 = QStringLiteral(" 御中"), qHon2 = QStringLiteral(" 様"), qHon3;
  int lStampS = 3;  // stamp boxes, 1..5
  std::array<QString, kStampBoxes> qStampHed = {"責任者", "責任者", "担 当", "", ""};
  QString qMinus = QStringLiteral("-");     // replaces the leading "-" of negative numbers
  QString qAamFront = QStringLiteral("\\");  // currency mark before detail amounts
  QString qPutFront;                         // before the presented total
  QString qPutBack = QStringLiteral("円");   // after the presented total
  int lPutKnd = 9;                           // display form of the presented total, 1..13
  QString qEndRow = QStringLiteral("【 以下余白 】");
  QString qNxtPge = QStringLiteral("【 次頁へ続く 】");
  QString qMnyInc = QStringLiteral("税込額");
  QString qMnyNon = QStringLiteral("税抜額");
  QString qMnyTax = QStringLiteral("消費税額");
  QString qAarHed = QStringLiteral("【 備 考 】");
  PrintLayout ListLayout;    // qPx1: the document list
  PrintLayout BudgetLayout;  // qPx2: the execution-budget sheet
  std::array<PrintLayout, kDocLayouts> DocLayouts;  // qPx3 01..16
  QString qExtraClp;         // reserved, carried unchanged
  int lDteUpd = 0;           // date of the last save, yyyymmdd

  bool operator==(const PrintSettings&) const = default;
};

// What the settings screen accepts for a field of the record, by its TblPrs
// name: the longest text in Shift_JIS bytes (0 for a field that is not a
// limited text; qFilLgo01..12 and the layout names qPx?Nme* by their
// prefix), and the range of the item number of a drop-down setting
// ({1, 1} for any other field).
int PrintSettingTextLimit(const QString& field);
std::pair<int, int> PrintSettingRange(const QString& field);

// The process-wide print settings.
PrintSettings& CurrentPrintSettings();

// Every field of CurrentPrintSettings() to its default, with the default
// list, budget and document layouts.
void BuildDefaultPrintSettings();

// The names of the document layouts 1..16 in order (the print settings a
// document may choose).
QStringList PrintSettingNames();

// The record with every default (what BuildDefaultPrintSettings installs).
PrintSettings DefaultPrintSettings();

// Default document layout n (1..16): 1 "一体型Ａ４縦", 2 "一体型Ａ４縦宛名",
// 3 "一体型Ｂ５縦", 4 "分離型Ａ４横", 5 "分離型Ａ４横宛名", 6 "分離型Ｂ５横",
// 7..16 "＜印刷書式ｎ＞" with the settings of layout 1. Its settings text
// names the layout, its paper and its form; its item text holds the 88
// document items (default_layout_items.h).
PrintLayout BuildDefaultDocLayout(int n);
PrintLayout DefaultListLayout();    // "＜一覧＞", A4 landscape
PrintLayout DefaultBudgetLayout();  // "＜実行予算書＞", A4 landscape

}  // namespace lks
