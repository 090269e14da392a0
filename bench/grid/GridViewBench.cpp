// A grid sub-tab of 1280 x 800 over the spaces of the bench model, offscreen,
// with ten columns (name, "All", story, space type and construction set drop
// zones, a check box, three quantities and a double), at 1,000 and 10,000
// rows. Prints, per size: the first paint (controller and view built, first
// fill, first frame grabbed), a field set through the model on a visible row
// until its cell is repainted, select all, a filter change and a category
// switch (each until the next frame), the live widgets after the first paint
// and the resident memory the grid took. A timed command, not a test.
//
// Usage: bench_grid_view [rows...]   (default: 1000 10000), after an unprinted
// warm-up grid of 100 rows.

#include "BenchmarkMain.hpp"
#include "LargeModel.hpp"

#include <shared_gui_components/grid/GridViewSubTab.hpp>
#include <shared_gui_components/grid/VTCellWrapper.hpp>
#include <shared_gui_components/editors/VTDoubleEdit2.hpp>
#include <shared_gui_components/grid/VTGridController.hpp>
#include <shared_gui_components/grid/VTGridView.hpp>
#include <shared_gui_components/items/VTItemId.hpp>
#include <shared_gui_components/grid/VTWidgetHolder.hpp>

#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace vantora;

namespace {

// Reads the second field of Linux's statm, the resident pages: 25,600 pages give 25,600 * 4096 /
// 1,048,576 = 100 MB. A file that can't be opened or has too few fields gives 0, so the caller's
// before and after difference is then 0 too, not an error.
double residentMegabytes() {
  QFile statm("/proc/self/statm");
  if (!statm.open(QIODevice::ReadOnly)) {
    return 0.0;
  }
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toDouble() * 4096.0 / (1024.0 * 1024.0) : 0.0;
}

// Handling one event may post others, such as a layout request followed by a paint, so one pass
// may not bring the grid to rest. The fixed count keeps the wait bounded and equal for each step
// timed.
void turn() {
  for (int i = 0; i < 4; ++i) {
    QCoreApplication::processEvents();
  }
}

class BenchSpacesController : public VTGridController
{
 public:
  BenchSpacesController(const model::Model& model, std::vector<model::ModelObject> spaces)
    : VTGridController(false, "GridBench", IddObjectType::VT_Space, model, std::move(spaces)) {
    // The order of the fields matters: measureGrid finds "Direction of Relative North" by its
    // position, 9 counted from 0. "Names" is added second because measureGrid switches to category
    // 1.
    addCategoryAndFields({"General",
                          {"Space Name", "All", "Story", "Space Type", "Default Construction Set",
                           "Part of Total Floor Area", "X Origin", "Y Origin", "Z Origin",
                           "Direction of Relative North"}});
    addCategoryAndFields({"Names", {"Space Name", "All", "Direction of Relative North"}});
    addCustomCategory();
  }

  // The rows stay those handed to the constructor; nothing is read again from the model.
  void refreshModelObjects() override {}

