// The initial settings screen through the real windows offscreen: settings
// changed and confirmed there hold after a restart, for the documents made
// afterwards, while a document stored before keeps its own values.
#include "gui/masters/initial_settings_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/calc/detail_layout.h"
#include "core/documents/data_dispatch.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/master_lists.h"
#include "core/masters/settings_files.h"
#include "core/masters/styles_table.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/startup.h"
#include "gui/masters/master_dialog.h"
#include "gui/shell/gui_shell.h"
#include "gui/shell/main_window.h"
#include "gui/shell/sheet_view.h"
#include "support/disk_faults.h"
#include "support/fake_environment.h"
#include "support/gui_keys.h"
#include "support/program_run.h"
#include "support/screenshot.h"
#include "support/temp_folder.h"
#include "support/temp_settings.h"

namespace lks::test {
namespace {

using Form = InitialSettingsForm;

class InitialSettingsDialogTest : public ::testing::Test {
 protected:
  InitialSettingsDialogTest()
      : env_(QDateTime(QDate(2026, 12, 13), QTime(9, 0)), program_.Folder()) {}

  gui::MainWindow* Enter() { return StartAndEnter(run_); }

  void Close(gui::MainWindow* main) {
    main->close();
    EXPECT_TRUE(run_->shell.Ended());
    run_.reset();
    Docs().SetUp();
    ApplySettingsDefaults();
  }

  // Runs "ini" and, inside the modal screen, `act`; the screen must be
  // closed by act. A screen left open is closed without saving.
  static void WithSettingsScreen(const std::function<void(gui::InitialSettingsDialog*)>& act) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<gui::InitialSettingsDialog*>(QApplication::activeModalWidget());
      ran = dialog != nullptr;
      if (!dialog) return;
      act(dialog);
      if (dialog->isVisible()) {
        ADD_FAILURE() << "the settings screen stayed open";
        dialog->done(QDialog::Rejected);
      }
    });
    RunCommand(QStringLiteral("ini"));
    EXPECT_TRUE(ran);
  }

  // A person's typing into a cell of a tab: the tab shown, the cell made
  // active, the text keyed in, Enter.
  static void TypeInto(gui::InitialSettingsDialog* dialog, Form::Tab tab, int col, int row,
                       const QString& text) {
    dialog->Tabs()->setCurrentIndex(tab);
    SheetView* view = dialog->View(tab);
    view->setFocus();
    ActivateCell(*view->sheet(), col, row);
    Settle();
    Type(text);
    SendKey(QApplication::focusWidget(), Qt::Key_Return);
  }

  static void Click(gui::InitialSettingsDialog* dialog, const char* button) {
    auto* b = dialog->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    QTest::mouseClick(b, Qt::LeftButton);
    Settle();
  }

  // Clicks the 呼出 button of a row of the shown document kind and hands the
  // master dialog, once it is up, to `drive`; false when none opened.
  static bool CallFromRow(gui::InitialSettingsDialog* dialog, int row,
                          const std::function<void(gui::MasterDialog&)>& drive) {
    dialog->Tabs()->setCurrentIndex(Form::DocTexts);
    Settle();
    SheetView* view = dialog->View(Form::DocTexts);
    bool opened = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* master = qobject_cast<gui::MasterDialog*>(QApplication::activeModalWidget());
      if (!master || !master->isVisible()) return;
      poll.stop();
      opened = true;
      Settle();
      drive(*master);
      if (master->isVisible()) {
        ADD_FAILURE() << "the master dialog stayed open";
        master->done(QDialog::Rejected);
      }
    });
    poll.start();
    const QRect cell = view->visualRect(view->IndexOf(ini_col::kCall, row));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    Settle();
    poll.stop();
    return opened;
  }

  static void ClickIn(QDialog& dialog, const char* button) {
    auto* b = dialog.findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    QTest::mouseClick(b, Qt::LeftButton);
    Settle();
  }

  // The stored list of a master kind of category 0.
  static QStringList StoredList(int kind) {
    const MasterContext saved = Master();
    Master().Kind = kind;
    EXPECT_TRUE(ReadMasterList());
    const QString clip = Master().Clip;
    Master() = saved;
    return clip.isEmpty() ? QStringList() : clip.split(QStringLiteral("\r\n"));
  }

  static QString FormatValue(int row) { return Docs().Format().Text(FormatRow::kValueCol, row); }

  TempFolder program_;
  FakeEnvironment env_;
  TempSettings settings_;
  std::unique_ptr<ProgramRun> run_;
};

