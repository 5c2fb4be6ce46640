#include "gui/print/printer_surface.h"

#include <QFile>

namespace lks::gui {

QPaintDevice* PrinterSurface::OpenDevice() {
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
  // The printer's job was ended by the painter or aborted before. A printer
  // writing a file leaves the pages written so far behind when aborted:
  // a stopped run produces no pages, so that file goes.
  if (!keep && !printer_.outputFileName().isEmpty()) QFile::remove(printer_.outputFileName());
  return printer_.printerState() != QPrinter::Error;
}

}  // namespace lks::gui
