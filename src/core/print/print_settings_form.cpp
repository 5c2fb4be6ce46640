/*
 * Builds the print-settings editor and moves values between it and PrintSettingsValues. The editor
 * has a common sheet with one row per setting, and for each layout (list, budget, document) a
 * settings sheet and an item sheet. CommonRows is the single table behind the common sheet;
 * BuildCommon, FillCommon, Values and KeepPrintChoicesInRange all walk it in the same order, so
 * sheet row r is always entry r-1. The document layouts live in docs_, and only the one numbered
 * shownDoc_ is on the sheets; KeepShownDoc copies the sheets back before another layout is shown,
 * read or returned. While filling_ is set, sheet edits do not mark the form changed. The free
 * functions ask the user, choose fonts and logo files, import or export the shown document layout
 * as a .fm1/.fm2 pair, save values and build a preview request from what is shown.
 */
#include "core/print/print_settings_form.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <vector>

#include "core/documents/data_dispatch.h"
#include "core/masters/settings_files.h"
#include "core/print/format_file.h"
#include "core/print/layout_item.h"
#include "core/print/print_options.h"
#include "core/shell/answerer.h"
#include "core/shell/environment.h"
#include "core/shell/feedback.h"
#include "core/shell/file_utils.h"
#include "core/shell/text_utils.h"
#include "core/store/file_error.h"

