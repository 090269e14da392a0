/*
 * Saves whole models as text and loads them back, checking that nothing is lost and that equal
 * models give equal bytes. Text flows from toVtmText or saveVtmFile through a VersionTranslator
 * into a new model, which is compared by handle or saved again. Several tests cut the text at
 * blank lines, so they rely on such a line ending each object's block and appearing nowhere else.
 * The last tests hold the text made on several threads against the one made on a single thread.
 */
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/idf/VtmFormat.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

using namespace vantora;

namespace {

// Loads through the translator and turns each error it logged into a test failure. ADD_FAILURE
// does not stop the test, so the result may be empty and callers must check it before use.
boost::optional<model::Model> reload(const std::string& text) {
  vtversion::VersionTranslator translator;
  std::istringstream stream(text);
  auto model = translator.loadModel(stream);
  for (const auto& error : translator.errors()) {
    ADD_FAILURE() << error.logMessage();
  }
  return model;
}

// The defaulted comparison covers every member, so a member added here is compared without further
// work. Comments sit in an ordered map, which makes the order they were stored in irrelevant.
struct Contents
{
  std::string type;
  std::vector<std::string> fields;
  std::string comment;
  std::map<unsigned, std::string> fieldComments;
  bool operator==(const Contents&) const = default;
};

// Handle -> type, stored fields and comments of every object.
std::map<Handle, Contents> contents(const Workspace& workspace) {
  std::map<Handle, Contents> result;
  for (const auto& object : workspace.getImpl()->objects()) {
    const auto& fieldComments = object->storedFieldComments();
    result[object->handle()] = {object->iddObject().name(), object->storedFields(), object->comment(),
                                {fieldComments.begin(), fieldComments.end()}};
  }
  return result;
}

// A final line end does not produce an extra empty entry, so two texts can be compared line by
// line.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    result.push_back(line);
  }
  return result;
}

}  // namespace

TEST(VtmRoundTrip, savedModelLoadsBackWithEveryHandleAndField) {
  model::Model model = model::exampleModel();
  auto spaces = model.getObjectsByType(IddObjectType::VT_Space);
  ASSERT_GE(spaces.size(), 2u);
  // Text that needs every escape of the format.
  ASSERT_TRUE(spaces[0].setName(" Caf\xc3\xa9, 2; \"best\"! back\\slash\nsecond line "));
  // Comments typed in the inspector, with the same hard text.
  spaces[0].setComment("! measured on site,\nsee \"plan B\" \\ ");
  // The comment contains the format's own "!#" mark, which must not start a second comment when it
  // is read back. The empty comment on the next line must survive as a comment that is there.
  ASSERT_TRUE(spaces[0].setFieldComment(1, " Caf\xc3\xa9 !# inner"));
  ASSERT_TRUE(spaces[1].setFieldComment(0, ""));

  const std::string text = toVtmText(model);
  auto loaded = reload(text);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(contents(model), contents(*loaded));
  EXPECT_EQ(text, toVtmText(*loaded)) << "a loaded model saves to the same bytes";
  EXPECT_EQ(0u, text.rfind(std::string(vtmFileStart) + "\nVT:Version,", 0))
    << "the opening line, then the version object";
  // The last byte is the line end after the closing line, hence the extra 1.
  EXPECT_EQ(text.size() - vtmFileEnd.size() - 1, text.rfind(vtmFileEnd)) << "the closing line ends the file";
}

TEST(VtmRoundTrip, aSavedFileCutBetweenAnyTwoObjectsIsRefused) {
  const std::string text = toVtmText(model::exampleModel());
  std::vector<std::size_t> blockEnds;
  // Records the offset just after each blank line. The last one falls right before the closing
  // line, so even a text with all its objects has to be refused.
  for (std::size_t end = text.find("\n\n"); end != std::string::npos; end = text.find("\n\n", end + 2)) {
    blockEnds.push_back(end + 2);
  }
  ASSERT_GT(blockEnds.size(), 10u);
  for (const std::size_t cut : blockEnds) {
    // A new translator for each cut keeps the count of errors below to those of this load.
    vtversion::VersionTranslator translator;
    std::istringstream stream(text.substr(0, cut));
    EXPECT_FALSE(translator.loadModel(stream)) << "cut after byte " << cut;
    const auto errors = translator.errors();
    ASSERT_EQ(1u, errors.size()) << "cut after byte " << cut;
    EXPECT_NE(std::string::npos, errors.front().logMessage().find("cut short")) << errors.front().logMessage();
  }

  const auto dir = boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("vtm-cut-%%%%-%%%%");
  boost::filesystem::create_directories(dir);
  const auto file = dir / "cut.vtm";
  ASSERT_TRUE(saveVtmFile(model::exampleModel(), file));
  vtversion::VersionTranslator translator;
  EXPECT_TRUE(translator.loadModel(file)) << "the whole file";
  // The offset was measured on the text of another example model and need not fall between two
  // objects here. The cut takes the closing line away in either case, and that is enough for a
  // refusal.
  boost::filesystem::resize_file(file, blockEnds[blockEnds.size() / 2]);
  EXPECT_FALSE(translator.loadModel(file)) << "the same file cut in half";
  boost::filesystem::remove_all(dir);
}

