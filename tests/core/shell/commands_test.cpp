/*
 * Tests shell command dispatch through ShellFixture. A fixed table of three-letter codes decides
 * which codes exist, and RegisterCommand attaches a procedure only to a listed code. RunCommand
 * calls that procedure with the sub-code; for a listed code without a procedure it shows a "not
 * ready" information box titled for the code. Toolbar keys are first translated into a code and
 * sub-code, or into an edit operation number. answers_ records message boxes and host_ records the
 * calls made on the host.
 */
#include <stdexcept>

#include "core/shell/screens.h"
#include "shell_fixture.h"

using namespace lks;
using lks::test::ShellFixture;

namespace {

class Commands : public ShellFixture {
 protected:
  // Registers a recorder for code; every run appends "code/sub".
  void Record(const QString& code) {
    // The lambda captures this so each run appends to ran. The ASSERT fails the test if code is
    // not in the table.
    ASSERT_TRUE(RegisterCommand(code, [this, code](const QString& sub) { ran << code + "/" + sub; }));
  }
  QStringList ran;
};

TEST_F(Commands, TheTableListsEveryCodeOfTheSystem) {
  const QStringList codes{
      "aas", "aaf", "aao", "aam", "aar", "atn", "cal", "dts", "dtc", "fil", "fit", "flx", "fnd",
      "fnx", "grp", "grs", "gtx", "hlp", "i40", "i41", "i42", "i43", "i44", "i45", "i46", "i47",
      "ini", "m01", "m02", "m03", "m11", "m12", "m13", "mal", "mas", "nxp", "pge", "prn", "prv",
      "prs", "psv", "pvn", "r01", "r02", "r03", "r04", "r16", "r17", "r18", "r21", "r22", "r23",
      "r24", "r25", "r26", "r31", "r41", "rat", "sel", "srt", "ste", "sve", "tio", "upd", "ver",
      "zip"};
  for (const QString& code : codes) EXPECT_TRUE(IsListedCommand(code)) << code.toStdString();
  // The size check makes the table hold exactly these codes and no others.
  EXPECT_EQ(CommandTable().size(), codes.size());
  // Lookups are case-sensitive ("AAS" fails), and toolbar keys such as msc and cut are not codes.
  for (const char* code : {"r11", "msc", "fnw", "cut", "xyz", "", "AAS"})
    EXPECT_FALSE(IsListedCommand(code)) << code;
}

TEST_F(Commands, CodesNotListedDoNothingAndCannotBeRegistered) {
  EXPECT_FALSE(RegisterCommand("xyz", [](const QString&) {}));
  // An unlisted code is dropped silently, with no box.
  RunCommand("xyz", "");
  RunCommand("r11", "");
  EXPECT_TRUE(answers_.boxes.isEmpty());
}

TEST_F(Commands, ListedCodeWithoutItsProcedureSaysItIsNotReady) {
  const struct { const char* code; const char* sub; const char* title; } cases[] = {
      {"fil", "new", "■ 書類ファイル新規作成 ■"}, {"flx", "del", "■ 書類ファイル複数削除 ■"},
      {"prn", "", "■ 印刷 ■"},                     {"r23", "", "■ 小計行挿入 ■"},
      {"zip", "axz", "■ 住所→郵便番号変換 ■"},     {"i43", "納品書", "■ マスタ呼出 ■"}};
  for (const auto& c : cases) {
    // Each run adds one box, so six runs give six boxes.
    RunCommand(c.code, c.sub);
    EXPECT_EQ(answers_.Last().title, c.title) << c.code;
    EXPECT_EQ(answers_.Last().text, "この機能は準備中です。");
    EXPECT_EQ(answers_.Last().icon, MsgIcon::Information);
    EXPECT_EQ(answers_.Last().buttons, MsgButtons::Ok);
  }
  EXPECT_EQ(answers_.boxes.size(), 6);
}

TEST_F(Commands, RegisteredProcedureGetsTheSubCodeOnlyWhenTheTableListsIt) {
  Record("fil");
  Record("i45");
  Record("grs");
  // fil runs for cpy but not for xxx or an empty sub-code, and no box appears for those. grs runs
  // for both an empty sub-code and fst.
  RunCommand("fil", "cpy");
  RunCommand("fil", "xxx");
  RunCommand("fil", "");
  RunCommand("i45", "請求書");
  RunCommand("grs", "");
  RunCommand("grs", "fst");
  EXPECT_EQ(ran, (QStringList{"fil/cpy", "i45/請求書", "grs/", "grs/fst"}));
  EXPECT_TRUE(answers_.boxes.isEmpty());
}

TEST_F(Commands, LaterRegistrationReplacesAndEmptyRemoves) {
  Record("srt");
  // Re-registering replaces the first recorder. Registering nullptr removes the handler, so the
  // code falls back to the not-ready box.
  RegisterCommand("srt", [this](const QString&) { ran << "second"; });
  RunCommand("srt");
  EXPECT_EQ(ran, QStringList{"second"});
  RegisterCommand("srt", nullptr);
  EXPECT_FALSE(HasCommandHandler("srt"));
  RunCommand("srt");
  EXPECT_EQ(answers_.Last().title, "■ 並べ替え ■");
}

TEST_F(Commands, ToolbarKeysAreTranslatedBeforeDispatch) {
  const struct { const char* key; const char* code; const char* sub; int edit; } cases[] = {
      {"msc", "mas", "cll", 0}, {"msr", "mas", "reg", 0}, {"mse", "mas", "edt", 0},
      {"fnw", "fil", "new", 0}, {"fcp", "fil", "cpy", 0}, {"fmv", "fil", "mve", 0},
      {"fdl", "fil", "del", 0}, {"fcx", "flx", "cpy", 0}, {"fmx", "flx", "mve", 0},
      {"fdx", "flx", "del", 0}, {"cut", "", "", 11},      {"cpy", "", "", 12},
      {"pst", "", "", 13},      {"del", "", "", 14},      {"sve", "sve", "", 0},
      {"r21", "r21", "", 0},    {"ste", "ste", "", 0}};
  // The edit keys cut/cpy/pst/del become edit operations 11-14 with no code. Codes such as sve and
  // r21 pass through unchanged.
  for (const auto& c : cases) {
    const ToolbarAction a = TranslateToolbarKey(c.key);
    EXPECT_EQ(a.code, c.code) << c.key;
    EXPECT_EQ(a.subCode, c.sub) << c.key;
    EXPECT_EQ(a.editOperation, c.edit) << c.key;
  }
}

TEST_F(Commands, ToolbarRunsCommandsInsideTheMenuWrapperAndEditsOnTheActiveControl) {
  Record("fil");
  RunToolbarKey("fcp");
  RunToolbarKey("pst");
  EXPECT_EQ(ran, QStringList{"fil/cpy"});
  // CommitEdit and RestoreFocus appear once, for fcp. pst only sends Edit 13 to the host.
  EXPECT_EQ(host_.calls, (QStringList{"CommitEdit", "RestoreFocus", "Edit 13"}));
}

TEST_F(Commands, ErrorEscapingACommandIsIgnoredByTheMenuWrapper) {
  RegisterCommand("srt", [](const QString&) { throw std::runtime_error("broken"); });
  // The wrapper still commits and restores focus when the command throws.
  EXPECT_NO_THROW(RunMenuCommand("srt"));
  EXPECT_EQ(host_.calls, (QStringList{"CommitEdit", "RestoreFocus"}));
}

TEST_F(Commands, ShellRegistersItsOwnCommands) {
  RegisterShellCommands();
  for (const char* code : {"aas", "aaf", "aao", "aam", "aar", "m01", "m02", "m03", "m11", "m12",
                           "m13", "sve", "upd", "hlp", "ver", "ste", "mal"})
    EXPECT_TRUE(HasCommandHandler(code)) << code;
  // These listed codes get no handler from the shell.
  for (const char* code : {"fil", "prn", "grs", "ini", "r01"}) EXPECT_FALSE(HasCommandHandler(code)) << code;
  // ver reaches the host as a Version call.
  RunCommand("ver");
  EXPECT_EQ(host_.calls, QStringList{"Version"});
}

}  // namespace
