/*
 * Keeps each page as a QPicture: OpenDevice starts the first, NextPageDevice stores the finished
 * one and starts another, and CloseDevice appends the last one when kept or drops them all.
 */
#include "core/print/picture_surface.h"

namespace lks {

QSizeF PictureSurface::PageSizeMm() const {
  return PageLayout().fullRect(QPageLayout::Millimeter).size();
}

int PictureSurface::PictureDpi() { return QPicture().logicalDpiX(); }

QPaintDevice* PictureSurface::OpenDevice() {
  pages_.clear();
  current_ = QPicture();
  open_ = true;
  return &current_;
}

QPaintDevice* PictureSurface::NextPageDevice() {
  if (!open_) return nullptr;
  pages_.append(current_);
  current_ = QPicture();
  return &current_;
}

bool PictureSurface::CloseDevice(bool keep) {
  if (keep && open_) pages_.append(current_);
  if (!keep) pages_.clear();
  current_ = QPicture();
  open_ = false;
  return true;
}

}  // namespace lks
