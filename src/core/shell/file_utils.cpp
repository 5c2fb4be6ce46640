#include "core/shell/file_utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <filesystem>

#include "core/shell/messages.h"

namespace lks {

namespace {

// Error numbers of the file routines; the description is what the user reads.
constexpr int kPathNotFound = 76;
constexpr int kPermissionDenied = 70;

bool HasWildcard(const QString& name) {
  return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

}  // namespace

FileCheck CheckFileExists(const QString& path) {
  if (path.trimmed().isEmpty()) return FileCheck::Missing;
  for (;;) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!HasWildcard(name)) {
      // A name that is not there is no error; a search that cannot be made
      // (unreadable folder, a name too long, a loop of links) is.
      std::error_code ec;
      const auto status = std::filesystem::status(path.toStdU16String(), ec);
      if (status.type() == std::filesystem::file_type::not_found) return FileCheck::Missing;
      if (!ec) return FileCheck::Exists;
      if (ErrorRetry(kPathNotFound, QStringLiteral("ファイルを検索できません。\r") + path +
                                        QStringLiteral("\r") +
                                        QString::fromLocal8Bit(ec.message())))
        continue;
      return FileCheck::GaveUp;
    }
    QDir dir = info.dir();
    if (!dir.exists() || !dir.isReadable()) {
      if (ErrorRetry(kPathNotFound, QStringLiteral("パスが見つかりません。\r") + dir.path()))
        continue;
      return FileCheck::GaveUp;
    }
    const QStringList found =
        dir.entryList({name}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    return found.isEmpty() ? FileCheck::Missing : FileCheck::Exists;
  }
}

bool DeleteFileRetry(const QString& path) {
  switch (CheckFileExists(path)) {
    case FileCheck::Missing:
      return true;
    case FileCheck::GaveUp:
      return false;
    case FileCheck::Exists:
      break;
  }
  for (;;) {
    QFile file(path);
    if (file.remove()) return true;
    if (!ErrorRetry(kPermissionDenied, QStringLiteral("書き込みできません。\r") + path +
                                           QStringLiteral("\r") + file.errorString()))
      return false;
  }
}

bool CanWriteInFolder(const QString& folder) {
  if (!QFileInfo(folder).isDir()) return false;
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("lks50_XXXXXX.tmp")));
  return probe.open();
}

bool RetryFolderNotWritable(const QString& folder) {
  return ErrorRetry(kPermissionDenied, QStringLiteral("書き込みできません。\r") + folder);
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

QString AddBackslash(const QString& path) {
  if (path.trimmed().isEmpty()) return path;
  if (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))) return path;
  return path + QLatin1Char('/');
}

PathParts SplitPath(const QString& path) {
  PathParts p;
  QString rest = path.trimmed();
  if (rest.size() >= 2 && rest.at(1) == QLatin1Char(':')) {
    p.drive = rest.left(2);
    rest = rest.mid(2);
  }
  const qsizetype dot = rest.lastIndexOf(QLatin1Char('.'));
  const qsizetype sepBeforeDot =
      std::max(rest.lastIndexOf(QLatin1Char('\\')), rest.lastIndexOf(QLatin1Char('/')));
  if (dot >= 0 && dot > sepBeforeDot) {
    p.extension = rest.mid(dot + 1);
    rest = rest.left(dot);
  }
  const qsizetype sep =
      std::max(rest.lastIndexOf(QLatin1Char('\\')), rest.lastIndexOf(QLatin1Char('/')));
  if (sep >= 0) {
    p.folder = rest.left(sep);
    p.baseName = rest.mid(sep + 1);
  } else {
    p.baseName = rest;
  }
  return p;
}

bool SortStrings(QStringList& items) {
  const qsizetype n = items.size();
  qsizetype gap = 1;
  while (gap * 3 + 1 < n) gap = gap * 3 + 1;
  for (; gap > 0; gap /= 3) {
    for (qsizetype i = gap; i < n; ++i) {
      QString v = items[i];
      qsizetype j = i;
      while (j >= gap && QString::compare(items[j - gap], v, Qt::CaseSensitive) > 0) {
        items[j] = items[j - gap];
        j -= gap;
      }
      items[j] = v;
    }
  }
  return true;
}

bool IsSymbolicLink(const QString& path) {
  std::error_code error;
  QByteArray name = QFile::encodeName(path);
  while (name.size() > 1 && name.endsWith('/')) name.chop(1);  // "dir/" would name the target
  return std::filesystem::is_symlink(
      std::filesystem::symlink_status(std::filesystem::path(name.toStdString()), error));
}

}  // namespace lks
