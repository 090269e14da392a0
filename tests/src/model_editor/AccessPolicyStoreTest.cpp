/*
 * Checks how access policies are read from XML, which make a model object's fields free, locked or
 * hidden. Most tests load a small document into the process-wide store, then ask it for the policy
 * of a type and the access of a field index, and count the log records the load left behind. The
 * others compare the shipped policy with the IDD schema in both directions: rules must name known
 * fields, and connection fields must be hidden by their own type. As the store outlives a test,
 * the fixture empties it before and after each one.
 */
#include <model_editor/AccessPolicyStore.hpp>
#include "support/BuildPaths.hpp"

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddFile.hpp>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using vantora::IddObjectType;
using vantora::model::AccessPolicy;
using vantora::model::AccessPolicyStore;

namespace {

// Gives each test an empty store and a log sink of its own. Expected log texts are part of the
// checks, so rewording a message in the parser or the store breaks tests here.
class AccessPolicyStoreTest : public ::testing::Test
{
 protected:
  void SetUp() override {
    AccessPolicyStore::instance().clear();
    m_log.setLogLevel(vantora::Debug);
    // Lets only the parser, the store and the assertion records through. The dots are escaped
    // because this is a regular expression, in which a bare dot matches any character.
    m_log.setChannelRegex("AccessParser|model\\.AccessPolicyStore|BOOST_ASSERT");
  }

  void TearDown() override {
    AccessPolicyStore::instance().clear();
  }

  // Null when the store has no policy for the type. Otherwise it points into the store, so a
  // change made through it is seen by later callers; clearing the store or loading the type again
  // calls for a fresh lookup.
  static AccessPolicy* policy(IddObjectType type) {
    return AccessPolicyStore::instance().getPolicy(type);
  }

  // The IDD index of a field of a type, by name.
  static unsigned index(IddObjectType type, const std::string& field) {
    const auto object = vantora::IddFactory::instance().getObject(type);
    EXPECT_TRUE(object);
    // An unknown field name records a failure and answers 0, so the test goes on with a valid but
    // wrong index; the first failure is the one to look at.
    const auto i = object->getFieldIndex(field);
    EXPECT_TRUE(i) << field;
    return i.value_or(0);
  }

  // Level and channel must match exactly, while the text may be any part of the message. A line
  // break at the end of a searched text therefore pins down where the message ends.
  int count(vantora::LogLevel level, const std::string& channel, const std::string& text) const {
    int n = 0;
    for (const auto& message : m_log.logMessages()) {
      if (message.logLevel() == level && message.logChannel() == channel
          && message.logMessage().find(text) != std::string::npos) {
        ++n;
      }
    }
    return n;
  }

  // Failed assertions are logged as records, so a test can count them: zero shows that a load went
  // through without one.
  int assertionRecords() const {
    return count(vantora::Fatal, "BOOST_ASSERT", "Assertion false failed");
  }

  vantora::StringStreamLogSink m_log;
};

}  // namespace

TEST_F(AccessPolicyStoreTest, readsElementsAndAttributesInAnyLetterCase) {
  // Mixes letter cases in element names, attribute names and values. The comment, the stray text,
  // the extra attribute and the unknown element must be passed over, which is why "Name" stays
  // free although the unknown element says HIDDEN.
  ASSERT_TRUE(AccessPolicyStore::loadFile(R"(<?xml version="1.0"?>
    <root>
      <!-- a comment --> some text
      <policy iddobjecttype="VT_Surface" Other="x">
        <Rule iddfield="surface type" ACCESS="Hidden"/>
        <RULE IDDFIELD="Construction Name" access="locked"/>
        <unknown IddField="Name" Access="HIDDEN"/>
      </policy>
      <POLICY IddObjectType="VT_Space"/>
    </root>)"));

  AccessPolicy* surface = policy(IddObjectType::VT_Surface);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->getAccess(index(IddObjectType::VT_Surface, "Surface Type")), AccessPolicy::HIDDEN);
  EXPECT_EQ(surface->getAccess(index(IddObjectType::VT_Surface, "Construction Name")), AccessPolicy::LOCKED);
  EXPECT_EQ(surface->getAccess(index(IddObjectType::VT_Surface, "Name")), AccessPolicy::FREE);

  // A policy without rules still exists and leaves every field free.
  AccessPolicy* space = policy(IddObjectType::VT_Space);
  ASSERT_NE(space, nullptr);
  for (unsigned i = 0; i < 10; ++i) {
    EXPECT_EQ(space->getAccess(i), AccessPolicy::FREE);
  }
  EXPECT_EQ(policy(IddObjectType::VT_ThermalZone), nullptr);
  EXPECT_EQ(assertionRecords(), 0);
}

