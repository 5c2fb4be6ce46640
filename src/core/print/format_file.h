#pragma once
// A document layout as a pair of format files with one base name:
// base.fm1 holds its settings as the settings grid shows them (4 rows of 8
// cells), base.fm2 its items without the key (23 fields per row). Both are
// clip text in CP932 without header or length.
#include <QString>
#include <QtGlobal>

#include "core/print/print_settings.h"
#include "core/shell/file_utils.h"

namespace lks {

inline constexpr int kFormatFileItemFields = 23;

// Writes base + ".fm1" and base + ".fm2" as a pair: both new files are
// whole on the disk before either takes its name, so a failure leaves the
// earlier pair as it was. False, with the cause in *fault when given, when
// the pair cannot be written.
bool WriteFormatFile(const QString& base, const PrintLayout& layout,
                     FileFault* fault = nullptr);

// A format file is outside input: a pair of a few kilobytes is all a layout
// needs, and a larger file is refused before it is read.
inline constexpr qint64 kMaxFormatFileBytes = 1024 * 1024;

// Reads the pair into `layout`: the settings become those of base.fm1; the
// rows of base.fm2 are pasted over fields 1..23 of the layout's item rows in
// order (a shorter file changes only the rows and fields it has; extra rows
// are ignored), so item keys never come from a file. False, with the layout
// unchanged, when a file cannot be read; also when it is larger than
// kMaxFormatFileBytes or an item holds a number the print settings screen
// would not take, and then *refusal (if given) says so, naming the file and
// the line. *unreadable (if given) is set when some bytes were not CP932:
// what could be read is still used.
bool ReadFormatFile(const QString& base, PrintLayout& layout, bool* unreadable = nullptr,
                    QString* refusal = nullptr);

// The settings text as the settings grid shows it: 4 rows of 8 cells.
QString SettingsGridText(const QString& settingsText);

}  // namespace lks
