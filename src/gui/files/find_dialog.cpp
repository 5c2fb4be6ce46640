/*
 * Asks for the text to search for and whether to search fuzzily, starting from the previous
 * request and the initial search setting. InstallFindDialog hands SetFindDialog a function that
 * runs the dialog. Only when the dialog is accepted does that function write the chosen text and
 * fuzzy flag back into the caller's request and return true.
 */
#include "gui/files/find_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/masters/settings_files.h"
#include "core/shell/answerer.h"
#include "core/shell/feedback.h"
#include "core/shell/text_utils.h"
#include "gui/shell/widget_answerer.h"
#include "gui/shell/window_helpers.h"

namespace lks::gui {

FindDialog::FindDialog(const FindRequest& request, int searchMode, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("Fnd1"));
  setWindowTitle(FrameTitle(QStringLiteral("検索")));
  if (parent) setWindowIcon(parent->window()->windowIcon());
  setModal(true);
  auto* layout = new QVBoxLayout(this);

  auto* label = new QLabel(QStringLiteral("検索する文字列(&F)："), this);
  layout->addWidget(label);
  text_ = new QLineEdit(request.text, this);
  text_->setObjectName(QStringLiteral("text"));
  // The input method is on for search modes 1 and 2, and fuzzy is ticked for 1 and 3. So mode 3
  // gives fuzzy search with the input method off, and mode 4 gives neither.
  text_->setAttribute(Qt::WA_InputMethodEnabled, searchMode == 1 || searchMode == 2);
  label->setBuddy(text_);
  layout->addWidget(text_);
  fuzzy_ = new QCheckBox(QStringLiteral("あいまい検索(&Z)"), this);
  fuzzy_->setObjectName(QStringLiteral("fuzzy"));
  fuzzy_->setChecked(searchMode == 1 || searchMode == 3);
  layout->addWidget(fuzzy_);
  auto* note = new QLabel(QStringLiteral("検索は文字列ブロック（かたまり）を一つの単位として\n"
                                         "実行され、検索開始位置は次の文字列ブロックです。"),
                          this);
  note->setObjectName(QStringLiteral("note"));
  layout->addWidget(note);

  ok_ = AddDecisionButtons(layout, this, QStringLiteral("fnd"));
  ok_->setDefault(true);
  // The last search's text comes back ready to be searched again.
  const auto enableOk = [this](const QString& text) { ok_->setEnabled(!TrimTrailing(text).isEmpty()); };
  enableOk(text_->text());
  connect(text_, &QLineEdit::textChanged, this, enableOk);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  // Selecting the text carried over lets typing replace it at once.
  text_->selectAll();
  text_->setFocus();
  CenterForm(this, false);
}

FindRequest FindDialog::Chosen() const { return {text_->text(), fuzzy_->isChecked()}; }

void InstallFindDialog() {
  SetFindDialog([](FindRequest& request) {
    FindDialog dialog(request, Settings().Initial.SearchMode, DialogOwner());
    CurrentFeedback().ShowBusy(false, QString());  // the window is up: no longer busy
    if (dialog.exec() != QDialog::Accepted) return false;
    request = dialog.Chosen();
    return true;
  });
}

}  // namespace lks::gui