TEST_F(AccessPolicyStoreTest, accessTextMapsToALevelIgnoringCase) {
  struct Case
  {
    const char* access;
    AccessPolicy::ACCESS_LEVEL level;
  };
  // Only the letter case is forgiven. Any other text means free, even "hidden " with its trailing
  // blank, as the value is not trimmed.
  const Case cases[] = {
    {"HIDDEN", AccessPolicy::HIDDEN}, {"Hidden", AccessPolicy::HIDDEN}, {"hidden", AccessPolicy::HIDDEN},
    {"LOCKED", AccessPolicy::LOCKED}, {"lOcKeD", AccessPolicy::LOCKED}, {"FREE", AccessPolicy::FREE},
    {"x", AccessPolicy::FREE},        {"hidden ", AccessPolicy::FREE},
  };
  const unsigned surfaceType = index(IddObjectType::VT_Surface, "Surface Type");
  for (const Case& c : cases) {
    // Every round loads a policy for the same type, so the store is emptied to keep the rounds
    // independent.
    AccessPolicyStore::instance().clear();
    const QByteArray xml = QByteArray(R"(<ROOT><POLICY IddObjectType="VT_Surface"><rule IddField="Surface Type" Access=")")
                           + c.access + R"("/></POLICY></ROOT>)";
    ASSERT_TRUE(AccessPolicyStore::loadFile(xml)) << c.access;
    EXPECT_EQ(policy(IddObjectType::VT_Surface)->getAccess(surfaceType), c.level) << c.access;
  }
}

TEST_F(AccessPolicyStoreTest, skipsIncompleteRulesAndKeepsTheFollowingOnes) {
  // The first rule has an empty Access and the second no IddField; these two give the two parse
  // messages counted below. The third names a field that does not exist and is not among them.
  // None of the three stops the rules after it.
  ASSERT_TRUE(AccessPolicyStore::loadFile(R"(<ROOT><POLICY IddObjectType="VT_Surface">
      <rule IddField="Surface Type" Access=""/>
      <rule Access="HIDDEN"/>
      <rule IddField="No Such Field" Access="HIDDEN"/>
      <rule IddField="Sun Exposure" Access="HIDDEN"/>
      <rule IddField="Wind Exposure" Access="HIDDEN"/>
      <rule IddField="Wind Exposure" Access="LOCKED"/>
    </POLICY></ROOT>)"));
  AccessPolicy* surface = policy(IddObjectType::VT_Surface);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->getAccess(index(IddObjectType::VT_Surface, "Surface Type")), AccessPolicy::FREE);
  EXPECT_EQ(surface->getAccess(index(IddObjectType::VT_Surface, "Sun Exposure")), AccessPolicy::HIDDEN);
  // The later rule for the same field wins.
  EXPECT_EQ(surface->getAccess(index(IddObjectType::VT_Surface, "Wind Exposure")), AccessPolicy::LOCKED);
  EXPECT_EQ(count(vantora::Debug, "AccessParser", "Parse error in <rule> need both IddField and Access attribute\n"), 2);
  EXPECT_EQ(assertionRecords(), 0);
}

