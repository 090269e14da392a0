/*
 * Reads XML access rules into per-type levels and answers lookups on them. loadFile pulls tokens
 * from a QXmlStreamReader and hands element starts and ends to one AccessParser. A POLICY start
 * puts a new AccessPolicy into the process-wide store, and the rule elements up to its end fill
 * that policy through m_currentPolicy, resolved against the type recorded in m_currentType. Levels
 * are kept sparsely in two maps, one for plain fields and one for positions inside an extensible
 * group; slot() chooses between them for both reading and writing.
 */
#include "AccessPolicyStore.hpp"

#include "Conversions.hpp"
#include "ModelEditorResources.hpp"

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/StringHelpers.hpp>

#include <boost/assert.hpp>

#include <QXmlStreamReader>

#include <set>
#include <string>
#include <utility>

namespace vantora::model {

namespace {

  const char* kParserChannel = "AccessParser";

  // Lets the document spell an element or attribute name in any case. The reader itself still
  // requires an end tag to match its start tag exactly.
  bool sameName(const QString& name, QLatin1String expected) {
    return name.compare(expected, Qt::CaseInsensitive) == 0;
  }

  // The first attribute of that name, compared ignoring case; null when none.
  QString attributeValue(const QXmlStreamAttributes& attributes, QLatin1String name) {
    for (const QXmlStreamAttribute& attribute : attributes) {
      if (sameName(attribute.qualifiedName().toString(), name)) {
        return attribute.value().toString();
      }
    }
    return QString();
  }

