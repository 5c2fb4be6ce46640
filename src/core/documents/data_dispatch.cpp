#include "core/documents/data_dispatch.h"

#include <QHash>
#include <QStringList>

#include "core/files/groups_table.h"
#include "core/masters/apply_defaults.h"
#include "core/masters/categories_table.h"
#include "core/masters/default_masters.h"
#include "core/masters/master_lists.h"
#include "core/masters/settings_files.h"
#include "core/masters/styles_table.h"
#include "core/print/print_settings_table.h"
#include "core/shell/shell_hooks.h"
#include "core/store/data_files.h"
#include "core/store/file_error.h"

namespace lks {

namespace {

using Registry = QHash<QString, DataProcedure>;

Registry& Loaders() {
  static Registry loaders;
  return loaders;
}

Registry& Savers() {
  static Registry savers;
  return savers;
}

void Register(Registry& registry, const QString& kind, DataProcedure procedure) {
  if (procedure) registry.insert(kind, std::move(procedure));
  else registry.remove(kind);
}

// One run of a kind's procedure; false when the kind has none. The
// procedure is copied first, so that it may itself change the registry.
bool RunOnce(const Registry& registry, const QString& kind) {
  const DataProcedure procedure = registry.value(kind);
  return procedure && procedure();
}

// The kinds of a sequence in turn, from the registry as it is when it runs.
DataProcedure Sequence(const Registry& registry, const QStringList& kinds) {
  return [&registry, kinds] {
    for (const QString& kind : kinds)
      if (!RunOnce(registry, kind)) return false;
    return true;
  };
}

bool Dispatch(const Registry& registry, const QString& kind, const QString& word) {
  if (!registry.contains(kind)) return false;
  for (;;) {
    if (RunOnce(registry, kind)) return true;
    if (!FileErrorRetry(word)) return false;
  }
}

}  // namespace

void RegisterLoader(const QString& kind, DataProcedure loader) {
  Register(Loaders(), kind, std::move(loader));
}

void RegisterSaver(const QString& kind, DataProcedure saver) {
  Register(Savers(), kind, std::move(saver));
}

bool HasLoader(const QString& kind) { return Loaders().contains(kind); }
bool HasSaver(const QString& kind) { return Savers().contains(kind); }

void ClearDataProcedures() {
  Loaders().clear();
  Savers().clear();
}

void RegisterStoredDataKinds() {
  RegisterLoader(QStringLiteral("dt1"), ReadInitialSettings);
  RegisterLoader(QStringLiteral("dt2"), ReadScreenSettings);
  RegisterLoader(QStringLiteral("grp"), ReadGroupNames);
  RegisterLoader(QStringLiteral("cop"), ReadCompanyStyles);
  RegisterLoader(QStringLiteral("ctg"), ReadCategoryNames);
  RegisterLoader(QStringLiteral("prs"), ReadPrintSettings);
  RegisterLoader(QStringLiteral("mas"), ReadMasterList);
  RegisterLoader(QStringLiteral("db1"),
                 Sequence(Loaders(), {QStringLiteral("grp"), QStringLiteral("cop"),
                                      QStringLiteral("ctg"), QStringLiteral("prs")}));

  RegisterSaver(QStringLiteral("dt1"), WriteInitialSettings);
  RegisterSaver(QStringLiteral("dt2"), WriteScreenSettings);
  RegisterSaver(QStringLiteral("grp"), WriteGroupNames);
  RegisterSaver(QStringLiteral("cop"), WriteCompanyStyles);
  RegisterSaver(QStringLiteral("ctg"), WriteCategoryNames);
  RegisterSaver(QStringLiteral("prs"), WritePrintSettings);
  RegisterSaver(QStringLiteral("mas"), WriteMasterList);
  RegisterSaver(QStringLiteral("db1"),
                Sequence(Savers(), {QStringLiteral("grp"), QStringLiteral("cop"),
                                    QStringLiteral("ctg"), QStringLiteral("prs")}));
  RegisterSaver(QStringLiteral("ini"),
                Sequence(Savers(), {QStringLiteral("dt1"), QStringLiteral("dt2"),
                                    QStringLiteral("grp"), QStringLiteral("cop"),
                                    QStringLiteral("ctg")}));
}

bool LoadData(const QString& kind) { return Dispatch(Loaders(), kind, QStringLiteral("読込")); }

bool SaveData(const QString& kind) { return Dispatch(Savers(), kind, QStringLiteral("保存")); }

void InstallDataSubsystem() {
  RegisterStoredDataKinds();
  ShellHooks& hooks = Hooks();
  hooks.LoadData = LoadData;
  hooks.SaveData = SaveData;
  hooks.ApplyDefaults = ApplyDefaults;
  hooks.WriteInitialMasters = CreateDefaultMasters;
  hooks.CreateDataFile = CreateDataFile;
  hooks.FileErrorRetry = FileErrorRetry;
}

}  // namespace lks
