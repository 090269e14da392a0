/*
 * Runs one set of tests against two pairs of translators, gbXML and SDD, by hiding each pair
 * behind a Format of plain functions that write a model, read one back and make a small sample
 * file. A test takes its Format from GetParam(), works in a temporary folder of its own, and
 * checks the returned model together with the errors and warnings the call left in the fixture.
 * Since a call replaces both message lists, they have to be checked before the next read or write.
 */
#include <roriruveru/exchange/gbxml/ForwardTranslator.hpp>
#include <roriruveru/exchange/gbxml/ReverseTranslator.hpp>
#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/loads/PeopleDefinition.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/ShadingSurfaceGroup.hpp>
#include <roriruveru/model/constructions/SimpleGlazing.hpp>
#include <roriruveru/model/site/Site.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/exchange/sdd/ForwardTranslator.hpp>
#include <roriruveru/exchange/sdd/ReverseTranslator.hpp>

#include "sdk/model/GeometryFixture.hpp"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

using namespace vantora;
using namespace vantora::model;
namespace fs = boost::filesystem;

namespace {

// One format: how to write a model and read one back, with the messages.
struct Format
{
  // Also picks the format's own texts inside the tests, is looked for in the write warnings, and
  // becomes the suffix of the test names, so it may hold only letters, digits and underscores.
  std::string name;
  // The two lists are outputs, errors first and warnings second; whatever they held before is
  // overwritten.
  std::function<bool(const Model&, const path&, std::vector<LogMessage>&, std::vector<LogMessage>&)> write;
  // An empty optional means that no model could be read; the tests then expect the reason in the
  // first list.
  std::function<std::optional<Model>(const path&, std::vector<LogMessage>&, std::vector<LogMessage>&)> read;
  // A well-formed file of the format with a space named "Lone Room" that has
  // one surface of type `surfaceType` at the coordinate `x`, naming story `storyRef`.
  std::function<std::string(const std::string& surfaceType, const std::string& x, const std::string& storyRef)> sample;
};

// Forward and Reverse must be named by the caller, since no argument reveals them; the lambda
// types are deduced. The calls are passed in because the forward translators name their write
// method differently, modelToGbXML and modelToSDD.
template <typename Forward, typename Reverse, typename WriteCall, typename ReadCall>
Format makeFormat(std::string name, WriteCall writeCall, ReadCall readCall,
                  std::function<std::string(const std::string&, const std::string&, const std::string&)> sample) {
  // The inner lambdas hold writeCall and readCall by copy, because the returned Format outlives
  // this function's parameters.
  return {std::move(name),
          [writeCall](const Model& model, const path& file, auto& errors, auto& warnings) {
            // A new translator per call keeps the messages of an earlier write out of this one.
            Forward translator;
            const bool ok = writeCall(translator, model, file);
            // Copied whether or not the write succeeded, so a failed write can still be asked for
            // its reason.
            errors = translator.errors();
            warnings = translator.warnings();
            return ok;
          },
          [readCall](const path& file, auto& errors, auto& warnings) {
            Reverse translator = Reverse();
            auto model = readCall(translator, file);
            errors = translator.errors();
            warnings = translator.warnings();
            return model;
          },
          std::move(sample)};
}

// The arguments are pasted in as raw text, which lets a test pass a coordinate such as "NaN" that
// a number could not carry into the file. With x = "0" the surface is the upright triangle
// (0,0,0), (4,0,0), (4,0,3). The Results element is there to provoke the warning about elements
// the format has no place for.
std::string gbXmlSample(const std::string& type, const std::string& x, const std::string& storyRef) {
  return R"(<?xml version="1.0"?>
<gbXML xmlns="http://www.gbxml.org/schema" lengthUnit="Meters">
  <Campus id="c"><Name>Campus</Name>
    <Building id="b"><Name>B</Name>
      <BuildingStorey id="st"><Name>Story</Name><Level>0</Level></BuildingStorey>
      <Space id="sp" buildingStoreyIdRef=")" + storyRef + R"("><Name>Lone Room</Name></Space>
    </Building>
    <Surface id="s1" surfaceType=")" + type + R"("><Name>Odd</Name><AdjacentSpaceId spaceIdRef="sp"/>
      <PlanarGeometry><PolyLoop>
        <CartesianPoint><Coordinate>)" + x + R"(</Coordinate><Coordinate>0</Coordinate><Coordinate>0</Coordinate></CartesianPoint>
        <CartesianPoint><Coordinate>4</Coordinate><Coordinate>0</Coordinate><Coordinate>0</Coordinate></CartesianPoint>
        <CartesianPoint><Coordinate>4</Coordinate><Coordinate>0</Coordinate><Coordinate>3</Coordinate></CartesianPoint>
      </PolyLoop></PlanarGeometry>
    </Surface>
  </Campus>
  <Results id="r"/>
</gbXML>
)";
}

