/*
 * Runs one print job in a small modal box and reports a failure. The constructor builds the box
 * and schedules Run one millisecond later, so the run starts once exec has shown the box. Run
 * installs a BoxFeedback that drives the progress bar and lets events run, so the stop button and
 * the close box work during the run. A confirmed stop sets the job's continueRun to false, and
 * PrintInBox reads that same flag to tell a user stop from a printer error.
 */
#include "gui/print/printing_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/documents/document_sheets.h"
#include "core/shell/answerer.h"
#include "gui/print/printer_surface.h"
#include "gui/shell/window_helpers.h"

namespace lks::gui {
namespace {

QString Subject() { return QStringLiteral("印刷中"); }

// Forwards everything to the feedback in use and drives the box's progress
// bar; every step lets window events run, so that the stop button works
// while the pages are composed.
class BoxFeedback final : public Feedback {
 public:
  BoxFeedback(Feedback& outer, QProgressBar* bar) : outer_(outer), bar_(bar) {}
  void SetStatusLabel(bool busy, const QString& text) override { outer_.SetStatusLabel(busy, text); }
  void ShowBusy(bool on, const QString& text) override { outer_.ShowBusy(on, text); }
  // The lks:: qualifier calls the free function rather than this method of the same name.
  void Progress(ProgressStep step, int count) override {
    lks::Progress(bar_, step, count);
    QApplication::processEvents();
  }
  void ProcessEvents() override { QApplication::processEvents(); }
  void Pause(int ms) override { outer_.Pause(ms); }
  void Beep() override { outer_.Beep(); }

 private:
  Feedback& outer_;
  QProgressBar* bar_;
};

}  // namespace

// A function-local static, so the printer and its settings last for the whole run of the program.
QPrinter& ProgramPrinter() {
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

PrintingBox::PrintingBox(PrintJob& job, const PrintSnapshot& snapshot, QPrinter& printer, QWidget* parent)
    : QDialog(parent), job_(job), snapshot_(snapshot), printer_(printer) {
  setObjectName(QStringLiteral("Prt1"));
  setWindowTitle(FrameTitle(Subject()));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(QStringLiteral("印刷中です・・・"));
  label->setObjectName(QStringLiteral("message"));
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
  auto* stop = new QPushButton(QStringLiteral("印刷中止(&S)"));
  stop->setObjectName(QStringLiteral("stop"));
  layout->addWidget(stop, 0, Qt::AlignCenter);
  bar_ = new QProgressBar;
  bar_->setObjectName(QStringLiteral("progress"));
  bar_->setTextVisible(false);
  bar_->setMaximumHeight(12);
  layout->addWidget(bar_);
  connect(stop, &QPushButton::clicked, this, &PrintingBox::AskStop);
  resize(320, sizeHint().height());
  CenterForm(this, false);
  // Deferred so that exec in PrintInBox shows the box before the run blocks in it.
  QTimer::singleShot(1, this, &PrintingBox::Run);
}

void PrintingBox::Run() {
  // While running_ is set, closeEvent asks to stop instead of closing.
  running_ = true;
  SetCursorState(CursorState::ArrowWait);
  Feedback& outer = CurrentFeedback();
  BoxFeedback feedback(outer, bar_);
  // The box's feedback replaces the current one for the run, and the outer one is put back
  // afterwards.
  InstallFeedback(&feedback);
  {
    PrinterSurface surface(printer_);
    printed_ = RunPrintJob(job_, surface, snapshot_, Docs());
  }
  InstallFeedback(&outer);
  running_ = false;
  SetCursorState(CursorState::Normal);
  // Accepting closes the box and ends exec in PrintInBox.
  accept();
}

void PrintingBox::AskStop() {
  if (AskYesNo(Subject(), QStringLiteral("印刷を中止してもよろしいですか？")) == MsgAnswer::Yes)
    job_.continueRun = false;
  else
    activateWindow();
}

void PrintingBox::closeEvent(QCloseEvent* event) {
  // The box closes itself when the run ends; closing it earlier asks to stop.
  if (running_) {
    // Ignoring the event keeps the box open during the run.
    event->ignore();
    AskStop();
    return;
  }
  QDialog::closeEvent(event);
}

bool PrintInBox(PrintJob& job, const PrintSnapshot& snapshot, QWidget* parent) {
  PrintingBox box(job, snapshot, ProgramPrinter(), parent);
  box.exec();
  // A user stop leaves continueRun false, so only a run that failed on its own gets the error
  // message.
  if (!box.Printed() && job.continueRun) {
    MessageBoxSpec spec;
    spec.title = FrameTitle(Subject());
    spec.text = QStringLiteral("プリンタエラーが発生しました。\r\rプリンタの設定及びプリンタの状態等をご確認ください。");
    spec.icon = MsgIcon::Error;
    CurrentAnswerer().Message(spec);
  }
  return box.Printed();
}

}  // namespace lks::gui
