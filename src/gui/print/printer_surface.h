#pragma once
// The print engine's surface on a printer: QPainter on a QPrinter. The paper
// and orientation of the layout are applied only when the run sets them
// (UseLayoutPaper); otherwise the printer keeps its own.
#include <QPrinter>

#include "core/print/painter_surface.h"

namespace lks::gui {

class PrinterSurface final : public PainterSurface {
 public:
  // printer must outlive the surface.
  explicit PrinterSurface(QPrinter& printer) : printer_(printer) {}
  ~PrinterSurface() override { DiscardDocument(); }

 protected:
  QPaintDevice* OpenDevice() override;
  bool CloseDevice(bool keep) override;
  void AbortDevice() override { printer_.abort(); }

 private:
  QPrinter& printer_;
};

}  // namespace lks::gui