TEST_F(AccessPolicyStoreTest, aRuleForAnExtensibleFieldHoldsInEveryGroup) {
  ASSERT_TRUE(AccessPolicyStore::loadFile(
    R"(<ROOT><POLICY IddObjectType="VT_Surface"><rule IddField="Vertex Y-coordinate" Access="HIDDEN"/></POLICY></ROOT>)"));
  const auto surfaceIdd = vantora::IddFactory::instance().getObject(IddObjectType::VT_Surface);
  ASSERT_TRUE(surfaceIdd);
  // The extensible groups start right after the plain fields, so numFields() is the index of the
  // first group's first field.
  const unsigned first = surfaceIdd->numFields();
  const unsigned groupSize = static_cast<unsigned>(surfaceIdd->extensibleGroup().size());
  // The offsets below hold only for groups of three, in which the Y-coordinate is the middle
  // field.
  ASSERT_EQ(groupSize, 3u);

  AccessPolicy* surface = policy(IddObjectType::VT_Surface);
  // One rule must reach groups it was never told about. With groups of three the hidden indexes
  // are first + 1, + 4, + 7 and + 10, and the fields on either side stay free.
  for (unsigned group = 0; group < 4; ++group) {
    EXPECT_EQ(surface->getAccess(first + group * groupSize), AccessPolicy::FREE) << group;
    EXPECT_EQ(surface->getAccess(first + group * groupSize + 1), AccessPolicy::HIDDEN) << group;
    EXPECT_EQ(surface->getAccess(first + group * groupSize + 2), AccessPolicy::FREE) << group;
  }
}

TEST_F(AccessPolicyStoreTest, setAccessOverwritesAndTellsWhetherAnEntryExisted) {
  ASSERT_TRUE(AccessPolicyStore::loadFile(R"(<ROOT><POLICY IddObjectType="VT_Surface"/></ROOT>)"));
  AccessPolicy* surface = policy(IddObjectType::VT_Surface);
  // The result tells whether the index already had an entry, not whether the call succeeded. The
  // first call for index 2 answers false, the second true, and setting FREE replaces the old
  // level.
  EXPECT_FALSE(surface->setAccess(2, AccessPolicy::HIDDEN));
  EXPECT_EQ(surface->getAccess(2), AccessPolicy::HIDDEN);
  EXPECT_TRUE(surface->setAccess(2, AccessPolicy::FREE));
  EXPECT_EQ(surface->getAccess(2), AccessPolicy::FREE);
  // The change is seen by the next reader of the store.
  EXPECT_FALSE(policy(IddObjectType::VT_Surface)->setAccess(3, AccessPolicy::LOCKED));
  EXPECT_EQ(AccessPolicyStore::instance().getPolicy(IddObjectType::VT_Surface)->getAccess(3), AccessPolicy::LOCKED);
}

