/*
 * Prepares an EnergyPlus workspace for a run, prints it as IDF text, and picks the serious
 * messages out of the error file a run leaves behind. The two functions that edit the workspace
 * change it in place, so they have to be called before printIdfInParallel, which prints the
 * objects as they stand at that moment. severeAndFatalLines works on its own and needs only the
 * path of the error file.
 */
#include "SimulationInput.hpp"

#include <roriruveru/core/BlocksInOrder.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <fstream>
#include <utility>

namespace vantora::cli {

void addReportOutputRequests(Workspace& workspace) {
  const auto sqlite = workspace.getObjectsByType(IddObjectType::Output_SQLite);
  if (sqlite.empty()) {
    IdfObject object(IddObjectType::Output_SQLite);
    object.setString(0, "SimpleAndTabular");
    workspace.addObject(object);
  } else if (sqlite.front().getString(0).value_or("") != "SimpleAndTabular") {
    WorkspaceObject(sqlite.front()).setString(0, "SimpleAndTabular");
  }
  const auto style = workspace.getObjectsByType(IddObjectType::OutputControl_Table_Style);
  if (style.empty()) {
    IdfObject object(IddObjectType::OutputControl_Table_Style);
    object.setString(0, "HTML");
    workspace.addObject(object);
  } else {
    // An object whose separator cannot be read counts as "Comma" and so ends up as "CommaAndHTML".
    const std::string separator = style.front().getString(0, true).value_or("Comma");
    static const std::pair<const char*, const char*> withHtml[] = {
      {"Comma", "CommaAndHTML"}, {"Tab", "TabAndHTML"}, {"XML", "XMLandHTML"}, {"Fixed", "All"}};
    // A value that already includes HTML, such as "CommaAndHTML", equals none of the plain names
    // and stays as it is.
    for (const auto& [plain, html] : withHtml) {
      if (separator == plain) {
        WorkspaceObject(style.front()).setString(0, html);
      }
    }
  }
  if (workspace.getObjectsByType(IddObjectType::Output_Table_SummaryReports).empty()) {
    IdfObject object(IddObjectType::Output_Table_SummaryReports);
    object.setString(0, "AllSummary");
    workspace.addObject(object);
  }
}

bool runSizingPeriodsOnly(Workspace& workspace) {
  const IddObjectType controlType(IddObjectType::SimulationControl);
  auto controls = workspace.getObjectsByType(controlType);
  if (controls.empty()) {
    // The new object goes into the list too, so that front() below is valid in both cases.
    controls.push_back(*workspace.addObject(IdfObject(controlType)));
  }
  WorkspaceObject& control = controls.front();
  const IddObject idd = control.iddObject();
  for (const auto& [field, value] : {std::pair{"Run Simulation for Sizing Periods", "Yes"},
                                     std::pair{"Run Simulation for Weather File Run Periods", "No"}}) {
    // Fields are found by name in the object's IDD; value() throws if the IDD has no field of that
    // name.
    control.setString(idd.getFieldIndex(field).value(), value);
  }
  // The control object has been changed by now, even when the answer is false.
  return !workspace.getObjectsByType(IddObjectType::SizingPeriod_DesignDay).empty();
}

bool printIdfInParallel(const Workspace& workspace, const std::function<bool(std::string_view)>& write,
                        unsigned threads, std::size_t objectsPerBlock) {
  // The object list is taken here, once: the printers only read objects.
  const std::vector<WorkspaceObject> objects = workspace.objects();
  // Runs on several threads at once: it reads the shared list and appends only to the block it was
  // given.
  const auto print = [&objects](std::size_t begin, std::size_t end, std::string& block) {
    for (std::size_t i = begin; i < end; ++i) {
      objects[i].getImpl<detail::WorkspaceObject_Impl>()->appendFreeCopyIdfText(block);
      block += '\n';
    }
  };
  return formatBlocksInOrder(objects.size(), threads, objectsPerBlock, print, write);
}

std::vector<std::string> severeAndFatalLines(const path& errFile) {
  std::vector<std::string> lines;
  std::ifstream err(errFile.string());
  std::string line;
  while (std::getline(err, line)) {
    // In "   ** Severe  ** Bad node" the first mark is at 3, the text between the marks is "
    // Severe  ", and the line is kept from position 3 on. A "**   ~~~   **" continuation line has
    // both marks but neither word, so it is dropped. A file that cannot be opened gives an empty
    // list.
    const auto start = line.find("**");
    if (start == std::string::npos) {
      continue;
    }
    const auto end = line.find("**", start + 2);
    if (end == std::string::npos) {
      continue;
    }
    const std::string mark = line.substr(start + 2, end - start - 2);
    if (mark.find("Severe") != std::string::npos || mark.find("Fatal") != std::string::npos) {
      lines.push_back(line.substr(start));
    }
  }
  return lines;
}

}  // namespace vantora::cli
