/*
 * Implements the shared window helpers: twips-to-pixel conversion, focus handling, placing windows
 * and sheets, status labels, the status bar, the cursor and the progress bar, gradient
 * backgrounds, shadowed labels, and dialog button rows. Most helpers return at once on a null
 * widget. Status labels and bars are repainted at once, so they show even while long work keeps
 * the event loop from running. The widget form of PaintGradient stores a pixmap of the widget's
 * current size, so callers paint again after each resize.
 */
#include "gui/shell/window_helpers.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRubberBand>
#include <QScreen>
#include <QStatusBar>
#include <QWidget>
#include <algorithm>

#include "core/shell/messages.h"
#include "core/shell/screens.h"

namespace lks {

namespace {

// At 96 dpi the form size is 9600×96/1440 = 640 by 6800×96/1440 ≈ 453 pixels.
constexpr int kTwipsPerInch = 1440;
constexpr int kFormWidthTwips = 9600;
constexpr int kFormHeightTwips = 6800;

QRect WorkAreaOf(const QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  // No screen at all gives an empty rect, which makes CenterForm leave the position alone.
  return screen ? screen->availableGeometry() : QRect();
}

void SetColours(QWidget* w, const QColor& back, const QColor& text) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, back);
  p.setColor(QPalette::WindowText, text);
  w->setPalette(p);
  // Without autofill, the palette's Window colour is never painted behind the widget.
  w->setAutoFillBackground(true);
}

}  // namespace

int TwipsToPixelsX(const QWidget* widget, int twips) {
  // A null widget counts as 96 dpi; 1440 twips then give 96 pixels, rounded to the nearest.
  const int dpi = widget ? widget->logicalDpiX() : 96;
  return qRound(double(twips) * dpi / kTwipsPerInch);
}

int TwipsToPixelsY(const QWidget* widget, int twips) {
  const int dpi = widget ? widget->logicalDpiY() : 96;
  return qRound(double(twips) * dpi / kTwipsPerInch);
}

void CommitEdit(QWidget* neutralControl) {
  // With a null control, only the pending events run.
  if (neutralControl) neutralControl->setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
}

void SetFocusSafe(QWidget* control) {
  // A control can take the focus when it is enabled and its policy is not NoFocus; visibility is
  // not checked.
  if (control && control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
    control->setFocus(Qt::OtherFocusReason);
}

void CenterForm(QWidget* window, bool resize) {
  if (!window) return;
  if (resize)
    window->resize(TwipsToPixelsX(window, kFormWidthTwips),
                   TwipsToPixelsY(window, kFormHeightTwips));
  const QRect work = WorkAreaOf(window);
  if (work.isEmpty()) return;
  // The frame (caption and borders) is what has to fit; before the window is
  // shown the frame is not known and the widget's own size stands for it.
  const QSize frame = window->isVisible() ? window->frameGeometry().size() : window->size();
  // A work area of 1920×1040 at (0,0) and a frame of 640×480 give (640, 280); a frame wider than
  // the work area would give a negative offset, which max pins to the work area's left edge.
  const int left = std::max(work.left(), work.left() + (work.width() - frame.width()) / 2);
  const int top = std::max(work.top(), work.top() + (work.height() - frame.height()) / 2);
  window->move(left, top);
}

void CloseForm(QWidget* window, bool animate) {
  if (!window) return;
  const QRect from = window->frameGeometry();
  // Read before close(), which hides the window; the frame rectangle is captured before that as
  // well.
  const bool wasVisible = window->isVisible();
  window->close();
  if (!animate || !wasVisible || from.isEmpty()) return;
  // The frame shrinks from the window's rectangle to its centre in a few steps.
  QRubberBand band(QRubberBand::Rectangle);
  // Eight frames of about 15 ms each, at 1, 7/8, … 1/8 of the window's size and never under one
  // pixel; the band is a parentless local, so it vanishes when the function returns.
  constexpr int kSteps = 8;
  constexpr int kStepMs = 15;
  for (int i = 0; i < kSteps; ++i) {
    const double f = 1.0 - double(i) / kSteps;
    QRect r(0, 0, std::max(1, int(from.width() * f)), std::max(1, int(from.height() * f)));
    r.moveCenter(from.center());
    band.setGeometry(r);
    band.show();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < kStepMs) QCoreApplication::processEvents(QEventLoop::AllEvents, kStepMs);
  }
}

