#pragma once
// The handling of the sheets' events on the five screens: buttons, changes,
// edits and keys of the list, format, header, detail and remarks sheets.
// Every handler returns at once while EventsEnabled is false. Made once with
// the sheets; the windows only show the sheets and pass the user's actions
// to them.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <Qt>

#include "core/documents/document_sheets.h"

namespace lks {

class ScreenEvents : public QObject {
  Q_OBJECT

 public:
  explicit ScreenEvents(DocumentSheets& sheets, QObject* parent = nullptr);

  // Rows of one page of a sheet as its view shows it (PageUp, PageDown).
  void SetPageRows(const Sheet* sheet, int rows);
  int PageRowsOf(const Sheet* sheet) const { return pageRows_.value(sheet, 1); }

  // The screen a document file opens on, by the initial setting 書類開始画面:
  // 2 "aao", 3 "aam", 4 "aar", every other value "aaf".
  static QString StartScreenCode(int startScreen);
  // Opens the document file of the list's active row on that screen.
  void OpenSelectedDoc();

  // Format row 8: a value outside MinPageLines..MaxPageLines beeps and is
  // replaced by the lines per page of the initial settings; then the detail
  // sheet's row headings follow.
  void CheckPageLines();
  // Format rows 7 and 18: the choice of a print setting or an own-company style.
  void ChooseFormatSetting(int row);

 Q_SIGNALS:
  // The header screen's window moves the focus to its tab control: Down on
  // the customer block's last row, Up on row 1 of a document-kind sheet.
  void tabControlFocusRequested();

 private:
  void ConnectList();
  void ConnectFormat();
  void ConnectHeader();
  void ConnectDetail();
  void ConnectRemarks();
  // Edit marks, incomplete dates and the select-all tick of a document sheet.
  void ConnectDocumentSheet(Sheet& sheet);
  void SelectWholeEditText();

  void OnListKey(int key, Qt::KeyboardModifiers modifiers, bool* consumed);
  void OnFormatButton(int col, int row);
  void OnFormatChanged(int col, int row);
  void OnFormatKey(int key, Qt::KeyboardModifiers modifiers, bool* consumed);
  void OnCustomerButton(int col, int row);
  void OnDocKindButton(Sheet& sheet, int col, int row);
  void OnHeaderKey(Sheet& sheet, int key, Qt::KeyboardModifiers modifiers, bool* consumed);
  void OnDetailButton(int col, int row);
  void OnDetailChanged(int col, int row);
  void OnDetailKey(int key, Qt::KeyboardModifiers modifiers, bool* consumed);
  void OnRemarksButton(int col, int row);
  void OnRemarksKey(int key, Qt::KeyboardModifiers modifiers, bool* consumed);

  DocumentSheets& sheets_;
  QTimer selectTick_;
  QPointer<Sheet> editSheet_;
  QHash<const Sheet*, int> pageRows_;
};

}  // namespace lks