// Same room, triangle and Results element as the gbXML sample, so one table of cases fits both
// formats. Here the surface belongs to the space by nesting and not by a reference.
std::string sddSample(const std::string& type, const std::string& x, const std::string& storyRef) {
  return R"(<?xml version="1.0"?>
<SDDXml version="1"><Proj><Name>Campus</Name>
  <Bldg><Name>B</Name>
    <Story id="st"><Name>Story</Name></Story>
    <Spc id="sp" storyRef=")" + storyRef + R"("><Name>Lone Room</Name>
      <Srf id="s1" type=")" + type + R"(" boundary="Outdoors"><Name>Odd</Name>
        <PolyLp><Pt x=")" + x + R"(" y="0" z="0"/><Pt x="4" y="0" z="0"/><Pt x="4" y="0" z="3"/></PolyLp>
      </Srf>
    </Spc>
  </Bldg>
  <Results id="r"/>
</Proj></SDDXml>
)";
}

// A further format joins all the tests by gaining an entry here, though tests that compare the
// name with "gbXML" treat any other name as SDD.
const Format formats[] = {
  makeFormat<gbxml::ForwardTranslator, gbxml::ReverseTranslator>(
    "gbXML", [](auto& t, const Model& m, const path& f) { return t.modelToGbXML(m, f); },
    [](auto& t, const path& f) { return t.loadModel(f); }, gbXmlSample),
  makeFormat<sdd::ForwardTranslator, sdd::ReverseTranslator>(
    "SDD", [](auto& t, const Model& m, const path& f) { return t.modelToSDD(m, f); },
    [](auto& t, const path& f) { return t.loadModel(f); }, sddSample),
};

// Looks for a part of a message, so the wording around `text` may change. An empty list gives
// false.
bool anyMessageHas(const std::vector<LogMessage>& messages, const std::string& text) {
  return std::any_of(messages.begin(), messages.end(),
                     [&](const LogMessage& m) { return m.logMessage().find(text) != std::string::npos; });
}

// GoogleTest builds a new fixture object for each test and format, so the message lists start
// empty and no folder is shared.
class ExchangeTranslatorTest : public ::testing::TestWithParam<Format>
{
 protected:
  void SetUp() override {
    // unique_path turns each % into a random hexadecimal digit, which keeps test processes running
    // side by side out of each other's folders.
    m_dir = fs::temp_directory_path() / fs::unique_path("vantora-exchange-%%%%-%%%%");
    fs::create_directories(m_dir);
  }
  void TearDown() override { fs::remove_all(m_dir); }

  // Only forms the path: neither the file nor the folders above it are created.
  path file(const std::string& name) const { return path((m_dir / name).string()); }

  path writeText(const std::string& name, const std::string& text) const {
    // The stream is a temporary that dies at the end of this statement, so the text is flushed and
    // closed before a reader opens the path. An existing file is truncated, which lets the loops
    // below reuse one name.
    std::ofstream(file(name).string()) << text;
    return file(name);
  }

  fs::path m_dir;
  std::vector<LogMessage> errors, warnings;
};

}  // namespace

