#pragma once
// The sheets of the five screens. They are made once, when the program
// starts, and live until it ends: the list of the current group, and the
// format, header, detail and remarks sheets that hold the document file
// being edited. Loading and saving, the calculation, printing and the
// screens all reach them here, with or without windows.
#include <QByteArray>
#include <QString>
#include <array>
#include <memory>

#include "core/shell/sheet.h"

namespace lks {

class DocumentSheets {
 public:
  // Makes the sheets and lays them out (SetUp).
  DocumentSheets();
  ~DocumentSheets();
  DocumentSheets(const DocumentSheets&) = delete;
  DocumentSheets& operator=(const DocumentSheets&) = delete;

  // Lays every sheet out afresh: an empty list and an empty document, with
  // the limits and option tables of AppState as they are now. The sheet
  // objects stay the same, so views and handlers stay connected.
  void SetUp();

  // The widths the user keeps (list columns 1..14, detail 1..18, remarks
  // 1..3) into the screen settings record, to be written with lks50x.dt2.
  void StoreColumnWidths();

  Sheet& List() { return *list_; }            // Aas1
  Sheet& Format() { return *format_; }        // Aaf1
  Sheet& Customer() { return *header_[0]; }   // Aao1, Xss1(0)
  Sheet& DocKind(int kind);                   // Aao1, Xss1(kind), kind 1..8
  Sheet& Header(int index);                   // Aao1, Xss1(index), index 0..8
  Sheet& Detail() { return *detail_; }        // Aam1
  Sheet& Remarks() { return *remarks_; }      // Aar1

  // The sheet of a screen code: "aas", "aaf", "aam", "aar"; "aao" gives the
  // customer block. nullptr for any other code.
  Sheet* ScreenSheet(const QString& code);
  // The record the document sheets were last loaded from or saved into, as
  // it was stored then (StoredDocDigest): a save tells by it whether another
  // PC saved the same document file meanwhile. Empty when nothing is loaded.
  struct StoredRecord {
    QString key;
    QByteArray digest;
  };
  StoredRecord& Stored() { return stored_; }

  // The screen code a sheet belongs to ("aao" for all nine header sheets),
  // "" for a sheet that is none of these.
  QString ScreenOf(const Sheet* sheet) const;
  // The header index 0..8 of a sheet, -1 when it is no header sheet.
  int HeaderIndexOf(const Sheet* sheet) const;

 private:
  std::unique_ptr<Sheet> list_;
  std::unique_ptr<Sheet> format_;
  std::array<std::unique_ptr<Sheet>, 9> header_;
  std::unique_ptr<Sheet> detail_;
  std::unique_ptr<Sheet> remarks_;
  StoredRecord stored_;
};

// The program's sheets, made on first use. The limits and option tables of
// AppState must be set before (InitLimitsAndTables).
DocumentSheets& Docs();

}  // namespace lks
