/*
 * Builds the version dialog from top to bottom: a title band with the product icon and two
 * shadowed titles, the legal notice, the version details in a selectable box, and a close button
 * that accepts. The band's gradient background is a pixmap of the band's size, so the event filter
 * paints it again on each resize. The same filter watches the band and the icon. A click on either
 * with Shift, Ctrl and Alt held shows the time stamp of the program file.
 */
#include "gui/shell/version_dialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/version_info.h"
#include "gui/shell/product_icon.h"
#include "gui/shell/title_label.h"
#include "gui/shell/widget_answerer.h"
#include "gui/shell/window_helpers.h"

namespace lks::gui {
VersionDialog::VersionDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Ver1"));
  setWindowTitle(FrameTitle(QStringLiteral("バージョン情報")));
  setWindowIcon(ProductIcon());
  // The object-name selector gives only the dialog itself the white background, not its child
  // widgets.
  setStyleSheet(QStringLiteral("#Ver1 { background: white; }"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 18, 20, 14);
  layout->setSpacing(10);

  // The titles stand on a dark band as white text with a dark shadow behind
  // it: a white shadow over coloured text on the white dialog is hard to read.
  band_ = new QWidget(this);
  band_->setObjectName(QStringLiteral("titleBand"));
  band_->installEventFilter(this);
  auto* head = new QHBoxLayout(band_);
  head->setContentsMargins(14, 12, 14, 12);
  auto* icon = new QLabel(band_);
  icon->setObjectName(QStringLiteral("picIcon"));
  icon->setPixmap(ProductIcon().pixmap(64, 64));
  icon->installEventFilter(this);
  head->addWidget(icon, 0, Qt::AlignTop);
  auto* titles = new QVBoxLayout;
  // Mode 0 gives white text over a dark shadow, which stays readable on the gradient band.
  titles->addWidget(new ShadowTitle(App().ProductTitle, 20, QColor(0, 0, 40), 0, band_));
  titles->addWidget(new ShadowTitle(ProductSubtitle(), 11, QColor(0, 0, 40), 0, band_));
  head->addSpacing(10);
  head->addLayout(titles, 1);
  layout->addWidget(band_);

  auto* notice = new QLabel(LegalNotice(), this);
  notice->setObjectName(QStringLiteral("lblNotice"));
  notice->setWordWrap(true);
  notice->setStyleSheet(QStringLiteral("color: #404040; border-top: 1px solid #C8CEDA; padding-top: 8px;"));
  layout->addWidget(notice);

  // Any CR or CRLF breaks in the details become line breaks before they are shown.
  QString detailsText = DisplayText(VersionDetailsText());
  if (detailsText.endsWith(QLatin1Char('\n'))) detailsText.chop(1);  // the last line's break
  auto* details = new QLabel(detailsText, this);
  details->setObjectName(QStringLiteral("lblDetails"));
  details->setStyleSheet(QStringLiteral(
      "QLabel { background: #F4F6FA; border: 1px solid #C8CEDA; padding: 8px 12px; }"));
  details->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The lines right-align their names with full-width spaces: a fixed-pitch font keeps them lined up.
  QFont fixed = details->font();
  // Both family names are tried in order; the TypeWriter hint asks for a fixed-pitch fallback if
  // neither is installed.
  fixed.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic")});
  fixed.setStyleHint(QFont::TypeWriter);
  details->setFont(fixed);
  layout->addWidget(details);

  auto* close = new QPushButton(QStringLiteral("閉じる"), this);
  close->setObjectName(QStringLiteral("cmdClose"));
  // Default, so Enter closes the dialog.
  close->setDefault(true);
  close->setMinimumWidth(100);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(close);
  layout->addLayout(bottom);
}

bool VersionDialog::eventFilter(QObject* watched, QEvent* event) {
  // Bands 2 pixels high, running from 40 at the top up to 255 at the bottom, each coloured (v/2,
  // v/2, v).
  if (watched == band_ && event->type() == QEvent::Resize)
    PaintGradient(band_, QStringLiteral("青変"), 2, QString(), 40);
  if (event->type() == QEvent::MouseButtonPress) {
    const auto mods = static_cast<QMouseEvent*>(event)->modifiers();
    const auto all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    // All three modifiers must be held; any extra modifier held with them does not matter.
    if ((mods & all) == all) {
      const QFileInfo program(QCoreApplication::applicationFilePath());
      ShowInfo(App().ProductTitle, VersionStampText(program.lastModified()));
      // The press is consumed, so the band or icon gets no ordinary click.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace lks::gui