namespace lks {

namespace {

// Title of the messages and boxes this file shows.
const QString kSubject = QStringLiteral("印刷値設定");
// Stored by Values when the common font cell is left empty.
const QString kDefaultFont = QStringLiteral("ＭＳ Ｐゴシック");
// Background of every non-value cell of a layout's settings sheet.
const QColor kLabelBack{0xF0, 0xF0, 0xF0};
constexpr int kItemCols = kLayoutItemFields;
// Byte limit of the layout name and memo cells.
constexpr int kNameBytes = 60;

QString BusyText() { return QStringLiteral("しばらくお待ちください…"); }
QString FullWidthNumber(int n) { return ToFullWidth(QString::number(n)); }
// Ends the last row of a clip text so that RowCountOf counts it; for example "a\tb" becomes
// "a\tb\r\n", which has one '\r' and so one row.
QString WithRowEnd(const QString& clip) { return clip + QStringLiteral("\r\n"); }

// One row of the common sheet: a text or a drop-down of the record.
struct CommonRow {
  // Text rows get a byte limit, and Font and Logo rows also get a chooser button. Choice rows are
  // drop-downs whose 1-based number maps to item index number-1.
  enum Kind { Text, Font, Logo, Choice };
  QString label;
  QString field;  // the TblPrs field, for its byte limit
  Kind kind = Text;
  QStringList options;
  int fallback = 1;  // the item shown for a number outside the list
  QString hint;
  // A hidden row stays in the sheet and is only not shown, so row numbers match the table whatever
  // is hidden.
  bool hidden = false;
  // Exactly one of text and number is set: text for Text, Font and Logo rows, and number for
  // Choice rows.
  std::function<QString&(PrintSettingsValues&)> text;
  std::function<int&(PrintSettingsValues&)> number;
};

// The order of pushes here is the row order of the common sheet. maxLogos only sets the hidden
// flag of logo rows, so the row count never depends on it.
std::vector<CommonRow> CommonRows(int maxLogos) {
  std::vector<CommonRow> rows;
  // Adds a text row that reaches its QString through a pointer to a PrintSettings member.
  const auto text = [&rows](const QString& label, const QString& field, QString PrintSettings::*member,
                            const QString& hint = QString()) {
    CommonRow r;
    r.label = label;
    r.field = field;
    r.hint = hint;
    // The member pointer is captured by value, so the accessor outlives these helper lambdas.
    r.text = [member](PrintSettingsValues& v) -> QString& { return v.settings.*member; };
    rows.push_back(r);
  };
  const auto choice = [&rows](const QString& label, const QStringList& options, int fallback,
                              std::function<int&(PrintSettingsValues&)> number, bool hidden = false) {
    CommonRow r;
    r.label = label;
    r.kind = CommonRow::Choice;
    r.options = options;
    r.fallback = fallback;
    r.hidden = hidden;
    r.number = std::move(number);
    rows.push_back(r);
  };
  // Turns an int member pointer into the accessor a choice row needs.
  const auto member = [](int PrintSettings::*m) {
    return [m](PrintSettingsValues& v) -> int& { return v.settings.*m; };
  };

  text(QStringLiteral("共通フォント名"), QStringLiteral("qFntNme"), &PrintSettings::qFntNme);
  // The font row is a text row with a chooser button; only its kind differs.
  rows.back().kind = CommonRow::Font;
  text(QStringLiteral("見出し付加文字"), QStringLiteral("qHedAdd"), &PrintSettings::qHedAdd,
       QStringLiteral("：,等"));
  const QStringList bases = ColorBaseNames();
  choice(QStringLiteral("左上グラデーション"), bases, 1, member(&PrintSettings::lGraCorLT));
  choice(QStringLiteral("右上グラデーション"), bases, 1, member(&PrintSettings::lGraCorRT));
  choice(QStringLiteral("左下グラデーション"), bases, 1, member(&PrintSettings::lGraCorLB));
  choice(QStringLiteral("右下グラデーション"), bases, 1, member(&PrintSettings::lGraCorRB));
  // The four edge gradients are filled and read back like the others but are not shown.
  choice(QStringLiteral("＜上グラデーション＞"), bases, 1, member(&PrintSettings::lGraLinTop), true);
  choice(QStringLiteral("＜下グラデーション＞"), bases, 1, member(&PrintSettings::lGraLinBtm), true);
  choice(QStringLiteral("＜左グラデーション＞"), bases, 1, member(&PrintSettings::lGraLinLft), true);
  choice(QStringLiteral("＜右グラデーション＞"), bases, 1, member(&PrintSettings::lGraLinRit), true);
  for (int i = 0; i < kLogoFiles; ++i) {
    CommonRow r;
    r.label = QStringLiteral("ロゴ画像ファイル") + FullWidthNumber(i + 1);
    // Field names are zero-padded to two digits: i = 0 gives qFilLgo01 and i = 11 gives qFilLgo12.
    r.field = QStringLiteral("qFilLgo%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    r.kind = CommonRow::Logo;
    // With maxLogos = 6, logo rows from the seventh on are hidden.
    r.hidden = i >= maxLogos;
    r.text = [i](PrintSettingsValues& v) -> QString& { return v.settings.qFilLgo[std::size_t(i)]; };
    rows.push_back(r);
  }
  const QStringList bands = BandShadeNames();
  choice(QStringLiteral("印鑑枠見出し網掛け種類"), bands, 6, member(&PrintSettings::lNetStamp));
  choice(QStringLiteral("印鑑枠見出し網掛け色"), bases, 1, member(&PrintSettings::lClrStamp));
  choice(QStringLiteral("印刷書類名網掛け種類"), TitleShadeNames(), 7, member(&PrintSettings::lNetDoc));
  choice(QStringLiteral("印刷書類名網掛け色"), bases, 1, member(&PrintSettings::lClrDoc));
  choice(QStringLiteral("明細見出し網掛け種類"), bands, 2, member(&PrintSettings::lNetAamHed));
  choice(QStringLiteral("明細見出し網掛け色"), bases, 1, member(&PrintSettings::lClrAamHed));
  choice(QStringLiteral("明細合計網掛け種類"), bands, 3, member(&PrintSettings::lNetAamSum));
  choice(QStringLiteral("明細合計網掛け色"), bases, 1, member(&PrintSettings::lClrAamSum));
  text(QStringLiteral("名前１の敬称"), QStringLiteral("qHon1"), &PrintSettings::qHon1);
  text(QStringLiteral("名前２の敬称"), QStringLiteral("qHon2"), &PrintSettings::qHon2);
  text(QStringLiteral("名前３の敬称"), QStringLiteral("qHon3"), &PrintSettings::qHon3);
  choice(QStringLiteral("印鑑枠数"), StampBoxNames(), 3, member(&PrintSettings::lStampS));
  for (int i = 0; i < kStampBoxes; ++i) {
    CommonRow r;
    r.label = QStringLiteral("印鑑枠見出し") + FullWidthNumber(i + 1);
    // Unlike the logo fields, these names are not padded: qStampHed1, qStampHed2 and so on.
    r.field = QStringLiteral("qStampHed%1").arg(i + 1);
    r.text = [i](PrintSettingsValues& v) -> QString& { return v.settings.qStampHed[std::size_t(i)]; };
    rows.push_back(r);
  }
  text(QStringLiteral("マイナス数値"), QStringLiteral("qMinus"), &PrintSettings::qMinus,
       QStringLiteral("-,△,等"));
  text(QStringLiteral("明細金額の前"), QStringLiteral("qAamFront"), &PrintSettings::qAamFront,
       QStringLiteral("\\,$,等"));
  text(QStringLiteral("提示金額の前"), QStringLiteral("qPutFront"), &PrintSettings::qPutFront);
  text(QStringLiteral("提示金額の後"), QStringLiteral("qPutBack"), &PrintSettings::qPutBack,
       QStringLiteral("－,円,等"));
  choice(QStringLiteral("総額表示方法"), PresentedTotalFormNames(), 7, member(&PrintSettings::lPutKnd));
  text(QStringLiteral("以下余白"), QStringLiteral("qEndRow"), &PrintSettings::qEndRow);
  text(QStringLiteral("次頁へ"), QStringLiteral("qNxtPge"), &PrintSettings::qNxtPge);
  text(QStringLiteral("税込額"), QStringLiteral("qMnyInc"), &PrintSettings::qMnyInc);
  text(QStringLiteral("税抜額"), QStringLiteral("qMnyNon"), &PrintSettings::qMnyNon);
  text(QStringLiteral("税額"), QStringLiteral("qMnyTax"), &PrintSettings::qMnyTax);
  text(QStringLiteral("備考見出し"), QStringLiteral("qAarHed"), &PrintSettings::qAarHed);
  // This is the only row not stored in PrintSettings; it reads and writes detailTotalOrder of the
  // values.
  choice(QStringLiteral("明細合計順序"), DetailTotalOrderNames(), 1,
         [](PrintSettingsValues& v) -> int& { return v.detailTotalOrder; });
  return rows;
}

// The value cells of a layout's settings sheet and what they hold; every
// other cell is a label or empty.
enum class ValueKind { Name, Memo, Line, Paper, Form, Decimal, Integer, PrintCheck, PlaceCheck };
struct ValueCell {
  // 1-based column and row in the settings sheet.
  int col, row;
  ValueKind kind;
};

// Doc has a third value column (8) and a fourth row holding the form choice. List has an integer
// at (5, 1) where the others have a line weight.
std::vector<ValueCell> ValueCells(PrintSettingsForm::Layout layout) {
  using V = ValueKind;
  switch (layout) {
    case PrintSettingsForm::List:
      return {{2, 1, V::Name}, {5, 1, V::Integer}, {2, 2, V::Memo},
              {5, 2, V::Line}, {2, 3, V::Paper},   {5, 3, V::Line}};
    case PrintSettingsForm::Budget:
      return {{2, 1, V::Name}, {5, 1, V::Line}, {2, 2, V::Memo}, {5, 2, V::Line}, {2, 3, V::Paper}};
    default:
      return {{2, 1, V::Name},  {5, 1, V::Line},       {8, 1, V::Decimal},
              {2, 2, V::Memo},  {5, 2, V::Line},       {8, 2, V::PrintCheck},
              {2, 3, V::Paper}, {5, 3, V::Line},       {8, 3, V::PlaceCheck},
              {2, 4, V::Form}};
  }
}

// Item keys used to turn each row's key column into its row heading.
QList<ItemKey> KeysOf(PrintSettingsForm::Layout layout) {
  switch (layout) {
    case PrintSettingsForm::List: return ListItemKeys();
    case PrintSettingsForm::Budget: return BudgetItemKeys();
    default: return DocItemKeys();
  }
}

// Counts one row per '\r': "x\r\ny\r\n" gives 2, and an empty text gives 0.
int RowCountOf(const QString& clip) { return int(clip.count(QLatin1Char('\r'))); }

// A typed number shows with the column's places ("30.00"); the layout keeps
// it as written by hand ("30", "30.5").
QString PlainNumber(QString text) {
  // Text with no point is left whole; stripping zeros there would turn "100" into "1".
  if (!text.contains(QLatin1Char('.'))) return text;
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  // Traces: "30.00" becomes "30", "30.50" becomes "30.5", "0.00" becomes "0", and "-0.00" becomes
  // "-0", which is then written as "0".
  return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// The item sheet's clip text with its number columns (coordinates, width,
// line feed, font size) as plain numbers.
QString PlainItemNumbers(const QString& clip) {
  QStringList rows = clip.split(QStringLiteral("\r\n"));
  for (QString& row : rows) {
    QStringList fields = row.split(QLatin1Char('\t'));
    // Covers columns 5 to 10 and the font size column, all 1-based. The size check skips short
    // rows, such as the single empty field left after a final "\r\n".
    for (int c : {5, 6, 7, 8, 9, 10, prs_col::kFontSize})
      if (c <= fields.size()) fields[c - 1] = PlainNumber(fields[c - 1]);
    row = fields.join(QLatin1Char('\t'));
  }
  return rows.join(QStringLiteral("\r\n"));
}

// Logo items beyond the logos offered: Lgo07 .. Lgo12 with six.
bool IsLogoBeyond(const QString& key, int maxLogos) {
  // A key such as "Lgo07" gives 7, which is above 6. A key whose tail is not a number gives 0 and
  // is never beyond.
  return key.startsWith(QStringLiteral("Lgo"), Qt::CaseInsensitive) && key.mid(3).toInt() > maxLogos;
}

}  // namespace

// Labels of every common row in sheet order, hidden logo rows included.
QStringList CommonSettingLabels() {
  QStringList labels;
  for (const CommonRow& r : CommonRows(kLogoFiles)) labels << r.label;
  return labels;
}

PrintSettingsForm::PrintSettingsForm(const PrintSettingsValues& values, int maxLogos,
                                     int maxPrintSettings)
    : maxLogos_(maxLogos), maxPrintSettings_(maxPrintSettings) {
  // All sheets must exist before anything is filled or connected.
  common_ = std::make_unique<Sheet>();
  BuildCommon();
  for (int l = 0; l < kLayoutCount; ++l) BuildLayoutSheets(Layout(l));
  // Set around the whole fill so that no part of it counts as an edit.
  filling_ = true;
  FillCommon(values);
  ShowLayout(List, values.settings.ListLayout);
  ShowLayout(Budget, values.settings.BudgetLayout);
  // All document layouts are kept, and only the first is put on the sheets.
  docs_ = values.settings.DocLayouts;
  ShowLayout(Doc, docs_[0]);
  filling_ = false;
  // The common sheet is connected with layout -1, which OnButton uses to tell it apart from the
  // layout sheets.
  Connect(*common_, -1);
  for (int l = 0; l < kLayoutCount; ++l) {
    Connect(*settings_[l], l);
    Connect(*items_[l], l);
  }
}

PrintSettingsForm::~PrintSettingsForm() = default;

QString PrintSettingsForm::FormatTabCaption(int n) {
  // Access keys 1..9, then the letters A..G for 10..16.
  const QChar key = n <= 9 ? QChar(u'0' + n) : QChar(u'A' + (n - 10));
  return QStringLiteral("書式") + FullWidthNumber(n) + QStringLiteral("(&") + key + QLatin1Char(')');
}

void PrintSettingsForm::Connect(Sheet& sheet, int layout) {
  // A change made while filling_ is set, such as one made by ShowLayout, is not an edit.
  connect(&sheet, &Sheet::changed, this, [this] {
    if (!filling_) changed_ = true;
  });
  connect(&sheet, &Sheet::buttonClicked, this,
          [this, &sheet, layout](int col, int row) { OnButton(sheet, layout, col, row); });
}

void PrintSettingsForm::OnButton(Sheet& sheet, int layout, int col, int row) {
  QString chosen;
  // On the common sheet only the button column reacts. The font row opens the font list, and any
  // other row with a button (only logo rows have one) opens the file chooser.
  if (layout < 0) {
    if (col != prs_col::kButton) return;
    const QString current = sheet.Text(prs_col::kValue, row);
    const bool chose = row == prs_row::kCommonFont ? ChooseFontName(current, chosen)
                                                   : ChooseLogoFile(current, chosen);
    if (chose) PutText(sheet, prs_col::kValue, row, chosen);
  } else if (&sheet == items_[std::size_t(layout)].get()) {
    if (col == prs_col::kFontButton) {
      if (ChooseFontName(sheet.Text(prs_col::kFontName, row), chosen))
        PutText(sheet, prs_col::kFontName, row, chosen);
    } else if (col == prs_col::kColorButton) {
      // The row's colour number seeds the colour dialog, and an invalid colour leaves the row
      // unchanged.
      const QColor preset = ColorFromNumber(sheet.Text(prs_col::kColorNumber, row).toLongLong());
      const QColor color = CurrentAnswerer().ChooseColor(preset);
      if (color.isValid()) PutColor(sheet, row, ColorToNumber(color));
    }
  }
}

void PrintSettingsForm::BuildCommon() {
  Sheet& s = *common_;
  // Uses the same maxLogos_ as FillCommon and Values, so the three agree on which rows are hidden.
  const std::vector<CommonRow> rows = CommonRows(maxLogos_);
  s.SetMaxCols(prs_col::kCommonCols);
  s.SetMaxRows(int(rows.size()));
  s.SetColumnHeading(prs_col::kValue, QStringLiteral("設定値"));
  s.SetColumnHeading(prs_col::kButton, QStringLiteral(" "));
  s.SetColumnHeading(prs_col::kHint, QStringLiteral("備考"));
  s.SetColumnHeading(prs_col::kLength, QStringLiteral("桁数"));
  s.SetColumnWidth(prs_col::kValue, 52);
  s.SetColumnWidth(prs_col::kButton, 6);
  s.SetColumnWidth(prs_col::kHint, 12);
  // The length column holds each text row's byte limit but is never shown.
  s.SetColumnHidden(prs_col::kLength, true);
  s.SetKind(CellRange::Column(prs_col::kButton), CellKind::Static);
  // The whole button column is locked here and unlocked below only on font and logo rows.
  s.SetLocked(CellRange::Column(prs_col::kButton), true);
  s.SetKind(CellRange::Column(prs_col::kHint), CellKind::Static);
  s.SetKind(CellRange::Column(prs_col::kLength), CellKind::Static);
  for (int r = 1; r <= int(rows.size()); ++r) {
    const CommonRow& def = rows[std::size_t(r - 1)];
    s.SetRowHeading(r, def.label);
    s.SetRowHidden(r, def.hidden);
    s.SetText(prs_col::kHint, r, def.hint);
    const CellRange value = CellRange::Cell(prs_col::kValue, r);
    if (def.kind == CommonRow::Choice) {
      s.SetKind(value, CellKind::DropDown);
      s.SetItems(value, def.options.join(QLatin1Char('\t')));
      // Choice rows take no byte limit and no length.
      continue;
    }
    // The limit comes from the record field the row names, such as qHon1.
    const int limit = PrintSettingTextLimit(def.field);
    s.SetByteLimit(value, limit);
    s.SetText(prs_col::kLength, r, QString::number(limit));
    if (def.kind == CommonRow::Font || def.kind == CommonRow::Logo) {
      const CellRange button = CellRange::Cell(prs_col::kButton, r);
      s.SetKind(button, CellKind::Button);
      s.SetLocked(button, false);
      s.SetButtonText(button, def.kind == CommonRow::Font ? QStringLiteral("選択") : QStringLiteral("参照"));
    }
  }
}

void PrintSettingsForm::BuildLayoutSheets(Layout layout) {
  // Settings: label, value, separator, label, value (, separator, label, value).
  auto settings = std::make_unique<Sheet>();
  // Columns go in threes of label, value and separator. Doc uses 8, with pairs at 1-2, 4-5 and
  // 7-8; List and Budget use 5.
  const int cols = layout == Doc ? 8 : 5;
  settings->SetMaxCols(cols);
  settings->SetMaxRows(layout == Doc ? 4 : 3);
  // Every cell starts as a locked grey label, and only the ValueCells are opened up below.
  settings->SetKind(CellRange::All(), CellKind::Static);
  settings->SetLocked(CellRange::All(), true);
  settings->SetBackColor(CellRange::All(), kLabelBack);
  for (int c = 1; c <= cols; ++c) {
    // For example, c = 5 gives 1, a value column, and c = 6 gives 2, a hidden separator.
    const int inPair = (c - 1) % 3;  // 0 label, 1 value, 2 separator
    settings->SetColumnWidth(c, inPair == 0 ? 21 : inPair == 1 ? 16 : 1);
    settings->SetColumnHidden(c, inPair == 2);
    settings->SetColumnHeading(c, inPair == 0 ? QStringLiteral("項目") : inPair == 1 ? QStringLiteral("設定値") : QString());
  }
  for (int r = 1; r <= settings->MaxRows(); ++r) settings->SetRowHeading(r, QString::number(r));
  for (const ValueCell& v : ValueCells(layout)) {
    const CellRange cell = CellRange::Cell(v.col, v.row);
    settings->SetBackColor(cell, Qt::white);
    settings->SetLocked(cell, false);
    switch (v.kind) {
      case ValueKind::Name:
      case ValueKind::Memo:
        settings->SetKind(cell, CellKind::Text);
        settings->SetByteLimit(cell, kNameBytes);
        break;
      case ValueKind::Line:
      case ValueKind::Paper:
      case ValueKind::Form:
        settings->SetKind(cell, CellKind::DropDown);
        settings->SetItems(cell, (v.kind == ValueKind::Line    ? LineWeightNames()
                                  : v.kind == ValueKind::Paper ? PaperNames()
                                                               : QStringList{"一体型", "分離型"})
                                     .join(QLatin1Char('\t')));
        break;
      case ValueKind::Decimal:
        settings->SetKind(cell, CellKind::Decimal);
        settings->SetDecimalPlaces(cell, 1);
        // One decimal place, between 0 and kSettingDecimalLimit.
        settings->SetNumberRange(cell, 0, kSettingDecimalLimit);
        settings->SetAlign(cell, CellAlign::Left);
        break;
      case ValueKind::Integer:
        settings->SetKind(cell, CellKind::Integer);
        // The lower bound is 1, not 0.
        settings->SetNumberRange(cell, 1, kSettingWholeLimit);
        settings->SetAlign(cell, CellAlign::Left);
        break;
      case ValueKind::PrintCheck:
      case ValueKind::PlaceCheck:
        settings->SetKind(cell, CellKind::CheckBox);
        settings->SetButtonText(cell, v.kind == ValueKind::PrintCheck ? QStringLiteral("印字")
                                                                      : QStringLiteral("自動配置"));
        break;
    }
  }
  settings_[layout] = std::move(settings);

  // Items: the 24 fields of a layout item as columns.
  auto items = std::make_unique<Sheet>();
  // Column order is the field order of a layout item, so a layout's clip text pastes straight in.
  // The last column holds the item key that ShowLayout reads for the row heading.
  items->SetMaxCols(kItemCols);
  // These headings also serve as the texts of the two button columns.
  static const char* const headings[kItemCols] = {
      "印字",       "１頁のみ",     "網掛け",       "",       "左座標（mm）", "上座標（mm）",
      "右座標（mm）", "下座標（mm）", "幅 （mm）",    "改行量（mm）", "",       "",
      "<lCbo>",     "<lClr>",       "色",           "色選択", "フォント名",   "フォント選択",
      "フォントサイズ", "太字",     "斜体",         "下線",   "",             "＜種類＞"};
  for (int c = 1; c <= kItemCols; ++c) {
    items->SetColumnHeading(c, QString::fromUtf8(headings[c - 1]));
    items->SetColumnWidth(c, 7);
  }
  // These columns stay in the clip text but are not shown; the key column is among them.
  for (int c : {4, 11, 12, 13, 14, 23, 24}) items->SetColumnHidden(c, true);
  if (layout != Doc) {
    // List and Budget items do not show columns 8 and 9, the bottom coordinate and the width.
    items->SetColumnHidden(8, true);
    items->SetColumnHidden(9, true);
  }
  for (int c : {1, 2, 3, 20, 21, 22}) {
    items->SetKind(CellRange::Column(c), CellKind::CheckBox);
    items->SetAlign(CellRange::Column(c), CellAlign::Center);
    items->SetColumnWidth(c, 6);
  }
  for (int c = 5; c <= 10; ++c) {
    items->SetKind(CellRange::Column(c), CellKind::Decimal);
    items->SetDecimalPlaces(CellRange::Column(c), 2);
    // Coordinates may be negative, up to kItemMmLimit either way, and are shown with two places.
    items->SetNumberRange(CellRange::Column(c), -kItemMmLimit, kItemMmLimit);
    items->SetColumnWidth(c, 10);
  }
  items->SetKind(CellRange::Column(prs_col::kFontSize), CellKind::Decimal);
  items->SetDecimalPlaces(CellRange::Column(prs_col::kFontSize), 1);
  items->SetNumberRange(CellRange::Column(prs_col::kFontSize), 0, kItemFontSizeLimit);
  items->SetColumnWidth(prs_col::kFontSize, 11);
  // The swatch shows the colour only through its background; the number itself is in
  // prs_col::kColorNumber.
  items->SetKind(CellRange::Column(prs_col::kSwatch), CellKind::Static);
  items->SetLocked(CellRange::Column(prs_col::kSwatch), true);
  items->SetColumnWidth(prs_col::kSwatch, 4);
  for (int c : {prs_col::kColorButton, prs_col::kFontButton}) {
    items->SetKind(CellRange::Column(c), CellKind::Button);
    items->SetButtonText(CellRange::Column(c), QString::fromUtf8(headings[c - 1]));
  }
  items->SetColumnWidth(prs_col::kColorButton, 7);
  items->SetColumnWidth(prs_col::kFontButton, 11);
  items->SetKind(CellRange::Column(prs_col::kFontName), CellKind::Static);
  items->SetColumnWidth(prs_col::kFontName, 18);
  items_[layout] = std::move(items);
}

void PrintSettingsForm::FillCommon(const PrintSettingsValues& values) {
  // Works on a copy because the accessors hand out non-const references.
  PrintSettingsValues v = values;
  Sheet& s = *common_;
  const std::vector<CommonRow> rows = CommonRows(maxLogos_);
  for (int r = 1; r <= int(rows.size()); ++r) {
    const CommonRow& def = rows[std::size_t(r - 1)];
    if (def.kind == CommonRow::Choice) {
      const int n = def.number(v);
      // An out-of-range number shows the fallback item; for example, lNetStamp = 0 with fallback 6
      // selects index 5.
      const int shown = n >= 1 && n <= int(def.options.size()) ? n : def.fallback;
      s.SetItemIndex(prs_col::kValue, r, shown - 1);
    } else {
      s.SetText(prs_col::kValue, r, def.text(v));
    }
  }
}

void PrintSettingsForm::ShowLayout(Layout layout, const PrintLayout& texts) {
  // The previous flag is restored rather than cleared, so a call from the constructor or Reset
  // stays inside their fill.
  const bool wasFilling = filling_;
  filling_ = true;
  Sheet& settings = *settings_[layout];
  settings.SuspendRepaint();
  // Cleared first so that cells the new text does not reach end up empty instead of keeping the
  // old layout.
  settings.ClearTexts(CellRange::All());
  settings.SetClipText(1, 1, settings.MaxCols(), settings.MaxRows(), texts.Settings);
  settings.ResumeRepaint();

  Sheet& items = *items_[layout];
  const QList<ItemKey> keys = KeysOf(layout);
  const int rows = RowCountOf(texts.Items);
  items.SuspendRepaint();
  // Dropping to zero rows first discards every cell of the previous layout before the new row
  // count is set.
  items.SetMaxRows(0);
  items.SetMaxRows(rows);
  items.SetClipText(1, 1, kItemCols, rows, texts.Items);
  for (int r = 1; r <= rows; ++r) {
    // The last field of each row is the item key.
    const QString key = items.Text(kLayoutItemFields, r);
    QString label = key;
    for (const ItemKey& k : keys)
      if (key.compare(QString::fromUtf8(k.key), Qt::CaseInsensitive) == 0) label = QString::fromUtf8(k.label);
    items.SetRowHeading(r, label);
    // A row is hidden when its label is a hidden one or when it is a logo item past maxLogos_, but
    // it still goes out in the clip text.
    items.SetRowHidden(r, IsHiddenItemLabel(label) || IsLogoBeyond(key, maxLogos_));
    items.SetBackColor(CellRange::Cell(prs_col::kSwatch, r),
                       ColorFromNumber(items.Text(prs_col::kColorNumber, r).toLongLong()));
  }
  items.ResumeRepaint();
  filling_ = wasFilling;
}

PrintLayout PrintSettingsForm::ShownLayout(Layout layout) const {
  const Sheet& settings = *settings_[layout];
  const Sheet& items = *items_[layout];
  PrintLayout l;
  // The name is the value cell at column 2, row 1.
  l.Name = settings.Text(2, 1);
  l.Settings = WithRowEnd(settings.ClipText(1, 1, settings.MaxCols(), settings.MaxRows()));
  // Numbers go out without trailing zeros. An item sheet with no rows gives an empty text rather
  // than a lone row end.
  l.Items = items.MaxRows() > 0 ? WithRowEnd(PlainItemNumbers(items.ClipText(1, 1, kItemCols, items.MaxRows())))
                                : QString();
  return l;
}

// Must run before shownDoc_ changes or docs_ is read; otherwise the edits on the sheet are lost.
void PrintSettingsForm::KeepShownDoc() { docs_[std::size_t(shownDoc_ - 1)] = ShownLayout(Doc); }

void PrintSettingsForm::ShowDocLayout(int n) {
  // Out-of-range numbers and the number already shown are ignored, so nothing is stored or
  // redrawn.
  if (n < 1 || n > kDocLayouts || n == shownDoc_) return;
  KeepShownDoc();
  shownDoc_ = n;
  ShowLayout(Doc, docs_[std::size_t(n - 1)]);
}

PrintLayout PrintSettingsForm::DocLayout(int n) {
  KeepShownDoc();
  // n is clamped: 0 gives layout 1, and kDocLayouts + 5 gives the last layout.
  return docs_[std::size_t(std::clamp(n, 1, kDocLayouts) - 1)];
}

PrintSettingsValues PrintSettingsForm::Values(const PrintSettings& base) {
  KeepShownDoc();
  PrintSettingsValues v;
  // Starting from base keeps every field that the common sheet does not hold.
  v.settings = base;
  const std::vector<CommonRow> rows = CommonRows(maxLogos_);
  for (int r = 1; r <= int(rows.size()); ++r) {
    const CommonRow& def = rows[std::size_t(r - 1)];
    if (def.kind == CommonRow::Choice) {
      const int index = common_->ItemIndex(prs_col::kValue, r);
      // No selection (index -1) stores the fallback, and index 2 stores 3.
      def.number(v) = index >= 0 ? index + 1 : def.fallback;
      continue;
    }
    QString text = common_->Text(prs_col::kValue, r);
    // Logo paths are trimmed. Other texts are stored as typed, except that an empty font name
    // becomes the default font.
    if (def.kind == CommonRow::Logo) text = text.trimmed();
    if (def.kind == CommonRow::Font && text.isEmpty()) text = kDefaultFont;
    def.text(v) = text;
  }
  v.settings.ListLayout = ShownLayout(List);
  v.settings.BudgetLayout = ShownLayout(Budget);
  // docs_ is current because KeepShownDoc ran first.
  v.settings.DocLayouts = docs_;
  return v;
}

void PrintSettingsForm::Reset() {
  PrintSettingsValues defaults;
  defaults.settings = DefaultPrintSettings();
  filling_ = true;
  FillCommon(defaults);
  ShowLayout(List, defaults.settings.ListLayout);
  ShowLayout(Budget, defaults.settings.BudgetLayout);
  docs_ = defaults.settings.DocLayouts;
  // The shown document number stays the same, and its default layout is shown.
  ShowLayout(Doc, docs_[std::size_t(shownDoc_ - 1)]);
  filling_ = false;
  // A reset counts as an edit even though the fill itself did not.
  changed_ = true;
}

void PrintSettingsForm::PutText(Sheet& sheet, int col, int row, const QString& text) {
  sheet.SetText(col, row, text);
  // Marks the edit directly, without relying on the sheet's changed signal.
  changed_ = true;
}

void PrintSettingsForm::PutColor(Sheet& sheet, int row, int colorNumber) {
  sheet.SetText(prs_col::kColorNumber, row, QString::number(colorNumber));
  // The number and the swatch are written together, so they agree.
  sheet.SetBackColor(CellRange::Cell(prs_col::kSwatch, row), ColorFromNumber(colorNumber));
  changed_ = true;
}

bool PrintSettingsForm::WriteShownFormatFile(const QString& base) {
  FileFault fault = FileFault::None;
  // FailFileWrite runs only when the write fails, and its result is then returned.
  return WriteFormatFile(base, ShownLayout(Doc), &fault) || FailFileWrite(fault, base);
}

bool PrintSettingsForm::ReadShownFormatFile(const QString& base, bool* unreadable, QString* refusal) {
  // The read fills a copy of the shown layout; on failure the sheets stay as they were.
  PrintLayout layout = ShownLayout(Doc);
  if (!ReadFormatFile(base, layout, unreadable, refusal)) return false;
  ShowLayout(Doc, layout);
  changed_ = true;
  return true;
}

PrintSettingsValues CurrentPrintSettingsValues() {
  PrintSettingsValues v;
  v.settings = CurrentPrintSettings();
  // The detail total order is kept with the initial settings, not in PrintSettings.
  v.detailTotalOrder = Settings().Initial.DetailTotalOrder;
  return v;
}

// Each choice outside 1 to its item count is set to the row's fallback; for example, lPutKnd = 0
// becomes 7.
void KeepPrintChoicesInRange(PrintSettings& settings) {
  PrintSettingsValues v;
  v.settings = settings;
  // kLogoFiles only affects the hidden flags of logo rows, which play no part here.
  for (const CommonRow& def : CommonRows(kLogoFiles)) {
    if (def.kind != CommonRow::Choice) continue;
    int& n = def.number(v);
    if (n < 1 || n > int(def.options.size())) n = def.fallback;
  }
  settings = v.settings;
}

bool SavePrintSettingsValues(const PrintSettingsValues& values) {
  // Memory is updated first. If saving prs fails, ini is not saved and false is returned, with
  // memory already changed.
  CurrentPrintSettings() = values.settings;
  Settings().Initial.DetailTotalOrder = values.detailTotalOrder;
  if (!SaveData(QStringLiteral("prs"))) return false;
  return SaveData(QStringLiteral("ini"));
}

bool ChooseFontName(const QString& current, QString& chosen) {
  const QStringList fonts = QFontDatabase::families();
  // An empty font family list is reported to the user as a printer error.
  if (fonts.isEmpty()) {
    ShowInfo(kSubject,
             QStringLiteral("プリンタエラーが発生しました。") + QStringLiteral("\r\r") +
                 QStringLiteral("プリンタの設定及びプリンタの状態等をご確認ください。"),
             MsgIcon::Error);
    return false;
  }
  SelectionSpec list;
  list.columnHeader = QStringLiteral("フォント");
  list.prompt = QStringLiteral(" フォントを選択してください。");
  // Item 0 is the clear entry, so font k of the list is item k + 1.
  list.items << QStringLiteral("＜クリア＞") << fonts;
  // A current name not in the list starts on the clear entry, because indexOf gives -1 and max
  // raises it to 0.
  list.initialIndex = std::max(0, int(list.items.indexOf(current)));
  const int index = CurrentAnswerer().Select(list);
  if (index < 0 || index >= list.items.size()) return false;
  // Choosing the clear entry gives an empty name; on the common sheet, Values later turns that
  // into the default font.
  chosen = index == 0 ? QString() : list.items[index];
  return true;
}

bool ChooseLogoFile(const QString& current, QString& chosen) {
  FileDialogSpec dialog;
  dialog.title = FrameTitle(QStringLiteral("ロゴ画像ファイル"));
  const QFileInfo info(current.trimmed());
  // An empty current path gives no starting folder; otherwise its directory and file name seed the
  // dialog.
  dialog.folder = current.trimmed().isEmpty() ? QString() : info.path();
  dialog.fileName = info.fileName();
  dialog.filter = QStringLiteral("標準画像ファイル(*.bmp *.jpg);;すべてのファイル(*)");
  const QString path = CurrentAnswerer().ChooseOpenFile(dialog);
  // An empty path counts as a cancel and leaves chosen untouched.
  if (path.isEmpty()) return false;
  chosen = path;
  return true;
}

namespace {

QString ShownFormatText(const PrintSettingsForm& form) {
  return QStringLiteral("現在表示の書式") + FullWidthNumber(form.ShownDocLayout());
}

// The base of a format file pair: the chosen path without its extension.
QString FormatFileBase(const QString& path) {
  // When the path splits into no folder but starts with '/', the root is kept as the folder so the
  // base does not become a bare name.
  const PathParts p = SplitPath(path);
  return p.drive + AddBackslash(p.folder.isEmpty() && path.trimmed().startsWith(QLatin1Char('/'))
                                    ? QStringLiteral("/")
                                    : p.folder) +
         p.baseName;
}

bool AskOkCancel(const QString& text) {
  MessageBoxSpec box;
  box.title = FrameTitle(kSubject);
  box.text = text;
  box.icon = MsgIcon::Question;
  box.buttons = MsgButtons::OkCancel;
  // Ok is preselected.
  box.defaultAnswer = MsgAnswer::Ok;
  return CurrentAnswerer().Message(box) == MsgAnswer::Ok;
}

// Shows the busy text for the lifetime of the guard.
struct BusyGuard {
  // The guard lives in a scope, so every return, early ones included, clears the busy text.
  BusyGuard() { CurrentFeedback().ShowBusy(true, BusyText()); }
  ~BusyGuard() { CurrentFeedback().ShowBusy(false, QString()); }
};

}  // namespace

bool ImportFormatFileAsked(PrintSettingsForm& form) {
  // Nothing is touched until the user confirms that the shown document layout will be overwritten.
  if (!AskOkCancel(ShownFormatText(form) + QStringLiteral("に対して、書式ファイルを取り込みます。") +
                   QStringLiteral("\r\r") + QStringLiteral("（既存書式は上書きされます）")))
    return false;
  FileDialogSpec dialog;
  dialog.title = FrameTitle(QStringLiteral("取り込む書式ファイルを指定してください！"));
  dialog.folder = CurrentEnvironment().ProgramFolder();
  dialog.fileName = QStringLiteral("*.fm1");
  dialog.filter = QStringLiteral("書式ファイル(*.fm1);;すべてのファイル(*)");
  const QString path = CurrentAnswerer().ChooseOpenFile(dialog);
  if (path.isEmpty()) return false;
  // The chosen .fm1 only names the pair; both .fm1 and .fm2 with the same base must exist.
  const QString base = FormatFileBase(path);
  BusyGuard busy;
  for (const QString& file : QStringList{base + QStringLiteral(".fm1"), base + QStringLiteral(".fm2")}) {
    // GaveUp ends without a message, and Missing warns with the missing file's name; in either
    // case nothing is read.
    const FileCheck check = CheckFileExists(file);
    if (check == FileCheck::GaveUp) return false;
    if (check == FileCheck::Missing) {
      ShowInfo(QStringLiteral("ファイル取込"),
               QStringLiteral("取り込むファイル「") + file + QStringLiteral("」が存在しません。"),
               MsgIcon::Warning);
      return false;
    }
  }
  bool unreadable = false;
  QString refusal;
  // Each pass reads both files again. A failure without a refusal can be retried as often as the
  // user agrees.
  while (!form.ReadShownFormatFile(base, &unreadable, &refusal)) {
    // A file that is not a format file stays so: trying again cannot help.
    if (!refusal.isEmpty()) {
      ShowInfo(QStringLiteral("ファイル取込"),
               refusal + QStringLiteral("\r\r") + QStringLiteral("書式データは取り込まれませんでした。"),
               MsgIcon::Warning);
      return false;
    }
    if (!FileErrorRetry(QStringLiteral("処理"))) return false;
  }
  ShowInfo(kSubject, QStringLiteral("書式ファイルから書式データを取り込みました。"));
  // Bytes that are no Shift_JIS text were left out; the user is told which pair.
  if (unreadable)
    ShowInfo(QStringLiteral("ファイル取込"),
             QStringLiteral("書式ファイル「") + base + QStringLiteral(".fm1」「") + base +
                 QStringLiteral(".fm2」に読み取れない文字がありました。") + QStringLiteral("\r\r") +
                 QStringLiteral("読み取れた部分を取り込みました。"),
             MsgIcon::Warning);
  return true;
}

bool ExportFormatFileAsked(PrintSettingsForm& form) {
  if (!AskOkCancel(ShownFormatText(form) + QStringLiteral("を、書式ファイルとして吐き出します。") +
                   QStringLiteral("\r\r") +
                   QStringLiteral("（ファイルがすでに存在する場合、既存データで上書きされます）")))
    return false;
  FileDialogSpec dialog;
  dialog.title = FrameTitle(QStringLiteral("吐き出す書式ファイル名を入力してください！"));
  dialog.folder = CurrentEnvironment().ProgramFolder();
  // The chosen file name only supplies the base, to which .fm1 and .fm2 are added.
  dialog.fileName = QStringLiteral("format");
  dialog.filter = QStringLiteral("書式ファイル(*.fm);;すべてのファイル(*)");
  const QString path = CurrentAnswerer().ChooseSaveFile(dialog);
  if (path.isEmpty()) return false;
  const QString base = FormatFileBase(path);
  const QString fm1 = base + QStringLiteral(".fm1");
  const QString fm2 = base + QStringLiteral(".fm2");
  {
    // The busy text ends with this block, before the closing message is shown.
    BusyGuard busy;
    // The new pair replaces an earlier one only once it is whole: a write
    // that fails keeps the earlier files.
    while (!form.WriteShownFormatFile(base)) {
      if (!FileErrorRetry(QStringLiteral("処理"))) return false;
    }
  }
  ShowInfo(kSubject, ShownFormatText(form) + QStringLiteral("を、書式ファイルとして吐き出しました。") +
                         QStringLiteral("\r\r") + QStringLiteral("書式ファイル名：") +
                         QStringLiteral("\r") + QStringLiteral("　　「") + fm1 +
                         QStringLiteral("」") + QStringLiteral("\r") + QStringLiteral("　　「") +
                         fm2 + QStringLiteral("」"));
  return true;
}

bool AskResetPrintSettings() {
  // No is the default answer, so a reset needs an explicit Yes.
  return AskYesNo(kSubject,
                  QStringLiteral("既存のデータを破棄し、規定値にリセットします。") +
                      QStringLiteral("\r\r") + QStringLiteral("よろしいですか？"),
                  MsgIcon::Question, MsgAnswer::No) == MsgAnswer::Yes;
}

PreviewRequest MakeSettingsPreview(PrintSettingsForm& form, PrintSettingsForm::Layout layout,
                                   int documentKind) {
  PreviewRequest request;
  PrintJob& job = request.job;
  job.continueRun = true;
  job.preview = true;
  job.fullPreview = false;
  // Covers pages 0 to 99999, with one copy.
  job.first = 0;
  job.last = 99999;
  job.copies = 1;
  // List and Budget have fixed output kinds; for Doc the caller's documentKind is used.
  job.kind = layout == PrintSettingsForm::List     ? kOutputList
             : layout == PrintSettingsForm::Budget ? kOutputBudget
                                                   : documentKind;
  // The preview uses the layout as shown, unsaved edits included.
  const PrintLayout shown = form.ShownLayout(layout);
  job.settingsText = shown.Settings;
  job.itemsText = shown.Items;
  // The common settings as shown; the order of the total lines as shown is
  // in use from now on.
  const PrintSettingsValues values = form.Values(CurrentPrintSettings());
  Settings().Initial.DetailTotalOrder = values.detailTotalOrder;
  // The snapshot is taken after the order is stored, and its settings are then replaced by the
  // ones shown.
  request.snapshot = TakePrintSnapshot();
  request.snapshot.settings = values.settings;
  request.snapshot.detailTotalOrder = values.detailTotalOrder;
  return request;
}

}  // namespace lks