TEST_F(InitialSettingsDialogTest, ConfirmedSettingsHoldAfterARestartForNewDocumentsOnly) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  auto* groupLabel = main->findChild<QLabel*>(QStringLiteral("lblGroup"));
  ASSERT_NE(groupLabel, nullptr);
  const QString firstKey = GetCellText(Docs().List(), list_col::kKey, 1);

  WithSettingsScreen([&](gui::InitialSettingsDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "■ 初期値設定 ■");
    QStringList captions;
    for (int t = 0; t < dialog->Tabs()->count(); ++t) captions << dialog->Tabs()->tabText(t);
    EXPECT_EQ(captions.join(u' '),
              "一般(&1) グループ(&2) 自社名等(&3) 印刷書類(&4) 行文字(&5) 項目(&6) カテゴリ(&7) 和暦(&8)");
    QStringList kinds;
    for (int k = 0; k < dialog->DocKindBar()->count(); ++k) kinds << dialog->DocKindBar()->tabText(k);
    EXPECT_EQ(kinds.join(u' '), "見積書 注文請書 納品書 請求書 領収書 注文書 受領書 その他");

    Sheet& general = dialog->Form().TabSheet(Form::General);
    EXPECT_TRUE(general.PickItem(1, ini_row::kTaxKind, 3));  // 外税四捨五入
    TypeInto(dialog, Form::General, 1, ini_row::kTaxRate, QStringLiteral("8"));
    TypeInto(dialog, Form::General, 1, ini_row::kLinesPerPage, QStringLiteral("15"));
    EXPECT_EQ(general.Text(1, ini_row::kTaxRate), "8.0");
    EXPECT_EQ(general.Text(1, ini_row::kLinesPerPage), "15");

    Sheet& items = dialog->Form().TabSheet(Form::Items);
    EXPECT_TRUE(items.PickItem(ini_col::kDigits, ini_row::kFirstDetailItem + 6, 2));  // 金額 小数桁２

    dialog->Tabs()->setCurrentIndex(Form::DocTexts);
    dialog->DocKindBar()->setCurrentIndex(1);  // 注文請書
    TypeInto(dialog, Form::DocTexts, ini_col::kText, 2, QStringLiteral("Thank you"));
    dialog->DocKindBar()->setCurrentIndex(0);
    TypeInto(dialog, Form::DocTexts, ini_col::kText, 2, QStringLiteral("Quotation below"));

    TypeInto(dialog, Form::Groups, 1, 1, QStringLiteral("Head office"));

    TypeInto(dialog, Form::Styles, 3, ini_row::kStyleName, QStringLiteral("Nagoya"));
    TypeInto(dialog, Form::Styles, 3, ini_row::kFirstStyleLine, QStringLiteral("Nagoya Co."));
    dialog->Form().TabSheet(Form::Styles).PressButton(3, ini_row::kAdopted);
    Click(dialog, "ok");
  });
  EXPECT_TRUE(run_->answers.boxes.size() == 1) << "only the first start's question";
  // At once: the group label, and the style name of the shown document.
  EXPECT_EQ(groupLabel->text(), "Head office");
  EXPECT_EQ(Settings().Screen.AdoptedStyle, 3);
  EXPECT_EQ(FormatValue(FormatRow::kCompanyStyle), CompanyStyleName(1));
  Close(main);

  main = Enter();
  ASSERT_NE(main, nullptr);
  groupLabel = main->findChild<QLabel*>(QStringLiteral("lblGroup"));
  EXPECT_EQ(groupLabel->text(), "Head office");
  RunCommand(QStringLiteral("fil"), QStringLiteral("new"));
  ASSERT_EQ(Docs().List().MaxRows(), 2);
  QTest::keyClick(main, Qt::Key_F12);  // 書式設定 of the new document
  ASSERT_EQ(main->ShownScreen(), "aaf");
  EXPECT_EQ(FormatValue(FormatRow::kTaxKind), "外税四捨五入");
  EXPECT_EQ(FormatValue(FormatRow::kTaxRate), "8.0");
  EXPECT_EQ(FormatValue(FormatRow::kLinesPerPage), "15");
  EXPECT_EQ(FormatValue(FormatRow::kDigitsAmount), "小数桁２");
  EXPECT_EQ(FormatValue(FormatRow::kCompanyStyle), "Nagoya");
  EXPECT_EQ(Docs().DocKind(1).Text(header_col::kValue, tab_row::kText1), "Quotation below");
  EXPECT_EQ(Docs().DocKind(2).Text(header_col::kValue, tab_row::kText1), "Thank you");
  EXPECT_EQ(Docs().Detail().RowHeading(16), "P02-01") << "15 lines a page";
  EXPECT_EQ(Docs().Detail().ColumnHeading(DetailCol::kAmount), "金額");

  // The document stored before keeps its own values.
  QTest::keyClick(main, Qt::Key_F11);
  ASSERT_EQ(main->ShownScreen(), "aas");
  ASSERT_EQ(GetCellText(Docs().List(), list_col::kKey, 1), firstKey);
  ActivateCell(Docs().List(), list_col::kTitle, 1);
  QTest::keyClick(main, Qt::Key_F12);
  ASSERT_EQ(main->ShownScreen(), "aaf");
  EXPECT_EQ(FormatValue(FormatRow::kTaxKind), "内税四捨五入");
  EXPECT_EQ(FormatValue(FormatRow::kTaxRate), "10.0");
  EXPECT_EQ(FormatValue(FormatRow::kLinesPerPage), "20");
  EXPECT_EQ(FormatValue(FormatRow::kCompanyStyle), CompanyStyleName(1));
  Close(main);
}

