/*
 * Two commands move data between the customer block's postal-code cell and its first address cell
 * through the postal-code file at App().PostalDbPath. Each one checks the file path and its input,
 * asks for confirmation, and shows busy feedback while the query runs. It then reports a file
 * error or no match, or lets the user pick an entry through ChooseEntry, writes that entry and
 * marks the document modified. Every branch ends by focusing the customer sheet again.
 * RegisterPostalCommands binds both to "zip" with the subcommands "zxa" and "axz"; any other
 * subcommand does nothing.
 */
#include "core/auxiliary/postal_commands.h"

#include <optional>

#include "core/auxiliary/postal_codes.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/feedback.h"
#include "core/shell/shell_host.h"
#include "core/shell/text_utils.h"

namespace lks {
namespace {

const QString kBusyText = QStringLiteral("しばらくお待ちください…");

Sheet& Customer() { return Docs().Customer(); }

void FocusCustomerBlock() { Host().FocusSheet(Customer()); }

// The choice among several entries through the shared selection list; the
// chosen entry, or none when the user cancelled.
std::optional<QString> ChooseEntry(const QStringList& entries, const QString& header, const QString& prompt) {
  // A single entry is taken without showing the list.
  if (entries.size() == 1) return entries.first();
  SelectionSpec list;
  list.columnHeader = header;
  list.prompt = prompt;
  list.items = entries;
  list.initialIndex = 0;
  list.sizeMode = 0;
  const int chosen = CurrentAnswerer().Select(list);
  // A negative index, or one past the entries, counts as no choice.
  if (chosen < 0 || chosen >= entries.size()) return std::nullopt;
  return entries.at(chosen);
}

// 住所１ holds as many CP932 bytes as its stored field: a longer address is
// cut there, never inside a double-byte character, as typing into it would be.
QString FitAddressField(const QString& address) {
  return Customer().FitToLimit(header_col::kValue, customer_row::kAddress1, address);
}

}  // namespace

void ZipToAddress() {
  const QString subject = QStringLiteral("郵便番号→住所変換");
  // Only trailing blanks are trimmed, so a cell of blanks alone counts as empty below.
  const QString code = TrimTrailing(GetCellText(Customer(), header_col::kValue, customer_row::kZip));
  const QString path = App().PostalDbPath;
  // The path is checked first, so with no file and no code the user is told about the missing
  // file.
  if (path.isEmpty()) {
    ShowInfo(subject, QStringLiteral("郵便番号ファイルがありません。"), MsgIcon::Error);
  } else if (code.isEmpty()) {
    ShowInfo(subject, QStringLiteral("郵便番号がありません。"), MsgIcon::Warning);
  } else if (AskYesNo(subject, QStringLiteral("郵便番号（") + code +
                                   QStringLiteral("）より住所を変換します。\r\rよろしいですか？")) ==
             MsgAnswer::Yes) {
    CurrentFeedback().ShowBusy(true, kBusyText);
    // The AddPrefecture setting chooses whether each address starts with the prefecture name.
    const PostalResult found = QueryAddresses(Settings().Initial.AddPrefecture, path, code);
    // The busy state ends before any message box or selection list appears.
    CurrentFeedback().ShowBusy(false, QString());
    if (!found.ok) {
      ShowInfo(subject, QStringLiteral("ファイルエラーのため、住所変換できません。"), MsgIcon::Error);
    } else if (found.count == 0) {
      ShowInfo(subject, QStringLiteral("郵便番号に合う住所が見つかりませんでした。"), MsgIcon::Warning);
    } else {
      const std::optional<QString> address = ChooseEntry(found.entries, QStringLiteral("住所選択"),
                                          QStringLiteral("住所を選択してください。"));
      if (address) {
        // The chosen address is cut to what the field holds before it is written.
        SetCellText(Customer(), header_col::kValue, customer_row::kAddress1, FitAddressField(*address));
        App().DocModified = true;
      }
    }
  }
  FocusCustomerBlock();
}

void AddressToZip() {
  const QString subject = QStringLiteral("住所→郵便番号変換");
  const QString path = App().PostalDbPath;
  const QString address = TrimTrailing(SearchAddress());
  if (path.isEmpty()) {
    ShowInfo(subject, QStringLiteral("郵便番号ファイルがありません。"), MsgIcon::Error);
  } else if (address.isEmpty()) {
    ShowInfo(subject, QStringLiteral("住所がありません。"), MsgIcon::Warning);
  } else if (AskYesNo(subject,
                      QStringLiteral("住所（") + address +
                          QStringLiteral(
                              "）より郵便番号を変換します。\r\r"
                              "番地等が入力されていますと検索不合致となりますので、（郵便番号変換時には）"
                              "必要最低限の住所入力をおすすめいたします。\r\r"
                              "（データ内容やＰＣ（パソコン）によっては、処理に時間がかかる場合があります）\r\r"
                              "よろしいですか？")) == MsgAnswer::Yes) {
    CurrentFeedback().ShowBusy(true, kBusyText);
    ShellHost& host = Host();
    // The group label is replaced for the length of the search and restored afterwards.
    const LabelLook kept = host.GroupLabelLook();
    host.SetGroupLabelLook({QStringLiteral(" 住所→郵便番号 処理中です・・・"), QStringLiteral("#FFD0FF"), true});
    // Events are processed so the label and busy state show before the query blocks.
    CurrentFeedback().ProcessEvents();
    // With this separator each entry reads like 100-0001：address. Its first eight characters are
    // the hyphenated code in either width, which is what is written to the cell below.
    const PostalResult found = QueryZipCodes(Settings().Initial.FullWidthZip, path, address,
                                             QStringLiteral("："));
    host.SetGroupLabelLook(kept);
    CurrentFeedback().ShowBusy(false, QString());
    if (!found.ok) {
      ShowInfo(subject, QStringLiteral("ファイルエラーのため、郵便番号変換できません。"), MsgIcon::Error);
    } else if (found.count == 0) {
      ShowInfo(subject, QStringLiteral("住所に合う郵便番号が見つかりませんでした。"), MsgIcon::Warning);
    } else {
      const std::optional<QString> entry = ChooseEntry(found.entries, QStringLiteral("郵便番号選択"),
                                        QStringLiteral("郵便番号を選択してください。"));
      if (entry) {
        // The entries already carry the code in the chosen width.
        SetCellText(Customer(), header_col::kValue, customer_row::kZip, entry->left(8));
        App().DocModified = true;
      }
    }
  }
  FocusCustomerBlock();
}

QString SearchAddress() {
  return AddressSearchText(GetCellText(Customer(), header_col::kValue, customer_row::kAddress1));
}

void RegisterPostalCommands() {
  // Any subcommand other than "zxa" or "axz" is ignored.
  RegisterCommand(QStringLiteral("zip"), [](const QString& sub) {
    if (sub == QLatin1String("zxa")) ZipToAddress();
    else if (sub == QLatin1String("axz")) AddressToZip();
  });
}

}  // namespace lks
