#pragma once
// The printing box "■ 印刷中 ■": runs one print job on the program's printer
// with a progress bar and "印刷中止(&S)", then closes itself.
#include <QDialog>

#include "core/print/print_job.h"

class QPrinter;
class QProgressBar;

namespace lks::gui {

// The printer every print of the program goes to; "プリンタ(&P)" sets it up.
QPrinter& ProgramPrinter();

class PrintingBox : public QDialog {
  Q_OBJECT
 public:
  PrintingBox(PrintJob& job, const PrintSnapshot& snapshot, QPrinter& printer,
              QWidget* parent = nullptr);
  // True when every page went to the printer.
  bool Printed() const { return printed_; }
  QProgressBar* ProgressBar() const { return bar_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Run();
  void AskStop();

  PrintJob& job_;
  const PrintSnapshot& snapshot_;
  QPrinter& printer_;
  QProgressBar* bar_;
  bool running_ = false;
  bool printed_ = false;
};

// Prints the job in the printing box; a run that fails without being
// stopped by the user tells the user to check the printer.
bool PrintInBox(PrintJob& job, const PrintSnapshot& snapshot, QWidget* parent);

}  // namespace lks::gui
