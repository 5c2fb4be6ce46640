/*
 * Shows one print job's pages in a modal window by running the job once against a picture surface,
 * keeping the recorded pages and drawing the current one in a PreviewPage inside a scroll area.
 * The constructor only builds controls; Compose must be called before any page exists, and it also
 * restores the saved zoom and goes back to page 1. Navigation, zoom changes and resizes of the
 * visible area all end in UpdatePage, which recomputes the scale and redraws. PrintJobAgain and
 * WritePdf rerun a copy of the same job and snapshot against another surface. Closing stores the
 * zoom index in settings.
 */
#include "gui/print/preview_window.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/documents/document_sheets.h"
#include "core/masters/settings_files.h"
#include "core/print/painter_surface.h"
#include "core/print/pdf_file_choice.h"
#include "core/print/picture_surface.h"
#include "core/shell/answerer.h"
#include "core/shell/commands.h"
#include "core/shell/feedback.h"
#include "core/shell/screens.h"
#include "core/shell/text_utils.h"
#include "gui/print/printing_box.h"
#include "gui/shell/window_helpers.h"

namespace lks::gui {

// The order matches kPercent in PreviewZoomPercent: both hold nine entries and must stay in step.
QStringList PreviewZoomNames() {
  return {QStringLiteral("頁全体"), QStringLiteral("  20%"), QStringLiteral("  40%"),
          QStringLiteral("  60%"),  QStringLiteral("  80%"), QStringLiteral(" 100%"),
          QStringLiteral(" 120%"),  QStringLiteral(" 150%"), QStringLiteral(" 200%")};
}

int PreviewZoomPercent(int index) {
  static constexpr int kPercent[] = {0, 20, 40, 60, 80, 100, 120, 150, 200};
  // An index out of range gives 0, the same as 頁全体, which Scale treats as fit to the area.
  return index >= 0 && index <= 8 ? kPercent[index] : 0;
}

// One page on white paper with a shadow, at the window's scale.
class PreviewPage final : public QWidget {
 public:
  explicit PreviewPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("page"));
    // Opaque because paintEvent fills its whole rectangle first, so Qt need not clear the
    // background.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  void Show(const QPicture* picture, QSizeF pageMm, double scale) {
    picture_ = picture;
    scale_ = scale;
    // With a picture resolution giving 4 px per mm at scale 1, a 210 mm wide page becomes 840 px
    // wide; adding 0.5 before truncating rounds to the nearest pixel.
    const double pxPerMm = PictureSurface::PictureDpi() / 25.4 * scale;
    paper_ = QSize(int(pageMm.width() * pxPerMm + 0.5), int(pageMm.height() * pxPerMm + 0.5));
    // The fixed size, paper plus a margin on each side, is what the scroll area scrolls.
    setFixedSize(paper_ + QSize(2 * kMargin, 2 * kMargin));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    const QRect paper(QPoint(kMargin, kMargin), paper_);
    // The shadow is drawn 3 px right and down before the paper, so only that offset strip stays
    // dark.
    painter.fillRect(paper.translated(3, 3), QColor(0x40, 0x40, 0x40));
    painter.fillRect(paper, Qt::white);
    if (!picture_) return;
    // Clipping keeps drawing beyond the page size off the margin; the picture is then placed at
    // the paper's corner and scaled from recorded units.
    painter.setClipRect(paper);
    painter.translate(kMargin, kMargin);
    painter.scale(scale_, scale_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.drawPicture(0, 0, *picture_);
  }

 private:
  static constexpr int kMargin = 12;
  const QPicture* picture_ = nullptr;
  double scale_ = 1;
  QSize paper_;
};

namespace {

QToolButton* NavButton(QHBoxLayout* bar, const QString& name, QStyle::StandardPixmap icon,
                       const QString& tip) {
  auto* button = new QToolButton;
  button->setObjectName(name);
  button->setIcon(button->style()->standardIcon(icon));
  button->setToolTip(tip);
  button->setAutoRaise(true);
  bar->addWidget(button);
  return button;
}

}  // namespace

