#pragma once
// Pieces the document screens share: a sheet view that tells the screens'
// event handling how many rows make a page, and sizing a short sheet to show
// all its rows.
class QWidget;

namespace lks {

class ScreenEvents;
class Sheet;
class SheetView;

// A view of the sheet whose page (for PageUp and PageDown) follows its height.
SheetView* MakeSheetView(Sheet& sheet, ScreenEvents& events, QWidget* parent);

// The view's height fixed to its heading row and every shown row of its sheet.
void FitHeightToRows(SheetView* view);

}  // namespace lks