// Builds a model with a distinct value in each part the format should carry, writes it, reads it
// back and compares. The comparisons are exact: 0.9 and 1.8 have no exact binary form, so they
// come back equal only if the file holds enough digits.
TEST_P(ExchangeTranslatorTest, roundTripKeepsGeometryAndResources) {
  const Format& format = GetParam();
  test::SmallBuilding building;
  building.model.getUniqueModelObject<Building>().setName("Test Building");
  building.model.getUniqueModelObject<Building>().setNorthAxis(25.0);
  auto site = building.model.getUniqueModelObject<Site>();
  site.setLatitude(47.5);
  site.setLongitude(-122.25);
  StandardOpaqueMaterial brick(building.model, "Rough", 0.2, 0.9, 1900, 800);
  brick.setName("Brick");
  Construction wall(building.model);
  wall.setName("Brick Wall");
  wall.insertLayer(0, brick);
  // Index 2 is the wall looked up below as "West South Wall", which also carries the window.
  building.westSurfaces[2].setConstruction(wall);
  SimpleGlazing glazing(building.model, 1.8, 0.4);
  Construction glass(building.model);
  glass.setName("Double Glass");
  glass.insertLayer(0, glazing);
  building.window->setConstruction(glass);
  ShadingSurfaceGroup group(building.model);
  ShadingSurface awning({{0, -1, 2.5}, {4, -1, 2.5}, {4, 0, 2.5}, {0, 0, 2.5}}, building.model);
  awning.setName("Awning");
  awning.setShadingSurfaceGroup(group);
  // Loads are no part of the format: named in a warning.
  PeopleDefinition definition(building.model);
  People people(definition);
  people.setName("Office Workers");

  const path out = file("building.xml");
  // Nothing below makes sense without the file, so a failed write ends the test here.
  ASSERT_TRUE(format.write(building.model, out, errors, warnings));
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(anyMessageHas(warnings, "Office Workers")) << format.name;
  EXPECT_TRUE(anyMessageHas(warnings, format.name));

  // Replaces the warnings of the write, so the empty list expected below speaks of the read alone.
  const auto model = format.read(out, errors, warnings);
  ASSERT_TRUE(model);
  EXPECT_TRUE(errors.empty());
  // The streamed part is evaluated only when the check fails, and then front() has an element to
  // return.
  EXPECT_TRUE(warnings.empty()) << warnings.front().logMessage();
  EXPECT_EQ(model->getUniqueModelObject<Building>().nameString(), "Test Building");
  EXPECT_EQ(model->getUniqueModelObject<Building>().northAxis(), 25.0);
  EXPECT_EQ(model->getUniqueModelObject<Site>().latitude(), 47.5);
  EXPECT_EQ(model->getUniqueModelObject<Site>().longitude(), -122.25);
  EXPECT_EQ(model->getConcreteModelObjects<Space>().size(), 2u);
  // The shared wall is written once and read back as the pair it was.
  EXPECT_EQ(model->getConcreteModelObjects<Surface>().size(), 12u);
  const auto room = model->getModelObjectByName<Space>("West Room");
  ASSERT_TRUE(room && room->thermalZone() && room->buildingStory());
  EXPECT_EQ(room->thermalZone()->nameString(), "Zone 1");
  EXPECT_EQ(room->buildingStory()->nameString(), "Level 1");
  // Each surface adds 1 if its other side lies in East Room, else 0; the && keeps surfaces without
  // a neighbour from being followed. A sum of 1 means the link was neither lost nor doubled.
  int shared = 0;
  for (const auto& surface : room->surfaces()) {
    shared += surface.adjacentSurface() && surface.adjacentSurface()->space()->nameString() == "East Room";
  }
  EXPECT_EQ(shared, 1);

  const auto southWall = model->getModelObjectByName<Surface>("West South Wall");
  ASSERT_TRUE(southWall);
  // Compares the points in sequence, so a polygon that came back reversed or with another starting
  // corner would fail.
  EXPECT_EQ(southWall->vertices(), building.westSurfaces[2].vertices());
  EXPECT_EQ(southWall->outsideBoundaryCondition(), "Outdoors");
  ASSERT_TRUE(southWall->construction());
  EXPECT_EQ(southWall->construction()->nameString(), "Brick Wall");
  const auto layers = southWall->construction()->cast<Construction>().layers();
  ASSERT_EQ(layers.size(), 1u);
  const auto readBrick = layers[0].cast<StandardOpaqueMaterial>();
  EXPECT_EQ(readBrick.nameString(), "Brick");
  EXPECT_EQ(readBrick.conductivity(), 0.9);
  EXPECT_EQ(readBrick.density(), 1900.0);
  // Asserted and not just expected, because the next line indexes the list.
  ASSERT_EQ(southWall->subSurfaces().size(), 1u);
  const auto window = southWall->subSurfaces()[0];
  EXPECT_EQ(window.nameString(), "West Window");
  EXPECT_EQ(window.subSurfaceType(), "FixedWindow");
  ASSERT_TRUE(window.construction());
  EXPECT_EQ(window.construction()->cast<Construction>().layers()[0].cast<SimpleGlazing>().uFactor(), 1.8);
  EXPECT_EQ(model->getModelObjectByName<Surface>("West Floor")->outsideBoundaryCondition(), "Ground");
  const auto shading = model->getModelObjectByName<ShadingSurface>("Awning");
  ASSERT_TRUE(shading);
  EXPECT_EQ(shading->vertices(), awning.vertices());
}

