/*
 * Keeps the company styles in one function-local list and maps them to and from the TblCop table
 * of the common database. CompanyStylesMapping first pads or cuts that list to exactly MaxStyles
 * entries through StylesInMemory, then builds read and write callbacks that capture the list by
 * reference. ReadCompanyStyles and WriteCompanyStyles hand that mapping to ReadCommonDb and
 * WriteCommonDb. The registration number is kept in the qExtra text under the name held in
 * kRegistrationName.
 */
#include "core/masters/styles_table.h"

#include "core/masters/common_tables.h"
#include "core/shell/app_state.h"
#include "core/shell/text_utils.h"
#include "core/store/access.h"
#include "core/store/extra_text.h"

namespace lks {

namespace {

const QString kRegistrationName = QStringLiteral("qTrn");

QString LineField(int line) { return QStringLiteral("qCop%1").arg(line, 2, 10, QLatin1Char('0')); }

// MaxStyles styles, whatever the list held before: missing ones get defaults.
QList<CompanyStyle>& StylesInMemory() {
  // Padding takes each default from the same position. With MaxStyles 5, a list of 3 gains default
  // styles 4 and 5, and resize then drops any style beyond MaxStyles.
  QList<CompanyStyle>& styles = CompanyStyles();
  const int count = App().MaxStyles;
  if (styles.size() < count) {
    const QList<CompanyStyle> defaults = DefaultCompanyStyles(count);
    for (qsizetype s = styles.size(); s < count; ++s) styles << defaults.at(s);
  }
  styles.resize(count);
  return styles;
}


}  // namespace

CommonTableMapping CompanyStylesMapping() {
  QList<CompanyStyle>& styles = StylesInMemory();
  CommonTableMapping m;
  m.tableName = QStringLiteral("TblCop");
  m.indexName = QStringLiteral("qIdulSsIDX");
  m.keyFields = {QStringLiteral("lSs")};
  m.records = NumberedRecords(int(styles.size()));
  // A record replaces styles[r] only when the name, every line and qExtra all read back. A failed
  // read returns false and leaves the style in memory as it was.
  m.read = [&styles](Recordset& rs, int r) {
    CompanyStyle style;
    bool ok = IsReadOk(rs.Read(QStringLiteral("qSty"), style.Name));
    for (int k = 0; ok && k < kStyleLines; ++k)
      ok = IsReadOk(rs.Read(LineField(k + 1), style.Lines[k]));
    QString extra;
    ok = ok && IsReadOk(rs.Read(QStringLiteral("qExtra"), extra));
    style.RegistrationNumber = ExtraValue(extra, kRegistrationName);
    if (ok) styles[r] = style;
    return ok;
  };
  // Writing stops at the first SetValue that fails. qExtra is built from an empty text, so it
  // holds only the trimmed registration number.
  m.write = [&styles](Recordset& rs, int r) {
    const CompanyStyle& style = styles.at(r);
    bool ok = rs.SetValue(QStringLiteral("qSty"), TrimTrailing(style.Name));
    for (int k = 0; ok && k < kStyleLines; ++k)
      ok = rs.SetValue(LineField(k + 1), TrimTrailing(style.Lines[k]));
    return ok && rs.SetValue(QStringLiteral("qExtra"),
                             WithExtraValue(QString(), kRegistrationName,
                                            style.RegistrationNumber.trimmed()));
  };
  return m;
}

QList<CompanyStyle>& CompanyStyles() {
  // The list is built empty on first use and stays empty until ApplyCompanyStyleDefaults or
  // StylesInMemory fills it.
  static QList<CompanyStyle> styles;
  return styles;
}

QList<CompanyStyle> DefaultCompanyStyles(int count) {
  QList<CompanyStyle> styles;
  for (int s = 1; s <= count; ++s) {
    CompanyStyle style;
    style.Name = QStringLiteral("＜自社名等スタイル－") + ToFullWidth(QString::number(s)) +
                 QStringLiteral("＞");
    styles << style;
  }
  // A count of 0 yields an empty list, so the first style is filled in only when there is one.
  if (count >= 1) {
    styles[0].Name = QStringLiteral("＜自社名等スタイル－１（ルクサン株式会社）＞");
    styles[0].Lines = {QStringLiteral("株式会社サンプル商事"),
                       QStringLiteral("〒１０５－００１１"),
                       QStringLiteral("東京都港区芝公園１－２－３"),
                       QStringLiteral("サンプル芝公園ビル８Ｆ"),
                       QStringLiteral("TEL 03-5432-1098"),
                       QStringLiteral("FAX 03-5432-1099"),
                       QStringLiteral("https://www.sample-shoji.example.jp/"),
                       QStringLiteral("info@sample-shoji.example.jp"),
                       QStringLiteral("担当：佐藤 一郎"),
                       QStringLiteral("携帯 090-1234-5678")};
  }
  return styles;
}

void ApplyCompanyStyleDefaults() { CompanyStyles() = DefaultCompanyStyles(App().MaxStyles); }

QString CompanyStyleName(int style) {
  const QList<CompanyStyle>& styles = CompanyStyles();
  if (style < 1 || style > App().MaxStyles) style = 1;
  // Before the list has been padded, the name comes from freshly built defaults. For example,
  // style 3 with an empty list gives the default name of style 3.
  if (style > styles.size()) return DefaultCompanyStyles(style).at(style - 1).Name;
  return styles.at(style - 1).Name;
}

QStringList CompanyStyleNames() {
  QStringList names;
  for (const CompanyStyle& style : StylesInMemory()) names << style.Name;
  return names;
}

bool ReadCompanyStyles() { return ReadCommonDb(CompanyStylesMapping()); }

bool WriteCompanyStyles() { return WriteCommonDb(CompanyStylesMapping()); }

}  // namespace lks
