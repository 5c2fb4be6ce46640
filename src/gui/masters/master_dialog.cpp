/*
 * Builds the Mas1 dialog around the shared master list sheet and a MasterEditor working on it. The
 * mode given at construction decides which single tab is built: call (pick a row, extract,
 * learning switch) or edit (row buttons, text in and out). The sort frame appears in both. Row
 * buttons, sorting and 決定 commit the open cell edit before asking the editor to change rows, then
 * return focus to the list. In edit mode the editor is registered as the edited master for the
 * text commands and unregistered on destruction. InstallMasterDialog plugs the dialog into the
 * master commands, which get true only when it closed accepted.
 */
#include "gui/masters/master_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/auxiliary/text_io.h"
#include "core/documents/document_sheets.h"
#include "core/masters/master_commands.h"
#include "core/masters/master_kinds.h"
#include "core/masters/master_lists.h"
#include "core/masters/settings_files.h"
#include "core/shell/answerer.h"
#include "core/shell/commands.h"
#include "core/shell/messages.h"
#include "core/shell/screens.h"
#include "gui/shell/sheet_view.h"
#include "gui/shell/widget_answerer.h"
#include "gui/shell/window_helpers.h"

namespace lks::gui {

namespace {

// Categories matter only for item row kinds; every other kind passes category 0 to the editor.
int CurrentCategory() { return IsItemRowKind(Master().Kind) ? Settings().Screen.MasterCategory : 0; }

// Each choice's column number is stored as item data; Extract and Sort read it back with
// currentData.
void FillChoices(QComboBox* box, const QList<MasterColumnChoice>& choices) {
  for (const MasterColumnChoice& c : choices) box->addItem(c.heading, c.col);
}

}  // namespace

MasterDialog::MasterDialog(MasterDialogMode mode, QWidget* parent)
    : QDialog(parent), sheet_(MasterListSheet()), editor_(sheet_, Master().Kind, mode, CurrentCategory()) {
  setObjectName(QStringLiteral("Mas1"));
  setWindowTitle(FrameTitle(QStringLiteral("マスタ")));
  setModal(true);
  const MasterContext& master = Master();
  // The sheet is filled from master.Clip before any view exists.
  editor_.Open(master.Clip, Docs().Detail(), DetailDefaultsFrom(Settings().Initial));
  // テキスト入力 and テキスト出力 work on this list while it is edited.
  if (mode == MasterDialogMode::Edit) SetEditedMaster(&editor_);

  auto* layout = new QVBoxLayout(this);
  auto* kindName = new QLabel(master.KindName, this);
  kindName->setObjectName(QStringLiteral("kindName"));
  kindName->setStyleSheet(QStringLiteral("font-weight: bold; color: #000080;"));
  layout->addWidget(kindName);

  auto* tabs = new QTabWidget(this);
  tabs->setObjectName(QStringLiteral("tabs"));
  // Only one tab is added; both builders assign view_, which the constructor focuses at its end.
  const bool call = mode == MasterDialogMode::Call;
  tabs->addTab(call ? BuildCallTab() : BuildEditTab(),
               call ? QStringLiteral("呼出") : QStringLiteral("編集"));
  layout->addWidget(tabs, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BuildSortFrame());
  buttons->addStretch();
  QPushButton* ok = AddDialogButton(buttons, QStringLiteral("ok"), QStringLiteral("決定"));
  QPushButton* cancel = AddDialogButton(buttons, QStringLiteral("cancel"), QStringLiteral("取消"));
  QPushButton* help = AddDialogButton(buttons, QStringLiteral("help"), QStringLiteral("ヘルプ(&H)"));
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &MasterDialog::Confirm);
  connect(cancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  connect(help, &QPushButton::clicked, this, [] { ShowHelp(QStringLiteral("mas")); });

  // Without a screen a 1024×768 area is assumed. Item row kinds and the customer master take 95 %
  // of the width, others are capped at 900: a 1920 wide area gives 1824 or 900, an 800 wide one
  // gives 760 for both.
  const QRect area = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  const bool wide = IsItemRowKind(master.Kind) || master.Kind == kCustomerMasterKind;
  resize(wide ? area.width() * 95 / 100 : qMin(area.width() * 95 / 100, 900),
         area.height() * 95 / 100);
  CenterForm(this, false);
  view_->setFocus();
}

MasterDialog::~MasterDialog() {
  // Cleared only if it still points at this editor, so a pointer set elsewhere in the meantime is
  // left alone.
  if (EditedMaster() == &editor_) SetEditedMaster(nullptr);
  sheet_.SetMaxRows(0);
}

QWidget* MasterDialog::BuildCallTab() {
  auto* tab = new QWidget;
  tab->setObjectName(QStringLiteral("callTab"));
  auto* layout = new QVBoxLayout(tab);
  auto* prompt = new QLabel(QStringLiteral("呼び出すデータを選択してください。"));
  prompt->setObjectName(QStringLiteral("prompt"));
  layout->addWidget(prompt);
  view_ = new SheetView(&sheet_, tab);
  view_->setObjectName(QStringLiteral("list"));
  layout->addWidget(view_, 1);
  // Row 0 is not a data row, so double-clicking it does nothing; any data row confirms at once.
  connect(&sheet_, &Sheet::doubleClicked, this, [this](int, int row) {
    if (row >= 1) Confirm();
  });

  auto* bottom = new QHBoxLayout;
  auto* frame = new QGroupBox(QStringLiteral("抽出"));
  frame->setObjectName(QStringLiteral("extractFrame"));
  auto* row = new QHBoxLayout(frame);
  extractColumn_ = new QComboBox;
  extractColumn_->setObjectName(QStringLiteral("extractColumn"));
  FillChoices(extractColumn_, editor_.ExtractColumns());
  // The column chooser is hidden when the editor offers no extract columns; Extract then searches
  // column 1.
  extractColumn_->setVisible(extractColumn_->count() > 0);
  row->addWidget(extractColumn_);
  keyword_ = new QLineEdit;
  keyword_->setObjectName(QStringLiteral("keyword"));
  keyword_->setMinimumWidth(200);
  row->addWidget(keyword_);
  QPushButton* extract = AddDialogButton(row, QStringLiteral("extract"), QStringLiteral("抽出(&F)"));
  connect(extract, &QPushButton::clicked, this, &MasterDialog::Extract);
  bottom->addWidget(frame);

  auto* learn = new QVBoxLayout;
  learning_ = new QCheckBox(QStringLiteral("マスタ学習機能(&L)"));
  learning_->setObjectName(QStringLiteral("learning"));
  learning_->setChecked(Settings().Screen.MasterLearning);
  // Learning can be disabled from the start by the editor or later by a successful extract;
  // Confirm records the switch only while it is enabled.
  learning_->setEnabled(editor_.LearningAllowed());
  learn->addWidget(learning_);
  // The text carries CRLF line breaks, turned into LF for the label.
  auto* note = new QLabel(QStringLiteral("※（明細で）全カテゴリ呼出時及び抽出\r\n  実行時はマスタ学習機能は働きません。")
                              .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  note->setObjectName(QStringLiteral("learningNote"));
  learn->addWidget(note);
  bottom->addLayout(learn);
  bottom->addStretch();
  layout->addLayout(bottom);
  return tab;
}

QWidget* MasterDialog::BuildEditTab() {
  auto* tab = new QWidget;
  tab->setObjectName(QStringLiteral("editTab"));
  auto* layout = new QVBoxLayout(tab);
  auto* prompt = new QLabel(QStringLiteral("マスタを編集してください。"));
  prompt->setObjectName(QStringLiteral("prompt"));
  layout->addWidget(prompt);
  view_ = new SheetView(&sheet_, tab);
  view_->setObjectName(QStringLiteral("list"));
  layout->addWidget(view_, 1);
  // Any change to the sheet marks the editor modified, which reject checks before closing.
  connect(&sheet_, &Sheet::changed, this, [this] { editor_.SetModified(); });

  auto* rows = new QHBoxLayout;
  // Every button made here commits the open cell edit before its action, so the editor sees the
  // typed value, and puts focus back on the list afterwards.
  const auto add = [this, rows](const char* name, const char* text, auto action) {
    QPushButton* b = AddDialogButton(rows, QString::fromLatin1(name), QString::fromUtf8(text));
    connect(b, &QPushButton::clicked, this, [this, action] {
      sheet_.CommitEdit();
      action();
      view_->setFocus();
    });
  };
  add("insertRow", "行挿入(&T)", [this] { editor_.InsertRow(); });
  // confirmDelete_ is created below, but it is only read on click, after construction has
  // finished.
  add("deleteRow", "行削除(&D)", [this] { editor_.DeleteRow(confirmDelete_->isChecked()); });
  add("newRow", "新規行(&N)", [this] { editor_.AppendRow(); });
  add("moveUp", "上移動(&U)", [this] { editor_.MoveRow(-1); });
  add("moveDown", "下移動(&W)", [this] { editor_.MoveRow(1); });
  confirmDelete_ = new QCheckBox(QStringLiteral("削除確認(&K)"));
  confirmDelete_->setObjectName(QStringLiteral("confirmDelete"));
  confirmDelete_->setChecked(true);
  rows->addWidget(confirmDelete_);
  rows->addStretch();
  add("tidy", "整理(&A)", [this] { editor_.Tidy(); });
  add("textIn", "テキスト入力(&I)", [this] { ImportText(); });
  add("textOut", "テキスト出力(&O)", [this] { ExportText(); });
  layout->addLayout(rows);
  return tab;
}

QWidget* MasterDialog::BuildSortFrame() {
  auto* frame = new QGroupBox(QStringLiteral("並べ替え"));
  frame->setObjectName(QStringLiteral("sortFrame"));
  auto* row = new QHBoxLayout(frame);
  sortColumn_ = new QComboBox;
  sortColumn_->setObjectName(QStringLiteral("sortColumn"));
  FillChoices(sortColumn_, editor_.SortColumns());
  row->addWidget(sortColumn_);
  sortOrder_ = new QComboBox;
  sortOrder_->setObjectName(QStringLiteral("sortOrder"));
  sortOrder_->addItems({QStringLiteral("昇順"), QStringLiteral("降順")});
  row->addWidget(sortOrder_);
  QPushButton* sort = AddDialogButton(row, QStringLiteral("sort"), QStringLiteral("並替(&S)"));
  connect(sort, &QPushButton::clicked, this, &MasterDialog::Sort);
  return frame;
}

void MasterDialog::Extract() {
  // Falls back to column 1 when there are no extract columns.
  const int col = extractColumn_->count() > 0 ? extractColumn_->currentData().toInt() : 1;
  // A successful extract turns learning off for the rest of this dialog, as the note under the
  // switch says.
  if (editor_.Extract(col, keyword_->text())) learning_->setEnabled(false);
  view_->setFocus();
}

void MasterDialog::Sort() {
  sheet_.CommitEdit();
  // Index 0 is 昇順, so true means ascending.
  editor_.Sort(sortColumn_->currentData().toInt(), sortOrder_->currentIndex() == 0);
  view_->setFocus();
}

// Text import and export of a master run as the commands "tio" / "msi" and
// "mso" on the list of this dialog (SetEditedMaster).
void MasterDialog::ExportText() {
  // Export runs only when the editor allows it; import always runs.
  if (editor_.CanExportText()) RunCommand(QStringLiteral("tio"), QStringLiteral("mso"));
}

void MasterDialog::ImportText() { RunCommand(QStringLiteral("tio"), QStringLiteral("msi")); }

void MasterDialog::Confirm() {
  sheet_.CommitEdit();
  MasterContext& master = Master();
  if (editor_.Mode() == MasterDialogMode::Call) {
    const int row = sheet_.ActiveRow();
    // A row outside 1..MaxRows, such as the heading row 0, leaves the dialog open without a
    // message.
    if (row < 1 || row > sheet_.MaxRows()) return;
    // The clip is taken before learning moves rows, so moving the entry to the top does not change
    // what is handed back.
    master.ChosenClip = editor_.RowClip(row);
    if (learning_->isEnabled()) {
      Settings().Screen.MasterLearning = learning_->isChecked();
      // Row 1 is already at the top, so only a lower row is moved and the list stored.
      if (learning_->isChecked() && row > 1) {
        editor_.MoveToTop(row);
        SaveMasterList(editor_.StoredCount(), editor_.StoredClip());
      }
    }
    master.Confirmed = true;
    done(QDialog::Accepted);
    return;
  }
  // A failed save keeps the dialog open with its changes.
  if (!SaveMasterList(editor_.StoredCount(), editor_.StoredClip())) return;
  master.Confirmed = true;
  done(QDialog::Accepted);
}

void MasterDialog::reject() {
  sheet_.CommitEdit();
  if (editor_.Mode() == MasterDialogMode::Edit && editor_.Modified()) {
    const MsgAnswer answer = AskKeepChanges(QStringLiteral("マスタ"));
    // Yes goes through Confirm, so a failed save also keeps the dialog open; any answer other than
    // Yes or No keeps it open too.
    if (answer == MsgAnswer::Yes) return Confirm();
    if (answer != MsgAnswer::No) return;
  }
  done(QDialog::Rejected);
}

void InstallMasterDialog() {
  SetMasterDialog([](MasterDialogMode mode) {
    // Each call builds a fresh modal dialog that is destroyed on return, which runs the
    // destructor's cleanup.
    MasterDialog dialog(mode, DialogOwner());
    return dialog.exec() == QDialog::Accepted;
  });
}

}  // namespace lks::gui
