/*
 * Builds the command table once, keeps a registry of procedures keyed by code, and dispatches
 * codes coming from menus and toolbar keys. RunCommand looks the code up in the table and refuses
 * a sub-code the entry does not list. It then calls the registered procedure, or shows the
 * not-ready notice with the command's name. RunMenuCommand wraps RunCommand between committing the
 * current edit and restoring focus. RunToolbarKey first translates a key into either a command or
 * an edit operation on the active control. The table, the sub-code names and the handler registry
 * are function-local statics, built on first use and shared by every caller.
 */
#include "core/shell/commands.h"

#include <QDebug>
#include <QHash>
#include <exception>

#include "core/shell/feedback.h"
#include "core/shell/shell_hooks.h"
#include "core/shell/shell_host.h"

namespace lks {
namespace {

// The codes are listed literally, then the eight master-call codes, the six document moves and the
// ten row operations are appended. FindEntry scans this list in order, so a code listed twice
// would only ever find its first entry.
QList<CommandEntry> BuildTable() {
  QList<CommandEntry> t = {
      {"aas", {"", "stt"}, "一覧選択"},
      {"aaf", {}, "書式設定"},
      {"aao", {}, "表書入力"},
      {"aam", {}, "明細入力"},
      {"aar", {}, "備考入力"},
      {"atn", {}, "簡易自動連番"},
      {"cal", {}, "カレンダー"},
      {"dts", {}, "日付全設定"},
      {"dtc", {}, "日付全消去"},
      {"fil", {"new", "cpy", "mve", "del"}, "書類ファイル処理"},
      {"fit", {}, "明細行最適化"},
      {"flx", {"cpy", "mve", "del"}, "書類ファイル複数処理"},
      {"fnd", {}, "検索"},
      {"fnx", {}, "次を検索"},
      {"grp", {}, "グループ情報表示"},
      {"grs", {"", "fst"}, "グループ選択"},
      {"gtx", {}, "原価単価→単価反映"},
      {"hlp", {}, "ヘルプ"},
      {"ini", {}, "初期値設定"},
      {"mal", {}, "メーラ起動"},
      {"mas", {"cll", "reg", "edt"}, "マスタ"},
      {"nxp", {}, "改ページ"},
      {"pge", {}, "ページ合計額表示"},
      {"prn", {}, "印刷"},
      {"prv", {}, "印刷プレビュ"},
      {"prs", {}, "印刷値設定"},
      {"psv", {}, "印刷プレビュ"},
      {"pvn", {}, "印刷"},
      {"r16", {}, "明細行複数切り取り"},
      {"r17", {}, "明細行複数コピー"},
      {"r18", {}, "明細行複数削除"},
      {"r31", {}, "メモ行編集"},
      {"r41", {}, "最後の次行に移動"},
      {"rat", {}, "掛率計算"},
      {"sel", {}, "選択"},
      {"srt", {}, "並べ替え"},
      {"ste", {"", "fst"}, "Ｗｅｂサイト表示"},
      {"sve", {}, "保存"},
      {"tio", {"aso", "ami", "amo", "msi", "mso"}, "テキスト入出力"},
      {"upd", {}, "最新の情報に更新"},
      {"ver", {}, "バージョン情報"},
      {"zip", {"zxa", "axz"}, "郵便番号・住所変換"},
  };
  // Appends i40, i41 … i47: eight entries that share the name マスタ呼出 and have no sub-code list.
  for (int i = 40; i <= 47; ++i) t.append({QStringLiteral("i%1").arg(i), {}, "マスタ呼出"});
  const char* moves[][2] = {{"m01", "最初の書類に移動"}, {"m02", "前の書類にジャンプ移動"},
                            {"m03", "前の書類に移動"},   {"m11", "後の書類に移動"},
                            {"m12", "後の書類にジャンプ移動"}, {"m13", "最後の書類に移動"}};
  // The names are plain char arrays here, so fromUtf8 turns them into QString.
  for (const auto& m : moves) t.append({m[0], {}, QString::fromUtf8(m[1])});
  const char* rows[][2] = {{"r01", "明細行切り取り"}, {"r02", "明細行コピー"},
                           {"r03", "明細行貼り付け"}, {"r04", "明細行削除"},
                           {"r21", "通常行挿入"},     {"r22", "値引行挿入"},
                           {"r23", "小計行挿入"},     {"r24", "中計行挿入"},
                           {"r25", "大計行挿入"},     {"r26", "メモ行挿入"}};
  for (const auto& r : rows) t.append({r[0], {}, QString::fromUtf8(r[1])});
  return t;
}

// Names for the code/sub-code pairs whose user-facing name differs from the entry's. They are
// keyed as "code/sub" so that CommandName finds them with one lookup.
const QHash<QString, QString>& SubCodeNames() {
  static const QHash<QString, QString> names = {
      {"fil/new", "書類ファイル新規作成"},     {"fil/cpy", "書類ファイルコピー"},
      {"fil/mve", "書類ファイル移動"},         {"fil/del", "書類ファイル削除"},
      {"flx/cpy", "書類ファイル複数コピー"},   {"flx/mve", "書類ファイル複数移動"},
      {"flx/del", "書類ファイル複数削除"},     {"mas/cll", "マスタ呼出"},
      {"mas/reg", "マスタ登録"},               {"mas/edt", "マスタ編集"},
      {"tio/aso", "「一覧選択」テキスト出力"}, {"tio/ami", "「明細入力」テキスト入力"},
      {"tio/amo", "「明細入力」テキスト出力"}, {"tio/msi", "マスタテキスト入力"},
      {"tio/mso", "マスタテキスト出力"},       {"zip/zxa", "郵便番号→住所変換"},
      {"zip/axz", "住所→郵便番号変換"},
  };
  return names;
}

// A linear search. It returns a pointer into the static table, which lives for the whole run, or
// nullptr for an unlisted code.
const CommandEntry* FindEntry(const QString& code) {
  for (const CommandEntry& e : CommandTable())
    if (e.code == code) return &e;
  return nullptr;
}

// Starts empty. RegisterCommand fills it and ClearCommandHandlers empties it.
QHash<QString, CommandHandler>& Handlers() {
  static QHash<QString, CommandHandler> handlers;
  return handlers;
}

}  // namespace

const QList<CommandEntry>& CommandTable() {
  static const QList<CommandEntry> table = BuildTable();
  return table;
}

bool IsListedCommand(const QString& code) { return FindEntry(code) != nullptr; }

QString CommandName(const QString& code, const QString& subCode) {
  // The pair name wins: ("fil","new") gives 書類ファイル新規作成. For ("fnd","") the key "fnd/" is absent,
  // so the table name 検索 is returned. An unlisted code gives an empty string.
  const QString named = SubCodeNames().value(code + QLatin1Char('/') + subCode);
  if (!named.isEmpty()) return named;
  const CommandEntry* e = FindEntry(code);
  return e ? e->name : QString();
}

bool RegisterCommand(const QString& code, CommandHandler handler) {
  // Unlisted codes are refused, so a procedure can only exist for a code that RunCommand can
  // reach.
  if (!IsListedCommand(code)) return false;
  // An empty std::function removes the entry instead of being stored, so HasCommandHandler then
  // reports false.
  if (handler) Handlers().insert(code, std::move(handler));
  else Handlers().remove(code);
  return true;
}

bool HasCommandHandler(const QString& code) { return Handlers().contains(code); }

void ClearCommandHandlers() { Handlers().clear(); }

void RunCommand(const QString& code, const QString& subCode) {
  const CommandEntry* entry = FindEntry(code);
  if (!entry) return;
  // An entry with a sub-code list accepts only those sub-codes: "fil" with "new" runs, while "fil"
  // with "" does nothing. "aas" lists "" so that an empty sub-code is allowed there. An entry with
  // an empty list passes any sub-code on.
  if (!entry->subCodes.isEmpty() && !entry->subCodes.contains(subCode)) return;
  // A copy, so that a command may register or replace procedures while it runs.
  const CommandHandler handler = Handlers().value(code);
  // A listed code with no procedure tells the user, by its name, that the function is not ready.
  if (!handler) {
    ShowNotReady(CommandName(code, subCode));
    return;
  }
  handler(subCode);
}

void RunMenuCommand(const QString& code, const QString& subCode) {
  ShellHost& host = Host();
  // The pending edit is committed and window events run before the command, so the command sees
  // the edited value.
  host.CommitEdit();
  CurrentFeedback().ProcessEvents();
  try {
    RunCommand(code, subCode);
  } catch (const std::exception& e) {
    qWarning() << "command" << code << subCode << "ended with an error:" << e.what();
  }
  host.RestoreFocus();
}

ToolbarAction TranslateToolbarKey(const QString& key) {
  static const QHash<QString, ToolbarAction> translated = {
      {"msc", {"mas", "cll", 0}}, {"msr", {"mas", "reg", 0}}, {"mse", {"mas", "edt", 0}},
      {"fnw", {"fil", "new", 0}}, {"fcp", {"fil", "cpy", 0}}, {"fmv", {"fil", "mve", 0}},
      {"fdl", {"fil", "del", 0}}, {"fcx", {"flx", "cpy", 0}}, {"fmx", {"flx", "mve", 0}},
      {"fdx", {"flx", "del", 0}}, {"cut", {"", "", 11}},      {"cpy", {"", "", 12}},
      {"pst", {"", "", 13}},      {"del", {"", "", 14}},
  };
  // An unknown key passes through as a command code with no sub-code: "prn" becomes {"prn", "",
  // 0}. "cut" becomes edit operation 11 with no code.
  const auto it = translated.constFind(key);
  if (it != translated.constEnd()) return *it;
  return {key, QString(), 0};
}

void RunToolbarKey(const QString& key) {
  const ToolbarAction action = TranslateToolbarKey(key);
  // A nonzero edit operation bypasses RunMenuCommand, so no edit commit and no focus restore
  // happen for cut, copy, paste and delete.
  if (action.editOperation != 0) EditActiveControl(action.editOperation);
  else RunMenuCommand(action.code, action.subCode);
}

void EditActiveControl(int operation) { Host().EditActiveControl(operation); }

}  // namespace lks