TEST_F(AccessPolicyStoreTest, anUnknownTypeStopsTheLoadAndKeepsWhatCameBefore) {
  // Type names are accepted with a colon instead of the underscore and in any letter case. The
  // load stops at VT_NoSuchType, so the four policies before it remain and VT_SpaceType after it
  // is never read.
  ASSERT_FALSE(AccessPolicyStore::loadFile(R"(<ROOT>
      <POLICY IddObjectType="VT_Surface"><rule IddField="Surface Type" Access="HIDDEN"/></POLICY>
      <POLICY IddObjectType="VT_Space"/>
      <POLICY IddObjectType="VT:ThermalZone"/>
      <POLICY IddObjectType="vt_buildingstory"/>
      <POLICY IddObjectType="VT_NoSuchType"/>
      <POLICY IddObjectType="VT_SpaceType"/>
    </ROOT>)"));
  EXPECT_NE(policy(IddObjectType::VT_Surface), nullptr);
  EXPECT_NE(policy(IddObjectType::VT_Space), nullptr);
  EXPECT_NE(policy(IddObjectType::VT_ThermalZone), nullptr);
  EXPECT_NE(policy(IddObjectType::VT_BuildingStory), nullptr);
  EXPECT_EQ(policy(IddObjectType::VT_SpaceType), nullptr);
  EXPECT_EQ(policy(IddObjectType::VT_Surface)->getAccess(index(IddObjectType::VT_Surface, "Surface Type")),
            AccessPolicy::HIDDEN);
  // The fault is logged twice: by the parser with the offending name, and by the store as a failed
  // load. Only one assertion is recorded for both.
  EXPECT_EQ(count(vantora::Debug, "AccessParser", "IddObjectType failed conversion:VT_NoSuchType\n"), 1);
  EXPECT_EQ(count(vantora::Debug, "model.AccessPolicyStore", "xml parse error in AccessPolicyStore::loadFile\n"), 1);
  EXPECT_EQ(assertionRecords(), 1);
}

TEST_F(AccessPolicyStoreTest, brokenDocumentsAreRefusedAndLoggedWithoutHarm) {
  struct Case
  {
    const char* name;
    const char* xml;
    const char* parserMessage;  // empty: none of the handler's own
  };
  // The first four cases are well-formed XML that breaks the rules of a policy document; the other
  // five are refused by the XML reader itself, whose message begins with "Error line:".
  const Case cases[] = {
    {"nestedPolicy", R"(<R><POLICY IddObjectType="VT_Space"><POLICY IddObjectType="VT_Surface"/></POLICY></R>)",
     "parse error, new policy started before old one ended\n"},
    {"ruleOutsidePolicy", R"(<R><rule IddField="Name" Access="LOCKED"/></R>)",
     "parse error, rule started before a policy is started"},
    {"policyWithoutType", R"(<R><POLICY Type="VT_Space"/></R>)", ""},
    {"emptyType", R"(<R><POLICY IddObjectType=""/></R>)", "IddObjectType failed conversion:\n"},
    {"unclosed", R"(<R><POLICY IddObjectType="VT_Space">)", "Error line:"},
    {"mismatchedTags", R"(<R><POLICY IddObjectType="VT_Space"></rule></R>)", "Error line:"},
    {"notXml", "VT_Space: hidden", "Error line:"},
    {"empty", "", "Error line:"},
    {"twoRoots", R"(<R/><R/>)", "Error line:"},
  };
  for (const Case& c : cases) {
    AccessPolicyStore::instance().clear();
    // The counts below are meant for one document, so the records of the previous case have to go.
    m_log.resetStringStream();
    EXPECT_FALSE(AccessPolicyStore::loadFile(c.xml)) << c.name;
    EXPECT_EQ(count(vantora::Debug, "model.AccessPolicyStore", "xml parse error in AccessPolicyStore::loadFile\n"), 1)
      << c.name;
    EXPECT_EQ(assertionRecords(), 1) << c.name;
    // An empty expected message skips this check; the failed load and its single assertion are
    // still demanded above.
    if (*c.parserMessage) {
      EXPECT_EQ(count(vantora::Debug, "AccessParser", c.parserMessage), 1) << c.name << ": " << m_log.string();
    }
  }
  // The policy opened before a fault stays with what was read.
  AccessPolicyStore::instance().clear();
  // The first rule is complete before the unclosed one breaks the document. Loading is not undone
  // on failure: the policy and the rule read so far stay in the store.
  EXPECT_FALSE(AccessPolicyStore::loadFile(
    R"(<R><POLICY IddObjectType="VT_Surface"><rule IddField="Surface Type" Access="LOCKED"/><rule></R>)"));
  ASSERT_NE(policy(IddObjectType::VT_Surface), nullptr);
  EXPECT_EQ(policy(IddObjectType::VT_Surface)->getAccess(index(IddObjectType::VT_Surface, "Surface Type")),
            AccessPolicy::LOCKED);
}

TEST_F(AccessPolicyStoreTest, aRepeatedTypeWarnsAndTheLaterPolicyWins) {
  // Both spellings name the same type. The later policy replaces the earlier one as a whole and is
  // not merged with it: the first one's hidden field is free again. This counts as a successful
  // load, with a warning and one assertion.
  ASSERT_TRUE(AccessPolicyStore::loadFile(R"(<ROOT>
      <POLICY IddObjectType="VT_Surface"><rule IddField="Surface Type" Access="HIDDEN"/></POLICY>
      <POLICY IddObjectType="VT:Surface"><rule IddField="Sun Exposure" Access="LOCKED"/></POLICY>
    </ROOT>)"));
  AccessPolicy* surface = policy(IddObjectType::VT_Surface);
  EXPECT_EQ(surface->getAccess(index(IddObjectType::VT_Surface, "Surface Type")), AccessPolicy::FREE);
  EXPECT_EQ(surface->getAccess(index(IddObjectType::VT_Surface, "Sun Exposure")), AccessPolicy::LOCKED);
  EXPECT_EQ(count(vantora::Warn, "AccessParser",
                  "2 entries of same type found in policy xml. Later entries will obscure previous entires:VT:Surface\n"),
            1);
  EXPECT_EQ(assertionRecords(), 1);
}

TEST_F(AccessPolicyStoreTest, aTypeWithoutSchemaSkipsItsRulesAndTreatsEveryIndexAsPlain) {
  // This type has no object in the IDD factory, so the field name cannot be turned into an index
  // and the rule is dropped. The policy itself is still created.
  ASSERT_TRUE(AccessPolicyStore::loadFile(
    R"(<ROOT><POLICY IddObjectType="CommentOnly"><rule IddField="Name" Access="LOCKED"/></POLICY></ROOT>)"));
  EXPECT_EQ(count(vantora::Debug, "AccessParser", "IddObject not found in factory!!!\n"), 1);
  AccessPolicy* comment = policy(IddObjectType::CommentOnly);
  ASSERT_NE(comment, nullptr);
  // Without a schema there are no groups to fold an index into, so even 1000 is kept as it is.
  // This call and the two reads after it each record two assertions, which makes the six counted
  // below.
  EXPECT_FALSE(comment->setAccess(1000, AccessPolicy::HIDDEN));
  EXPECT_EQ(comment->getAccess(1000), AccessPolicy::HIDDEN);
  EXPECT_EQ(comment->getAccess(1), AccessPolicy::FREE);
  // Each call records one assertion per unset size.
  EXPECT_EQ(assertionRecords(), 6);
}

TEST_F(AccessPolicyStoreTest, theShippedPolicyLoadsCleanlyAndTwiceWarnsOncePerType) {
  // A path starting with ":/" is read from the resources built into the program, not from the
  // disk.
  QFile file(":/library/VantoraPolicy.xml");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray xml = file.readAll();
  // Counts opening tags only: the blank after the name leaves out closing tags. The number is used
  // below as the expected count of warnings.
  const int policies = static_cast<int>(xml.count("<POLICY "));
  ASSERT_GT(policies, 0);

  ASSERT_TRUE(AccessPolicyStore::loadFile(xml)) << m_log.string();
  EXPECT_EQ(count(vantora::Warn, "AccessParser", "2 entries of same type"), 0);
  EXPECT_EQ(assertionRecords(), 0) << m_log.string();
  EXPECT_EQ(count(vantora::Debug, "AccessParser", "IddObject not found"), 0) << m_log.string();
  EXPECT_NE(policy(IddObjectType::VT_AirLoopHVAC_SupplyPlenum), nullptr);

  // Connections are hidden, resources locked, and every extensible layer too.
  struct Expected
  {
    IddObjectType type;
    const char* field;
    AccessPolicy::ACCESS_LEVEL level;
  };
  const Expected expectations[] = {
    {IddObjectType::VT_Fan_ConstantVolume, "Name", AccessPolicy::FREE},
    {IddObjectType::VT_ThermalZone, "Zone Conditioning Equipment List Name", AccessPolicy::HIDDEN},
    {IddObjectType::VT_ThermalZone, "Multiplier", AccessPolicy::FREE},
    {IddObjectType::VT_Material, "Thickness", AccessPolicy::LOCKED},
    {IddObjectType::VT_Space, "Thermal Zone Name", AccessPolicy::HIDDEN},
    {IddObjectType::VT_People_Definition, "Name", AccessPolicy::LOCKED},
  };
  for (const Expected& e : expectations) {
    ASSERT_NE(policy(e.type), nullptr) << e.field;
    EXPECT_EQ(policy(e.type)->getAccess(index(e.type, e.field)), e.level) << e.field;
  }
  // The name gives the index of the first layer. The next four indexes are layers of further
  // groups, which the same rule has to lock.
  const unsigned firstLayer = index(IddObjectType::VT_Construction, "Layer");
  for (unsigned layer = 0; layer < 5; ++layer) {
    EXPECT_EQ(policy(IddObjectType::VT_Construction)->getAccess(firstLayer + layer), AccessPolicy::LOCKED) << layer;
  }

  // Loaded again without clearing, so every type is met a second time and warns once. The count
  // equals the number of policies because the first load has shown that no type occurs twice in
  // the file.
  ASSERT_TRUE(AccessPolicyStore::loadFile(xml));
  EXPECT_EQ(count(vantora::Warn, "AccessParser", "2 entries of same type"), policies);

  // Shows that the warning depends on what the store holds: once it is emptied, the same document
  // loads without one.
  AccessPolicyStore::instance().clear();
  m_log.resetStringStream();
  ASSERT_TRUE(AccessPolicyStore::loadFile(xml));
  EXPECT_EQ(count(vantora::Warn, "AccessParser", "2 entries of same type"), 0);
}

namespace {

// (type enumerator, field name) of every rule of the shipped policy.
std::vector<std::pair<std::string, std::string>> shippedRules() {
  QFile file(":/library/VantoraPolicy.xml");
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader reader(&file);
  std::vector<std::pair<std::string, std::string>> rules;
  // Holds the type of the latest policy element; the rules after it are listed under that type
  // until the next policy begins.
  std::string type;
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) {
      continue;
    }
    if (reader.name() == QLatin1String("POLICY")) {
      type = reader.attributes().value("IddObjectType").toString().toStdString();
    } else if (reader.name() == QLatin1String("rule")) {
      rules.emplace_back(type, reader.attributes().value("IddField").toString().toStdString());
    }
  }
  // atEnd() is also true after an error, so without this check a broken file would pass as a short
  // list of rules.
  EXPECT_FALSE(reader.hasError());
  return rules;
}

// The field of that name among the type's plain fields and its first extensible group.
std::optional<vantora::IddField> schemaField(const std::string& type, const std::string& name) {
  const auto object = vantora::IddFactory::instance().getObject(IddObjectType(type));
  if (!object) {
    return std::nullopt;
  }
  // One extensible group is enough, since further groups repeat the same field names. With 10
  // plain fields and groups of 3, the indexes 0 to 12 are searched.
  const unsigned count = object->numFields() + static_cast<unsigned>(object->extensibleGroup().size());
  for (unsigned i = 0; i < count; ++i) {
    const auto field = object->getField(i);
    if (field && vantora::istringEqual(field->name(), name)) {
      return field;
    }
  }
  return std::nullopt;
}

// The explicit list of fields the policy names ahead of the schema.
std::set<std::pair<std::string, std::string>> fieldsStillToCome() {
  std::ifstream list(std::string(vantora::test::testDataDir()) + "/policy/fields-still-to-come.txt");
  EXPECT_TRUE(list);
  std::set<std::pair<std::string, std::string>> entries;
  for (std::string line; std::getline(list, line);) {
    const auto tab = line.find('\t');
    // Skips empty lines, comment lines starting with a hash sign and lines without a tab. In the
    // others the first tab separates the type from the field name, and the name may itself contain
    // blanks.
    if (line.empty() || line[0] == '#' || tab == std::string::npos) {
      continue;
    }
    entries.emplace(line.substr(0, tab), line.substr(tab + 1));
  }
  return entries;
}

// Fields that are hidden because of what the schema says about them, without a rule in the policy:
// handles, nodes and ports.
bool hiddenBySchema(const vantora::IddField& field) {
  const auto type = field.type().value();
  return type == vantora::IddFieldType::HandleType || type == vantora::IddFieldType::NodeType || field.isPort();
}

}  // namespace

