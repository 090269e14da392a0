/*
 * Answers questions about one object or definition without changing it or keeping state, so the
 * functions can be called in any order. Some build text for messages, others test definition names
 * or walk the fields in order.
 */
#include <roriruveru/energyplus/ObjectFacts.hpp>

#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/IdfExtensibleGroup.hpp>

#include <string_view>

namespace vantora::energyplus {

std::string describe(const IdfObject& object) {
  const std::string name = object.nameString();
  // A model object as the modeller knows it ("Thermal Zone"), an engine
  // object by the type its input file shows.
  const IddObject idd = object.iddObject();
  const std::string type = idd.name().rfind("VT:", 0) == 0 ? idd.displayName() : idd.name();
  // An unnamed object gives its type alone, without empty quotes.
  return type + (name.empty() ? std::string() : " '" + name + "'");
}

std::string commaJoined(const std::vector<std::string>& texts) {
  std::string joined;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // The separator goes before each text but the first, so an empty list gives empty text.
    joined += (i == 0 ? "" : ", ") + texts[i];
  }
  return joined;
}

bool watchesNodes(const IddObject& idd) {
  const std::string& name = idd.name();
  return name.starts_with("SetpointManager:") || name.starts_with("Controller:")
         || name.starts_with("AvailabilityManager:");
}

std::optional<std::string> emptyRequiredField(const IdfObject& object, bool surely) {
  const IddObject idd = object.iddObject();
  // Read from the definition itself: every object of a large model passes here.
  const auto& definition = idd.impl();
  for (unsigned i = 0; i < idd.numFields(); ++i) {
    // A negative index means that the definition has no entry for this field, so nothing can be
    // required of it.
    const int at = definition.definitionIndex(i);
    if (at < 0) {
      continue;
    }
    const auto& field = definition.data.fields[static_cast<unsigned>(at)];
    if (!field.required || field.defaultValue) {
      continue;
    }
    if (object.isEmpty(i)) {
      return "its " + field.name + " is empty";
    }
    // Only a filled field gets here. With `surely`, a filled required pointer ends the search even
    // if a later required field is empty.
    if (surely && definition.isPointerField(i)) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::vector<Point3d> inputPoints(const IdfObject& object) {
  std::vector<Point3d> points;
  for (const auto& group : object.extensibleGroups()) {
    // A missing coordinate becomes 0, so each group still gives one point.
    points.push_back({group.getDouble(0).value_or(0.0), group.getDouble(1).value_or(0.0), group.getDouble(2).value_or(0.0)});
  }
  return points;
}

bool namesByTypeAndName(const IddField& type, const IddField& name) {
  constexpr std::string_view tail = " Object Type";
  const std::string& text = type.name();
  // Text no longer than the tail has nothing before it to match; leaving here also keeps the
  // subtraction from wrapping.
  if (text.size() <= tail.size() || text.compare(text.size() - tail.size(), tail.size(), tail) != 0) {
    return false;
  }
  // "Fan Object Type" leaves "Fan", so the next field has to be "Fan Name" or "Fan Object Name".
  const std::string head = text.substr(0, text.size() - tail.size());
  return istringEqual(name.name(), head + " Name") || istringEqual(name.name(), head + " Object Name");
}

}  // namespace vantora::energyplus
