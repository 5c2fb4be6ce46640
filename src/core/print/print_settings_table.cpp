/*
 * Maps the single TblPrs record onto PrintSettings field by field. BindFields lists every stored
 * field name with a pointer into one record, and both the read mapping and WritePrintSettings walk
 * that same list, so reading and writing agree on names. Reading fills a copy of
 * CurrentPrintSettings() and assigns it only after every field was read and the drop-down numbers
 * were held in range. Writing stamps a copy with the update date and copies that date back only on
 * success.
 */
#include "core/print/print_settings_table.h"

#include <QList>

#include "core/masters/common_tables.h"
#include "core/print/print_settings.h"
#include "core/print/print_settings_form.h"
#include "core/shell/dates.h"
#include "core/store/access.h"

namespace lks {

namespace {

// Zero-pads to two digits: 7 gives "07" and 12 gives "12"; the logo and document layout suffixes
// use it, while the stamp headers take the plain number.
QString TwoDigits(int k) { return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }

// Every stored field of the record with the member that holds it.
struct Bindings {
  // The pointers point into the record given to BindFields, so the lists are usable only while
  // that record lives.
  QList<std::pair<QString, QString*>> texts;
  QList<std::pair<QString, int*>> numbers;
};

// Within texts and within numbers, the order of appending is the order of reading and writing.
// Each layout adds three text fields, prefix + Nme/Clp1/Clp2 + suffix: document layout 3 gives
// qPx3Nme03, qPx3Clp103 and qPx3Clp203, and the list layout gives qPx1Nme, qPx1Clp1 and qPx1Clp2.
Bindings BindFields(PrintSettings& p) {
  Bindings b;
  auto text = [&b](const QString& field, QString& member) { b.texts.append({field, &member}); };
  auto number = [&b](const QString& field, int& member) { b.numbers.append({field, &member}); };
  auto layout = [&text](const QString& prefix, const QString& suffix, PrintLayout& l) {
    text(prefix + QStringLiteral("Nme") + suffix, l.Name);
    text(prefix + QStringLiteral("Clp1") + suffix, l.Settings);
    text(prefix + QStringLiteral("Clp2") + suffix, l.Items);
  };
  text(QStringLiteral("qFntNme"), p.qFntNme);
  text(QStringLiteral("qHedAdd"), p.qHedAdd);
  number(QStringLiteral("lGraCorLT"), p.lGraCorLT);
  number(QStringLiteral("lGraCorRT"), p.lGraCorRT);
  number(QStringLiteral("lGraCorLB"), p.lGraCorLB);
  number(QStringLiteral("lGraCorRB"), p.lGraCorRB);
  number(QStringLiteral("lGraLinTop"), p.lGraLinTop);
  number(QStringLiteral("lGraLinBtm"), p.lGraLinBtm);
  number(QStringLiteral("lGraLinLft"), p.lGraLinLft);
  number(QStringLiteral("lGraLinRit"), p.lGraLinRit);
  for (int k = 1; k <= kLogoFiles; ++k) text(QStringLiteral("qFilLgo") + TwoDigits(k), p.qFilLgo[k - 1]);
  number(QStringLiteral("lNetStamp"), p.lNetStamp);
  number(QStringLiteral("lClrStamp"), p.lClrStamp);
  number(QStringLiteral("lNetDoc"), p.lNetDoc);
  number(QStringLiteral("lClrDoc"), p.lClrDoc);
  number(QStringLiteral("lNetAamHed"), p.lNetAamHed);
  number(QStringLiteral("lClrAamHed"), p.lClrAamHed);
  number(QStringLiteral("lNetAamSum"), p.lNetAamSum);
  number(QStringLiteral("lClrAamSum"), p.lClrAamSum);
  text(QStringLiteral("qHon1"), p.qHon1);
  text(QStringLiteral("qHon2"), p.qHon2);
  text(QStringLiteral("qHon3"), p.qHon3);
  number(QStringLiteral("lStampS"), p.lStampS);
  for (int k = 1; k <= kStampBoxes; ++k)
    text(QStringLiteral("qStampHed") + QString::number(k), p.qStampHed[k - 1]);
  text(QStringLiteral("qMinus"), p.qMinus);
  text(QStringLiteral("qAamFront"), p.qAamFront);
  text(QStringLiteral("qPutFront"), p.qPutFront);
  text(QStringLiteral("qPutBack"), p.qPutBack);
  number(QStringLiteral("lPutKnd"), p.lPutKnd);
  text(QStringLiteral("qEndRow"), p.qEndRow);
  text(QStringLiteral("qNxtPge"), p.qNxtPge);
  text(QStringLiteral("qMnyInc"), p.qMnyInc);
  text(QStringLiteral("qMnyNon"), p.qMnyNon);
  text(QStringLiteral("qMnyTax"), p.qMnyTax);
  text(QStringLiteral("qAarHed"), p.qAarHed);
  layout(QStringLiteral("qPx1"), QString(), p.ListLayout);
  layout(QStringLiteral("qPx2"), QString(), p.BudgetLayout);
  for (int k = 1; k <= kDocLayouts; ++k)
    layout(QStringLiteral("qPx3"), TwoDigits(k), p.DocLayouts[k - 1]);
  text(QStringLiteral("qExtraClp"), p.qExtraClp);
  number(QStringLiteral("lDteUpd"), p.lDteUpd);
  return b;
}

CommonTableMapping PrintSettingsMapping() {
  CommonTableMapping m;
  m.tableName = QStringLiteral("TblPrs");
  m.indexName = QStringLiteral("qIduIDX");
  m.records = {QVariantList{}};  // the single record: qIdu alone
  return m;
}

}  // namespace

CommonTableMapping PrintSettingsReadMapping() {
  CommonTableMapping m = PrintSettingsMapping();
  // Reads into a copy, so a failing field returns false with CurrentPrintSettings() unchanged;
  // texts must read cleanly, while numbers also accept a type mismatch.
  m.read = [](Recordset& rs, int) {
    PrintSettings read = CurrentPrintSettings();
    const Bindings fields = BindFields(read);
    for (const auto& [name, member] : fields.texts)
      if (!IsReadOk(rs.Read(name, *member))) return false;
    // A number holding something else reads as 0, outside every choice.
    for (const auto& [name, member] : fields.numbers)
      if (!IsReadOkOrMismatch(rs.Read(name, *member))) return false;
    // Out-of-range drop-down numbers, including a mismatched number's 0, are replaced before the
    // copy becomes current.
    KeepPrintChoicesInRange(read);
    CurrentPrintSettings() = read;
    return true;
  };
  return m;
}

bool ReadPrintSettings() { return ReadCommonDb(PrintSettingsReadMapping()); }

bool WritePrintSettings() {
  // The bindings point into this stamped copy, which lives until WriteCommonDb has returned.
  PrintSettings written = CurrentPrintSettings();
  written.lDteUpd = DateTextToNumber(QStringLiteral("now"));
  const Bindings fields = BindFields(written);
  CommonTableMapping m = PrintSettingsMapping();
  // Texts, then numbers, then qExtra emptied; the first value that cannot be set stops the write
  // with false.
  m.write = [&fields](Recordset& rs, int) {
    for (const auto& [name, member] : fields.texts)
      if (!rs.SetValue(name, *member)) return false;
    for (const auto& [name, member] : fields.numbers)
      if (!rs.SetValue(name, *member)) return false;
    return rs.SetValue(QStringLiteral("qExtra"), QString());
  };
  if (!WriteCommonDb(m)) return false;
  // Only the date goes back into memory, and only on success.
  CurrentPrintSettings().lDteUpd = written.lDteUpd;
  return true;
}

}  // namespace lks