// Keeps the policy, the schema and the list of awaited fields in step. A rule without a schema
// field must be on the list, and an entry on the list must still belong to such a rule. Rules and
// entries are compared as exact text, so the list has to spell type and field as the policy does.
TEST(ShippedAccessPolicy, everyRuleNamesAFieldOfTheSchemaOrOneStillToCome) {
  const auto toCome = fieldsStillToCome();
  std::set<std::pair<std::string, std::string>> unmatched;
  for (const auto& rule : shippedRules()) {
    if (!schemaField(rule.first, rule.second)) {
      unmatched.insert(rule);
    }
  }
  std::string unlisted;
  for (const auto& rule : unmatched) {
    if (toCome.count(rule) == 0) {
      unlisted += "\n" + rule.first + "\t" + rule.second;
    }
  }
  EXPECT_TRUE(unlisted.empty()) << "rules naming no field of the schema (misspelt, or add them to the list):"
                                << unlisted;
  std::string arrived;
  // The opposite direction: an entry is out of date when the schema has gained the field or the
  // policy has dropped the rule, since in both cases it is no longer among the unmatched ones.
  for (const auto& entry : toCome) {
    if (unmatched.count(entry) == 0) {
      arrived += "\n" + entry.first + "\t" + entry.second;
    }
  }
  EXPECT_TRUE(arrived.empty()) << "fields the schema has now, or the policy no longer names; strike them:" << arrived;
}

