#include "core/documents/data_dispatch.h"

#include <QHash>
#include <QStringList>
#include <memory>

#include "core/documents/doc_kinds.h"
#include "core/documents/document_links.h"
#include "core/files/groups_table.h"
#include "core/masters/apply_defaults.h"
#include "core/masters/categories_table.h"
#include "core/masters/common_tables.h"
#include "core/masters/default_masters.h"
#include "core/masters/master_lists.h"
#include "core/masters/settings_files.h"
#include "core/masters/styles_table.h"
#include "core/print/print_settings.h"
#include "core/print/print_settings_table.h"
#include "core/shell/shell_hooks.h"
#include "core/store/file_error.h"
#include "core/store/store_error.h"

namespace lks {

namespace {

// Held by shared pointer so that a run keeps its procedure (and the state
// it carries) alive even when the procedure changes the registry meanwhile.
using Registry = QHash<QString, std::shared_ptr<DataProcedure>>;

Registry& Loaders() {
  static Registry loaders;
  return loaders;
}

Registry& Savers() {
  static Registry savers;
  return savers;
}

void Register(Registry& registry, const QString& kind, DataProcedure procedure) {
  if (procedure) registry.insert(kind, std::make_shared<DataProcedure>(std::move(procedure)));
  else registry.remove(kind);
}

// One run of a kind's procedure; false when the kind has none.
bool RunOnce(const Registry& registry, const QString& kind) {
  const std::shared_ptr<DataProcedure> procedure = registry.value(kind);
  return procedure && (*procedure)();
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
    // The box names the cause this run leaves, never one of an earlier run.
    ClearStoreError();
    if (RunOnce(registry, kind)) return true;
    // The user chose not to go on: there is no file error to ask about.
    if (LastStoreError().number == dberr::kCancelled) return false;
    if (!FileErrorRetry(word)) return false;
  }
}

// The records of CommonDb that "grp", "cop", "ctg" and "prs" read, in one
// opening of the file: it is read at every start and every refresh.
bool ReadCommonFile() {
  return ReadCommonDb(QList<CommonTableMapping>{GroupNamesMapping(), CompanyStylesMapping(),
                                                CategoryNamesMapping(), PrintSettingsReadMapping()});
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
  struct StoredKind {
    const char* kind;
    bool (*load)();
    bool (*save)();
  };
  static constexpr StoredKind kinds[] = {
      {"dt1", ReadInitialSettings, WriteInitialSettings},
      {"dt2", ReadScreenSettings, WriteScreenSettings},
      {"grp", ReadGroupNames, WriteGroupNames},
      {"cop", ReadCompanyStyles, WriteCompanyStyles},
      {"ctg", ReadCategoryNames, WriteCategoryNames},
      {"prs", ReadPrintSettings, WritePrintSettings},
      {"mas", ReadMasterList, WriteMasterList},
  };
  for (const StoredKind& k : kinds) {
    RegisterLoader(QString::fromLatin1(k.kind), k.load);
    RegisterSaver(QString::fromLatin1(k.kind), k.save);
  }
  RegisterSaver(QStringLiteral("mas+"), WriteMasterEntryAtTop);
  const QStringList commonDb = {"grp", "cop", "ctg", "prs"};
  RegisterLoader(QStringLiteral("db1"), ReadCommonFile);
  RegisterSaver(QStringLiteral("db1"), Sequence(Savers(), commonDb));
  RegisterSaver(QStringLiteral("ini"), Sequence(Savers(), {"dt1", "dt2", "grp", "cop", "ctg"}));
}

bool LoadData(const QString& kind) { return Dispatch(Loaders(), kind, QStringLiteral("読込")); }

bool SaveData(const QString& kind) { return Dispatch(Savers(), kind, QStringLiteral("保存")); }

void InstallDataSubsystem() {
  RegisterStoredDataKinds();
  RegisterDocumentKinds();
  ShellHooks& hooks = Hooks();
  hooks.LoadData = LoadData;
  hooks.SaveData = SaveData;
  hooks.ApplyDefaults = ApplyDefaults;
  hooks.WriteInitialMasters = CreateDefaultMasters;
  Links().PrintSettingNames = PrintSettingNames;
  Links().StyleNames = CompanyStyleNames;
}

}  // namespace lks
