#pragma once
// Window, status and progress helpers shared by every window of the program.
// Sizes given in twips (1/1440 inch) are turned into pixels with the
// logical resolution of the widget's screen. Errors of these helpers are
// ignored: a null widget is simply left alone.
#include <QColor>
#include <QString>
#include <functional>

#include "core/shell/feedback.h"

class QBoxLayout;
class QDialog;
class QLabel;
class QPainter;
class QProgressBar;
class QPushButton;
class QRect;
class QStatusBar;
class QWidget;

namespace lks {

// Pixels for a length in twips on the widget's screen (96 dpi: 15 twips a pixel).
int TwipsToPixelsX(const QWidget* widget, int twips);
int TwipsToPixelsY(const QWidget* widget, int twips);

// Gives the focus to a neutral control and lets pending window events run,
// so that a sheet ends its cell edit and its handlers run before a command.
void CommitEdit(QWidget* neutralControl);

// Gives the focus to the control when it can take it.
void SetFocusSafe(QWidget* control);

// With resize, sets the window to 9600 × 6800 twips; then centres it in the
// work area of its screen (the desktop without the task bar), its left and
// top edges never outside the work area's left and top.
void CenterForm(QWidget* window, bool resize);

// Closes the window. With animate, a frame first shrinks from the window's
// rectangle to its centre, as windows zoom when they close.
void CloseForm(QWidget* window, bool animate);

// The sheet's width := the screen's inner width − widthMargin, its height :=
// the inner height − heightMargin (margins in twips). A margin below 0, or a
// margin larger than the inner size, leaves that dimension alone.
void FitSheetToScreen(QWidget* screen, QWidget* sheet, int widthMargin, int heightMargin);

// A push button named name with the text, added to the row; it never takes
// Enter as the dialog's default, so Enter stays with the dialog's sheet.
QPushButton* AddDialogButton(QBoxLayout* row, const QString& name, const QString& text);

// The row of "決定" (ok), "取消" (cancel) and "ヘルプ(&H)" (help) under a
// dialog's content, at its right: 取消 rejects the dialog, ヘルプ shows the
// help page of helpCode. 決定 is returned for the caller to connect.
QPushButton* AddDecisionButtons(QBoxLayout* layout, QDialog* dialog, const QString& helpCode);

// Closing an editing dialog (its close box or Esc): without a change it
// drops at once; after a change AskKeepChanges(subject) decides: Yes runs
// keep (the dialog's 決定), No drops, Cancel leaves the dialog open.
void CloseEditingDialog(bool changed, const QString& subject, const std::function<void()>& keep,
                        const std::function<void()>& drop);

// Colours of status labels.
inline const QColor kBusyBack{0xFF, 0xD0, 0xFF};
inline const QColor kBusyText{0, 0, 160};
inline const QColor kIdleBack{0xE8, 0xE8, 0xE8};
inline const QColor kIdleText{0, 0, 0};

// The label shows the text in busy colours (back #FFD0FF, text RGB(0,0,160))
// or idle colours (back #E8E8E8, black), repainted at once.
void SetStatusLabel(QLabel* label, bool busy, const QString& text);

enum class CursorState { Normal, Wait, ArrowWait };
// The program-wide cursor: normal, the wait cursor, or arrow with hourglass.
void SetCursorState(CursorState state);

// on: the status bar shows the text and the wait cursor is on; off: the
// status bar is emptied and the normal cursor returns. The bar may be null.
void ShowBusy(QStatusBar* bar, bool on, const QString& text);

// Start: value 0 and maximum count (at least 1); Advance: the value grows by
// count, never beyond the maximum; Full: the value is the maximum; End: 0.
void Progress(QProgressBar* bar, ProgressStep step, int count);
// The same with the step's code: "stt", "ing", "max", and "end" or anything else.
void Progress(QProgressBar* bar, const QString& step, int count);
ProgressStep ProgressStepOf(const QString& code);

// The colour of a gradient band of channel value v (0..255) by the colour's
// name: "緑" (0,v,0), "水" (0,v,v), "赤" (v,0,0), "紫" (v,0,v), "黄" (v,v,0),
// "白" (v,v,v), "青変" (v/2,v/2,v), "緑変" (v/2,v,v/2), "水変" (v/2,v,v),
// "赤変" (v,v/2,v/2), "紫変" (v,v/2,v), "黄変" (v,v,v/2), "白変" (v/2,v/2,v/2),
// any other name (0,0,v).
QColor GradientColor(const QString& colourName, int v);

// Paints the area in horizontal bands of bandWidth pixels (1..8) from top to
// bottom, the channel value running from base (top) up to 255 (bottom), or
// with direction "+" from 255 down to base.
void PaintGradient(QPainter& painter, const QRect& area, const QString& colourName, int bandWidth,
                   const QString& direction, int base);
// The same as the widget's background, kept until it is painted again.
void PaintGradient(QWidget* surface, const QString& colourName, int bandWidth,
                   const QString& direction, int base);

// Both labels show the text, the shadow one pixel right of and below the
// label. Mode 2: the label in the colour with a white shadow above it; other
// modes: a white label with the coloured shadow behind it.
void ShadowLabel(QLabel* label, QLabel* shadowLabel, const QColor& colour, int mode,
                 const QString& text);

}  // namespace lks
