/*
 * Runs the master commands on the shared Master() context. Each command first finds the master
 * kind, either at the cursor or for one document-text line, and clears the context of the previous
 * choice. Item-row kinds then ask for a category, which is kept in
 * Settings().Screen.MasterCategory. A call loads the list with LoadData("mas"), lets the installed
 * dialog choose an entry and puts that entry into the document. A register takes the entry at the
 * cursor and saves it with SaveData("mas+"). An edit loads the list and opens the dialog in edit
 * mode. The dialog is a function installed with SetMasterDialog; until one is installed, every
 * opening reports the command as not ready.
 */
#include "core/masters/master_commands.h"

#include <QStringList>

#include "core/calc/decimal_text.h"
#include "core/calc/detail_calc.h"
#include "core/calc/detail_sheet.h"
#include "core/documents/data_dispatch.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/masters/master_kinds.h"
#include "core/masters/master_lists.h"
#include "core/masters/settings_files.h"
#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/feedback.h"
#include "core/shell/shell_hooks.h"
#include "core/shell/shell_host.h"

namespace lks {

namespace {

const QString kTab = QStringLiteral("\t");

// One runner is shared by SetMasterDialog and OpenDialog. It is a function-local static, so it
// exists from its first use.
MasterDialogRunner& DialogRunner() {
  static MasterDialogRunner runner;
  return runner;
}

// Detail columns an item-row entry's columns 2..9 go to, in order.
constexpr int kEntryDetailCols[] = {DetailCol::kName1,     DetailCol::kName2,
                                    DetailCol::kUnit,      DetailCol::kUnitPrice,
                                    DetailCol::kRemark,    DetailCol::kRowTaxRate,
                                    DetailCol::kListPrice, DetailCol::kCostPrice};

// The sheet whose active row a one-column master reads and writes.
Sheet* CursorSheet() {
  // The screen "aao" has several header sheets, and the active one is taken. Any other screen gets
  // its sheet from ScreenSheet, and a null result is checked by every caller.
  const QString screen = Host().ShownScreen();
  DocumentSheets& docs = Docs();
  if (screen == QLatin1String("aao")) return &docs.Header(ActiveHeaderSheet());
  return docs.ScreenSheet(screen);
}

bool OpenDialog(MasterDialogMode mode) {
  const MasterDialogRunner runner = DialogRunner();
  // An empty runner means no dialog was installed. The command is reported as not ready and counts
  // as not confirmed.
  if (!runner) {
    ShowNotReady(CommandName(QStringLiteral("mas"), QString()));
    return false;
  }
  return runner(mode);
}

// The kind found, or the refusal for the command's subject; a new command
// starts from an empty master context.
bool TakeKind(const MasterKindResult& found, const QString& subject, const QString& function) {
  if (!found.ok) {
    ShowInfo(subject, QStringLiteral("ここでは") + function + QStringLiteral("機能を使用できません。"),
             MsgIcon::Warning);
    return false;
  }
  // Confirmed and ChosenClip are cleared so that a choice left from an earlier command cannot be
  // taken as this command's result.
  MasterContext& master = Master();
  master.Confirmed = false;
  master.Kind = found.kind;
  master.KindName = found.kindName;
  master.ChosenClip.clear();
  return true;
}

bool KindAtCursor(const QString& subject, const QString& function) {
  return TakeKind(FindMasterKind(true), subject, function);
}

// Reads or writes a list under the busy message: a long list takes a moment.
bool RunBusy(bool (*work)()) {
  // The busy message is taken down whatever the work returns. The work is a plain function
  // pointer, so a lambda with no captures, as RegisterMaster passes, converts to it.
  CurrentFeedback().ShowBusy(true, QStringLiteral("しばらくお待ちください…"));
  const bool ok = work();
  CurrentFeedback().ShowBusy(false, QString());
  return ok;
}

bool LoadBusy() { return RunBusy(LoadMasterList); }

// Loads the list of Master().Kind and lets the user choose an entry in the
// dialog's call mode; true when one was chosen (Master().ChosenClip).
bool ChooseFromList(const QString& subject) {
  if (!LoadBusy()) return false;
  const MasterContext& master = Master();
  // With no entries, or with an empty clip, there is nothing to choose, so the error is shown and
  // the dialog is not opened.
  if (master.Count <= 0 || master.Clip.isEmpty()) {
    ShowInfo(subject,
             QStringLiteral("マスタ呼出する［") + master.KindName +
                 QStringLiteral("］のデータがありません。"),
             MsgIcon::Error);
    return false;
  }
  return OpenDialog(MasterDialogMode::Call);
}

}  // namespace

bool SelectCategory(const QString& action) {
  const AppState& a = App();
  ScreenSettings& screen = Settings().Screen;
  const bool call = action == QLatin1String("cll");
  const QString word = call ? QStringLiteral("呼出")
                            : action == QLatin1String("edt") ? QStringLiteral("編集")
                                                             : QStringLiteral("登録");
  SelectionSpec list;
  list.columnHeader = QStringLiteral("カテゴリ選択");
  list.prompt = QStringLiteral("マスタ") + word + QStringLiteral("するカテゴリを選択してください。");
  list.sizeMode = 0;
  // In call mode index 0 is ＜全カテゴリ＞, so the list index equals the category number. For edit and
  // register the list starts at category 1, so index + 1 is the category. For example, with
  // MasterCategory 3 the initial index is 3 for a call and 2 for a register.
  if (call) list.items << QStringLiteral("＜全カテゴリ＞");
  for (int c = 1; c <= a.MaxCategories; ++c) list.items << a.CategoryNames.value(c);
  // The clamp keeps a stored category inside 0..MaxCategories. "All" (0) is not a category that
  // can be edited or registered into, so those actions start on category 1.
  int current = std::clamp(screen.MasterCategory, 0, a.MaxCategories);
  if (!call && current == 0) current = 1;
  list.initialIndex = call ? current : current - 1;
  const int chosen = CurrentAnswerer().Select(list);
  // A cancel, which is any index outside the list, leaves the stored category as it was.
  if (chosen < 0 || chosen >= list.items.size()) return false;
  screen.MasterCategory = call ? chosen : chosen + 1;
  return true;
}

bool LoadMasterList() { return LoadData(QStringLiteral("mas")); }

bool SaveMasterList(int count, const QString& clip) {
  MasterContext& master = Master();
  const int oldCount = master.Count;
  const QString oldClip = master.Clip;
  master.Count = count;
  master.Clip = clip;
  // If the save fails, the previous Count and Clip are put back, so Master() still describes the
  // list as last stored.
  if (SaveData(QStringLiteral("mas"))) return true;
  master.Count = oldCount;
  master.Clip = oldClip;
  return false;
}

void SetMasterDialog(MasterDialogRunner runner) { DialogRunner() = std::move(runner); }

void PutMasterEntry(int kind, const QString& entry) {
  DocumentSheets& docs = Docs();
  // Missing fields give empty text through value(). For item rows, field 0 is the category and
  // fields 1..8 go to the eight detail columns.
  const QStringList cells = entry.split(kTab);
  if (IsItemRowKind(kind)) {
    Sheet& detail = docs.Detail();
    const int row = detail.ActiveRow();
    for (int i = 0; i < 8; ++i) detail.SetText(kEntryDetailCols[i], row, cells.value(i + 1));
    // Quantity, amount and the cost and gross columns are emptied so that the row and the
    // subtotals are recomputed from the new prices.
    for (int col : {DetailCol::kQuantity, DetailCol::kAmount, DetailCol::kCostAmount,
                    DetailCol::kGrossPrice, DetailCol::kGrossAmount, DetailCol::kGrossRate})
      detail.SetText(col, row, QString());
    CalcDetailRow(detail, docs.Format(), row);
    CalcSubtotals(detail);
    RefreshDetailSheet(detail, docs.Format(), DetailDefaultsFrom(Settings().Initial),
                       DetailRefresh::TaxColumn);
  } else if (kind == kCustomerMasterKind) {
    Sheet& customer = docs.Customer();
    for (int i = 0; i < 7; ++i)
      customer.SetText(header_col::kValue, customer_row::kZip + i, cells.value(i));
  } else if (Sheet* sheet = CursorSheet()) {
    sheet->SetText(1, sheet->ActiveRow(), entry);
  }
  App().DocModified = true;
}

QString MasterEntryAtCursor(int kind) {
  DocumentSheets& docs = Docs();
  if (IsItemRowKind(kind)) {
    const Sheet& detail = docs.Detail();
    const int row = detail.ActiveRow();
    QString entry;
    bool any = false;
    for (int col : kEntryDetailCols) {
      const QString text = detail.Text(col, row);
      any = any || !text.isEmpty();
      // Each field is preceded by a tab, so an item entry starts with a tab. RegisterMaster then
      // puts the category number in front. For example, category 2 with only the name "A" gives
      // "2\tA\t\t\t\t\t\t", which is the layout PutMasterEntry reads.
      entry += kTab + text;
    }
    return any ? entry : QString();
  }
  if (kind == kCustomerMasterKind) {
    const Sheet& customer = docs.Customer();
    QStringList values;
    bool any = false;
    for (int row = customer_row::kZip; row <= customer_row::kMail; ++row) {
      values << customer.Text(header_col::kValue, row);
      any = any || !values.last().isEmpty();
    }
    // The customer values have no leading tab, because PutMasterEntry reads them from field 0.
    return any ? values.join(kTab) : QString();
  }
  const Sheet* sheet = CursorSheet();
  return sheet ? sheet->Text(1, sheet->ActiveRow()) : QString();
}

void CallMaster() {
  const QString subject = QStringLiteral("マスタ呼出");
  if (!KindAtCursor(subject, subject)) return;
  MasterContext& master = Master();
  // For item rows the category is chosen before the list is loaded; a cancel ends the command.
  if (IsItemRowKind(master.Kind) && !SelectCategory(QStringLiteral("cll"))) return;
  if (!ChooseFromList(subject)) return;
  PutMasterEntry(master.Kind, master.ChosenClip);
  Host().RestoreFocus();
}

void CallMasterOfDocText(int line, const QString& docKindName) {
  const QString subject = QStringLiteral("マスタ呼出");
  // The kind comes from the document kind's name and the text line, not from the cursor.
  if (!TakeKind(FindMasterKind(false, DocTextKindName(docKindName, line)), subject, subject))
    return;
  // The dialog sets Confirmed with the chosen entry; the settings screen
  // writes it into its row.
  Master().Confirmed = ChooseFromList(subject);
}

void RegisterMaster() {
  const QString subject = QStringLiteral("マスタ登録");
  if (!KindAtCursor(subject, subject)) return;
  MasterContext& master = Master();
  QString entry = MasterEntryAtCursor(master.Kind);
  // The category is asked only when there is something to register; otherwise the empty-data
  // warning below is shown.
  if (!entry.isEmpty() && IsItemRowKind(master.Kind)) {
    if (!SelectCategory(QStringLiteral("reg"))) return;
    entry.prepend(QString::number(Settings().Screen.MasterCategory));
  }
  if (entry.isEmpty()) {
    ShowInfo(subject, QStringLiteral("マスタ登録するデータがありません。"), MsgIcon::Warning);
    return;
  }
  master.NewEntry = entry;
  // The limit warning is shown only after a successful save that leaves ListFull set.
  if (RunBusy([] { return SaveData(QStringLiteral("mas+")); }) && master.ListFull) {
    ShowInfo(subject,
             QStringLiteral("マスタ登録数が最大数（") +
                 GroupThousands(QString::number(App().MaxMastersPerCategory)) +
                 QStringLiteral("）に達しています。"),
             MsgIcon::Warning);
  }
}

void EditMaster() {
  const QString subject = QStringLiteral("マスタ編集");
  if (!KindAtCursor(subject, subject)) return;
  if (IsItemRowKind(Master().Kind) && !SelectCategory(QStringLiteral("edt"))) return;
  if (!LoadBusy()) return;
  OpenDialog(MasterDialogMode::Edit);
}

void RegisterMasterCommands() {
  RegisterCommand(QStringLiteral("mas"), [](const QString& subCode) {
    if (subCode == QLatin1String("cll")) CallMaster();
    else if (subCode == QLatin1String("reg")) RegisterMaster();
    else if (subCode == QLatin1String("edt")) EditMaster();
  });
  // Registers "i40".."i47". Each handler captures its line and passes the sub-code on as the
  // document kind's name.
  for (int line = 0; line <= 7; ++line)
    RegisterCommand(QStringLiteral("i4%1").arg(line),
                    [line](const QString& subCode) { CallMasterOfDocText(line, subCode); });
}

}  // namespace lks
