/*
 * Draws print pages with one QPainter on a device that a subclass supplies, turning page
 * millimetres into device units. StartDocument opens the device and begins the painter. NewPage
 * either moves the painter to a fresh per-page device or asks the paged device for a new page.
 * EndDocument or DiscardDocument ends the painter and lets the subclass keep or drop what was
 * drawn. Font metrics belong to one device and are rebuilt after each device change, while ok_
 * holds any failure until the next StartDocument; PdfSurface gathers the PDF in memory and writes
 * the file only when it is kept.
 */
#include "core/print/painter_surface.h"

#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
#include <QSaveFile>

#include "core/print/print_fonts.h"

namespace lks {

namespace {

// Stored texts write the yen sign as the backslash code ("\1,000"), which
// Japanese Windows fonts draw as "¥". Pages draw the yen sign itself, so the
// glyph stays and a reader copying or searching the PDF gets "¥" too.
QString PrintedText(QString text) { return text.replace(QChar(0x5C), QChar(0xA5)); }

}  // namespace

// The default paperCode_ of 9 reaches the default branch and gives A4, as does every unlisted
// code.
QPageSize PageSizeOfPaperCode(int windowsCode) {
  switch (windowsCode) {
    case 8: return QPageSize(QPageSize::A3);
    case 11: return QPageSize(QPageSize::A5);
    case 12: return QPageSize(QPageSize::JisB4);
    case 13: return QPageSize(QPageSize::JisB5);
    default: return QPageSize(QPageSize::A4);
  }
}

PainterSurface::PainterSurface() { SetFont(font_); }

PainterSurface::~PainterSurface() {
  if (painter_.isActive()) painter_.end();
}

void PainterSurface::SetOrientation(bool landscape) {
  landscape_ = landscape;
  orientationSet_ = true;
}

void PainterSurface::SetPaperSize(int windowsCode) {
  paperCode_ = windowsCode;
  paperSet_ = true;
}

QPageLayout PainterSurface::PageLayout() const {
  return QPageLayout(PageSizeOfPaperCode(paperCode_),
                     landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Millimeter);
}

bool PainterSurface::StartDocument() {
  ok_ = true;
  pages_ = 0;
  // Metrics belong to a device, so the old ones are dropped, and qfont_ is rebuilt from font_ so
  // that a font set before the start applies.
  metrics_.reset();
  qfont_ = PrintFont(font_.name, font_.size, font_.bold, font_.italic, font_.underline);
  if (!BeginPainter(OpenDevice())) {
    ok_ = false;
    device_ = nullptr;
    return false;
  }
  // pages_ counts the page the painter now stands on, so a started document has 1 before anything
  // is drawn.
  pages_ = 1;
  return true;
}

bool PainterSurface::BeginPainter(QPaintDevice* device) {
  device_ = device;
  if (!device_ || !painter_.begin(device_)) return false;
  // Example: a 1200 dpi device gives 1200 / 25.4 ≈ 47.24 units per millimetre, so 10 mm becomes
  // about 472 units.
  unitsPerMm_ = device_->logicalDpiX() / 25.4;
  // A fresh begin resets the painter's state, so the font, pen and brush chosen earlier are set
  // again here.
  painter_.setFont(qfont_);
  painter_.setPen(pen_);
  painter_.setBrush(brush_);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  return true;
}

bool PainterSurface::NewPage() {
  bool next = false;
  // A per-page surface needs the painter ended before the finished page is handed over, and the
  // new device needs fresh metrics.
  if (device_ && DevicePerPage()) {
    painter_.end();
    next = BeginPainter(NextPageDevice());
    metrics_.reset();
  } else if (device_) {
    // Any surface that is not per-page is taken to paint on a QPagedPaintDevice.
    next = static_cast<QPagedPaintDevice*>(device_)->newPage();
  }
  // A failed page marks the whole document failed, so EndDocument will not keep it.
  if (!next) {
    ok_ = false;
    return false;
  }
  ++pages_;
  return true;
}

bool PainterSurface::EndDocument() {
  if (!device_) return false;
  const bool ended = painter_.end();
  device_ = nullptr;
  // The subclass keeps the result only when the painter ended cleanly and no earlier step failed;
  // ok_ then also takes the close result.
  const bool closed = CloseDevice(ended && ok_);
  ok_ = ok_ && ended && closed;
  return ok_;
}

void PainterSurface::DiscardDocument() {
  // AbortDevice runs first, while the painter is still active; the device is then closed with
  // nothing kept.
  if (device_ && painter_.isActive()) AbortDevice();
  if (painter_.isActive()) painter_.end();
  if (device_) CloseDevice(false);
  device_ = nullptr;
  pages_ = 0;
}

void PainterSurface::SetFont(const SurfaceFont& font) {
  // An empty metrics_ forces a rebuild even for the same font, so the first SetFont on a new
  // device still measures.
  if (font == font_ && metrics_) return;
  font_ = font;
  qfont_ = PrintFont(font.name, font.size, font.bold, font.italic, font.underline);
  if (device_) {
    painter_.setFont(qfont_);
    metrics_.emplace(qfont_, device_);
  } else {
    metrics_.reset();
  }
}

double PainterSurface::TextWidth(const QString& text) {
  if (!device_) return 0;
  if (!metrics_) metrics_.emplace(qfont_, device_);
  // Advances come in device units, and dividing by unitsPerMm_ returns millimetres; the measured
  // text is the same replaced text that DrawText draws.
  return metrics_->horizontalAdvance(PrintedText(text)) / unitsPerMm_;
}

double PainterSurface::TextHeight(const QString&) {
  if (!device_) return 0;
  if (!metrics_) metrics_.emplace(qfont_, device_);
  // Every text gets the font's line height, whatever it contains.
  return metrics_->height() / unitsPerMm_;
}

void PainterSurface::DrawText(double x, double y, const QString& text) {
  if (!device_ || text.isEmpty()) return;
  if (!metrics_) metrics_.emplace(qfont_, device_);
  painter_.setPen(QPen(textColor_));
  // y is the top of the text, and adding the ascent gives the baseline QPainter draws on;
  // afterwards the line pen is restored.
  painter_.drawText(QPointF(Px(x), Px(y) + metrics_->ascent()), PrintedText(text));
  painter_.setPen(pen_);
}

QColor PainterSurface::Shown(const QColor& color) const {
  if (color_) return color;
  // Without colour mode each colour becomes its qGray value, so pure red (255, 0, 0) gives gray
  // 87.
  const int g = qGray(color.rgb());
  return QColor(g, g, g);
}

void PainterSurface::SetPen(const QColor& color, double widthMm, PenStyle style) {
  if (style == PenStyle::Invisible) {
    pen_ = QPen(Qt::NoPen);
  } else {
    // Negative widths become 0; flat caps and miter joins keep line ends at the given points.
    pen_ = QPen(Shown(color), Px(widthMm > 0 ? widthMm : 0), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  }
  painter_.setPen(pen_);
}

void PainterSurface::SetBrush(const QColor& color, BrushStyle style) {
  brush_ = style == BrushStyle::Solid ? QBrush(Shown(color)) : QBrush(Qt::NoBrush);
  painter_.setBrush(brush_);
}

void PainterSurface::DrawLine(double x1, double y1, double x2, double y2) {
  if (!device_) return;
  painter_.drawLine(QPointF(Px(x1), Px(y1)), QPointF(Px(x2), Px(y2)));
}

void PainterSurface::DrawRectangle(double left, double top, double right, double bottom, bool rounded) {
  if (!device_) return;
  const QRectF rect(QPointF(Px(left), Px(top)), QPointF(Px(right), Px(bottom)));
  if (rounded) {
    const double r = Px(kRoundedCornerMm / 2);
    // normalized() lets the two corners come in either order.
    painter_.drawRoundedRect(rect.normalized(), r, r);
  } else {
    painter_.drawRect(rect.normalized());
  }
}

bool PainterSurface::DrawPicture(const QString& path, double x, double y) {
  if (!device_ || path.isEmpty()) return false;
  QImage image;
  if (!image.load(path)) return false;
  // Natural size: the picture's own resolution, 96 dpi when it has none.
  const double dpmX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() : 96 / 0.0254;
  const double dpmY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() : 96 / 0.0254;
  // Example: an image 96 pixels wide with no resolution is 96 / 3779.5 × 1000 ≈ 25.4 mm wide.
  const double wMm = image.width() / dpmX * 1000;
  const double hMm = image.height() / dpmY * 1000;
  painter_.drawImage(QRectF(Px(x), Px(y), Px(wMm), Px(hMm)), image);
  return true;
}

PdfSurface::PdfSurface(QString path) : path_(std::move(path)) {}
PdfSurface::~PdfSurface() { DiscardDocument(); }

QPaintDevice* PdfSurface::OpenDevice() {
  // The PDF is built in memory, so a failed or discarded document leaves any file already at path_
  // as it was.
  bytes_.clear();
  buffer_ = std::make_unique<QBuffer>(&bytes_);
  if (!buffer_->open(QIODevice::WriteOnly)) return nullptr;
  writer_ = std::make_unique<QPdfWriter>(buffer_.get());
  writer_->setTitle(DocumentName());
  writer_->setCreator(QStringLiteral("lks50"));
  writer_->setResolution(1200);
  if (!writer_->setPageLayout(PageLayout())) return nullptr;
  return writer_.get();
}

bool PdfSurface::CloseDevice(bool keep) {
  writer_.reset();
  buffer_.reset();
  if (!keep) {
    bytes_.clear();
    return true;
  }
  // QSaveFile replaces the target only on commit, so a failed write keeps the old file.
  QSaveFile file(path_);
  const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes_) == bytes_.size() && file.commit();
  // writeError_ is cleared on success, while a dropped document leaves it unchanged.
  writeError_ = written ? QString() : file.errorString();
  bytes_.clear();
  return written;
}

}  // namespace lks