TEST(VtmRoundTrip, outputDoesNotDependOnTheOrderObjectsWereMadeIn) {
  const std::string text = toVtmText(model::exampleModel());
  auto loaded = reload(text);
  ASSERT_TRUE(loaded);
  // Reverse the blocks, keeping the version object first.
  std::vector<std::string> blocks;
  // The last piece has no blank line after it, because it is the closing line alone; that is the
  // case where the search finds nothing and the rest of the text is taken.
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\n\n", start);
    end = end == std::string::npos ? text.size() : end + 2;
    blocks.push_back(text.substr(start, end - start));
    start = end;
  }
  std::string shuffled = blocks.front();
  // Goes backwards and stops before the first block, which is already in place. Blocks A, B, C and
  // the closing line become A, closing line, C, B, which still loads because objects may follow
  // the closing line.
  for (auto it = blocks.rbegin(); it + 1 != blocks.rend(); ++it) {
    shuffled += *it;
  }
  auto reordered = reload(shuffled);
  ASSERT_TRUE(reordered);
  EXPECT_EQ(text, toVtmText(*reordered));
}

TEST(VtmRoundTrip, changingOneFieldChangesOneLine) {
  model::Model model = model::exampleModel();
  const auto before = lines(toVtmText(model));
  auto stories = model.getObjectsByType(IddObjectType::VT_BuildingStory);
  ASSERT_FALSE(stories.empty());
  // The new value must differ from the example's, or no line would change. The count of one also
  // shows that this field does not affect the order of objects.
  ASSERT_TRUE(stories[0].setDouble(2, 12.5));
  const auto after = lines(toVtmText(model));
  ASSERT_EQ(before.size(), after.size());
  std::size_t changed = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    changed += before[i] != after[i] ? 1 : 0;
  }
  EXPECT_EQ(1u, changed);
}

// Blocks formatted on several threads come out in the order of the file, each
// exactly once, whatever their size and however many run at once.
struct Formatting
{
  unsigned threads;
  std::size_t objectsPerBlock;
};

class VtmParallelFormatting : public ::testing::TestWithParam<Formatting>
{
};

TEST_P(VtmParallelFormatting, givesTheTextOfOneThread) {
  model::Model model = model::exampleModel();
  auto spaces = model.getObjectsByType(IddObjectType::VT_Space);
  ASSERT_FALSE(spaces.empty());
  spaces[0].setComment("! kept with its object");
  ASSERT_TRUE(spaces[0].setFieldComment(1, "and its field"));
  const std::string oneThread = detail::toVtmText(model, 1, 1);
  // Guards against a test that proves nothing: with 10 objects per block the model needs more than
  // 30, so that there are several blocks to put in order.
  ASSERT_GT(model.numObjects(), 3 * GetParam().objectsPerBlock) << "the text takes several blocks";
  EXPECT_EQ(oneThread, detail::toVtmText(model, GetParam().threads, GetParam().objectsPerBlock));
}

INSTANTIATE_TEST_SUITE_P(Blocks, VtmParallelFormatting,
                         ::testing::Values(Formatting{2, 1}, Formatting{4, 7}, Formatting{3, 10}, Formatting{16, 5}));

// A saved file over a block, with the threads the save chooses, holds the
// bytes of the text made on one thread.
TEST(VtmParallelFormatting, savedLargeModelHasTheTextOfOneThread) {
  model::Model model = model::exampleModel();
  // Only seven names are shared by 2200 spaces, about 314 to a name, so names alone cannot settle
  // the order and any dependence on thread timing would show.
  for (int i = 0; i < 2200; ++i) {
    model::Space space(model);
    space.setName("Space " + std::to_string(i % 7));  // equal names, ordered by handle
  }
  const auto dir = boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("vtm-parallel-%%%%-%%%%");
  boost::filesystem::create_directories(dir);
  const auto file = dir / "large.vtm";
  std::string error;
  ASSERT_TRUE(saveVtmFile(model, file, &error)) << error;
  // Opened as binary so that line ends are compared as the bytes that were written.
  std::ifstream stream(file.string(), std::ios::binary);
  std::ostringstream saved;
  saved << stream.rdbuf();
  EXPECT_EQ(detail::toVtmText(model, 1, 1), saved.str());
  EXPECT_EQ(saved.str(), toVtmText(model));
  boost::filesystem::remove_all(dir);
}
