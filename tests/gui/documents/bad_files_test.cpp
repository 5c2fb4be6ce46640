// A damaged file in place of each data file at start: garbage, a truncated
// copy or an empty file. The start shows a clear box or goes on with the
// defaults, never crashes, and leaves the damaged file exactly as it was for
// the user to recover.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>
#include <memory>

#include "core/documents/document_sheets.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/shell_hooks.h"
#include "core/shell/startup.h"
#include "core/store/data_files.h"
#include "gui/shell/gui_shell.h"
#include "support/fake_environment.h"
#include "support/program_run.h"
#include "support/scripted_answerer.h"
#include "support/temp_folder.h"
#include "support/temp_settings.h"

namespace lks::test {
namespace {

enum class Damage { Garbage, GoodStartThenGarbage, FirstPageOnly, Truncated, CutShort, Empty };
const Damage kDamages[] = {Damage::Garbage,  Damage::GoodStartThenGarbage, Damage::FirstPageOnly,
                           Damage::Truncated, Damage::CutShort,            Damage::Empty};

const char* DamageName(Damage d) {
  switch (d) {
    case Damage::Garbage: return "garbage";
    case Damage::GoodStartThenGarbage: return "good start, then garbage";
    case Damage::FirstPageOnly: return "first page only";
    case Damage::Truncated: return "truncated to half";
    case Damage::CutShort: return "last byte missing";
    case Damage::Empty: return "empty";
  }
  return "";
}

QByteArray RandomBytes(qsizetype size) {
  QByteArray bytes(size, Qt::Uninitialized);
  QRandomGenerator gen(20240615);
  for (char& b : bytes) b = char(gen.bounded(256));
  return bytes;
}

QByteArray Damaged(const QByteArray& good, Damage d) {
  switch (d) {
    case Damage::Garbage: return RandomBytes(8192);
    // A database's header (or a settings record's first bytes) that reads
    // as it should, followed by garbage.
    case Damage::GoodStartThenGarbage: return good.left(100) + RandomBytes(qMax<qsizetype>(good.size() - 100, 100));
    case Damage::FirstPageOnly: return good.left(4096);
    case Damage::Truncated: return good.left(good.size() / 2);
    case Damage::CutShort: return good.left(good.size() - 1);
    case Damage::Empty: return {};
  }
  return {};
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class BadFilesTest : public ::testing::Test {
 protected:
  BadFilesTest() : env_(QDateTime(QDate(2024, 6, 15), QTime(9, 0)), program_.Folder()) {}

  // A first start, answered as a person does, that leaves every data file,
  // one document file in group 1 and both settings files.
  void FirstStart() {
    StartAndEnter();
    ASSERT_NE(run_->shell.Main(), nullptr);
    run_->shell.Main()->close();
    ASSERT_TRUE(run_->shell.Ended());
    run_.reset();
    Docs().SetUp();
    ApplySettingsDefaults();
  }

  // Starts the program and presses 稼動; the boxes are in run_->answers.
  void StartAndEnter() {
    run_ = std::make_unique<ProgramRun>();
    ASSERT_TRUE(StartApplication());
    gui::InitialMenu* menu = run_->shell.Menu();
    ASSERT_NE(menu, nullptr);
    QTest::qWait(10);
    QTest::mouseClick(menu->findChild<QWidget*>(QStringLiteral("stt")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QString PathOf(const QString& name) { return program_.File(name); }

  TempFolder program_;
  FakeEnvironment env_;
  TempSettings settings_;
  std::unique_ptr<ProgramRun> run_;
};

// The data files, and what a person is told when one of them cannot be read:
// the file error box (a database), or nothing, the defaults being taken (a
// settings file). A database that SQLite can still read where the start
// looks (its last byte missing, say) starts normally.
struct Case {
  const char* file;
  bool database;
};
const Case kCases[] = {
    {"lks50x00.mdb", true}, {"lks50x01.mdb", true}, {"lks50x02.mdb", true},
    {"lks50x.dt1", false},  {"lks50x.dt2", false},
};

TEST_F(BadFilesTest, EachDamagedFileGivesABoxOrTheDefaultsAndStaysAsItWas) {
  FirstStart();
  // The good files of the first start, kept to put back after each case.
  QHash<QString, QByteArray> good;
  for (const Case& c : kCases) good.insert(QLatin1String(c.file), ReadAll(PathOf(QLatin1String(c.file))));

  int boxesShown = 0;
  for (const Case& c : kCases) {
    for (Damage d : kDamages) {
      const QString name = QLatin1String(c.file);
      SCOPED_TRACE(name.toStdString() + " " + DamageName(d));
      const QByteArray bad = Damaged(good.value(name), d);
      {
        QFile f(PathOf(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bad), bad.size());
      }
      StartAndEnter();
      const QList<MessageBoxSpec> boxes = run_->answers.boxes;
      if (!c.database) {
        EXPECT_TRUE(boxes.isEmpty()) << boxes.value(0).title.toStdString();
      }
      if (boxes.isEmpty()) {
        // The start went on: the main window runs.
        EXPECT_FALSE(run_->shell.Ended());
        EXPECT_NE(run_->shell.Main(), nullptr);
      } else {
        ++boxesShown;
        EXPECT_EQ(boxes.first().title, "■ ファイルエラー ■");
        EXPECT_TRUE(boxes.first().text.contains(QStringLiteral("ファイルが壊れている可能性があります")))
            << boxes.first().text.toStdString();
        // Giving up ends the program through its own path.
        EXPECT_TRUE(run_->shell.Ended());
      }
      EXPECT_EQ(ReadAll(PathOf(name)), bad) << "the damaged file was changed";
      EXPECT_FALSE(QFileInfo::exists(PathOf(name + QStringLiteral("-journal"))));
      run_.reset();
      Docs().SetUp();
      ApplySettingsDefaults();
      // The good file back for the next case; the other files are untouched.
      QFile f(PathOf(name));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      ASSERT_EQ(f.write(good.value(name)), good.value(name).size());
    }
  }
  // Garbage, a good start with garbage after it, a first page alone, half a
  // file and an empty file in place of the common file or the shown
  // group's file are all told.
  EXPECT_GE(boxesShown, 10);
}

}  // namespace
}  // namespace lks::test
