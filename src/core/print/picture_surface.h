#pragma once
// A PrintSurface that keeps every page as a QPicture, measured and drawn
// exactly as on paper, for the preview window to show at any zoom.
#include <QList>
#include <QPicture>

#include "core/print/painter_surface.h"

namespace lks {

class PictureSurface final : public PainterSurface {
 public:
  ~PictureSurface() override { DiscardDocument(); }
  // The finished pages (after EndDocument), 1-based page n at n - 1.
  const QList<QPicture>& Pages() const { return pages_; }
  // The page size in millimetres (the layout's paper, else A4 portrait).
  QSizeF PageSizeMm() const;
  // The device resolution the pictures were recorded at (dots per inch).
  static int PictureDpi();

 protected:
  QPaintDevice* OpenDevice() override;
  bool CloseDevice(bool keep) override;
  bool DevicePerPage() const override { return true; }
  QPaintDevice* NextPageDevice() override;

 private:
  QList<QPicture> pages_;
  QPicture current_;
  bool open_ = false;
};

}  // namespace lks