// 決定 with the data folder on a full disk: the file error box says so, いいえ
// keeps the screen open, and lks50x.dt1 keeps its earlier record byte for
// byte, so that the next start has every setting as before.
TEST_F(InitialSettingsDialogTest, ConfirmingOnAFullDiskKeepsTheEarlierSettingsFile) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  const auto bytes = [](const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QString dt1 = InitialSettingsPath();
  const QByteArray earlier = bytes(dt1);
  ASSERT_EQ(earlier, EncodeInitialSettings(Settings().Initial));
  run_->answers.boxes.clear();
  run_->answers.Answer(MsgAnswer::No);
  {
    DiskFault disk(DiskFault::AtSync, ENOSPC);
    WithSettingsScreen([&](gui::InitialSettingsDialog* dialog) {
      TypeInto(dialog, Form::General, 1, ini_row::kJumpStep, QStringLiteral("25"));
      Click(dialog, "ok");
      EXPECT_TRUE(dialog->isVisible()) << "a failed save keeps the screen open";
      Click(dialog, "cancel");
    });
    EXPECT_EQ(DiskFault::Met(), 1);
  }
  ASSERT_EQ(run_->answers.boxes.size(), 1);
  EXPECT_EQ(run_->answers.Last().title, "■ ファイルエラー ■");
  EXPECT_TRUE(run_->answers.Last().text.contains(
      "ファイルエラーのため、保存できません。\r\r（原因：ディスクの空き容量が不足しています。"))
      << run_->answers.Last().text.toStdString();
  EXPECT_EQ(bytes(dt1), earlier);
  EXPECT_EQ(Settings().Initial.JumpStep, 10);
  Close(main);

  main = Enter();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(bytes(dt1), earlier);
  EXPECT_EQ(Settings().Initial.JumpStep, 10);
  Close(main);
}

