#include "gui/print/printer_surface.h"

namespace lks::gui {

QPagedPaintDevice* PrinterSurface::OpenDevice() {
  printer_.setDocName(DocumentName());
  printer_.setCopyCount(Copies());
  printer_.setColorMode(ColorMode() ? QPrinter::Color : QPrinter::GrayScale);
  printer_.setFullPage(true);  // coordinates from the paper's corner
  if (PaperSet()) printer_.setPageSize(PageLayout().pageSize());
  if (OrientationSet()) printer_.setPageOrientation(PageLayout().orientation());
  printer_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  return printer_.isValid() ? &printer_ : nullptr;
}

bool PrinterSurface::CloseDevice(bool keep) {
  (void)keep;  // the printer's job was ended by the painter or aborted before
  return printer_.printerState() != QPrinter::Error;
}

}  // namespace lks::gui
