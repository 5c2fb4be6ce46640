/*
 * Seeds TblMas of a new CommonDb with the built-in phrase lists. DefaultMasterLists keeps a
 * function-local static list of kinds and entries. CreateDefaultMasters turns each list into a
 * record keyed by its kind and category 0, and writes them all in a single WriteCommonDb call.
 */
#include "core/masters/default_masters.h"

#include "core/masters/common_tables.h"
#include "core/store/recordset.h"

namespace lks {

const QList<DefaultMasterList>& DefaultMasterLists() {
  static const QList<DefaultMasterList> lists = {
      {211, {"御見積書", "お見積書"}},
      {212, {"下記のとおりお見積申しあげます。"}},
      {213,
       {"受渡期日：", "受渡期日：１ヶ月以内", "受渡期日：ご用命後１ヶ月以内", "受渡期日：即納",
        "受渡期日：別途協議"}},
      {214,
       {"受渡場所：", "受渡場所：従来どおり", "受渡場所：貴社内", "受渡場所：配送",
        "受渡場所：別途協議"}},
      {215,
       {"取引方法：", "取引方法：従来どおり", "取引方法：銀行振込", "取引方法：現金決済",
        "取引方法：別途協議"}},
      {216, {"有効期限：", "有効期限：１ヶ月", "有効期限：１ヶ月以内", "有効期限：２００？年？月？日"}},
      {217, {"ご用命をお待ちいたしております。"}},
      {221, {"注文請書"}},
      {222, {"下記のとおりご注文をお請けいたしました。"}},
      {231, {"納品書"}},
      {232, {"下記のとおり納品いたしました。"}},
      {241, {"請求書"}},
      {242, {"下記のとおりご請求申しあげます。"}},
      {251, {"領収書"}},
      {252, {"下記正に領収いたしました。"}},
      {261, {"注文書"}},
      {262, {"下記のとおりご注文申しあげます。"}},
      {271, {"受領書"}},
      {272, {"下記のとおり受領いたしました。"}},
  };
  return lists;
}

bool CreateDefaultMasters() {
  const QList<DefaultMasterList>& lists = DefaultMasterLists();
  CommonTableMapping m;
  m.tableName = QStringLiteral("TblMas");
  m.indexName = QStringLiteral("qIdulKndlCtgIDX");
  m.keyFields = {QStringLiteral("lKnd"), QStringLiteral("lCtg")};
  // Record r's key comes from list r, so the write lambda finds that record's entries by the same
  // index r.
  for (const DefaultMasterList& list : lists) m.records << QVariantList{list.kind, 0};
  // The lambda holds a reference to the static list, which lives for the whole run of the program.
  m.write = [&lists](Recordset& rs, int r) {
    const QStringList& entries = lists.at(r).entries;
    // Example: kind 213 has five entries, so lRowS becomes 5 and qClp holds the five phrases
    // joined by CR LF. The && chain stops at the first SetValue that fails.
    return rs.SetValue(QStringLiteral("lRowS"), int(entries.size())) &&
           rs.SetValue(QStringLiteral("qClp"), entries.join(QStringLiteral("\r\n"))) &&
           rs.SetValue(QStringLiteral("qExtra"), QString());
  };
  return WriteCommonDb(m);
}

}  // namespace lks
