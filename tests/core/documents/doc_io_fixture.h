#pragma once
// A data folder with one GroupDb made by the store, the program's sheets laid
// out afresh, a fixed clock and recorders for boxes and progress.
#include <gtest/gtest.h>

#include "core/documents/doc_list.h"
#include "core/documents/doc_load.h"
#include "core/documents/doc_record.h"
#include "core/documents/document_sheets.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "core/store/access.h"
#include "core/store/data_files.h"
#include "support/fake_environment.h"
#include "support/recording_feedback.h"
#include "support/scripted_answerer.h"
#include "support/temp_folder.h"

namespace lks::test {

class DocIoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitLimitsAndTables();
    ApplySettingsDefaults();
    App().DataFolder = folder_.Path();
    RebuildDataFilePaths();
    App().CurrentGroup = 1;
    ASSERT_TRUE(CreateDataFile(1));
    Docs().SetUp();
  }
  void TearDown() override {
    App().EventsEnabled = true;
    Docs().SetUp();
  }

  // A new document file, listed, selected and loaded into the sheets.
  QString NewLoadedDoc() {
    const NewDocRecord doc = CreateDocRecord();
    EXPECT_TRUE(doc.ok);
    EXPECT_TRUE(LoadDocList());
    EXPECT_TRUE(LoadDocIntoSheets());
    return doc.key;
  }
  Sheet& Format() { return Docs().Format(); }

  // Opens TblDoc of the group for writing in a transaction.
  bool OpenForWrite(DbHandle& h) {
    return OpenTable(CurrentGroupDbPath(), Passwords().dataFiles, QStringLiteral("TblDoc"),
                     OpenMode::WriteExclusive, true, h);
  }
  // Sets one field of the record with the key.
  void SetField(const QString& key, const QString& field, const QVariant& value) {
    DbHandle h;
    ASSERT_TRUE(OpenForWrite(h));
    ASSERT_EQ(SeekKey(*h.recordset, QStringLiteral("qIduIDX"), key), SeekResult::Found);
    ASSERT_TRUE(h.recordset->Edit());
    ASSERT_TRUE(h.recordset->SetValue(field, value));
    ASSERT_TRUE(h.recordset->Update());
    CloseTable(h, CloseMode::Commit);
  }
  // A field of the record with the key; an invalid value when it is absent.
  QVariant FieldOf(const QString& key, const QString& field) {
    DbHandle h;
    QVariant v;
    if (OpenTable(CurrentGroupDbPath(), Passwords().dataFiles, QStringLiteral("TblDoc"),
                  OpenMode::ReadShared, false, h) &&
        SeekKey(*h.recordset, QStringLiteral("qIduIDX"), key) == SeekResult::Found)
      v = h.recordset->Value(field);
    CloseTable(h, CloseMode::Leave);
    return v;
  }

  FakeEnvironment env;  // 2024-06-15 12:34:56
  ScriptedAnswerer answerer;
  RecordingFeedback feedback;

 private:
  TempFolder folder_;
};

}  // namespace lks::test
