#pragma once
// A PrintSurface that keeps every drawing operation, page by page, so that
// tests can read what was drawn where (in millimetres). Texts are measured
// by a fixed rule: a character of code point below U+0100 or a half-width
// katakana is half as wide as the font size, any other a full font size
// (1 pt = 25.4 / 72 mm); bold does not change the measure; the height is
// the font size.
#include <QList>
#include <QString>

#include "core/print/print_surface.h"

namespace lks {

struct RecordedOp {
  enum Kind { Text, Line, Rectangle, Picture };
  Kind kind = Text;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // text and picture: (x1, y1)
  QString text;                           // text; picture: the file
  SurfaceFont font;                       // text
  QColor color;                           // text colour or pen colour
  double penWidth = 0;
  PenStyle penStyle = PenStyle::Solid;
  QColor brush;
  BrushStyle brushStyle = BrushStyle::Transparent;
  bool rounded = false;
};

class RecordingSurface final : public PrintSurface {
 public:
  void SetDocumentName(const QString& name) override { documentName = name; }
  void SetColorMode(bool on) override { color = on; }
  void SetCopies(int n) override { copies = n; }
  void SetOrientation(bool on) override {
    landscape = on;
    orientationSet = true;
  }
  void SetPaperSize(int code) override { paperCode = code; }

  bool StartDocument() override;
  bool NewPage() override;
  bool EndDocument() override;
  void DiscardDocument() override;
  int PageCount() const override { return int(pages.size()); }

  void SetFont(const SurfaceFont& font) override { font_ = font; }
  const SurfaceFont& Font() const override { return font_; }
  double TextWidth(const QString& text) override;
  double TextHeight(const QString& text) override;
  void SetTextColor(const QColor& c) override { textColor_ = c; }
  void DrawText(double x, double y, const QString& text) override;

  void SetPen(const QColor& c, double widthMm, PenStyle style) override;
  void SetBrush(const QColor& c, BrushStyle style) override;
  void DrawLine(double x1, double y1, double x2, double y2) override;
  void DrawRectangle(double left, double top, double right, double bottom, bool rounded) override;
  bool DrawPicture(const QString& path, double x, double y) override;

  bool Ok() const override { return !failDrawing; }

  // The texts of page (1-based) in drawing order.
  QStringList Texts(int page) const;
  // The first text op of page whose text equals text; nullptr when none.
  const RecordedOp* FindText(int page, const QString& text) const;

  QString documentName;
  bool color = true;
  int copies = 0;
  bool landscape = false;
  bool orientationSet = false;
  int paperCode = 0;
  bool started = false, ended = false, discarded = false;
  bool failDrawing = false;  // makes Ok() false: a surface error
  QList<QList<RecordedOp>> pages;

 private:
  void Add(RecordedOp op);
  SurfaceFont font_;
  QColor textColor_ = Qt::black;
  QColor pen_ = Qt::black;
  double penWidth_ = 0;
  PenStyle penStyle_ = PenStyle::Solid;
  QColor brush_ = Qt::white;
  BrushStyle brushStyle_ = BrushStyle::Transparent;
};

}  // namespace lks