PreviewWindow::PreviewWindow(const PrintJob& job, const PrintSnapshot& snapshot, QWidget* parent)
    : QDialog(parent), job_(job), snapshot_(snapshot) {
  setObjectName(QStringLiteral("Prv1"));
  setWindowTitle(FrameTitle(QStringLiteral("印刷プレビュ")));
  setModal(true);
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  auto* layout = new QVBoxLayout(this);
  auto* controls = new QHBoxLayout;
  auto* close = AddDialogButton(controls, QStringLiteral("close"), QStringLiteral("閉じる"));
  auto* print = AddDialogButton(controls, QStringLiteral("print"), QStringLiteral("印刷(&P)"));
  auto* pdf = AddDialogButton(controls, QStringLiteral("pdf"), QStringLiteral("ＰＤＦ出力(&F)"));
  auto* help = AddDialogButton(controls, QStringLiteral("help"), QStringLiteral("ヘルプ(&H)"));
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  connect(print, &QPushButton::clicked, this, [] { RunCommand(QStringLiteral("pvn")); });
  connect(pdf, &QPushButton::clicked, this, &PreviewWindow::WritePdf);
  connect(help, &QPushButton::clicked, this, [] { ShowHelp(QStringLiteral("prv")); });
  // 印刷 and ＰＤＦ出力 are available only for jobs with fullPreview set.
  print->setEnabled(job_.fullPreview);
  pdf->setEnabled(job_.fullPreview);

  // The step is shown in full-width digits in the tooltips; the same setting is read once below
  // for the jump buttons, so later changes do not reach an open window.
  const QString step = ToFullWidth(QString::number(Settings().Initial.PreviewJumpStep));
  // The back and forward buttons sit in their own widgets so Compose can hide each group at once
  // when there is only one page.
  backBar_ = new QWidget;
  backBar_->setObjectName(QStringLiteral("backBar"));
  auto* back = new QHBoxLayout(backBar_);
  back->setContentsMargins(0, 0, 0, 0);
  auto* first = NavButton(back, QStringLiteral("first"), QStyle::SP_MediaSkipBackward, QStringLiteral("先頭頁へ移動"));
  auto* jumpBack = NavButton(back, QStringLiteral("jumpBack"), QStyle::SP_MediaSeekBackward,
                             QStringLiteral("前の頁にジャンプ（") + step + QStringLiteral("頁）移動"));
  auto* previous = NavButton(back, QStringLiteral("previous"), QStyle::SP_ArrowLeft, QStringLiteral("前の頁へ移動"));
  controls->addWidget(backBar_);
  position_ = new QLabel;
  position_->setObjectName(QStringLiteral("position"));
  position_->setAlignment(Qt::AlignCenter);
  position_->setMinimumWidth(80);
  controls->addWidget(position_);
  forwardBar_ = new QWidget;
  forwardBar_->setObjectName(QStringLiteral("forwardBar"));
  auto* forward = new QHBoxLayout(forwardBar_);
  forward->setContentsMargins(0, 0, 0, 0);
  auto* next = NavButton(forward, QStringLiteral("next"), QStyle::SP_ArrowRight, QStringLiteral("次の頁へ移動"));
  auto* jumpForward = NavButton(forward, QStringLiteral("jumpForward"), QStyle::SP_MediaSeekForward,
                                QStringLiteral("後の頁にジャンプ（") + step + QStringLiteral("頁）移動"));
  auto* last = NavButton(forward, QStringLiteral("last"), QStyle::SP_MediaSkipForward, QStringLiteral("最終頁へ移動"));
  controls->addWidget(forwardBar_);
  controls->addStretch();
  auto* zoomLabel = new QLabel(QStringLiteral("表示倍率(&R)："));
  zoom_ = new QComboBox;
  zoom_->setObjectName(QStringLiteral("zoom"));
  zoom_->addItems(PreviewZoomNames());
  zoomLabel->setBuddy(zoom_);
  controls->addWidget(zoomLabel);
  controls->addWidget(zoom_);
  layout->addLayout(controls);

  scroll_ = new QScrollArea;
  scroll_->setObjectName(QStringLiteral("surface"));
  scroll_->setAlignment(Qt::AlignCenter);
  scroll_->setBackgroundRole(QPalette::Dark);
  view_ = new PreviewPage(scroll_);
  scroll_->setWidget(view_);
  scroll_->viewport()->installEventFilter(this);
  layout->addWidget(scroll_, 1);

  const int jump = Settings().Initial.PreviewJumpStep;
  connect(first, &QToolButton::clicked, this, [this] { ShowPage(1); });
  // ShowPage clamps, so a jump past either end lands on the first or last page: page 3 with a step
  // of 10 goes to page 1.
  connect(jumpBack, &QToolButton::clicked, this, [this, jump] { ShowPage(page_ - jump); });
  connect(previous, &QToolButton::clicked, this, [this] { ShowPage(page_ - 1); });
  connect(next, &QToolButton::clicked, this, [this] { ShowPage(page_ + 1); });
  connect(jumpForward, &QToolButton::clicked, this, [this, jump] { ShowPage(page_ + jump); });
  connect(last, &QToolButton::clicked, this, [this] { ShowPage(PageCount()); });
  // A zoom change keeps the current page and only redraws.
  connect(zoom_, &QComboBox::currentIndexChanged, this, [this] { UpdatePage(); });

  // 95 % of the work area in both dimensions, centred.
  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->availableGeometry();
    resize(area.width() * 95 / 100, area.height() * 95 / 100);
    // Centres the window: the area's centre minus the window's own centre gives its top-left
    // corner.
    move(area.center() - rect().center());
  }
}

