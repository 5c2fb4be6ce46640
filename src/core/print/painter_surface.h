#pragma once
// A PrintSurface drawing with QPainter on a paged device (a PDF writer or a
// printer). Millimetres become device units at the device's resolution; the
// page's top left corner is the origin (no margins).
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <memory>
#include <optional>

#include "core/print/print_surface.h"

class QPaintDevice;
class QPagedPaintDevice;
class QBuffer;
class QPdfWriter;

namespace lks {

// The Qt page size of a Windows paper code (A4 for any unknown code; B sizes
// are the Japanese ones).
QPageSize PageSizeOfPaperCode(int windowsCode);

class PainterSurface : public PrintSurface {
 public:
  PainterSurface();
  ~PainterSurface() override;

  void SetDocumentName(const QString& name) override { documentName_ = name; }
  void SetColorMode(bool color) override { color_ = color; }
  void SetCopies(int copies) override { copies_ = copies < 1 ? 1 : copies; }
  void SetOrientation(bool landscape) override;
  void SetPaperSize(int windowsCode) override;

  bool StartDocument() override;
  bool NewPage() override;
  bool EndDocument() override;
  void DiscardDocument() override;
  int PageCount() const override { return pages_; }

  void SetFont(const SurfaceFont& font) override;
  const SurfaceFont& Font() const override { return font_; }
  double TextWidth(const QString& text) override;
  double TextHeight(const QString& text) override;
  void SetTextColor(const QColor& color) override { textColor_ = Shown(color); }
  void DrawText(double x, double y, const QString& text) override;

  void SetPen(const QColor& color, double widthMm, PenStyle style) override;
  void SetBrush(const QColor& color, BrushStyle style) override;
  void DrawLine(double x1, double y1, double x2, double y2) override;
  void DrawRectangle(double left, double top, double right, double bottom, bool rounded) override;
  bool DrawPicture(const QString& path, double x, double y) override;

  bool Ok() const override { return ok_; }

  // The layout's paper and orientation; A4 portrait for what was not set.
  QPageLayout PageLayout() const;
  bool PaperSet() const { return paperSet_; }
  bool OrientationSet() const { return orientationSet_; }
  const QString& DocumentName() const { return documentName_; }
  int Copies() const { return copies_; }
  bool ColorMode() const { return color_; }

 protected:
  // The device to paint on, with PageLayout() applied; nullptr on failure.
  virtual QPaintDevice* OpenDevice() = 0;
  // For a surface that paints every page on a device of its own: called
  // after the painter has left the finished page, returns the next page's
  // device (nullptr on failure). Paged devices return nullptr from
  // DevicePerPage() and get newPage() instead.
  virtual bool DevicePerPage() const { return false; }
  virtual QPaintDevice* NextPageDevice() { return nullptr; }
  // After the painter has ended: keep (write out) or drop what was drawn.
  virtual bool CloseDevice(bool keep) = 0;
  // While the painter is still active: the drawn pages are to be thrown away.
  virtual void AbortDevice() {}
  void Fail() { ok_ = false; }

 private:
  double Px(double mm) const { return mm * unitsPerMm_; }
  bool BeginPainter(QPaintDevice* device);
  QColor Shown(const QColor& color) const;

  QPainter painter_;
  QPaintDevice* device_ = nullptr;
  double unitsPerMm_ = 1;
  QString documentName_;
  bool color_ = true;
  int copies_ = 1;
  bool landscape_ = false;
  int paperCode_ = 9;
  bool paperSet_ = false;
  bool orientationSet_ = false;
  int pages_ = 0;
  bool ok_ = true;
  SurfaceFont font_;
  QFont qfont_;
  std::optional<QFontMetricsF> metrics_;
  QColor textColor_ = Qt::black;
  QPen pen_;
  QBrush brush_;
};

// PDF output through QPdfWriter: fonts embedded, text selectable. The file is
// written whole at EndDocument (a discarded document writes nothing).
class PdfSurface final : public PainterSurface {
 public:
  explicit PdfSurface(QString path);
  ~PdfSurface() override;
  const QString& Path() const { return path_; }
  // Why the file could not be written (empty when it was, or was not tried).
  const QString& WriteError() const { return writeError_; }

 protected:
  QPaintDevice* OpenDevice() override;
  bool CloseDevice(bool keep) override;

 private:
  QString path_;
  QString writeError_;
  QByteArray bytes_;
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QPdfWriter> writer_;
};

}  // namespace lks