// 決定 with a tax rate or an era date it cannot keep: a box names the field,
// the screen stays open on it, and nothing typed is lost; the largest rate
// and every era of the file hold after a restart.
TEST_F(InitialSettingsDialogTest, WrongRateAndEraDateAreRefusedWithABox) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  ScriptedAnswerer& answers = run_->answers;
  Settings().Initial.Eras[2] = {20500101, QStringLiteral("甲")};
  Settings().Initial.Eras[4] = {20990101, QStringLiteral("丙")};
  ASSERT_TRUE(SaveData(QStringLiteral("dt1")));
  answers.boxes.clear();
  WithSettingsScreen([&](gui::InitialSettingsDialog* dialog) {
    Sheet& eras = dialog->Form().TabSheet(Form::Eras);
    ASSERT_EQ(eras.MaxRows(), 5);
    EXPECT_EQ(eras.Text(ini_col::kEraName, 3), "甲");
    EXPECT_EQ(eras.Text(ini_col::kEraStart, 5), "2099/01/01");

    TypeInto(dialog, Form::General, 1, ini_row::kTaxRate, QStringLiteral("1000"));
    TypeInto(dialog, Form::Eras, ini_col::kEraStart, 2, QStringLiteral("2000/12/31"));
    Click(dialog, "ok");
    ASSERT_TRUE(dialog->isVisible());
    ASSERT_EQ(answers.boxes.size(), 1);
    EXPECT_EQ(answers.Last().title, "■ 初期値設定 ■");
    EXPECT_EQ(answers.Last().text, "消費税率は 0～999.9（％）の範囲で入力してください。");
    EXPECT_EQ(dialog->Tabs()->currentIndex(), Form::General);

    TypeInto(dialog, Form::General, 1, ini_row::kTaxRate, QStringLiteral("999.9"));
    Click(dialog, "ok");
    ASSERT_TRUE(dialog->isVisible());
    ASSERT_EQ(answers.boxes.size(), 2);
    EXPECT_EQ(answers.Last().text,
              "和暦の２行目の年号開始日は 2001/01/01～2099/12/31 の日付で入力してください。");
    EXPECT_EQ(dialog->Tabs()->currentIndex(), Form::Eras);
    EXPECT_EQ(eras.ActiveRow(), 2);
    EXPECT_EQ(eras.Text(ini_col::kEraName, 2), "令和") << "the entry is still there";

    TypeInto(dialog, Form::Eras, ini_col::kEraStart, 2, QStringLiteral("2019/05/01"));
    Click(dialog, "ok");
  });
  EXPECT_EQ(answers.boxes.size(), 2);
  Close(main);

  main = Enter();
  ASSERT_NE(main, nullptr);
  const InitialSettings& s = Settings().Initial;
  EXPECT_EQ(s.cTaxRat, 9999000);
  EXPECT_EQ(s.Eras[1], (EraEntry{20190501, QStringLiteral("令和")}));
  EXPECT_EQ(s.Eras[2], (EraEntry{20500101, QStringLiteral("甲")}));
  EXPECT_EQ(s.Eras[4], (EraEntry{20990101, QStringLiteral("丙")}));
  Close(main);
}

TEST_F(InitialSettingsDialogTest, ClosingAfterAChangeAsksWhetherToKeepIt) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  run_->answers.boxes.clear();
  // Cancel stays, No drops the change.
  run_->answers.Answer(MsgAnswer::Cancel);
  run_->answers.Answer(MsgAnswer::No);
  WithSettingsScreen([&](gui::InitialSettingsDialog* dialog) {
    TypeInto(dialog, Form::Categories, 1, 1, QStringLiteral("Pipes"));
    dialog->close();
    Settle();
    EXPECT_TRUE(dialog->isVisible());
    dialog->close();
    Settle();
  });
  ASSERT_EQ(run_->answers.boxes.size(), 2);
  for (const MessageBoxSpec& box : run_->answers.boxes) {
    EXPECT_EQ(box.title, "■ 初期値設定 ■");
    EXPECT_EQ(box.text, "内容が変更されています。\r\r変更を保存しますか？");
    EXPECT_EQ(box.buttons, MsgButtons::YesNoCancel);
  }
  EXPECT_EQ(App().CategoryNames.value(1), "＜カテゴリ－１＞");

  // 取消 drops it without asking; an unchanged screen closes without asking.
  run_->answers.boxes.clear();
  WithSettingsScreen([&](gui::InitialSettingsDialog* dialog) {
    TypeInto(dialog, Form::Categories, 1, 1, QStringLiteral("Pipes"));
    Click(dialog, "cancel");
  });
  WithSettingsScreen([&](gui::InitialSettingsDialog* dialog) { dialog->close(); });
  EXPECT_TRUE(run_->answers.boxes.isEmpty());

  // Yes keeps it as 決定 does.
  run_->answers.Answer(MsgAnswer::Yes);
  WithSettingsScreen([&](gui::InitialSettingsDialog* dialog) {
    TypeInto(dialog, Form::Categories, 1, 1, QStringLiteral("Pipes"));
    dialog->close();
    Settle();
  });
  EXPECT_EQ(run_->answers.boxes.size(), 1);
  EXPECT_EQ(App().CategoryNames.value(1), "Pipes");
  Close(main);
  main = Enter();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(App().CategoryNames.value(1), "Pipes");
  Close(main);
}

