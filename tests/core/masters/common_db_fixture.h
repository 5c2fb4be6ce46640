#pragma once
// A data folder holding a new, empty CommonDb (App().DataFilePaths(0)), every
// setting at its default, a fixed clock and a scripted answerer; and plain
// reads of what the file's tables hold.
#include <gtest/gtest.h>

#include <QVariant>

#include "core/masters/apply_defaults.h"
#include "core/shell/app_state.h"
#include "core/store/access.h"
#include "core/store/data_files.h"
#include "core/store/store_fixtures.h"
#include "support/fake_environment.h"
#include "support/scripted_answerer.h"

namespace lks::test {

class CommonDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitLimitsAndTables();
    ASSERT_TRUE(CreateDataFile(0));
    ApplyDefaults();
  }
  void TearDown() override { ApplyDefaults(); }

  static QString CommonDbPath() { return App().DataFilePaths.value(0); }

  // The number of records of a CommonDb table; -1 when it cannot be opened.
  static qint64 Records(const QString& table) {
    DbHandle h;
    qint64 n = -1;
    if (OpenTable(CommonDbPath(), Passwords().dataFiles, table, OpenMode::ReadShared, false, h))
      n = h.recordset->RecordCount();
    CloseTable(h, CloseMode::Leave);
    return n;
  }

  // Field `field` of the record (CommonIdu, key...) of a table; an invalid
  // QVariant when there is no such record.
  static QVariant Stored(const QString& table, const QVariantList& key, const QString& field) {
    DbHandle h;
    QVariant value;
    const TableDef* def = FindTableDef(table);
    QVariantList seek{CommonIdu()};
    seek.append(key);
    if (def && OpenTable(CommonDbPath(), Passwords().dataFiles, table, OpenMode::ReadShared, false, h) &&
        SeekKey(*h.recordset, def->index.name, seek) == SeekResult::Found)
      value = h.recordset->Value(field);
    CloseTable(h, CloseMode::Leave);
    return value;
  }

  // Adds one record (CommonIdu, key...) with the given fields.
  static bool AddRecord(const QString& table, const QStringList& keyFields, const QVariantList& key,
                        const QList<std::pair<QString, QVariant>>& fields) {
    DbHandle h;
    bool ok = OpenTable(CommonDbPath(), Passwords().dataFiles, table, OpenMode::WriteExclusive, true, h) &&
              h.recordset->AddNew() && h.recordset->SetValue(QStringLiteral("qIdu"), CommonIdu());
    for (int k = 0; ok && k < keyFields.size(); ++k) ok = h.recordset->SetValue(keyFields[k], key[k]);
    for (const auto& [name, value] : fields) ok = ok && h.recordset->SetValue(name, value);
    ok = ok && h.recordset->Update();
    CloseTable(h, ok ? CloseMode::Commit : CloseMode::Rollback);
    return ok;
  }

  DataFolderFixture folder_;
  FakeEnvironment env_;
  ScriptedAnswerer answers_;
};

}  // namespace lks::test
