#pragma once
// The tables of the data files: fields in their order and type, and the one
// primary unique index of each table. This is the single description the
// layer creates tables from and checks written values against.
#include <QList>
#include <QString>
#include <QStringList>

namespace lks {

class Database;

enum class FieldType {
  Text,      // Text(n): TEXT, at most n characters
  Memo,      // TEXT of any length
  Long,      // INTEGER, 32-bit signed
  Boolean,   // INTEGER 0/1
  Currency,  // INTEGER counting ten-thousandths
  Any,       // a column of a table this layer does not describe
};

struct FieldDef {
  QString name;
  FieldType type = FieldType::Any;
  int size = 0;               // Text(n): n
  bool japaneseSort = false;  // sorted by the Japanese collation
};

struct IndexDef {
  QString name;
  QStringList fields;
};

struct TableDef {
  QString name;
  QList<FieldDef> fields;
  IndexDef index;                              // primary and unique
  int FieldIndex(const QString& field) const;  // -1 when absent
};

const TableDef& TblGrpDef();
const TableDef& TblCtgDef();
const TableDef& TblMasDef();
const TableDef& TblCopDef();
const TableDef& TblDocDef();
const TableDef& TblPrsDef();

// The description of a table of the data files by name; nullptr for others.
const TableDef* FindTableDef(const QString& tableName);

// CREATE TABLE text of a table: its fields in order, Text(n) declared as
// TEXT(n), Memo as TEXT, the numbers as INTEGER, and its index as a named
// primary key constraint.
QString CreateTableSql(const TableDef& table);

// One creation step: creates the table with its fields and index in the open
// new database, and TblDoc's list index with it. False (store error set) on
// failure.
bool CreateTable(Database& db, const TableDef& table);

// TblDoc's list index, beside its primary key: the key and the fourteen
// fields of the list columns, which are also the fields the list can be
// sorted by. The list query reads the index alone, under two hundred bytes
// per document file, instead of one page of each large record; the list
// lines are composed from those fields as a save composes them. SQLite keeps it in the same transaction as the record; no
// reader or writer depends on it (its text fields compare as plain text, so a
// connection without the Japanese collation can still write the table).
IndexDef DocListIndexDef();
QString CreateDocListIndexSql(const QString& schema);

// Gives a file written before the list index existed its list index, and
// makes an index of an earlier shape (one that also held the list line) again
// in the present one; nothing for a file without TblDoc or one that has it. Runs inside the caller's
// write transaction. False (store error set) on failure.
bool EnsureDocListIndex(Database& db, const QString& schema);

// Every object of the schema is one this system makes: the tables of the
// data files and the password table, their key indexes, TblDoc's list index
// (in any of its shapes, or none) and the engine's own sqlite_ tables and
// indexes. A trigger, a view or any other table or index (which would run
// or be read inside the program's own statements, under its locks) fails
// with dberr::kForeignObject naming it.
bool CheckSchemaObjects(Database& db, const QString& schema);

}  // namespace lks
