/*
 * Holds the two settings records in one shared SettingsRecords and moves them between memory and
 * their files. The initial settings file sits in the data folder and the screen settings file in
 * the program folder. Reads take the file's bytes up to the record size and decode them into
 * Settings(); writes encode Settings() and replace the file's whole content. LoadSettingsFile and
 * SaveSettingsFile choose the record by "dt1" or "dt2", and retry a failing read or write for as
 * long as the user asks.
 */
#include "core/masters/settings_files.h"

#include <QFile>

#include "core/shell/app_state.h"
#include "core/shell/environment.h"
#include "core/shell/file_utils.h"
#include "core/store/file_error.h"
#include "core/store/store_error.h"

namespace lks {

namespace {

const QString kReadWord = QStringLiteral("読込");
const QString kSaveWord = QStringLiteral("保存");

// The record's bytes as far as the file holds them (never more than size);
// nullopt when the file cannot be opened or read.
std::optional<QByteArray> ReadRecord(const QString& path, int size) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // The buffer is sized to the record and truncated to what was read, so a short file yields fewer
  // bytes and the decoders read only as far as those go.
  QByteArray bytes(size, '\0');
  qint64 got = 0;
  // read may return fewer bytes than asked, so it is repeated until the record is full or the file
  // ends.
  while (got < size) {
    const qint64 n = file.read(bytes.data() + got, size - got);
    if (n < 0) return std::nullopt;
    // A return of 0 is end of file: the bytes read so far are kept and not treated as an error.
    if (n == 0) break;
    got += n;
  }
  bytes.truncate(got);
  return bytes;
}

// The whole record as the file's new content; a failure leaves its cause
// for the file error box.
bool WriteRecord(const QString& path, const QByteArray& bytes) {
  FileFault fault = FileFault::None;
  // FailFileWrite runs only after a failed write, with the fault the write reported, and its
  // result becomes the return value.
  return WriteWholeFile(path, bytes, &fault) || FailFileWrite(fault, path);
}

// The retry discipline of the dispatchers: the user decides every new try.
bool RetryWhileFailing(bool (*operation)(), const QString& word) {
  for (;;) {
    // The store error is cleared before every try, so what is left after a failure belongs to the
    // latest attempt.
    ClearStoreError();
    if (operation()) return true;
    // FileErrorRetry receives the action word (read or save); the loop ends only on success or
    // when the user declines.
    if (!FileErrorRetry(word)) return false;
  }
}

}  // namespace

SettingsRecords& Settings() {
  static SettingsRecords records;
  return records;
}

// Both records go back to their in-class defaults; the files are not touched.
void ApplySettingsDefaults() { Settings() = SettingsRecords{}; }

QString InitialSettingsPath() {
  return AddBackslash(App().DataFolder) + QString::fromLatin1(kInitialSettingsFileName);
}

QString ScreenSettingsPath() {
  return AddBackslash(CurrentEnvironment().ProgramFolder()) +
         QString::fromLatin1(kScreenSettingsFileName);
}

// A failed open or read leaves Settings().Initial unchanged and returns false.
bool ReadInitialSettings() {
  const auto bytes = ReadRecord(InitialSettingsPath(), kInitialSettingsBytes);
  if (!bytes) return false;
  Settings().Initial = DecodeInitialSettings(*bytes);
  return true;
}

bool ReadScreenSettings() {
  const auto bytes = ReadRecord(ScreenSettingsPath(), kScreenSettingsBytes);
  if (!bytes) return false;
  Settings().Screen = DecodeScreenSettings(*bytes);
  return true;
}

bool WriteInitialSettings() {
  return WriteRecord(InitialSettingsPath(), EncodeInitialSettings(Settings().Initial));
}

bool WriteScreenSettings() {
  return WriteRecord(ScreenSettingsPath(), EncodeScreenSettings(Settings().Screen));
}

// Any other kind returns false without touching a file or asking the user.
bool LoadSettingsFile(const QString& kind) {
  if (kind == QLatin1String("dt1")) return RetryWhileFailing(ReadInitialSettings, kReadWord);
  if (kind == QLatin1String("dt2")) return RetryWhileFailing(ReadScreenSettings, kReadWord);
  return false;
}

bool SaveSettingsFile(const QString& kind) {
  if (kind == QLatin1String("dt1")) return RetryWhileFailing(WriteInitialSettings, kSaveWord);
  if (kind == QLatin1String("dt2")) return RetryWhileFailing(WriteScreenSettings, kSaveWord);
  return false;
}

QString FormatPrintDate(const QString& dateText, bool westernYears) {
  const InitialSettings& s = Settings().Initial;
  // Uses the eras and blank-date text of the initial settings currently in memory, so it follows
  // the last load or default.
  return FormatPrintDate(dateText, westernYears, s.Eras, s.BlankDateText);
}

}  // namespace lks