// Each case spoils one value of an otherwise good sample. The reader must still return a model,
// report no error, and say in a warning what was wrong.
TEST_P(ExchangeTranslatorTest, badObjectsAreSkippedWithAWarning) {
  const Format& format = GetParam();
  struct Case
  {
    // `what` labels the case in failure output; the next three are the arguments of sample(), and
    // `warning` is a part of the expected message.
    std::string what, type, x, storyRef, warning;
  };
  // The formats use different words for an outside wall, and a wrong one would itself set off the
  // unknown type warning.
  const std::string wall = format.name == "gbXML" ? "ExteriorWall" : "Wall";
  // 1e999 is written as a proper number but lies beyond the largest double, about 1.8e308, so it
  // can't be held as a finite value.
  const std::vector<Case> cases = {
    {"unknown surface type", "Column", "0", "st", "unknown surface type 'Column'"},
    {"coordinate that is no number", wall, "NaN", "st", "no usable coordinates"},
    {"coordinate that is not finite", wall, "1e999", "st", "no usable coordinates"},
    {"missing story", wall, "0", "nowhere", "missing story 'nowhere'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto model = format.read(writeText("odd.xml", format.sample(c.type, c.x, c.storyRef)), errors, warnings);
    ASSERT_TRUE(model);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(anyMessageHas(warnings, c.warning)) << (warnings.empty() ? "" : warnings[0].logMessage());
    // Elements the format has no place for are named.
    EXPECT_TRUE(anyMessageHas(warnings, "The element Results"));
    // A bad surface or story reference must not take the space down with it.
    EXPECT_TRUE(model->getModelObjectByName<Space>("Lone Room"));
  }
  // The unspoiled sample gives its one surface, which shows that the warnings above come from the
  // changed value and not from the sample itself.
  const auto good = format.read(writeText("good.xml", format.sample(wall, "0", "st")), errors, warnings);
  ASSERT_TRUE(good);
  EXPECT_EQ(good->getConcreteModelObjects<Surface>().size(), 1u);
}

// A material and a window type whose values the model refuses (a specific
// heat below its least, a U-factor above its most): each is left out with an
// error naming it, and what names it goes on without it.
TEST_P(ExchangeTranslatorTest, resourcesWithRefusedValuesAreLeftOutWithAnErrorNamingThem) {
  const Format& format = GetParam();
  // Both texts describe the same resources with the same numbers, so one set of expected messages
  // serves the two formats.
  const std::string gbXml = R"(<?xml version="1.0"?>
<gbXML xmlns="http://www.gbxml.org/schema" lengthUnit="Meters">
  <Campus id="c"><Name>Campus</Name><Building id="b"><Name>B</Name></Building></Campus>
  <Material id="m1"><Name>Thin Air</Name><Thickness>0.1</Thickness><Conductivity>0.5</Conductivity><Density>1000</Density><SpecificHeat>50</SpecificHeat></Material>
  <Material id="m2"><Name>Brick</Name><Thickness>0.1</Thickness><Conductivity>0.9</Conductivity><Density>1900</Density><SpecificHeat>800</SpecificHeat></Material>
  <Layer id="l1"><MaterialId materialIdRef="m1"/><MaterialId materialIdRef="m2"/></Layer>
  <Construction id="con1"><Name>Airy Wall</Name><LayerId layerIdRef="l1"/></Construction>
  <WindowType id="w1"><Name>Leaky</Name><U-value>50</U-value><SolarHeatGainCoeff>0.5</SolarHeatGainCoeff></WindowType>
  <WindowType id="w2"><Name>Tight</Name><U-value>1.5</U-value><SolarHeatGainCoeff>0.4</SolarHeatGainCoeff></WindowType>
</gbXML>
)";
  // Here the construction stands before its materials, so finding Brick requires references to
  // elements further down the file to be resolved.
  const std::string sdd = R"(<?xml version="1.0"?>
<SDDXml version="1"><Proj><Name>Campus</Name><Bldg><Name>B</Name></Bldg>
  <Cons id="con1"><Name>Airy Wall</Name><MatRef ref="m1"/><MatRef ref="m2"/></Cons>
  <Mat id="m1"><Name>Thin Air</Name><Thkns>0.1</Thkns><Conductivity>0.5</Conductivity><Density>1000</Density><SpecHt>50</SpecHt></Mat>
  <Mat id="m2"><Name>Brick</Name><Thkns>0.1</Thkns><Conductivity>0.9</Conductivity><Density>1900</Density><SpecHt>800</SpecHt></Mat>
  <FenCons id="w1"><Name>Leaky</Name><UFac>50</UFac><SHGC>0.5</SHGC></FenCons>
  <FenCons id="w2"><Name>Tight</Name><UFac>1.5</UFac><SHGC>0.4</SHGC></FenCons>
</Proj></SDDXml>
)";
  const auto model = format.read(writeText("refused.xml", format.name == "gbXML" ? gbXml : sdd), errors, warnings);
  ASSERT_TRUE(model);
  // Exactly one error per refused resource. The gap in the construction counts as a warning, and
  // the size check makes the two indexed messages below valid.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_TRUE(anyMessageHas(errors, "Material 'Thin Air' (thickness 0.1 m, conductivity 0.5 W/m-K, density 1000 "
                                    "kg/m3, specific heat 50 J/kg-K) is left out"))
    << errors[0].logMessage();
  EXPECT_TRUE(anyMessageHas(errors, "Window type 'Leaky' (U-factor 50 W/m2-K, solar heat gain coefficient 0.5) is "
                                    "left out"))
    << errors[1].logMessage();
  // The construction's warning gives the id from the file, while the error above gives the
  // material's name.
  EXPECT_TRUE(anyMessageHas(warnings, "Construction 'Airy Wall' names the missing material 'm1'"));

  EXPECT_FALSE(model->getModelObjectByName<StandardOpaqueMaterial>("Thin Air"));
  EXPECT_FALSE(model->getModelObjectByName<SimpleGlazing>("Leaky"));
  const auto wall = model->getModelObjectByName<Construction>("Airy Wall");
  ASSERT_TRUE(wall);
  // Of the references m1 and m2 just m2 is left, so the wall keeps one layer instead of being
  // dropped.
  ASSERT_EQ(wall->layers().size(), 1u);
  EXPECT_EQ(wall->layers()[0].nameString(), "Brick");
  // A good window type after a refused one must still be read.
  const auto tight = model->getModelObjectByName<SimpleGlazing>("Tight");
  ASSERT_TRUE(tight);
  EXPECT_EQ(tight->uFactor(), 1.5);
}

