#pragma once
// The preview window "■ 印刷プレビュ ■": the pages of one print job drawn
// as on paper, with zoom, page navigation, printing and PDF output.
#include <QDialog>
#include <QList>
#include <QPicture>

#include "core/print/print_job.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

namespace lks::gui {

class PreviewPage;

class PreviewWindow : public QDialog {
  Q_OBJECT
 public:
  // The job (its layout, range and copies) is kept for 印刷 and ＰＤＦ出力.
  PreviewWindow(const PrintJob& job, const PrintSnapshot& snapshot, QWidget* parent = nullptr);
  ~PreviewWindow() override;

  // Composes the pages; false when the run failed (nothing to show).
  bool Compose();
  int PageCount() const { return int(pages_.size()); }
  // The composed pages as the window shows them.
  const QList<QPicture>& Pages() const { return pages_; }
  QSizeF PageSizeMm() const { return pageMm_; }
  int ShownPage() const { return page_; }
  // Shows the page, kept inside 1..PageCount().
  void ShowPage(int target);
  // 0 the whole page, 1..8 20 % .. 200 %.
  void SetZoomIndex(int index);
  // The scale from recorded picture units to screen pixels in use.
  double Scale() const;
  // 印刷(&P) ("pvn") and ＰＤＦ出力(&F).
  void PrintJobAgain();
  void WritePdf();

 // Closing keeps the zoom choice in PreviewZoomIndex.
  void done(int result) override;

 protected:
  // 頁全体 follows the size of the visible area, which the layout settles
  // only after the window's own resize, so the area itself is watched.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void UpdatePage();

  PrintJob job_;
  PrintSnapshot snapshot_;
  QList<QPicture> pages_;
  QSizeF pageMm_{210, 297};
  int page_ = 1;
  QComboBox* zoom_;
  QLabel* position_;
  QWidget* backBar_;
  QWidget* forwardBar_;
  QScrollArea* scroll_;
  PreviewPage* view_;
};

// The zoom list's texts: "頁全体", "  20%" .. " 200%".
QStringList PreviewZoomNames();
// 0 for the whole page, else the percentage of zoom index 1..8.
int PreviewZoomPercent(int index);

}  // namespace lks::gui
