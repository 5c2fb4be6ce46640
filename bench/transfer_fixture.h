#pragma once
// Two group files for the transfer benchmarks, and the bare copy of the same
// rows between them that they are measured against.
#include <QFile>

#include "../tests/core/store/store_fixtures.h"

namespace lks::test {

// Group 1 holds 100 documents of 500 detail rows; group 2 is empty again
// before every round.
struct TransferFixture {
  DataFolderFixture folder;
  bool ok = CreateDataFile(1) && CreateDataFile(2) && AddDocs(folder.Group(1), 1, 100, 500) &&
            QFile::copy(folder.Group(2), folder.File("empty.mdb"));
  void EmptyDestination() {
    QFile::remove(folder.Group(2));
    QFile::copy(folder.File("empty.mdb"), folder.Group(2));
  }
  // INSERT INTO dst SELECT the same rows, in one exclusive transaction over both files.
  bool BareInsertSelect() {
    auto db = Database::OpenExisting(folder.Group(1));
    return db && db->Attach(folder.Group(2), "dst") && db->Exec("BEGIN EXCLUSIVE") &&
           db->Exec("INSERT INTO dst.TblDoc SELECT * FROM main.TblDoc") && db->Exec("COMMIT");
  }
};

}  // namespace lks::test
