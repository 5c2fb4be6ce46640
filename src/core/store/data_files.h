#pragma once
// The data files of a data folder: CommonDb (lks50x00.mdb: groups, styles,
// categories, masters, print settings) and GroupDb 1..MaxGroups
// (lks50x01.mdb .. lks50x50.mdb: the document files of one group each).
// Despite their names they are SQLite files.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace lks {

struct TableDef;

// qIdu of every record of the CommonDb tables.
QString CommonIdu();  // "000000000001"

// The database passwords, a setting: checked on every open, not encryption.
struct StorePasswords {
  QString dataFiles = QStringLiteral("qrt73zvh");
  QString postalFile = QStringLiteral("wom84tce");
};
StorePasswords& Passwords();

// "lks50x" + the last two digits of 100 + i + ".mdb".
QString DataFileName(int i);
// i for DataFileName(i), 0 <= i <= maxGroups, in any spelling of its case
// (a medium may hold LKS50X00.MDB); -1 for every other name. A name read
// from a file names a data file only through here.
int DataFileIndex(const QString& name, int maxGroups);
// folder + DataFileName(i) for i = 0 .. maxGroups; folder gets a separator.
QStringList BuildDataFilePaths(const QString& folder, int maxGroups);
// App().DataFilePaths from App().DataFolder and App().MaxGroups.
void RebuildDataFilePaths();

// The tables of data file i: CommonDb's five for 0, TblDoc otherwise.
QList<const TableDef*> DataFileTables(int i);

// Creates App().DataFilePaths(i) with its tables, indexes, password verifier
// and schema version, then runs fill (when given) to write its first
// records: while fill runs, App().DataFilePaths(i) names the new file under
// its temporary name, so every writer of the file fills it there. The file
// is renamed into place only when complete, so a creation that fails (or is
// cut off at any point) leaves no file behind; an existing file is never
// replaced. False when fill fails.
bool CreateDataFile(int i, const std::function<bool()>& fill = {});

// The same for any file and tables (also used for fixtures and tools); fill
// gets the temporary path.
bool CreateDatabaseFile(const QString& path, const QString& password,
                        const QList<const TableDef*>& tables,
                        const std::function<bool(const QString& building)>& fill = {});

}  // namespace lks
