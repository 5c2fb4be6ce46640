#pragma once
// The five screens of the main window, each showing its sheets: the list
// (一覧選択, Aas1) with the button "グループ変更(&G)" above it, format
// settings (書式設定, Aaf1), header input (表書入力, Aao1), detail input
// (明細入力, Aam1) and remarks input (備考入力, Aar1). The sheets and their
// event handling live in core (DocumentSheets, ScreenEvents); the screens
// show them and pass on the user's actions.
#include <QPointer>
#include <QString>
#include <QWidget>

#include "gui/documents/header_screen.h"

class QPushButton;

namespace lks {

class DocumentSheets;
class ScreenEvents;
class SheetView;

class DocumentScreens {
 public:
  DocumentScreens(DocumentSheets& sheets, ScreenEvents& events);
  ~DocumentScreens();
  DocumentScreens(const DocumentScreens&) = delete;
  DocumentScreens& operator=(const DocumentScreens&) = delete;

  // The screen of a code ("aas", "aaf", "aao", "aam", "aar"), nullptr for others.
  QWidget* Screen(const QString& code) const;
  // The main sheet view of a screen (the customer block for "aao").
  SheetView* View(const QString& code) const;
  HeaderScreen* Header() const { return header_; }
  QPushButton* GroupButton() const { return groupButton_; }

  // The list sheet is hidden until a list has been loaded.
  void SetListSheetVisible(bool visible);

  // Puts each screen into the child of `window` named after it ("Aas1" ..
  // "Aar1", the screens' containers), filling it. The screens' own widgets
  // are "Aas1Body" .. "Aar1Body". A screen without its container stays
  // unparented. True when all five found their place.
  bool MountInto(QWidget* window);

 private:
  // Guarded: a window the screens are mounted in deletes them with itself.
  QPointer<QWidget> list_;
  QPointer<QWidget> format_;
  QPointer<HeaderScreen> header_;
  QPointer<QWidget> detail_;
  QPointer<QWidget> remarks_;
  SheetView* listView_ = nullptr;
  SheetView* formatView_ = nullptr;
  SheetView* detailView_ = nullptr;
  SheetView* remarksView_ = nullptr;
  QPushButton* groupButton_ = nullptr;
};

}  // namespace lks
