#pragma once
// The sample document in the program's sheets, ready to be printed in one of
// the default layouts, with the answerer and feedback recorders.
#include <gtest/gtest.h>

#include "core/documents/document_sheets.h"
#include "core/masters/settings_files.h"
#include "core/print/layout_item.h"
#include "core/print/print_job.h"
#include "core/print/print_settings.h"
#include "core/shell/app_state.h"
#include "core/store/store_fixtures.h"  // PrintTo for QString
#include "support/recording_feedback.h"
#include "support/sample_document.h"
#include "support/scripted_answerer.h"

namespace lks::test {

class PrintTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ApplySettingsDefaults();
    BuildDefaultPrintSettings();
    Docs().SetUp();
  }
  // The sample document in layout n, and a job for document kind `kind`.
  void Fill(int layout, int usedRows = 30, int rowsPerPage = 25) {
    InitLimitsAndTables();
    FillSampleDocument(Docs(), layout, usedRows, rowsPerPage);
    job = PrintJob{};
    job.preview = true;
    job.settingsText = CurrentPrintSettings().DocLayouts[layout - 1].Settings;
    job.itemsText = CurrentPrintSettings().DocLayouts[layout - 1].Items;
  }
  bool Run(PrintSurface& surface, int kind = 1) {
    job.kind = kind;
    return RunPrintJob(job, surface, TakePrintSnapshot(), Docs());
  }
  // Changes one field (1..24) of the item with the key in the job's item text.
  void SetItemField(const QString& key, int field, const QString& value) {
    QStringList rows = job.itemsText.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (QString& row : rows) {
      QStringList fields = row.split(QLatin1Char('\t'));
      if (fields.value(23) != key) continue;
      fields[field - 1] = value;
      row = fields.join(QLatin1Char('\t'));
    }
    job.itemsText = rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  }
  void SetSettingsCell(int row, int column, const QString& value) {
    QStringList rows = job.settingsText.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QStringList cells = rows[row - 1].split(QLatin1Char('\t'));
    while (cells.size() < column) cells << QString();
    cells[column - 1] = value;
    rows[row - 1] = cells.join(QLatin1Char('\t'));
    job.settingsText = rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  }
  LayoutItem ItemOf(const char* key) const {
    return FindLayoutItem(ParseLayoutItems(job.itemsText), QString::fromUtf8(key)).value_or(LayoutItem{});
  }

  PrintJob job;
  ScriptedAnswerer answerer;
  RecordingFeedback feedback;
};

}  // namespace lks::test