void FitSheetToScreen(QWidget* screen, QWidget* sheet, int widthMargin, int heightMargin) {
  if (!screen || !sheet) return;
  const QRect inner = screen->contentsRect();
  QSize size = sheet->size();
  // At 96 dpi, an inner width of 1000 and a widthMargin of 1500 twips (100 px) give a width of
  // 900.
  if (widthMargin >= 0) {
    const int w = inner.width() - TwipsToPixelsX(screen, widthMargin);
    if (w >= 0) size.setWidth(w);
  }
  if (heightMargin >= 0) {
    const int h = inner.height() - TwipsToPixelsY(screen, heightMargin);
    if (h >= 0) size.setHeight(h);
  }
  sheet->resize(size);
}

void SetStatusLabel(QLabel* label, bool busy, const QString& text) {
  if (!label) return;
  label->setText(text);
  SetColours(label, busy ? kBusyBack : kIdleBack, busy ? kBusyText : kIdleText);
  // repaint rather than update, so the text shows while the caller's work keeps the event loop
  // busy.
  label->repaint();
}

void SetCursorState(CursorState state) {
  if (state == CursorState::Normal) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    return;
  }
  const QCursor cursor(state == CursorState::Wait ? Qt::WaitCursor : Qt::BusyCursor);
  // Busy states replace the top override instead of pushing a new one, so repeated calls never
  // deepen the stack and one Normal clears it; ArrowWait shows Qt's BusyCursor.
  if (QGuiApplication::overrideCursor())
    QGuiApplication::changeOverrideCursor(cursor);
  else
    QGuiApplication::setOverrideCursor(cursor);
}

void ShowBusy(QStatusBar* bar, bool on, const QString& text) {
  if (bar) {
    if (on)
      bar->showMessage(text);
    else
      bar->clearMessage();
    bar->repaint();
  }
  // The cursor changes even when there is no status bar.
  SetCursorState(on ? CursorState::Wait : CursorState::Normal);
}

ProgressStep ProgressStepOf(const QString& code) {
  if (code == QLatin1String("stt")) return ProgressStep::Start;
  if (code == QLatin1String("ing")) return ProgressStep::Advance;
  if (code == QLatin1String("max")) return ProgressStep::Full;
  return ProgressStep::End;
}

void Progress(QProgressBar* bar, ProgressStep step, int count) {
  if (!bar) return;
  switch (step) {
    case ProgressStep::Start:
      // A maximum of 0 would turn the bar into a busy indicator.
      bar->setRange(0, std::max(1, count));
      bar->setValue(0);
      break;
    case ProgressStep::Advance:
      // Maximum 10, value 8 and count 5 give 10; a negative count adds nothing.
      bar->setValue(std::clamp(bar->value() + std::max(0, count), 0, bar->maximum()));
      break;
    case ProgressStep::Full:
      bar->setValue(bar->maximum());
      break;
    case ProgressStep::End:
      bar->setValue(0);
      break;
  }
}

void Progress(QProgressBar* bar, const QString& step, int count) {
  Progress(bar, ProgressStepOf(step), count);
}

QColor GradientColor(const QString& name, int v) {
  // h is v/2 rounded down, so v = 200 with "赤変" gives (200, 100, 100).
  v = std::clamp(v, 0, 255);
  const int h = v / 2;
  struct Entry {
    const char16_t* name;
    int r, g, b;  // 0: none, 1: v, 2: v/2
  };
  static const Entry kTable[] = {
      {u"緑", 0, 1, 0},   {u"水", 0, 1, 1},   {u"赤", 1, 0, 0},   {u"紫", 1, 0, 1},
      {u"黄", 1, 1, 0},   {u"白", 1, 1, 1},   {u"青変", 2, 2, 1}, {u"緑変", 2, 1, 2},
      {u"水変", 2, 1, 1}, {u"赤変", 1, 2, 2}, {u"紫変", 1, 2, 1}, {u"黄変", 1, 1, 2},
      {u"白変", 2, 2, 2},
  };
  const auto channel = [v, h](int kind) { return kind == 1 ? v : kind == 2 ? h : 0; };
  for (const Entry& e : kTable)
    if (name == QStringView(e.name)) return QColor(channel(e.r), channel(e.g), channel(e.b));
  return QColor(0, 0, v);
}

