// The sub-tab page and the tab widgets as a modeller sees them, under the
// application's look. With VANTORA_RENDER_DIR set, the pictures are also
// written there.

#include "src/vantora_lib/ApplicationLook.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"

#include <shared_gui_components/tabs/HorizontalTabWidget.hpp>
#include <shared_gui_components/tabs/LibraryTabWidget.hpp>
#include <shared_gui_components/tabs/ModelObjectPaneView.hpp>
#include <shared_gui_components/lists/ModelObjectListView.hpp>
#include <shared_gui_components/tabs/ModelSubTabView.hpp>
#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vantora;

namespace {

class NameInspector : public ModelObjectInspectorView
{
 public:
  explicit NameInspector(const model::Model& model) : ModelObjectInspectorView(model, true), m_label(new QLabel()) {
    // The stacked widget becomes the label's parent and deletes it, so m_label is a plain pointer
    // that this class must not delete.
    stackedWidget()->addWidget(m_label);
  }

 protected:
  void onSelectModelObject(const model::ModelObject& modelObject) override {
    m_label->setText(QString::fromStdString("Inspecting " + modelObject.nameString()));
  }
  void onUpdate() override {}

 private:
  QLabel* m_label;
};

class SubTabLook : public test::DocumentFixture
{
 protected:
  static void SetUpTestSuite() { test::putOnApplicationLook(); }
  static void TearDownTestSuite() { test::takeOffApplicationLook(); }

  // Pending layout and paint events run before the grab, or the picture could show a stale
  // geometry. The conversion gives every picture the same 32-bit format, whatever the platform
  // grabs. The image is returned whether or not a folder is set.
  static QImage render(QWidget& widget, const QString& name) {
    QCoreApplication::processEvents();
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (const char* folder = std::getenv("VANTORA_RENDER_DIR")) {
      QDir().mkpath(folder);
      image.save(QDir(folder).filePath(name + ".png"));
    }
    return image;
  }

};

}  // namespace

TEST_F(SubTabLook, thePageShowsGreyPanesAndTheButtonImages) {
  model::Model source;
  for (const char* name : {"Office", "Lobby", "Corridor"}) {
    model::SpaceType(source).setName(name);
  }
  const auto document = openDocument(source);
  const model::Model model = document->model();
  auto* list = new ModelObjectListView(IddObjectType::VT_SpaceType, model, true, false);
  auto* inspector = new NameInspector(model);
  ModelSubTabView page(list, inspector);
  // Qt delivers nothing emitted before a connection exists, so this stands ahead of show and the
  // queued calls. No item is clicked later on, and the name checked at the end got to the
  // inspector through a selection the test did not make.
  QObject::connect(list, &VTItemSelector::itemSelected, inspector, &VTInspectorView::selectItem);
  page.resize(700, 420);
  page.show();
  test::runQueuedCalls();
  page.itemSelectorButtons()->enableCopyButton();
  page.itemSelectorButtons()->enableRemoveButton();
  const QImage picture = render(page, "SubTabView_app");

  VTItemSelectorButtons* buttons = page.itemSelectorButtons();
  // The picture covers the whole page, so a widget's local point is mapped to page coordinates
  // first. The widget must be a descendant of the page, as mapTo requires.
  const auto at = [&](const QWidget* widget, QPoint point) { return picture.pixelColor(widget->mapTo(&page, point)); };
  // The drop-zone row on #E6E6E6, the button box on #808080.
  EXPECT_EQ(at(buttons, QPoint(3, 5)), QColor(0xE6, 0xE6, 0xE6));
  const QWidget* box = buttons->addButton()->parentWidget();
  EXPECT_EQ(at(box, QPoint(box->width() / 2, box->height() / 2)), QColor(0x80, 0x80, 0x80));
  // The button images are drawn: the add button is not the box's grey.
  const QPushButton* add = buttons->addButton();
  // One pixel that differs from the box's grey is enough; the flag in both loop conditions ends
  // the scan there.
  bool drawn = false;
  for (int x = 0; x < add->width() && !drawn; ++x) {
    for (int y = 0; y < add->height() && !drawn; ++y) {
      drawn = at(add, QPoint(x, y)) != QColor(0x80, 0x80, 0x80);
    }
  }
  EXPECT_TRUE(drawn);
  EXPECT_GT(inspector->width(), page.widget(0)->width());
  ASSERT_EQ(list->items().size(), 3u);
  EXPECT_EQ(inspector->modelObject()->nameString(), "Corridor");
}

TEST_F(SubTabLook, tabWidgetsDrawTheirTabRows) {
  HorizontalTabWidget horizontal;
  for (const char* label : {"My Model", "Library", "Edit"}) {
    horizontal.addTab(new QLabel(label), 0, label);
  }
  horizontal.resize(320, 200);
  horizontal.show();
  const QImage tabs = render(horizontal, "HorizontalTabWidget_app");
  // No tab has been chosen, so the first one added, "My Model", is expected to be current.
  const QPushButton* current = horizontal.tabButtons()[0];
  EXPECT_EQ(tabs.pixelColor(current->x() + current->width() / 2, 29), QColor(0x95, 0xB3, 0xDE));
  const QPushButton* other = horizontal.tabButtons()[1];
  EXPECT_EQ(tabs.pixelColor(other->x() + 5, 15), QColor(0x80, 0x80, 0x80));

  LibraryTabWidget library;
  library.addTab(new QLabel("Page one"), ":/images/add_over.png", ":/images/add_off.png");
  library.addTab(new QLabel("Page two"), ":/images/delete_over.png", ":/images/delete_off.png");
  library.showRemoveButton();
  library.resize(320, 200);
  library.show();
  const QImage row = render(library, "LibraryTabWidget_app");
  // The row's blue gradient shows between the tabs and the remove button.
  const QColor middle = row.pixelColor(160, 10);
  // A gradient's exact colour depends on the row sampled, so only its blue cast is checked.
  EXPECT_GT(middle.blue(), middle.red());
}