  // Adds one column per field, in the order of the list. A field matching no branch adds no column
  // and gives no message, so a heading changed in the constructor must be changed here as well.
  void addColumns(const QString& /*category*/, std::vector<QString>& fields) override {
    using model::Space;
    resetBaseConcepts();
    for (const QString& field : fields) {
      const Heading heading(field);
      if (field == "Space Name") {
        addParentNameLineEditColumn<Space>(heading, false, CastNullAdapter<Space>(&Space::name),
                                           CastNullAdapter<Space>(&Space::setName));
      } else if (field == "All") {
        addAllColumn();
      } else if (field == "Story") {
        addDropZoneColumn<model::BuildingStory, Space>(
          heading,
          {NullAdapter(&Space::buildingStory),
           NullAdapter(&Space::setBuildingStory),
           {.reset = NullAdapter(&Space::resetBuildingStory)}});
      } else if (field == "Space Type") {
        // Unlike the story and construction set columns, this one also passes isDefaulted, so the
        // column can tell a space type set on the space from a defaulted one.
        addDropZoneColumn<model::SpaceType, Space>(
          heading,
          {NullAdapter(&Space::spaceType),
           NullAdapter(&Space::setSpaceType),
           {.reset = NullAdapter(&Space::resetSpaceType), .isDefaulted = NullAdapter(&Space::isSpaceTypeDefaulted)}});
      } else if (field == "Default Construction Set") {
        addDropZoneColumn<model::DefaultConstructionSet, Space>(
          heading,
          {NullAdapter(&Space::defaultConstructionSet),
           NullAdapter(&Space::setDefaultConstructionSet),
           {.reset = NullAdapter(&Space::resetDefaultConstructionSet)}});
      } else if (field == "Part of Total Floor Area") {
        addCheckBoxColumn<Space>(
          heading, "", {NullAdapter(&Space::partofTotalFloorArea), NullAdapter(&Space::setPartofTotalFloorArea)});
      } else if (field == "X Origin") {
        // isIP() is read as the column is added, here and for the other two origins.
        addQuantityEditColumn<Space>(
          heading, "m", "m", "ft", isIP(),
          {NullAdapter(&Space::xOrigin),
           NullAdapter(&Space::setXOrigin),
           {.reset = NullAdapter(&Space::resetXOrigin), .isDefaulted = NullAdapter(&Space::isXOriginDefaulted)}});
      } else if (field == "Y Origin") {
        addQuantityEditColumn<Space>(
          heading, "m", "m", "ft", isIP(),
          {NullAdapter(&Space::yOrigin),
           NullAdapter(&Space::setYOrigin),
           {.reset = NullAdapter(&Space::resetYOrigin), .isDefaulted = NullAdapter(&Space::isYOriginDefaulted)}});
      } else if (field == "Z Origin") {
        addQuantityEditColumn<Space>(
          heading, "m", "m", "ft", isIP(),
          {NullAdapter(&Space::zOrigin),
           NullAdapter(&Space::setZOrigin),
           {.reset = NullAdapter(&Space::resetZOrigin), .isDefaulted = NullAdapter(&Space::isZOriginDefaulted)}});
      } else if (field == "Direction of Relative North") {
        // A plain double without units, so the 123.0 that measureGrid writes is not converted
        // between metres and feet.
        addValueEditColumn<double, Space>(
          heading,
          {NullAdapter(&Space::directionofRelativeNorth),
           NullAdapter(&Space::setDirectionofRelativeNorth),
           {.reset = NullAdapter(&Space::resetDirectionofRelativeNorth),
            .isDefaulted = NullAdapter(&Space::isDirectionofRelativeNorthDefaulted)}});
      }
    }
  }

  QString rowColorName() const override { return QColor(Qt::lightGray).name(); }
  void onItemDropped(const VTItemId& /*itemId*/) override {}
};

// Builds the controller before the view that takes it, then installs the view. The remaining
// overrides are empty because the bench changes its objects through the model or the selector, not
// through the tab's own actions.
class BenchSubTab : public GridViewSubTab
{
 public:
  BenchSubTab(const model::Model& model, std::vector<model::ModelObject> spaces) : GridViewSubTab(false, model) {
    m_gridController = new BenchSpacesController(model, std::move(spaces));
    m_gridView = new VTGridView(m_gridController, "Spaces", "Drop Space", true, this);
    installGridView(m_gridView);
  }