void PaintGradient(QPainter& painter, const QRect& area, const QString& colourName, int bandWidth,
                   const QString& direction, int base) {
  if (area.isEmpty()) return;
  bandWidth = std::clamp(bandWidth, 1, 8);
  base = std::clamp(base, 0, 255);
  const bool down = direction == QLatin1String("+");
  // The band count rounds up: height 51 with bandWidth 2 gives 26 bands, the last one pixel high.
  const int bands = (area.height() + bandWidth - 1) / bandWidth;
  for (int i = 0; i < bands; ++i) {
    // Band 0 has base (or 255), the last band 255 (or base).
    const int step = bands > 1 ? (255 - base) * i / (bands - 1) : 0;
    const int v = down ? 255 - step : base + step;
    const QRect band(area.left(), area.top() + i * bandWidth, area.width(),
                     std::min(bandWidth, area.height() - i * bandWidth));
    painter.fillRect(band, GradientColor(colourName, v));
  }
}

void PaintGradient(QWidget* surface, const QString& colourName, int bandWidth,
                   const QString& direction, int base) {
  if (!surface || surface->size().isEmpty()) return;
  QPixmap pixmap(surface->size());
  {
    // The painter lives in its own scope so that it has finished before the pixmap is used as a
    // brush.
    QPainter painter(&pixmap);
    PaintGradient(painter, pixmap.rect(), colourName, bandWidth, direction, base);
  }
  QPalette p = surface->palette();
  // A brush tiles its pixmap, so after a resize the old gradient repeats until this is called
  // again.
  p.setBrush(surface->backgroundRole(), QBrush(pixmap));
  surface->setPalette(p);
  surface->setAutoFillBackground(true);
  surface->update();
}

void ShadowLabel(QLabel* label, QLabel* shadowLabel, const QColor& colour, int mode,
                 const QString& text) {
  if (!label || !shadowLabel) return;
  const bool colouredLabel = mode == 2;
  for (QLabel* l : {label, shadowLabel}) {
    l->setText(text);
    l->setAutoFillBackground(false);
    // Translucent backgrounds let the shadow show through around the label's glyphs.
    l->setAttribute(Qt::WA_TranslucentBackground);
  }
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colouredLabel ? colour : QColor(Qt::white));
  label->setPalette(p);
  p = shadowLabel->palette();
  p.setColor(QPalette::WindowText, colouredLabel ? QColor(Qt::white) : colour);
  shadowLabel->setPalette(p);
  // Taken from the label's current geometry, so the label must be placed and sized first.
  shadowLabel->setGeometry(label->geometry().translated(1, 1));
  // Mode 2: the white shadow lies above the label; otherwise behind it.
  if (colouredLabel)
    shadowLabel->raise();
  else
    shadowLabel->stackUnder(label);
}

}  // namespace lks

namespace lks {

QPushButton* AddDialogButton(QBoxLayout* row, const QString& name, const QString& text) {
  // Created without a parent; it becomes a child of the layout's widget once the row sits in an
  // installed layout.
  auto* button = new QPushButton(text);
  button->setObjectName(name);
  button->setAutoDefault(false);
  row->addWidget(button);
  return button;
}

QPushButton* AddDecisionButtons(QBoxLayout* layout, QDialog* dialog, const QString& helpCode) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  QPushButton* ok = AddDialogButton(row, QStringLiteral("ok"), QStringLiteral("決定"));
  QPushButton* cancel = AddDialogButton(row, QStringLiteral("cancel"), QStringLiteral("取消"));
  QPushButton* help = AddDialogButton(row, QStringLiteral("help"), QStringLiteral("ヘルプ(&H)"));
  layout->addLayout(row);
  // Both connections use the dialog as their context, so they end with it; the help lambda keeps
  // its own copy of helpCode.
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  QObject::connect(help, &QPushButton::clicked, dialog, [helpCode] { ShowHelp(helpCode); });
  return ok;
}

void CloseEditingDialog(bool changed, const QString& subject, const std::function<void()>& keep,
                        const std::function<void()>& drop) {
  if (!changed) return drop();
  switch (AskKeepChanges(subject)) {
    case MsgAnswer::Yes:
      keep();
      break;
    case MsgAnswer::No:
      drop();
      break;
    // Cancel, or any other answer, calls neither keep nor drop.
    default:
      break;  // stays open
  }
}

}  // namespace lks
