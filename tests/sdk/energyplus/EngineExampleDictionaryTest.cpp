// Our engine dictionary against the engine's own example that runs, which
// names every field it writes in a "!- Field Name" comment: for each type
// both know, the names agree in order, and what the reader leaves out of the
// example is only of types the dictionary does not describe.

#include "support/BuildPaths.hpp"

#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>

#include <boost/filesystem/fstream.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace vantora;

namespace {

path exampleFile() {
  return path(test::testDataDir()) / "idf" / "5ZoneAirCooled.idf";
}

// One object of the example: its type and the name each field's comment gives
// (none where a line holds several fields, as a vertex's three coordinates do).
struct CommentedObject
{
  std::string type;
  std::size_t line = 0;
  std::vector<std::optional<std::string>> fieldNames;
};

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  const auto last = text.find_last_not_of(" \t\r");
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// "Design Flow Rate {m3/s}" -> "Design Flow Rate".
std::string withoutUnits(const std::string& comment) {
  const auto brace = comment.find('{');
  return trimmed(brace == std::string::npos ? comment : comment.substr(0, brace));
}

std::vector<CommentedObject> commentedObjects(std::istream& input) {
  std::vector<CommentedObject> objects;
  std::optional<CommentedObject> current;
  std::string line;
  std::size_t number = 0;
  while (std::getline(input, line)) {
    ++number;
    const auto bang = line.find('!');
    const std::string code = line.substr(0, bang);
    std::optional<std::string> name;
    if (bang != std::string::npos && line.compare(bang, 2, "!-") == 0) {
      name = withoutUnits(line.substr(bang + 2));
    }
    std::vector<std::pair<std::string, bool>> tokens;  // (text, ends the object)
    std::string token;
    for (const char c : code) {
      if (c == ',' || c == ';') {
        tokens.emplace_back(trimmed(token), c == ';');
        token.clear();
      } else {
        token.push_back(c);
      }
    }
    std::size_t fieldsOnLine = 0;
    for (const auto& [text, ends] : tokens) {
      fieldsOnLine += current ? 1 : 0;
      if (!current) {
        current = CommentedObject{text, number, {}};
      } else {
        current->fieldNames.emplace_back();
      }
      if (ends) {
        objects.push_back(std::move(*current));
        current.reset();
      }
    }
    auto* named = current ? &*current : (objects.empty() ? nullptr : &objects.back());
    if (name && fieldsOnLine == 1 && named != nullptr && !named->fieldNames.empty()) {
      named->fieldNames.back() = name;
    }
  }
  return objects;
}

// Lower-case letters and digits only: the comparison is blind to case and punctuation.
std::string plain(const std::string& text, bool withDigits = true) {
  std::string result;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u) || (withDigits && std::isdigit(u))) {
      result.push_back(static_cast<char>(std::tolower(u)));
    }
  }
  return result;
}

// A list entry's fields are numbered in the example ("Component 2 Name") and
// not in the dictionary; past the first entry the example may shorten them
// ("Layer 2" for the dictionary's "Outside Layer").
bool sameField(const IddField& field, const std::string& exampleName, bool laterEntry) {
  if (!field.isExtensible()) {
    return plain(field.name()) == plain(exampleName);
  }
  const std::string ours = plain(field.name(), false);
  const std::string theirs = plain(exampleName, false);
  return ours == theirs
         || (laterEntry && (ours.find(theirs) != std::string::npos || theirs.find(ours) != std::string::npos));
}

// Where our names differ from the example's on purpose. No field of the
// example's types changed between the release we write and the example's, so
// none is kept as a release difference; these differ because a field name
// has to make an identifier, which a name beginning with a digit does not.
struct KeptDifference
{
  const char* type;
  const char* ours;
  const char* example;
};
const KeptDifference keptDifferences[] = {
  {"Sizing:System", "All Outdoor Air in Cooling", "100% Outdoor Air in Cooling"},
  {"Sizing:System", "All Outdoor Air in Heating", "100% Outdoor Air in Heating"},
};

bool isKept(const std::string& type, const std::string& ours, const std::string& example) {
  return std::any_of(std::begin(keptDifferences), std::end(keptDifferences), [&](const KeptDifference& kept) {
    return istringEqual(kept.type, type) && istringEqual(kept.ours, ours) && istringEqual(kept.example, example);
  });
}

// Types of the example the dictionary does not describe, each because the
// translator writes none: chillers go as Chiller:Electric:EIR, outdoor air
// nodes as OutdoorAir:NodeList, and the ground temperatures, custom meters
// and surface reports are not written for the engine at all.
const std::set<std::string> typesNotDescribed = {
  "Site:GroundTemperature:BuildingSurface", "Chiller:Electric",      "OutdoorAir:Node",
  "Meter:Custom",                           "Meter:CustomDecrement", "Output:Surfaces:List",
};

}  // namespace

TEST(EngineExampleDictionary, namesEveryFieldTheExampleWritesAsTheExampleDoes) {
  boost::filesystem::ifstream input(exampleFile());
  ASSERT_TRUE(input);
  const auto objects = commentedObjects(input);
  ASSERT_GT(objects.size(), 300u);
  const IddFile& dictionary = IddFactory::instance().getFile(IddFileType::EnergyPlus);
  std::set<std::string> disagreements;
  std::size_t compared = 0;
  for (const auto& object : objects) {
    const auto idd = dictionary.getObject(object.type);
    if (!idd) {
      continue;
    }
    for (unsigned i = 0; i < object.fieldNames.size(); ++i) {
      const auto& name = object.fieldNames[i];
      if (!name) {
        continue;
      }
      ++compared;
      const auto field = idd->getField(i);
      const bool laterEntry = i >= idd->numFields() + idd->extensibleGroupSize();
      if (!field) {
        disagreements.insert(idd->name() + " field " + std::to_string(i + 1) + ": ours has none, the example's is '"
                             + *name + "'");
      } else if (!sameField(*field, *name, laterEntry) && !isKept(idd->name(), field->name(), *name)) {
        disagreements.insert(idd->name() + " field " + std::to_string(i + 1) + ": ours is '" + field->name()
                             + "', the example's '" + *name + "'");
      }
    }
  }
  EXPECT_GT(compared, 2000u);
  std::string text;
  for (const auto& disagreement : disagreements) {
    text += disagreement + "\n";
  }
  EXPECT_EQ(text, "");
}

TEST(EngineExampleDictionary, leavesOutOnlyObjectsOfTypesItDoesNotDescribe) {
  const auto file = IdfFile::load(exampleFile(), IddFileType::EnergyPlus);
  ASSERT_TRUE(file);
  std::set<std::string> leftOutTypes;
  for (const auto& object : file->leftOutObjects()) {
    EXPECT_EQ(object.reason, IdfFile::LeftOutObject::Reason::UnknownType) << object.message;
    leftOutTypes.insert(object.type);
  }
  EXPECT_EQ(leftOutTypes, typesNotDescribed);
}