// The 呼出 button of a document text opens the master dialog in call mode on
// that text's list; the chosen entry arrives in the row, 取消 changes nothing,
// and an empty list is reported without a dialog.
TEST_F(InitialSettingsDialogTest, TheCallButtonBringsAMasterEntryIntoTheDocumentText) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  run_->answers.boxes.clear();
  WithSettingsScreen([&](gui::InitialSettingsDialog* dialog) {
    Sheet& texts = dialog->Form().TabSheet(Form::DocTexts);
    dialog->DocKindBar()->setCurrentIndex(0);  // 見積書
    // Row 4 is 印刷書類文３: the 受渡場所 list. 決定 on its fourth entry.
    EXPECT_TRUE(CallFromRow(dialog, 4, [&](gui::MasterDialog& master) {
      EXPECT_EQ(master.findChild<QLabel*>(QStringLiteral("kindName"))->text(),
                "見積書－印刷書類文３");
      EXPECT_NE(master.findChild<QWidget*>(QStringLiteral("callTab")), nullptr);
      EXPECT_EQ(master.findChild<QWidget*>(QStringLiteral("editTab")), nullptr);
      EXPECT_EQ(master.parentWidget(), dialog);
      ASSERT_EQ(master.ListSheet().MaxRows(), 5);
      SaveShot(&master, "ini_master_call");
      master.ListSheet().SetActiveCell(1, 4);
      ClickIn(master, "ok");
    }));
    EXPECT_EQ(texts.Text(ini_col::kText, 4), "受渡場所：配送");
    // 取消 in the dialog: the row keeps its text.
    EXPECT_TRUE(CallFromRow(dialog, 2, [&](gui::MasterDialog& master) {
      EXPECT_EQ(master.findChild<QLabel*>(QStringLiteral("kindName"))->text(),
                "見積書－印刷書類文１");
      master.ListSheet().SetActiveCell(1, 1);
      ClickIn(master, "cancel");
    }));
    EXPECT_EQ(texts.Text(ini_col::kText, 2), "下記のとおりお見積申しあげます。");
    // A double click on the second entry of the title list.
    EXPECT_TRUE(CallFromRow(dialog, 1, [&](gui::MasterDialog& master) {
      ASSERT_EQ(master.ListSheet().MaxRows(), 2);
      SheetView* list = master.View();
      const QRect cell = list->visualRect(list->IndexOf(1, 2));
      // A person's double click: the first click makes the row active.
      QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
      Settle();
    }));
    EXPECT_EQ(texts.Text(ini_col::kText, 1), "お見積書");
    SaveShot(dialog, "ini_after_call");
    // その他 has no lists: the call's error, no dialog.
    dialog->DocKindBar()->setCurrentIndex(7);
    EXPECT_FALSE(CallFromRow(dialog, 3, [](gui::MasterDialog&) {}));
    EXPECT_EQ(texts.Text(ini_col::kText, 3), "");
    ClickIn(*dialog, "ok");
  });
  ASSERT_EQ(run_->answers.boxes.size(), 1);
  EXPECT_EQ(run_->answers.Last().title, "■ マスタ呼出 ■");
  EXPECT_EQ(run_->answers.Last().text, "マスタ呼出する［その他－印刷書類文２］のデータがありません。");
  EXPECT_EQ(run_->answers.Last().icon, MsgIcon::Error);
  EXPECT_EQ(Settings().Initial.DocTexts[0][3], "受渡場所：配送");
  EXPECT_EQ(Settings().Initial.DocTexts[0][1], "下記のとおりお見積申しあげます。");
  EXPECT_EQ(Settings().Initial.DocTexts[0][0], "お見積書");
  // Learning (on by default) moved the chosen entry first.
  EXPECT_EQ(StoredList(214).value(0), "受渡場所：配送");
  EXPECT_EQ(StoredList(214).size(), 5);
  EXPECT_EQ(StoredList(211), (QStringList{"お見積書", "御見積書"}));
  Close(main);
}

