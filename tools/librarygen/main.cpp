// librarygen <folder>: writes office_default.vtm and hvac_library.vtm there.

#include "DefaultLibraries.hpp"

#include <roriruveru/model/idf/VtmWorkspace.hpp>

#include <iostream>
#include <string>

// Builds both models in memory before saving either, then writes them in table order. Exits with 2
// on a wrong argument count, 1 on a failed save and 0 once both are saved.
int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: librarygen <folder>\n";
    return 2;
  }
  const vantora::path folder(argv[1]);
  const std::pair<const char*, vantora::model::Model> files[] = {
    {"office_default.vtm", vantora::librarygen::officeLibrary()},
    {"hvac_library.vtm", vantora::librarygen::hvacLibrary()},
  };
  for (const auto& [name, model] : files) {
    std::string error;
    // The first failure ends the run, so when hvac_library.vtm fails, office_default.vtm has
    // already been saved and stays.
    if (!vantora::saveVtmFile(model, folder / name, &error)) {
      std::cerr << "librarygen: cannot write " << (folder / name).string() << ": " << error << "\n";
      return 1;
    }
    std::cout << (folder / name).string() << ": " << model.objects().size() << " objects\n";
  }
  return 0;
}
