/*
 * Converts the per-computer screen settings to and from their fixed 742-byte binary record.
 * EncodeScreenSettings writes each field at its fixed offset into a zeroed buffer.
 * DecodeScreenSettings starts from the struct's defaults and overwrites every field the bytes
 * reach, replacing out-of-range values through FieldReader. A shorter record therefore keeps the
 * defaults for the fields past its end, as ColorPrinting does in the 740-byte layout.
 */
#include "core/masters/screen_settings.h"

#include "core/masters/binary_record.h"
#include "core/masters/record_checks.h"
#include "core/shell/app_state.h"

namespace lks {

namespace {

// Offsets of the fields of lks50x.dt2.
constexpr int kAdoptedStyle = 0;
// Longs take 4 bytes and Booleans 2: MasterLearning at 8 ends at 10, where the 480-byte file name
// starts and runs to 490.
constexpr int kMasterCategory = 4;
constexpr int kMasterLearning = 8;
constexpr int kTextFileName = 10, kTextFileNameBytes = 480;
constexpr int kTextSeparator = 490;
constexpr int kTextDelimiter = 494;
constexpr int kOldDetailFormat = 498;
// Three 4-byte sort keys fill 502..513, so the directions start at 514.
constexpr int kSortKey = 502;
constexpr int kSortDir = 514;
// Widths are 4-byte singles: 14 list widths end at 582, 18 detail at 654, 3 remarks at 666, 10
// page totals at 706, and 7 reserved at 734.
constexpr int kListWidths = 526;
constexpr int kDetailWidths = 582;
constexpr int kRemarksWidths = 654;
constexpr int kPageTotalsWidths = 666;
constexpr int kReservedWidths = 706;
constexpr int kUseLayoutPaper = 734;
constexpr int kPreviewZoom = 736;
// The 2-byte flag at 740 ends the record at 742, kScreenSettingsBytes.
constexpr int kColorPrinting = 740;

template <std::size_t N>
void PutWidths(RecordWriter& w, int offset, const std::array<float, N>& widths) {
  // Element i goes at offset + 4i, in array order.
  for (std::size_t i = 0; i < N; ++i) w.PutSingle(offset + int(i) * 4, widths[i]);
}

template <std::size_t N>
void ReadWidths(FieldReader& r, int offset, std::array<float, N>& widths, const char* name) {
  // Names are 1-based, as in "ListColumnWidths[1]" for element 0. Each width below
  // kMinColumnWidth, or not finite, becomes kMinColumnWidth.
  for (std::size_t i = 0; i < N; ++i)
    r.Single(offset + int(i) * 4, widths[i], kMinColumnWidth, IndexedName(name, int(i) + 1));
}

}  // namespace

QByteArray EncodeScreenSettings(const ScreenSettings& s) {
  // Bytes not written by a Put call stay as the writer created them.
  RecordWriter w(kScreenSettingsBytes);
  w.PutLong(kAdoptedStyle, s.AdoptedStyle);
  w.PutLong(kMasterCategory, s.MasterCategory);
  w.PutBoolean(kMasterLearning, s.MasterLearning);
  w.PutText(kTextFileName, kTextFileNameBytes, s.TextFileName);
  w.PutLong(kTextSeparator, s.TextSeparator);
  w.PutLong(kTextDelimiter, s.TextDelimiter);
  w.PutLong(kOldDetailFormat, s.OldDetailFormat);
  for (int i = 0; i < 3; ++i) w.PutLong(kSortKey + i * 4, s.SortKey[i]);
  for (int i = 0; i < 3; ++i) w.PutLong(kSortDir + i * 4, s.SortDir[i]);
  PutWidths(w, kListWidths, s.ListColumnWidths);
  PutWidths(w, kDetailWidths, s.DetailColumnWidths);
  PutWidths(w, kRemarksWidths, s.RemarksColumnWidths);
  PutWidths(w, kPageTotalsWidths, s.PageTotalsColumnWidths);
  PutWidths(w, kReservedWidths, s.ReservedWidths);
  w.PutBoolean(kUseLayoutPaper, s.UseLayoutPaper);
  w.PutLong(kPreviewZoom, s.PreviewZoomIndex);
  w.PutBoolean(kColorPrinting, s.ColorPrinting);
  return w.Bytes();
}

ScreenSettings DecodeScreenSettings(const QByteArray& bytes, QStringList* replaced) {
  const AppState& app = App();
  // Defaults are the starting values, so a field whose bytes are missing keeps its default instead
  // of a fallback.
  ScreenSettings s;
  const RecordReader record(bytes);
  FieldReader r(record, replaced);
  // The upper bound follows the application's MaxStyles; a value outside 1..MaxStyles becomes
  // style 1.
  r.Long(kAdoptedStyle, s.AdoptedStyle, 1, app.MaxStyles, 1, QStringLiteral("AdoptedStyle"));
  r.Long(kMasterCategory, s.MasterCategory, 0, app.MaxCategories, 0,
         QStringLiteral("MasterCategory"));
  r.Boolean(kMasterLearning, s.MasterLearning);
  r.Text(kTextFileName, kTextFileNameBytes, s.TextFileName, QStringLiteral("TextFileName"));
  r.Long(kTextSeparator, s.TextSeparator, 1, 3, 1, QStringLiteral("TextSeparator"));
  // The fallback 3 (no delimiter) matches the field's default.
  r.Long(kTextDelimiter, s.TextDelimiter, 1, 3, 3, QStringLiteral("TextDelimiter"));
  r.Long(kOldDetailFormat, s.OldDetailFormat, 1, 3, 1, QStringLiteral("OldDetailFormat"));
  // An unusable sort key falls back to the level's own number (1, 2, 3).
  for (int i = 0; i < 3; ++i)
    r.Long(kSortKey + i * 4, s.SortKey[i], 1, 15, i + 1, IndexedName("SortKey", i + 1));
  for (int i = 0; i < 3; ++i)
    r.Long(kSortDir + i * 4, s.SortDir[i], 1, 2, 1, IndexedName("SortDir", i + 1));
  ReadWidths(r, kListWidths, s.ListColumnWidths, "ListColumnWidths");
  ReadWidths(r, kDetailWidths, s.DetailColumnWidths, "DetailColumnWidths");
  ReadWidths(r, kRemarksWidths, s.RemarksColumnWidths, "RemarksColumnWidths");
  ReadWidths(r, kPageTotalsWidths, s.PageTotalsColumnWidths, "PageTotalsColumnWidths");
  ReadWidths(r, kReservedWidths, s.ReservedWidths, "ReservedWidths");
  r.Boolean(kUseLayoutPaper, s.UseLayoutPaper);
  // Zoom indexes run 0..8; any other value returns to 0, the whole-page view.
  r.Long(kPreviewZoom, s.PreviewZoomIndex, 0, 8, 0, QStringLiteral("PreviewZoomIndex"));
  r.Boolean(kColorPrinting, s.ColorPrinting);  // absent from a 740-byte record: stays true
  return s;
}

}  // namespace lks