 protected:
  void addObject(const IddObjectType& /*type*/) override {}
  void purgeObjects(const IddObjectType& /*type*/) override {}
  void onSelectItem() override {}
  void onClearSelection() override {}
};

// Works from nanoseconds to keep the fraction, since a single cell's repaint can be short:
// 2,500,000 ns gives 2.5.
double milliseconds(const QElapsedTimer& timer) {
  return static_cast<double>(timer.nsecsElapsed()) / 1.0e6;
}

// Runs the steps on one sub-tab in a fixed order, each starting from the state the last one left:
// the filter meets a full selection, and the category switch a filtered grid. Reordering them
// changes what the figures mean. `rows` must not exceed all.size(), which main ensures.
void measureGrid(const model::Model& model, const std::vector<model::Space>& all, std::size_t rows, bool print) {
  std::vector<model::ModelObject> spaces(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(rows));
  // Both baselines are taken before the sub-tab exists, so the later differences leave out what
  // was already there.
  const int widgetsBefore = static_cast<int>(QApplication::allWidgets().size());
  const double memoryBefore = residentMegabytes();

  QElapsedTimer timer;
  timer.start();
  auto* subTab = new BenchSubTab(model, spaces);
  subTab->resize(1280, 800);
  subTab->show();
  turn();
  // grab() renders the widget into a pixmap at once, which puts the painting inside the timed
  // span.
  subTab->grab();
  const double firstPaint = milliseconds(timer);
  const int liveWidgets = static_cast<int>(QApplication::allWidgets().size()) - widgetsBefore;
  const double memory = residentMegabytes() - memoryBefore;

  VTGridView* view = subTab->gridView();
  VTGridController* grid = subTab->gridController();
  constexpr int northColumn = 9;
  // Grid row 0 holds the headings, so the space at index 4 is shown in grid row 5.
  model::Space visible = spaces[4].cast<model::Space>();
  // Looked up before the timer restarts, to keep the search out of the figure.
  VTCellWrapper* cell = view->cellAt(5, northColumn);
  timer.restart();
  // The value goes in through the model, not the editor, and no turn() follows: the time covers
  // what the setter sets off directly plus the painting of this one cell.
  visible.setDirectionofRelativeNorth(123.0);
  cell->grab();
  const double fieldSet = milliseconds(timer);
  // findChild searches only descendants, so the holder's widget itself is tried next. The text is
  // printed to show which value the cell held after the change.
  const auto* edit = cell->holders().front()->widget()->findChild<QLineEdit*>();
  const auto* direct = qobject_cast<QLineEdit*>(cell->holders().front()->widget());
  const QString shown = edit ? edit->text() : (direct ? direct->text() : QString());

  timer.restart();
  grid->objectSelector()->selectAll();
  turn();
  subTab->grab();
  const double selectAll = milliseconds(timer);

  timer.restart();
  // Returning true keeps the object: a name containing "17" is filtered out, while an object
  // without a name counts as empty and stays.
  grid->setObjectFilter([](const model::ModelObject& object) {
    return object.name().value_or(std::string()).find('7') == std::string::npos;
  });
  turn();
  subTab->grab();
  const double filter = milliseconds(timer);

  timer.restart();
  grid->onCategorySelected(1);
  turn();
  subTab->grab();
  const double category = milliseconds(timer);

  if (print) {
    std::printf("%6zu rows: first paint %7.1f ms | field set to repaint %6.2f ms (cell shows \"%s\") | select all "
                "%6.1f ms | filter %6.1f ms | category switch %6.1f ms | live widgets %5d | grid memory %6.1f MB\n",
                rows, firstPaint, fieldSet, shown.toStdString().c_str(), selectAll, filter, category, liveWidgets,
                memory);
    // Shows each line as soon as its size is done, even when the output is piped and would be
    // buffered.
    std::fflush(stdout);
  }
  // The sub-tab goes before the events are run, so that work posted by its destruction is not left
  // for the next size's measurements.
  delete subTab;
  turn();
}

}  // namespace

int main(int argc, char** argv) {
  // Must precede QApplication, which picks its platform as it is constructed.
  bench::useApplicationEnvironment();
  QApplication app(argc, argv);
  QApplication::setOrganizationName("VantoraGridBench");

  std::vector<std::size_t> sizes;
  for (int i = 1; i < argc; ++i) {
    sizes.push_back(static_cast<std::size_t>(std::strtoul(argv[i], nullptr, 10)));
  }
  if (sizes.empty()) {
    sizes = {1000, 10000};
  }
  // One model, made for the largest size, serves all runs; each smaller grid takes the first
  // spaces of the same list. With 1000 and 10000, a single model of 10,000 spaces is built.
  std::size_t largest = 0;
  for (const std::size_t size : sizes) {
    largest = std::max(largest, size);
  }

  bench::LargeModelSize modelSize;
  modelSize.spaces = largest;
  // No column shows surfaces, so none are generated.
  modelSize.surfacesPerSpace = 0;
  modelSize.spaceTypes = 50;
  modelSize.scheduleRulesets = 10;
  const model::Model model = bench::makeLargeModel(modelSize);
  const std::vector<model::Space> spaces = model.getConcreteModelObjects<model::Space>();
  // The program's one-time costs (fonts, the first style sheets) are not the
  // grid's: a small grid has been shown before, as in the running program.
  measureGrid(model, spaces, std::min<std::size_t>(100, spaces.size()), false);
  for (const std::size_t size : sizes) {
    measureGrid(model, spaces, std::min(size, spaces.size()), true);
  }
  return 0;
}