TEST_P(ExchangeTranslatorTest, unreadableFilesGiveNoModelAndSayWhy) {
  const Format& format = GetParam();
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
    {"broken XML", "<?xml version=\"1.0\"?>\n<gbXML>\n  <Campus>\n</gbXML>\n", "line 4"},
    {"entities", "<?xml version=\"1.0\"?>\n<!DOCTYPE gbXML [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n<gbXML>&x;</gbXML>",
     "declares entities"},
    {"another document", "<?xml version=\"1.0\"?><Other/>", "has no"},
  };
  for (const auto& [what, text, error] : cases) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(format.read(writeText("bad.xml", text), errors, warnings));
    // Ends the test when there is no message, because errors[0] is read on failure below.
    ASSERT_FALSE(errors.empty());
    EXPECT_TRUE(anyMessageHas(errors, error)) << errors[0].logMessage();
  }
  // No test step wrote this file, so this covers a path that doesn't exist.
  EXPECT_FALSE(format.read(file("missing.xml"), errors, warnings));
  EXPECT_FALSE(errors.empty());
}

TEST_P(ExchangeTranslatorTest, unwritablePathFailsAndLeavesNoFile) {
  const Format& format = GetParam();
  test::SmallBuilding building;
  // A folder stands where the file should go.
  const path target = file("taken.xml");
  fs::create_directories(target.string());
  EXPECT_FALSE(format.write(building.model, target, errors, warnings));
  ASSERT_FALSE(errors.empty());
  EXPECT_TRUE(anyMessageHas(errors, "taken.xml"));
  // The failed write must not have replaced the folder with a file.
  EXPECT_TRUE(fs::is_directory(target.string()));
  // The parent folders don't exist, and the writer is expected to fail and not to create them.
  EXPECT_FALSE(format.write(building.model, file("no/such/folder/out.xml"), errors, warnings));
  EXPECT_FALSE(errors.empty());
  // Nothing half-written is left beside the targets.
  std::size_t entries = 0;
  for (fs::recursive_directory_iterator it(m_dir), end; it != end; ++it) {
    ++entries;
  }
  // The one entry is the folder taken.xml. A leftover temporary file would raise the count, and
  // created parents would too: no, such and folder would make it 4.
  EXPECT_EQ(entries, 1u);
}

// The generator replaces the default numeric suffix, so a test is listed as .../gbXML or .../SDD.
INSTANTIATE_TEST_SUITE_P(Formats, ExchangeTranslatorTest, ::testing::ValuesIn(formats),
                         [](const auto& info) { return info.param.name; });
