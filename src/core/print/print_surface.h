#pragma once
// The drawing target of the print engine. Every position and size is in
// millimetres from the top left corner of the page; measurements come back
// in millimetres too. Implementations: PainterSurface (QPainter on a paged
// device: PdfSurface in core, the printer's surface in gui) and
// RecordingSurface for tests.
#include <QColor>
#include <QString>

namespace lks {

struct SurfaceFont {
  QString name;      // as the layout stores it ("ＭＳ Ｐゴシック")
  double size = 10;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const SurfaceFont&) const = default;
};

enum class PenStyle { Solid, Invisible };
enum class BrushStyle { Solid, Transparent };

class PrintSurface {
 public:
  virtual ~PrintSurface() = default;

  virtual void SetDocumentName(const QString& name) = 0;
  virtual void SetColorMode(bool color) = 0;
  virtual void SetCopies(int copies) = 0;
  virtual void SetOrientation(bool landscape) = 0;
  // Windows paper codes: A4 9, A3 8, A5 11, B4 12, B5 13.
  virtual void SetPaperSize(int windowsCode) = 0;

  // The page sequence. StartDocument opens the first page.
  virtual bool StartDocument() = 0;
  virtual bool NewPage() = 0;
  virtual bool EndDocument() = 0;
  // Throws away everything drawn since StartDocument.
  virtual void DiscardDocument() = 0;
  virtual int PageCount() const = 0;

  virtual void SetFont(const SurfaceFont& font) = 0;
  virtual const SurfaceFont& Font() const = 0;
  virtual double TextWidth(const QString& text) = 0;
  virtual double TextHeight(const QString& text) = 0;
  virtual void SetTextColor(const QColor& color) = 0;
  // The text with its top left corner at (x, y).
  virtual void DrawText(double x, double y, const QString& text) = 0;

  virtual void SetPen(const QColor& color, double widthMm, PenStyle style) = 0;
  virtual void SetBrush(const QColor& color, BrushStyle style) = 0;
  virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
  // Filled with the brush, outlined with the pen; rounded corners of 3.175 mm.
  virtual void DrawRectangle(double left, double top, double right, double bottom,
                             bool rounded) = 0;
  // A picture file at natural size with its top left at (x, y). False (and
  // nothing drawn) when the file is missing or unreadable.
  virtual bool DrawPicture(const QString& path, double x, double y) = 0;

  // False once the surface failed to draw (the run then fails).
  virtual bool Ok() const = 0;
};

inline constexpr double kRoundedCornerMm = 3.175;  // 180 twips

}  // namespace lks
