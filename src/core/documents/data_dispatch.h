#pragma once
// LoadData(kind) and SaveData(kind): the dispatchers through which every
// piece of stored data is read or written. Each kind has a loader and/or a
// saver that reports success or failure; the dispatcher runs it again while
// it fails and the user answers the file error box ("読込" / "保存") with Yes.
//
// Kinds registered here (RegisterStoredDataKinds):
//   "dt1", "dt2"   the settings files lks50x.dt1 and lks50x.dt2
//   "grp"          TblGrp <-> App().GroupNames
//   "cop"          TblCop <-> CompanyStyles()
//   "ctg"          TblCtg <-> App().CategoryNames
//   "prs"          TblPrs <-> CurrentPrintSettings()
//   "mas"          TblMas <-> Master() (the list of its kind and category)
//   "db1"          load: the records of "grp", "cop", "ctg" and "prs" in one
//                  opening of CommonDb; save: those four kinds in turn
//   "ini"          save only: "dt1", "dt2", "grp", "cop", "ctg" in turn
// The sequences stop at the first failure; a retry runs the whole sequence
// again. The document kinds ("aas", "aax", "doc") come from their own
// subsystem (RegisterDocumentKinds); any other part may plug a kind in with
// RegisterLoader / RegisterSaver.
#include <QString>
#include <functional>

namespace lks {

// One load or save of one kind, without asking the user anything.
using DataProcedure = std::function<bool()>;

// Installs (or replaces) the procedure of a kind; an empty one removes it.
void RegisterLoader(const QString& kind, DataProcedure loader);
void RegisterSaver(const QString& kind, DataProcedure saver);
bool HasLoader(const QString& kind);
bool HasSaver(const QString& kind);

// Registers the kinds listed above.
void RegisterStoredDataKinds();
// Removes every loader and saver (tests start from an empty registry).
void ClearDataProcedures();

// The dispatchers. A kind without a procedure fails at once, without a box:
// there is nothing the user could retry.
bool LoadData(const QString& kind);
bool SaveData(const QString& kind);

// Registers the stored and the document kinds and puts into Hooks() what the shell's start-up
// needs from the data subsystem: LoadData, SaveData, ApplyDefaults and
// WriteInitialMasters (the default masters); and gives the format sheet's
// choices the names of the print settings and the own-company styles.
// Called once at start-up, beside the store's CreateDataFile and
// FileErrorRetry.
void InstallDataSubsystem();

}  // namespace lks
