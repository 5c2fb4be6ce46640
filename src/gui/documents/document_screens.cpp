/*
 * Creates the five screens of the main window around the sheets of DocumentSheets and places them
 * into the window's containers. MakeScreen wraps one sheet view in a bare widget. The list screen
 * adds a strip with the group button above its view, and the header screen is a HeaderScreen.
 * Screen and View map the three-letter codes to these widgets. MountInto moves each screen into
 * the container of the matching name, replacing a placeholder child where there is one. Screens
 * without a parent are deleted by the destructor; mounted ones belong to the window, and the
 * QPointer members become null when the window deletes them.
 */
#include "gui/documents/document_screens.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/documents/document_sheets.h"
#include "core/shell/commands.h"
#include "gui/documents/header_screen.h"
#include "gui/documents/screen_parts.h"
#include "gui/shell/sheet_view.h"
#include "gui/shell/window_helpers.h"

namespace lks {

namespace {

// The strip above the list that holds the group button.
constexpr int kButtonStripTwips = 480;

// The screens' own widgets are named after the screen with "Body": the main
// window's containers carry the screen names themselves.
QString BodyName(const char* screen) { return QString::fromLatin1(screen) + QStringLiteral("Body"); }

// The view is handed back through `view`, so the caller can keep it in its own member.
QWidget* MakeScreen(const char* name, const char* caption, SheetView** view, Sheet& sheet,
                    ScreenEvents& events) {
  auto* screen = new QWidget;
  screen->setObjectName(BodyName(name));
  screen->setWindowTitle(QString::fromUtf8(caption));
  auto* layout = new QVBoxLayout(screen);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  *view = MakeSheetView(sheet, events, screen);
  (*view)->setObjectName(QStringLiteral("Xss1"));
  layout->addWidget(*view);
  return screen;
}

}  // namespace

DocumentScreens::DocumentScreens(DocumentSheets& sheets, ScreenEvents& events) {
  format_ = MakeScreen("Aaf1", "書式設定", &formatView_, sheets.Format(), events);
  detail_ = MakeScreen("Aam1", "明細入力", &detailView_, sheets.Detail(), events);
  remarks_ = MakeScreen("Aar1", "備考入力", &remarksView_, sheets.Remarks(), events);
  header_ = new HeaderScreen(sheets, events);

  list_ = new QWidget;
  list_->setObjectName(BodyName("Aas1"));
  list_->setWindowTitle(QStringLiteral("一覧選択"));
  auto* layout = new QVBoxLayout(list_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* strip = new QWidget(list_);
  // The strip's height is given in twips and converted for list_ by TwipsToPixelsY.
  strip->setFixedHeight(TwipsToPixelsY(list_, kButtonStripTwips));
  auto* stripLayout = new QHBoxLayout(strip);
  stripLayout->setContentsMargins(2, 2, 2, 2);
  groupButton_ = new QPushButton(QStringLiteral("グループ変更(&G)"), strip);
  groupButton_->setObjectName(QStringLiteral("cmdGrs"));
  stripLayout->addWidget(groupButton_);
  stripLayout->addStretch(1);
  layout->addWidget(strip);
  listView_ = MakeSheetView(sheets.List(), events, list_);
  listView_->setObjectName(QStringLiteral("Xss1"));
  layout->addWidget(listView_, 1);
  layout->addStretch(0);
  // Stays hidden until SetListSheetVisible shows it.
  listView_->hide();
  // The button does no work itself; it runs the "grs" command by name.
  QObject::connect(groupButton_, &QPushButton::clicked,
                   [] { RunCommand(QStringLiteral("grs")); });
}

DocumentScreens::~DocumentScreens() {
  // Screens mounted in a window are deleted with it; the others here.
  for (QWidget* screen : {list_.data(), format_.data(), static_cast<QWidget*>(header_.data()),
                          detail_.data(), remarks_.data()})
    if (screen && !screen->parent()) delete screen;
}

QWidget* DocumentScreens::Screen(const QString& code) const {
  if (code == QLatin1String("aas")) return list_;
  if (code == QLatin1String("aaf")) return format_;
  if (code == QLatin1String("aao")) return header_;
  if (code == QLatin1String("aam")) return detail_;
  if (code == QLatin1String("aar")) return remarks_;
  return nullptr;
}

SheetView* DocumentScreens::View(const QString& code) const {
  if (code == QLatin1String("aas")) return listView_;
  if (code == QLatin1String("aaf")) return formatView_;
  // The header screen has more than one view; index 0 is the customer block. The check covers a
  // header screen its window has already deleted.
  if (code == QLatin1String("aao")) return header_ ? header_->view(0) : nullptr;
  if (code == QLatin1String("aam")) return detailView_;
  if (code == QLatin1String("aar")) return remarksView_;
  return nullptr;
}

void DocumentScreens::SetListSheetVisible(bool visible) { listView_->setVisible(visible); }

bool DocumentScreens::MountInto(QWidget* window) {
  if (!window) return false;
  bool all = true;
  const struct {
    const char* code;
    const char* container;
  } places[] = {{"aas", "Aas1"}, {"aaf", "Aaf1"}, {"aao", "Aao1"}, {"aam", "Aam1"}, {"aar", "Aar1"}};
  for (const auto& place : places) {
    QWidget* screen = Screen(QString::fromLatin1(place.code));
    auto* container = window->findChild<QWidget*>(QString::fromLatin1(place.container));
    // A missing container makes the result false, but the remaining screens are still placed.
    if (!container) {
      all = false;
      continue;
    }
    // The screen takes the place of the stand-in the container shows until then.
    QLayout* layout = container->layout();
    auto* placeholder = container->findChild<QWidget*>(QStringLiteral("placeholder"),
                                                       Qt::FindDirectChildrenOnly);
    if (layout && placeholder && layout->indexOf(placeholder) >= 0) {
      // replaceWidget puts the screen in the placeholder's place and returns the layout item that
      // held the placeholder; that item and the placeholder are both deleted here.
      delete layout->replaceWidget(placeholder, screen);
      delete placeholder;
      continue;
    }
    // With no placeholder to replace, the screen is appended; a container without a layout first
    // gets a vertical one with no margins.
    if (!layout) {
      layout = new QVBoxLayout(container);
      layout->setContentsMargins(0, 0, 0, 0);
    }
    // In a box layout the screen gets stretch 1, so it takes the spare space.
    if (auto* box = qobject_cast<QBoxLayout*>(layout)) box->addWidget(screen, 1);
    else layout->addWidget(screen);
  }
  return all;
}

}  // namespace lks
