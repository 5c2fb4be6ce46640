/*
 * Encodes and decodes lks50x.dt1, the initial settings record, at fixed byte offsets. Encoding
 * writes every field of InitialSettings with RecordWriter. Decoding passes each field, with its
 * bounds, fallback and name, to a FieldReader over a RecordReader, which also receives `replaced`.
 * After reading, the era table is normalised: the first entry is set to a fixed start and name,
 * and later entries outside the allowed start range are cleared. Both directions use the same
 * offset constants, so changing one moves the field for reading and writing alike.
 */
#include "core/masters/initial_settings.h"

#include "core/masters/binary_record.h"
#include "core/masters/record_checks.h"
#include "core/shell/app_state.h"

namespace lks {

namespace {

// Offsets and sizes of the fields of lks50x.dt1.
constexpr int kJumpStep = 0;
constexpr int kStartScreen = 4;
constexpr int kSearchMode = 8;
// bEra is a 2-byte Boolean, so the next field starts at 14.
constexpr int kEra = 12;
constexpr int kTaxKnd = 14;
// The Currency tax rate takes 8 bytes: 18 + 8 = 26.
constexpr int kTaxRat = 18;
constexpr int kPrf = 26;
constexpr int kAamLinS = 30;
constexpr int kNebGen = 34;
constexpr int kNebAra = 36;
// The blank-date text covers bytes 38 to 97, and the next field starts at 98.
constexpr int kBlankDate = 38, kBlankDateBytes = 60;
constexpr int kAddPrefecture = 98;
constexpr int kFullWidthZip = 100;
constexpr int kFrcSum = 102;
constexpr int kPreviewJump = 106;
// The 3840 bytes before kRowTypeLabels hold 64 texts of 60 bytes each.
constexpr int kDocTexts = 110, kDocTextBytes = 60;
// Six labels of 60 bytes: 3950 + 360 = 4310.
constexpr int kRowTypeLabels = 3950, kRowTypeLabelBytes = 60;
// Fifteen names of 16 bytes: 4310 + 240 = 4550.
constexpr int kColumnNames = 4310, kColumnNameBytes = 16;
// Six 2-byte Booleans end at 4562; five 4-byte digit Longs follow and end at 4582.
constexpr int kKanjiInput = 4550;
constexpr int kDigits = 4562;
// Four separator Booleans take 8 bytes and end at 4590; the era start Longs fill the 20 bytes up
// to kEraNames.
constexpr int kSeparators = 4582;
constexpr int kEraStarts = 4590;
constexpr int kEraNames = 4610, kEraNameBytes = 16;
// 480 bytes end at 5170; three block Longs end at 5182, and seven reserved Longs end at 5210.
constexpr int kReservedText = 4690, kReservedTextBytes = 480;
constexpr int kReservedBlockLongs = 5170;
constexpr int kReservedLongs = 5182;
constexpr int kDetailTotalOrder = 5210;
// The qualified-invoice Boolean follows the 4-byte DetailTotalOrder Long.
constexpr int kQualifiedInvoice = 5214;

constexpr int kFirstEraStart = 19890108;

// Element index of document text [kind][line]: the kind runs fastest.
int DocTextOffset(int kind, int line) {
  return kDocTexts + (line * kDocKinds + kind) * kDocTextBytes;
}

}  // namespace

// Kinds 0 to 6 get a title and an opening line, and some get further lines; lines not listed stay
// as empty QStrings.
std::array<std::array<QString, kDocTextLines>, kDocKinds> InitialSettings::DefaultDocTexts() {
  std::array<std::array<QString, kDocTextLines>, kDocKinds> t;
  t[0] = {"御見積書",  "下記のとおりお見積申しあげます。", "受渡期日：", "受渡場所：", "取引方法：",
          "有効期限："};
  t[1] = {"注文請書", "下記のとおりご注文をお請けいたしました。"};
  t[2] = {"納品書", "下記のとおり納品いたしました。"};
  t[3] = {"請求書", "下記のとおりご請求申しあげます。", "ルクサン銀行 ルクサン支店",
          "当座 №12345678"};
  t[4] = {"領収書", "下記正に領収いたしました。"};
  t[5] = {"注文書", "下記のとおりご注文申しあげます。"};
  t[6] = {"受領書", "下記のとおり受領いたしました。"};
  return t;  // その他: all empty
}

// Every field is written at its fixed offset, and bytes no field covers stay 0.
QByteArray EncodeInitialSettings(const InitialSettings& s) {
  RecordWriter w(kInitialSettingsBytes);
  w.PutLong(kJumpStep, s.JumpStep);
  w.PutLong(kStartScreen, s.StartScreen);
  w.PutLong(kSearchMode, s.SearchMode);
  w.PutBoolean(kEra, s.bEra);
  w.PutLong(kTaxKnd, s.lTaxKnd);
  w.PutCurrency(kTaxRat, s.cTaxRat);
  w.PutLong(kPrf, s.lPrf);
  w.PutLong(kAamLinS, s.lAamLinS);
  w.PutBoolean(kNebGen, s.bNebGen);
  w.PutBoolean(kNebAra, s.bNebAra);
  w.PutText(kBlankDate, kBlankDateBytes, s.BlankDateText);
  w.PutBoolean(kAddPrefecture, s.AddPrefecture);
  w.PutBoolean(kFullWidthZip, s.FullWidthZip);
  w.PutLong(kFrcSum, s.lFrcSum);
  w.PutLong(kPreviewJump, s.PreviewJumpStep);
  for (int line = 0; line < kDocTextLines; ++line)
    for (int kind = 0; kind < kDocKinds; ++kind)
      w.PutText(DocTextOffset(kind, line), kDocTextBytes, s.DocTexts[kind][line]);
  for (int i = 0; i < 6; ++i)
    w.PutText(kRowTypeLabels + i * kRowTypeLabelBytes, kRowTypeLabelBytes, s.RowTypeLabels[i]);
  for (int i = 0; i < 15; ++i)
    w.PutText(kColumnNames + i * kColumnNameBytes, kColumnNameBytes, s.DetailColumnNames[i]);
  for (int i = 0; i < 6; ++i) w.PutBoolean(kKanjiInput + i * 2, s.KanjiInput[i]);
  // This order must match the Digit table in DecodeInitialSettings, because both use the same
  // offset kDigits + i * 4.
  const int digits[] = {s.lKtaSuu, s.lKtaTnk, s.lKtaKin, s.lKtaTax, s.lKtaRit};
  for (int i = 0; i < 5; ++i) w.PutLong(kDigits + i * 4, digits[i]);
  for (int i = 0; i < 4; ++i) w.PutBoolean(kSeparators + i * 2, s.ThousandsSeparators[i]);
  for (int i = 0; i < kEraEntries; ++i) {
    w.PutLong(kEraStarts + i * 4, s.Eras[i].StartDate);
    w.PutText(kEraNames + i * kEraNameBytes, kEraNameBytes, s.Eras[i].Name);
  }
  w.PutText(kReservedText, kReservedTextBytes, s.ReservedText);
  for (int i = 0; i < 3; ++i) w.PutLong(kReservedBlockLongs + i * 4, s.ReservedBlockLongs[i]);
  for (int i = 0; i < 7; ++i) w.PutLong(kReservedLongs + i * 4, s.ReservedLongs[i]);
  w.PutLong(kDetailTotalOrder, s.DetailTotalOrder);
  w.PutBoolean(kQualifiedInvoice, s.QualifiedInvoice);
  return w.Bytes();
}

InitialSettings DecodeInitialSettings(const QByteArray& bytes, QStringList* replaced) {
  const AppState& app = App();
  InitialSettings s;
  const RecordReader record(bytes);
  FieldReader r(record, replaced);
  // Each Long call passes the offset, the target field, the low and high bounds, the fallback and
  // the name used for `replaced`. The lPrf and lAamLinS bounds come from AppState limits.
  r.Long(kJumpStep, s.JumpStep, 1, 500, 10, QStringLiteral("JumpStep"));
  r.Long(kStartScreen, s.StartScreen, 1, 4, 1, QStringLiteral("StartScreen"));
  r.Long(kSearchMode, s.SearchMode, 1, 4, 1, QStringLiteral("SearchMode"));
  r.Boolean(kEra, s.bEra);
  r.Long(kTaxKnd, s.lTaxKnd, 1, 7, 1, QStringLiteral("lTaxKnd"));
  // Currency counts ten-thousandths, so the fallback 5 * 10000 is a rate of 5.
  r.Currency(kTaxRat, s.cTaxRat, 0, kMaxTaxRate, 5 * 10000, QStringLiteral("cTaxRat"));
  r.Long(kPrf, s.lPrf, 1, app.MaxPrintSettings, 1, QStringLiteral("lPrf"));
  r.Long(kAamLinS, s.lAamLinS, app.MinPageLines, app.MaxPageLines, 20, QStringLiteral("lAamLinS"));
  r.Boolean(kNebGen, s.bNebGen);
  r.Boolean(kNebAra, s.bNebAra);
  r.Text(kBlankDate, kBlankDateBytes, s.BlankDateText, QStringLiteral("BlankDateText"));
  r.Boolean(kAddPrefecture, s.AddPrefecture);
  r.Boolean(kFullWidthZip, s.FullWidthZip);
  r.Long(kFrcSum, s.lFrcSum, 1, 28, 1, QStringLiteral("lFrcSum"));
  r.Long(kPreviewJump, s.PreviewJumpStep, 1, 99, 5, QStringLiteral("PreviewJumpStep"));
  for (int line = 0; line < kDocTextLines; ++line)
    for (int kind = 0; kind < kDocKinds; ++kind)
      r.Text(DocTextOffset(kind, line), kDocTextBytes, s.DocTexts[kind][line],
             IndexedName("DocTexts", kind + 1) + u'[' + QString::number(line) + u']');
  for (int i = 0; i < 6; ++i)
    r.Text(kRowTypeLabels + i * kRowTypeLabelBytes, kRowTypeLabelBytes, s.RowTypeLabels[i],
           IndexedName("RowTypeLabels", i + 1));
  for (int i = 0; i < 15; ++i)
    r.Text(kColumnNames + i * kColumnNameBytes, kColumnNameBytes, s.DetailColumnNames[i],
           IndexedName("DetailColumnNames", i + 1));
  for (int i = 0; i < 6; ++i) r.Boolean(kKanjiInput + i * 2, s.KanjiInput[i]);
  struct Digit {
    int* field;
    int fallback;
    const char* name;
  };
  // Each digit count is paired with its own fallback, so one loop reads all five within 1 .. 5.
  const Digit digits[] = {{&s.lKtaSuu, 2, "lKtaSuu"},
                          {&s.lKtaTnk, 1, "lKtaTnk"},
                          {&s.lKtaKin, 1, "lKtaKin"},
                          {&s.lKtaTax, 2, "lKtaTax"},
                          {&s.lKtaRit, 3, "lKtaRit"}};
  for (int i = 0; i < 5; ++i)
    r.Long(kDigits + i * 4, *digits[i].field, 1, 5, digits[i].fallback,
           QString::fromLatin1(digits[i].name));
  for (int i = 0; i < 4; ++i) r.Boolean(kSeparators + i * 2, s.ThousandsSeparators[i]);

  for (int i = 0; i < kEraEntries; ++i) {
    r.Long(kEraStarts + i * 4, s.Eras[i].StartDate);
    r.Text(kEraNames + i * kEraNameBytes, kEraNameBytes, s.Eras[i].Name,
           IndexedName("Eras", i + 1));
  }
  // The first era is fixed; a later one outside the years it may start in is dropped.
  if (s.Eras[0] != EraEntry{kFirstEraStart, QStringLiteral("平成")}) {
    s.Eras[0] = {kFirstEraStart, QStringLiteral("平成")};
    r.Replaced(IndexedName("Eras", 1));
  }
  for (int i = 1; i < kEraEntries; ++i) {
    const int start = s.Eras[i].StartDate;
    if (start >= kLaterEraLow && start <= kLaterEraHigh) continue;
    // A slot that is already empty, with start 0 and no name, is cleared without being reported;
    // only a slot that held something appears in `replaced`.
    if (start != 0 || !s.Eras[i].Name.isEmpty()) r.Replaced(IndexedName("Eras", i + 1));
    s.Eras[i] = {};
  }

  r.Text(kReservedText, kReservedTextBytes, s.ReservedText, QStringLiteral("ReservedText"));
  // The first block Long allows 1 .. 99 with fallback 1, the second 1 .. 8 with fallback 8, and
  // the third 1 .. 2 with fallback 1.
  const int blockHigh[] = {99, 8, 2};
  const int blockFallback[] = {1, 8, 1};
  for (int i = 0; i < 3; ++i)
    r.Long(kReservedBlockLongs + i * 4, s.ReservedBlockLongs[i], 1, blockHigh[i], blockFallback[i],
           IndexedName("ReservedBlockLongs", i + 1));
  for (int i = 0; i < 7; ++i)
    r.Long(kReservedLongs + i * 4, s.ReservedLongs[i], 0, 36, i + 1 + 3,
           IndexedName("ReservedLongs", i + 1));
  r.Long(kDetailTotalOrder, s.DetailTotalOrder, 1, 6, 1, QStringLiteral("DetailTotalOrder"));
  r.Boolean(kQualifiedInvoice, s.QualifiedInvoice);
  return s;
}

}  // namespace lks
