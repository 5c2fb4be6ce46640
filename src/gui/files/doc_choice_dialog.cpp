/*
 * Shows a modal copy of the current document list and returns the files the user selects for
 * copying, moving or deleting. The constructor copies the list into a sheet the dialog owns and
 * shows it under a prompt. It sizes the window to 95 % of the screen, but no smaller than a
 * minimum set in twips. Confirm warns on an empty selection; otherwise it keeps the selection and
 * accepts. InstallDocChoiceDialog sets ChooseDocRows() to run the dialog on Docs().List().
 */
#include "gui/files/doc_choice_dialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/documents/document_sheets.h"
#include "core/files/doc_choice_sheet.h"
#include "core/files/doc_operations.h"
#include "core/shell/answerer.h"
#include "core/shell/feedback.h"
#include "core/shell/screens.h"
#include "core/shell/sheet.h"
#include "gui/shell/sheet_view.h"
#include "gui/shell/window_helpers.h"

namespace lks::gui {

namespace {

const QString kSubject = QStringLiteral("書類ファイル複数処理");
// The smallest size the window may be given, in twips.
constexpr int kMinWidth = 10800;
// At 1440 twips to the inch, the minimum is 7.5 by about 5.8 inches.
constexpr int kMinHeight = 8400;

}  // namespace

// Any operation other than "cpy" or "mve", including "del", gets the delete verb; here the verb
// follows the prompt rather than leading it.
QString DocChoiceDialog::LabelText(const QString& operation) {
  QString verb = QStringLiteral(" 削除する");
  if (operation == QLatin1String("cpy")) verb = QStringLiteral(" コピーする");
  else if (operation == QLatin1String("mve")) verb = QStringLiteral(" 移動する");
  return QStringLiteral("書類ファイルを選択してください。（拡張複数選択対応） ") + verb;
}

DocChoiceDialog::DocChoiceDialog(const QString& operation, const Sheet& list, QWidget* parent)
    : QDialog(parent), rows_(std::make_unique<Sheet>()) {
  setObjectName(QStringLiteral("Aax1"));
  setWindowTitle(FrameTitle(kSubject));
  setModal(true);
  CopyListForDocChoice(list, *rows_);

  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(LabelText(operation));
  label->setObjectName(QStringLiteral("label"));
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  layout->addWidget(label);

  view_ = new SheetView(rows_.get());
  view_->setObjectName(QStringLiteral("sheet"));
  layout->addWidget(view_, 1);
  // The window opens with no file chosen; the cursor alone chooses nothing.
  view_->selectionModel()->clearSelection();

  QPushButton* ok = AddDecisionButtons(layout, this, QStringLiteral("flx"));
  connect(ok, &QPushButton::clicked, this, &DocChoiceDialog::Confirm);

  // 95 % of the screen's work area in both directions, centred, never
  // smaller than its smallest size.
  setMinimumSize(TwipsToPixelsX(this, kMinWidth), TwipsToPixelsY(this, kMinHeight));
  QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    const QRect area = screen->availableGeometry();
    // qMax lets the minimum win on a small screen. With a 700-pixel-high work area, 95 % is 665,
    // and a larger minimum height is used instead; the window is then taller than 95 % of the
    // area.
    const QSize size(qMax(area.width() * 95 / 100, minimumWidth()),
                     qMax(area.height() * 95 / 100, minimumHeight()));
    resize(size);
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
  }
}

DocChoiceDialog::~DocChoiceDialog() = default;

void DocChoiceDialog::Confirm() {
  const QList<int> rows = rows_->SelectedRows();
  if (rows.isEmpty()) {
    ShowInfo(kSubject, QStringLiteral("書類ファイルが選択されていません。"), MsgIcon::Warning);
    // After the warning, focus returns to the list so the user can choose at once.
    view_->setFocus();
    return;
  }
  chosen_ = rows;
  accept();
}

void InstallDocChoiceDialog() {
  ChooseDocRows() = [](const QString& operation) -> std::optional<QList<int>> {
    DocChoiceDialog dialog(operation, Docs().List(), QApplication::activeWindow());
    CurrentFeedback().ShowBusy(false, QString());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.ChosenRows();
  };
}

}  // namespace lks::gui