  // Any text other than the two known words gives FREE, with no message: "Locked" is LOCKED,
  // "readonly" is FREE.
  AccessPolicy::ACCESS_LEVEL levelFromText(const QString& text) {
    if (text.compare(QLatin1String("locked"), Qt::CaseInsensitive) == 0) {
      return AccessPolicy::LOCKED;
    }
    if (text.compare(QLatin1String("hidden"), Qt::CaseInsensitive) == 0) {
      return AccessPolicy::HIDDEN;
    }
    return AccessPolicy::FREE;
  }

}  // namespace

void AccessPolicy::setSizes(const IddObject& iddObject) {
  // The counts are held as int so that -1 can mean "not set"; slot() casts them back to unsigned.
  m_numNonextensibleFields = static_cast<int>(iddObject.numFields());
  m_extensibleGroupSize = static_cast<int>(iddObject.extensibleGroupSize());
}

std::pair<std::map<unsigned int, AccessPolicy::ACCESS_LEVEL>*, unsigned int> AccessPolicy::slot(unsigned int index) {
  if (m_numNonextensibleFields == -1) {
    BOOST_ASSERT(false);
  }
  if (m_extensibleGroupSize == -1) {
    BOOST_ASSERT(false);
  }
  // Unset sizes read as the largest count: every index is then a plain field.
  const auto numFields = static_cast<unsigned int>(m_numNonextensibleFields);
  const auto groupSize = static_cast<unsigned int>(m_extensibleGroupSize);
  // A type without extensible groups has no field past its plain ones; such an
  // index keeps its own entry rather than dividing by zero.
  if (index < numFields || groupSize == 0) {
    return {&m_fieldLevels, index};
  }
  // With 10 plain fields and groups of 3, index 17 gives (17 - 10) % 3 = 1, the same key as 11 and
  // 14, so one entry serves that position in every group.
  return {&m_extensibleLevels, (index - numFields) % groupSize};
}

AccessPolicy::ACCESS_LEVEL AccessPolicy::getAccess(unsigned int index) const {
  // The cast only lets this const method share slot(), which picks a map and changes nothing. The
  // lookup uses find, so asking for a level never adds an entry.
  const auto [levels, key] = const_cast<AccessPolicy*>(this)->slot(index);
  const auto it = levels->find(key);
  return it == levels->end() ? FREE : it->second;
}

bool AccessPolicy::setAccess(unsigned int index, ACCESS_LEVEL level) {
  const auto [levels, key] = slot(index);
  const auto [it, inserted] = levels->insert_or_assign(key, level);
  // insert_or_assign reports true for a new key, hence the negation: the first call for a field
  // returns false, a second one true. Indices at the same position of different groups count as
  // one field here.
  return !inserted;
}

AccessParser::AccessParser() = default;

bool AccessParser::startElement(const QString& qName, const QXmlStreamAttributes& attributes) {
  if (sameName(qName, QLatin1String("POLICY"))) {
    return startPolicy(attributes);
  }
  if (sameName(qName, QLatin1String("rule"))) {
    return startRule(attributes);
  }
  // Other elements, such as a root around the policies, are passed over without stopping the
  // parse.
  return true;
}

bool AccessParser::endElement(const QString& qName) {
  if (sameName(qName, QLatin1String("POLICY"))) {
    // From here on a rule is refused and a new policy may start; the finished policy stays in the
    // store.
    m_currentPolicy = nullptr;
  }
  return true;
}

bool AccessParser::startPolicy(const QXmlStreamAttributes& attributes) {
  if (m_currentPolicy) {
    logFree(Debug, kParserChannel, "parse error, new policy started before old one ended\n");
    return false;
  }
  const QString typeText = attributeValue(attributes, QLatin1String("IddObjectType"));
  if (typeText.isNull()) {
    return false;
  }
  const std::string typeName = toString(typeText);
  try {
    // The conversion throws for a name it doesn't know, which ends the parse. The type is kept in
    // a member because startRule looks up its schema by it.
    m_currentType = IddObjectType(typeName);
  } catch (const std::exception&) {
    logFree(Debug, kParserChannel, "IddObjectType failed conversion:" + typeName + "\n");
    return false;
  }

  auto& policies = AccessPolicyStore::instance().m_policies;
  if (const auto held = policies.find(m_currentType); held != policies.end()) {
    logFree(Warn, kParserChannel,
            "2 entries of same type found in policy xml. Later entries will obscure previous entires:" + typeName
              + "\n");
    // The old entry must go first: emplace leaves an existing key alone and would drop the new
    // policy, with m_currentPolicy left pointing at it.
    policies.erase(held);
    BOOST_ASSERT(false);
  }

  // make_unique can't be used, as the constructor is private and open only to friends.
  std::unique_ptr<AccessPolicy> policy(new AccessPolicy());
  if (const auto iddObject = m_factory.getObject(m_currentType)) {
    policy->setSizes(*iddObject);
  }
  // Taken before the move, which empties `policy`. The object itself stays where it is, so the
  // pointer remains good once the map owns it.
  m_currentPolicy = policy.get();
  policies.emplace(m_currentType, std::move(policy));
  return true;
}

bool AccessParser::startRule(const QXmlStreamAttributes& attributes) {
  if (!m_currentPolicy) {
    logFree(Debug, kParserChannel, "parse error, rule started before a policy is started");
    return false;
  }
  const QString fieldName = attributeValue(attributes, QLatin1String("IddField"));
  const QString accessText = attributeValue(attributes, QLatin1String("Access"));
  if (fieldName.isEmpty() || accessText.isEmpty()) {
    logFree(Debug, kParserChannel, "Parse error in <rule> need both IddField and Access attribute\n");
    // A rule with a missing or empty attribute is skipped and the parse goes on, unlike a rule
    // outside a policy, which ends it.
    return true;
  }
  const AccessPolicy::ACCESS_LEVEL level = levelFromText(accessText);

  const auto iddObject = m_factory.getObject(m_currentType);
  if (!iddObject) {
    logFree(Debug, kParserChannel, "IddObject not found in factory!!!\n");
    return true;
  }

  const std::string name = toString(fieldName);
  const unsigned int numFields = iddObject->numFields();
  bool matched = false;
  for (unsigned int i = 0; i < numFields; ++i) {
    const auto field = iddObject->getField(i);
    if (field && istringEqual(field->name(), name)) {
      // The first field of that name wins within the schema, while a later rule for the same field
      // overwrites the level of an earlier one.
      m_currentPolicy->m_fieldLevels[i] = level;
      matched = true;
      break;
    }
  }
  // Must come before the group size is read below; while still -1 it would turn into a huge
  // unsigned count.
  m_currentPolicy->setSizes(*iddObject);
  bool matchedExtensible = false;
  if (!matched) {
    const auto groupSize = static_cast<unsigned int>(m_currentPolicy->m_extensibleGroupSize);
    // These indices address the first extensible group. With 10 plain fields and groups of 3 the
    // loop tries 10, 11 and 12, and a match at 11 is stored under key 1, as slot() computes it. A
    // group size of 0 skips the loop.
    for (unsigned int i = numFields; i < numFields + groupSize; ++i) {
      const auto field = iddObject->getField(i);
      if (field && istringEqual(field->name(), name)) {
        m_currentPolicy->m_extensibleLevels[i - numFields] = level;
        matchedExtensible = true;
        break;
      }
    }
  }
  if (!matched && !matchedExtensible) {
    // Not a fault of the document, but a rule that does nothing: a field
    // misspelt or not in the schema yet. Said once per process.
    static std::set<std::pair<int, std::string>> reported;
    // The name is upper-cased for the key because matching ignores case, so two spellings of one
    // name give a single message.
    if (reported.emplace(static_cast<int>(m_currentType.value()), asciiUpper(name)).second) {
      logFree(Info, kParserChannel,
              "The policy of " + m_currentType.valueName() + " names no field '" + name + "'; the rule does nothing");
    }
  }
  return true;
}

AccessPolicyStore& AccessPolicyStore::instance() {
  registerModelEditorResources();
  static auto* store = new AccessPolicyStore();  // lives until the process ends
  return *store;
}

bool AccessPolicyStore::loadFile(const QByteArray& data) {
  // Called for its effect: the resources are registered before the parser and its factory are
  // built.
  instance();
  AccessParser parser;
  QXmlStreamReader reader(data);
  bool parsed = true;
  // atEnd() also turns true on a reader error, so malformed XML leaves the loop with `parsed`
  // still true and is caught by the hasError() check below.
  while (parsed && !reader.atEnd()) {
    switch (reader.readNext()) {
      case QXmlStreamReader::StartElement:
        parsed = parser.startElement(reader.qualifiedName().toString(), reader.attributes());
        break;
      case QXmlStreamReader::EndElement:
        parsed = parser.endElement(reader.qualifiedName().toString());
        break;
      default:
        break;
    }
  }
  if (parsed && reader.hasError()) {
    logFree(Debug, kParserChannel,
            "Error line:" + std::to_string(reader.lineNumber()) + "\ncolumn:" + std::to_string(reader.columnNumber())
              + "\n" + toString(reader.errorString()) + "\n");
    parsed = false;
  }
  if (!parsed) {
    logFree(Debug, "model.AccessPolicyStore", "xml parse error in AccessPolicyStore::loadFile\n");
    BOOST_ASSERT(false);
    return false;
  }
  return true;
}

AccessPolicy* AccessPolicyStore::getPolicy(const IddObjectType& type) const {
  const auto it = m_policies.find(type);
  return it == m_policies.end() ? nullptr : it->second.get();
}

void AccessPolicyStore::clear() {
  m_policies.clear();
}

}  // namespace vantora::model