TEST_F(InitialSettingsDialogTest, AMalformedRegistrationNumberIsRefusedAndABadCheckDigitAsks) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  ScriptedAnswerer& answers = run_->answers;
  answers.boxes.clear();
  const QString refused =
      "登録番号は「T」と１３桁の数字で入力してください。\r（例：T1234567890123）\r\r"
      "入力された「%1」は登録番号として使えません。";
  WithSettingsScreen([&](gui::InitialSettingsDialog* dialog) {
    Sheet& styles = dialog->Form().TabSheet(Form::Styles);
    EXPECT_EQ(styles.RowHeading(ini_row::kRegistrationNumber), "登録番号");
    Sheet& general = dialog->Form().TabSheet(Form::General);
    EXPECT_EQ(general.RowHeading(ini_row::kQualifiedInvoice), "適格請求書");
    EXPECT_TRUE(general.Checked(1, ini_row::kQualifiedInvoice)) << "on for a new installation";

    // 12 digits, no "T", letters: each refused with the box, the cell stays empty.
    for (const char* typed : {"T700001205000", "7000012050002", "TABCDEFGHIJKLM"}) {
      SCOPED_TRACE(typed);
      answers.boxes.clear();
      TypeInto(dialog, Form::Styles, 2, ini_row::kRegistrationNumber, QString::fromUtf8(typed));
      ASSERT_EQ(answers.boxes.size(), 1);
      EXPECT_EQ(answers.Last().title, "■ 登録番号 ■");
      EXPECT_EQ(answers.Last().text, refused.arg(QString::fromUtf8(typed)));
      EXPECT_EQ(styles.Text(2, ini_row::kRegistrationNumber), "");
    }

    // A bad check digit asks first: No leaves the cell as it was, Yes keeps it.
    answers.boxes.clear();
    answers.Answer(MsgAnswer::No);
    TypeInto(dialog, Form::Styles, 2, ini_row::kRegistrationNumber, QStringLiteral("T1234567890123"));
    ASSERT_EQ(answers.boxes.size(), 1);
    EXPECT_EQ(answers.Last().buttons, MsgButtons::YesNo);
    EXPECT_TRUE(answers.Last().text.endsWith("この登録番号のままでよろしいですか？"));
    EXPECT_EQ(styles.Text(2, ini_row::kRegistrationNumber), "");
    answers.Answer(MsgAnswer::Yes);
    TypeInto(dialog, Form::Styles, 2, ini_row::kRegistrationNumber, QStringLiteral("T1234567890123"));
    EXPECT_EQ(answers.boxes.size(), 2);
    EXPECT_EQ(styles.Text(2, ini_row::kRegistrationNumber), "T1234567890123");

    // Full-width digits are taken and stored half-width, without a question.
    TypeInto(dialog, Form::Styles, 1, ini_row::kRegistrationNumber,
             QStringLiteral("Ｔ７００００１２０５０００２"));
    EXPECT_EQ(answers.boxes.size(), 2);
    EXPECT_EQ(styles.Text(1, ini_row::kRegistrationNumber), "T7000012050002");
    // A later malformed entry gives the cell back the accepted number.
    TypeInto(dialog, Form::Styles, 1, ini_row::kRegistrationNumber, QStringLiteral("T7000"));
    EXPECT_EQ(answers.boxes.size(), 3);
    EXPECT_EQ(styles.Text(1, ini_row::kRegistrationNumber), "T7000012050002");

    general.PressButton(1, ini_row::kQualifiedInvoice);
    Click(dialog, "ok");
  });
  EXPECT_EQ(CompanyStyles()[0].RegistrationNumber, "T7000012050002");
  EXPECT_EQ(CompanyStyles()[1].RegistrationNumber, "T1234567890123");
  EXPECT_FALSE(Settings().Initial.QualifiedInvoice);
  Close(main);

  // After a restart the numbers come back from the common file.
  CompanyStyles()[0].RegistrationNumber.clear();
  main = Enter();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(CompanyStyles()[0].RegistrationNumber, "T7000012050002");
  EXPECT_FALSE(Settings().Initial.QualifiedInvoice);
  Close(main);
}

}  // namespace
}  // namespace lks::test
