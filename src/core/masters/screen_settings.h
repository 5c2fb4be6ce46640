#pragma once
// The screen settings: the choices of this computer (adopted style, master
// category, text-file options, list sort keys, column widths, print and
// preview options). Kept in memory as one plain record and stored as one
// binary record in lks50x.dt2 in the program's folder (settings_files.h reads
// and writes the file).
//
// Arrays are 0-based: sort level 1..3 is SortKey[level - 1], sheet column c is
// ...ColumnWidths[c - 1]. Widths are in the sheets' own width unit.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

namespace lks {

inline constexpr int kScreenSettingsBytes = 742;
// The size written by an earlier release, without ColorPrinting.
inline constexpr int kScreenSettingsOldBytes = 740;
inline constexpr auto kScreenSettingsFileName = "lks50x.dt2";
inline constexpr float kMinColumnWidth = 2.61f;

struct ScreenSettings {
  int AdoptedStyle = 1;        // own-company style new documents get, 1..MaxStyles
  int MasterCategory = 0;      // current master category, 0 = all
  bool MasterLearning = true;  // master learning switch
  QString TextFileName;        // the last text file named in Tio1 (up to 480 bytes)
  int TextSeparator = 1;       // text-file field separator: 1 ",", 2 ";", 3 TAB
  int TextDelimiter = 3;       // text delimiter: 1 '"', 2 "'", 3 none
  int OldDetailFormat = 1;     // earlier-version detail text: 1 none, 2 version 3, 3 version 4
  std::array<int, 3> SortKey = {1, 6, 10};  // list columns 1..15
  std::array<int, 3> SortDir = {1, 1, 1};   // 1 ascending, 2 descending
  std::array<float, 14> ListColumnWidths = {32.19f, 7.83f, 7.83f, 4.35f, 9.57f, 9.57f, 9.57f,
                                            9.57f,  9.57f, 4.35f, 9.57f, 9.57f, 9.57f, 9.57f};
  // 15 data columns and 3 button columns.
  std::array<float, 18> DetailColumnWidths = {2.61f,  32.19f, 14.79f, 7.83f, 4.35f, 7.83f,
                                              11.31f, 14.79f, 7.83f,  7.83f, 7.83f, 11.31f,
                                              7.83f,  11.31f, 7.83f,  5.22f, 5.22f, 5.22f};
  std::array<float, 3> RemarksColumnWidths = {56.55f, 5.22f, 5.22f};
  std::array<float, 10> PageTotalsColumnWidths = {13.05f, 13.05f, 9.57f,  13.05f, 13.05f,
                                                  9.57f,  13.05f, 13.05f, 9.57f,  9.57f};
  std::array<float, 7> ReservedWidths = {13.05f, 21.75f, 21.75f, 21.75f, 21.75f, 21.75f, 21.75f};
  bool UseLayoutPaper = true;  // 用紙設定 ソフト側で制御
  int PreviewZoomIndex = 0;    // 0 "頁全体", 1 "  20%" .. 8 " 200%"
  bool ColorPrinting = true;   // プリンタモード カラー印刷

  bool operator==(const ScreenSettings&) const = default;
};

// The record as stored: exactly kScreenSettingsBytes bytes.
QByteArray EncodeScreenSettings(const ScreenSettings& settings);

// The record read from `bytes` as far as they go (a 740-byte record of an
// earlier release leaves ColorPrinting true); fields that fail their check
// are replaced and their names appended to *replaced. Never fails.
ScreenSettings DecodeScreenSettings(const QByteArray& bytes, QStringList* replaced = nullptr);

}  // namespace lks
