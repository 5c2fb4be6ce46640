#pragma once
// The own-company styles (自社名等スタイル): a name and ten lines each, printed
// as the sender's block of a document. Style s (1 .. MaxStyles) is
// CompanyStyles()[s - 1] in memory and the TblCop record lSs = s on disk.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "core/store/common_records.h"

namespace lks {

inline constexpr int kStyleLines = 10;

struct CompanyStyle {
  QString Name;                                // qSty
  std::array<QString, kStyleLines> Lines;      // qCop01 .. qCop10
  // 登録番号 of a qualified-invoice issuer, "T" + 13 digits or empty; the
  // line "qTrn=…" of qExtra.
  QString RegistrationNumber;
  bool operator==(const CompanyStyle&) const = default;
};

// The process-wide styles, MaxStyles of them once defaults are applied.
QList<CompanyStyle>& CompanyStyles();

// Style 1 "＜自社名等スタイル－１（ルクサン株式会社）＞" with ten sample lines;
// styles 2 .. count "＜自社名等スタイル－ｎ＞" with empty lines.
QList<CompanyStyle> DefaultCompanyStyles(int count);
void ApplyCompanyStyleDefaults();

// The name of style s; a number outside 1 .. MaxStyles counts as 1.
QString CompanyStyleName(int style);

// The names of styles 1 .. MaxStyles in order.
QStringList CompanyStyleNames();

// TblCop into CompanyStyles(); a missing record keeps the style in memory.
bool ReadCompanyStyles();
// The reading and writing of the styles' table, to be read with other
// tables of the file.
CommonTableMapping CompanyStylesMapping();

// CompanyStyles() into TblCop, records 1 .. MaxStyles, in one transaction;
// the name and lines with trailing blanks removed, qExtra holding the
// registration number (empty without one).
bool WriteCompanyStyles();

}  // namespace lks