PreviewWindow::~PreviewWindow() = default;

bool PreviewWindow::Compose() {
  PictureSurface surface;
  // The job is run as a copy with continueRun and preview set, leaving job_ unchanged for later
  // printing.
  PrintJob run = job_;
  run.continueRun = true;
  run.preview = true;
  const bool composed = RunPrintJob(run, surface, snapshot_, Docs());
  // The pages are kept even when the run failed; the return value only reports it.
  pages_ = surface.Pages();
  pageMm_ = surface.PageSizeMm();
  // The stored index is clamped to 0..8 before use. Setting it redraws only if it changed, so
  // UpdatePage is called explicitly after page_ is reset.
  zoom_->setCurrentIndex(std::clamp(Settings().Screen.PreviewZoomIndex, 0, 8));
  const bool several = pages_.size() > 1;
  backBar_->setVisible(several);
  forwardBar_->setVisible(several);
  page_ = 1;
  UpdatePage();
  return composed;
}

void PreviewWindow::ShowPage(int target) {
  // max(1, PageCount()) keeps the range valid with zero pages, where clamping to 1..0 would be
  // undefined.
  page_ = std::clamp(target, 1, std::max(1, PageCount()));
  UpdatePage();
  // A newly shown page starts at its top.
  scroll_->verticalScrollBar()->setValue(0);
}

void PreviewWindow::SetZoomIndex(int index) { zoom_->setCurrentIndex(std::clamp(index, 0, 8)); }

double PreviewWindow::Scale() const {
  const int percent = PreviewZoomPercent(zoom_->currentIndex());
  const double pictureDpi = PictureSurface::PictureDpi();
  // percent / 100 × logical DPI / picture DPI: at 150 % on a 96 DPI screen the scale is 144 /
  // PictureDpi().
  if (percent > 0) return percent / 100.0 * logicalDpiX() / pictureDpi;
  // The whole page in the visible area.
  const QSize area = scroll_->viewport()->size() - QSize(24, 24);
  const double pxPerMm = pictureDpi / 25.4;
  const double sx = area.width() / (pageMm_.width() * pxPerMm);
  const double sy = area.height() / (pageMm_.height() * pxPerMm);
  return std::max(0.05, std::min(sx, sy));
}

void PreviewWindow::UpdatePage() {
  // With no pages page_ stays 1 while the count is 0, so blank paper is shown and the label reads
  // 0/0.
  const QPicture* picture = page_ >= 1 && page_ <= PageCount() ? &pages_.at(page_ - 1) : nullptr;
  view_->Show(picture, pageMm_, Scale());
  position_->setText(QString::number(PageCount() > 0 ? page_ : 0) + QLatin1Char('/') +
                     QString::number(PageCount()));
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only 頁全体 (index 0) depends on the viewport's size, so other zoom levels ignore its resizes.
  if (watched == scroll_->viewport() && event->type() == QEvent::Resize &&
      zoom_->currentIndex() == 0)
    UpdatePage();
  return QDialog::eventFilter(watched, event);
}

void PreviewWindow::PrintJobAgain() {
  // "pvn": the same job (layout, range, copies) on the printer.
  PrintJob job = job_;
  job.continueRun = true;
  job.preview = false;
  // The window itself is passed as the parent of the printing box.
  PrintInBox(job, snapshot_, this);
}

void PreviewWindow::WritePdf() {
  const QString path = ChoosePdfFile();
  // An empty path means the file choice was cancelled.
  if (path.isEmpty()) return;
  Feedback& feedback = CurrentFeedback();
  feedback.ShowBusy(true, QStringLiteral("しばらくお待ちください…"));
  PdfSurface surface(path);
  PrintJob job = job_;
  job.continueRun = true;
  job.preview = true;  // no progress steps: the pages are the ones shown
  const bool written = RunPrintJob(job, surface, snapshot_, Docs());
  // The wait label is cleared before either message, so it is not left showing behind the message
  // box.
  feedback.ShowBusy(false, QString());
  if (written) {
    // The folder is remembered only after a successful write.
    RememberPdfFolder(path);
    ShowInfo(QStringLiteral("印刷プレビュ"), QStringLiteral("ＰＤＦ出力を完了しました。"));
  } else {
    ShowInfo(QStringLiteral("印刷プレビュ"),
             QStringLiteral("ＰＤＦファイル「") + path + QStringLiteral("」を書き出せませんでした。"),
             MsgIcon::Error);
  }
}

void PreviewWindow::done(int result) {
  // Accept, Escape and the 閉じる button all end in done, so the zoom is stored on every way out.
  Settings().Screen.PreviewZoomIndex = zoom_->currentIndex();
  QDialog::done(result);
}

}  // namespace lks::gui
