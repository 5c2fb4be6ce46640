/*
 * Shows a modal copy of the detail sheet's data rows and returns the rows the user selects for a
 * cut, copy or delete. The constructor copies rows 1..lastRow into a sheet the dialog owns, puts a
 * prompt above a view of it, and sizes the window to the screen. Confirm refuses an empty
 * selection; otherwise it stores the selection and accepts. InstallRowChoiceDialog sets
 * Links().ChooseDetailRows to run the dialog, and a cancel becomes std::nullopt.
 */
#include "gui/documents/row_choice_dialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QItemSelectionModel>
#include <QVBoxLayout>

#include "core/calc/detail_row_ops.h"
#include "core/documents/document_links.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_ops.h"
#include "core/shell/answerer.h"
#include "core/shell/feedback.h"
#include "core/shell/screens.h"
#include "core/shell/sheet.h"
#include "gui/shell/sheet_view.h"
#include "gui/shell/window_helpers.h"

namespace lks::gui {

namespace {

const QString kSubject = QStringLiteral("明細行複数処理");

}  // namespace

// Any action other than "cut" or "cpy", including "del", gets the delete verb.
QString RowChoiceDialog::LabelText(const QString& action) {
  QString verb = QStringLiteral(" 削除する");
  if (action == QLatin1String("cut")) verb = QStringLiteral(" 切り取る");
  else if (action == QLatin1String("cpy")) verb = QStringLiteral(" コピーする");
  return verb + QStringLiteral("行を選択してください。（拡張複数選択対応） ");
}

RowChoiceDialog::RowChoiceDialog(const QString& action, const Sheet& detail, int lastRow,
                                 QWidget* parent)
    : QDialog(parent), rows_(std::make_unique<Sheet>()) {
  setObjectName(QStringLiteral("Amx1"));
  setWindowTitle(FrameTitle(kSubject));
  setModal(true);
  CopyDetailForRowChoice(detail, lastRow, *rows_);

  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(LabelText(action));
  label->setObjectName(QStringLiteral("label"));
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  // A light-yellow background behind the prompt; setAutoFillBackground above is what makes the
  // palette's Window colour paint.
  palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE0));
  label->setPalette(palette);
  layout->addWidget(label);

  view_ = new SheetView(rows_.get());
  view_->setObjectName(QStringLiteral("sheet"));
  layout->addWidget(view_, 1);
  // The dialog opens with no row chosen; the cursor alone selects nothing.
  view_->selectionModel()->clearSelection();

  QPushButton* ok = AddDecisionButtons(layout, this, QStringLiteral("amx"));
  connect(ok, &QPushButton::clicked, this, &RowChoiceDialog::Confirm);

  // 95 % of the screen's work area in both directions, centred.
  QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    const QRect area = screen->availableGeometry();
    // For a 1920×1040 work area this gives 1824×988, moved so that its centre is the area's
    // centre.
    const QSize size(area.width() * 95 / 100, area.height() * 95 / 100);
    resize(size);
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
  }
}

RowChoiceDialog::~RowChoiceDialog() = default;

void RowChoiceDialog::Confirm() {
  // The selection is read from the sheet the dialog owns, not from the view.
  const QList<int> rows = rows_->SelectedRows();
  if (rows.isEmpty()) {
    ShowInfo(kSubject, QStringLiteral("行が選択されていません。"), MsgIcon::Warning);
    // The dialog stays open so the user can choose again.
    return;
  }
  chosen_ = rows;
  accept();
}

void InstallRowChoiceDialog() {
  Links().ChooseDetailRows = [](const QString& action) -> std::optional<QList<int>> {
    const Sheet& detail = Docs().Detail();
    RowChoiceDialog dialog(action, detail, LastRowHoldingData(detail),
                           QApplication::activeWindow());
    // The busy status is cleared after the dialog is built and before exec() blocks.
    CurrentFeedback().ShowBusy(false, QString());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.ChosenRows();
  };
}

}  // namespace lks::gui