TEST(ShippedAccessPolicy, namesNoFieldTheSchemaAlreadyHides) {
  for (const auto& [type, name] : shippedRules()) {
    const auto field = schemaField(type, name);
    // A rule whose field is not in the schema passes here; the test before this one deals with it.
    EXPECT_FALSE(field && hiddenBySchema(*field)) << type << " " << name << " is hidden by its type";
  }
}

TEST(ShippedAccessPolicy, nodeAndConnectionFieldsOfTheSchemaAreTypedSoTheInspectorHidesThem) {
  // The policy has no rules for them: the schema must say what they are.
  const QRegularExpression nodeName("\\bNode(List)?\\b|\\bPort List\\b", QRegularExpression::CaseInsensitiveOption);
  int nodeFields = 0;
  for (const auto& object : vantora::IddFactory::instance().getFile(vantora::IddFileType::Vantora).objects()) {
    // Looks at the plain fields and the first extensible group, which stands for the groups after
    // it.
    for (unsigned i = 0; i < object.numFields() + object.extensibleGroup().size(); ++i) {
      const auto field = object.getField(i);
      // A number is never a connection ("Node 1 Additional Loss Coefficient" of a stratified tank).
      const bool number = field && (field->type().value() == vantora::IddFieldType::RealType
                                    || field->type().value() == vantora::IddFieldType::IntegerType);
      if (field && !number && nodeName.match(QString::fromStdString(field->name())).hasMatch()) {
        ++nodeFields;
        EXPECT_TRUE(hiddenBySchema(*field)) << object.name() << " " << field->name() << " should be of type node";
      }
    }
  }
  // If the pattern matched no field at all, the loop would check nothing and still pass; this
  // makes that a failure.
  EXPECT_GT(nodeFields, 0);
}

TEST_F(AccessPolicyStoreTest, aRuleForAFieldTheTypeLacksIsLoggedOnce) {
  // Once per process: a name that no other test of this program uses.
  const QByteArray xml = R"(<ROOT><POLICY IddObjectType="VT_Surface">
      <rule IddField="Field Told Once" Access="HIDDEN"/>
      <rule IddField="field told once" Access="LOCKED"/>
      <rule IddField="Surface Type" Access="HIDDEN"/>
    </POLICY></ROOT>)";
  // The second load follows a clear(), which must not make the parser forget what it has already
  // reported. The two rules differ only in letter case and count as the same field, so four
  // readings leave one record, in the spelling met first.
  ASSERT_TRUE(AccessPolicyStore::loadFile(xml));
  AccessPolicyStore::instance().clear();
  ASSERT_TRUE(AccessPolicyStore::loadFile(xml));
  EXPECT_EQ(count(vantora::Info, "AccessParser", "names no field 'Field Told Once'"), 1) << m_log.string();
  EXPECT_EQ(count(vantora::Info, "AccessParser", "names no field"), 1) << m_log.string();
}
