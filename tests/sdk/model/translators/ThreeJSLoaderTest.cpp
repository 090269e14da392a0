// The scene as three.js itself reads it: Debian's node and three.js load the
// translator's text with ObjectLoader. Skipped where either is missing.

#include <roriruveru/model/translators/ThreeJSForwardTranslator.hpp>
#include "support/BuildPaths.hpp"

#include "sdk/model/GeometryFixture.hpp"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

using namespace vantora;
namespace fs = boost::filesystem;

TEST(ThreeJSLoaderTest, objectLoaderReadsTheScene) {
  const bool hasNode = std::system("node --version > /dev/null 2>&1") == 0;
  std::string three;
  for (const char* candidate : {"/usr/share/nodejs/three/build/three.js", "/usr/share/javascript/three/three.js"}) {
    if (fs::exists(candidate)) {
      three = candidate;
      break;
    }
  }
  if (!hasNode || three.empty()) {
    GTEST_SKIP() << "node or three.js is not installed (Debian's nodejs and libjs-three)";
  }

  test::SmallBuilding building;
  const std::string text = model::ThreeJSForwardTranslator().modelToThreeJS(building.model, true).toJSON(false);
  const fs::path file = fs::temp_directory_path() / fs::unique_path("vantora-scene-%%%%-%%%%.json");
  std::ofstream(file.string()) << text;

  const std::string command =
    std::string("node '") + vantora::test::sourceDir() + "/tests/sdk/model/translators/scripts/load_scene.js' '" + three + "' '" + file.string() + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[256] = {};
  const std::string line = std::fgets(buffer, sizeof buffer, pipe) ? std::string(buffer) : std::string();
  const int status = pclose(pipe);
  fs::remove(file);
  EXPECT_EQ(status, 0);
  // 12 surfaces and a window; the window's wall is 8 triangles round its hole.
  EXPECT_EQ(line.substr(0, line.find(" materials")), "meshes 13 triangles 32");
}
