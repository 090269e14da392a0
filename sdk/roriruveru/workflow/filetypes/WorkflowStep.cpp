/*
 * Holds the state changes and the JSON form of one workflow step. WorkflowStep and MeasureStep are
 * handles over a shared WorkflowStep_Impl, so an edit through one handle is seen through the
 * others that share it. Setters compare first, then store, then fire the step's `changed` signal,
 * so a call that alters nothing stays silent. toJSON and fromJSON are counterparts over the same
 * seven members; fromJSON fills a fresh step directly and fires nothing.
 */
#include <roriruveru/workflow/filetypes/WorkflowStep.hpp>

#include <roriruveru/core/Json.hpp>
#include <roriruveru/workflow/filetypes/WorkflowStep_Impl.hpp>

#include <limits>
#include <stdexcept>
#include <utility>

namespace vantora {

// Anything that is not a Boolean, Double or Integer goes out as its string form, so it reads back
// as a String.
Json::Value variantToJSON(const Variant& value) {
  switch (value.variantType().value()) {
    case VariantType::Boolean:
      return Json::Value(value.valueAsBoolean());
    case VariantType::Double:
      return Json::Value(value.valueAsDouble());
    case VariantType::Integer:
      return Json::Value(value.valueAsInteger());
    default:
      return Json::Value(value.valueAsString());
  }
}

namespace {

  boost::optional<Variant> variantFromJSON(const Json::Value& value) {
    switch (value.type()) {
      case Json::booleanValue:
        return Variant(value.asBool());
      case Json::realValue:
        return Variant(value.asDouble());
      case Json::intValue:
      case Json::uintValue:
        // JSON has one kind of number, but Variant keeps int and double apart. A whole number that
        // fits an int stays one; a larger one becomes a double instead of failing: 7 gives the
        // Integer 7, 3000000000 the Double 3000000000.0.
        if (value.isInt()) {
          return Variant(value.asInt());
        }
        return Variant(value.asDouble());
      case Json::stringValue:
        return Variant(value.asString());
      // Null, lists and objects have no Variant form; the empty answer makes fromJSON refuse the
      // step.
      default:
        return boost::none;
    }
  }

  // Stores `value` and tells the step's workflows, unless nothing changes.
  template <typename T>
  void assignAndNotify(detail::WorkflowStep_Impl& impl, T& field, const T& value) {
    if (field == value) {
      return;
    }
    // Stored before firing, so that listeners read the new value.
    field = value;
    impl.changed.fire();
  }

}  // namespace

// Accepts a name that stays one folder directly below its parent: "my_measure" passes, while
// "a/b", "..", "C:x" and the empty name do not. Both slashes and the colon are refused on every
// platform, so a name does not pass on one and fail on another.
bool isPlainFolderName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") {
    return false;
  }
  // NUL needs its own search, because the character list is a C string and would end at it.
  if (name.find_first_of("/\\:") != std::string::npos || name.find('\0') != std::string::npos) {
    return false;
  }
  return true;
}

WorkflowStep::WorkflowStep(std::shared_ptr<detail::WorkflowStep_Impl> impl) : m_impl(std::move(impl)) {}

boost::optional<WorkflowStepResult> WorkflowStep::result() const {
  return m_impl->result;
}

// The value is wrapped in an optional because the field is one: a first result differs from the
// empty field and so counts as a change.
void WorkflowStep::setResult(const WorkflowStepResult& result) {
  assignAndNotify(*m_impl, m_impl->result, boost::optional<WorkflowStepResult>(result));
}

void WorkflowStep::resetResult() {
  assignAndNotify(*m_impl, m_impl->result, boost::optional<WorkflowStepResult>());
}

Json::Value WorkflowStep::toJSON() const {
  const auto& impl = *m_impl;
  Json::Value value(Json::objectValue);
  // The folder name and the arguments are written even when empty, the other members only when
  // set.
  value["measure_dir_name"] = impl.measureDirName;
  if (impl.name) {
    value["name"] = *impl.name;
  }
  if (impl.description) {
    value["description"] = *impl.description;
  }
  if (impl.modelerDescription) {
    value["modeler_description"] = *impl.modelerDescription;
  }
  if (impl.measureType) {
    value["measure_type"] = impl.measureType->valueName();
  }
  Json::Value arguments(Json::objectValue);
  for (const auto& [name, argument] : impl.arguments) {
    arguments[name] = variantToJSON(argument);
  }
  value["arguments"] = arguments;
  if (impl.result) {
    value["result"] = impl.result->toJSON();
  }
  return value;
}

// Stops at the first problem, in the order of the checks below, and drops the partly filled step,
// so the caller gets a whole step or none. Members it does not know are passed over.
boost::optional<WorkflowStep> WorkflowStep::fromJSON(const Json::Value& value, std::string* whyNot) {
  const auto refuse = [whyNot](std::string why) -> boost::optional<WorkflowStep> {
    if (whyNot) {
      *whyNot = std::move(why);
    }
    return boost::none;
  };
  // Looks the key up in `value`, so it may be used only once `value` is known to be an object.
  const auto notText = [&](const char* key) { return refuse(jsonMemberRefusal(key, value[key], "text")); };
  if (!value.isObject()) {
    return refuse("the step is " + jsonKind(value) + ", not an object");
  }
  if (!value.isMember("measure_dir_name")) {
    return refuse("\"measure_dir_name\" is missing");
  }
  if (!value["measure_dir_name"].isString()) {
    return notText("measure_dir_name");
  }
  auto impl = std::make_shared<detail::WorkflowStep_Impl>();
  impl->measureDirName = value["measure_dir_name"].asString();
  // Each key is paired with the address of its field, so the loop fills the new step in place.
  for (const auto& [key, text] : {std::pair{"name", &impl->name}, std::pair{"description", &impl->description},
                                  std::pair{"modeler_description", &impl->modelerDescription}}) {
    if (!readJsonText(value, key, *text)) {
      return notText(key);
    }
  }
  if (value.isMember("measure_type")) {
    if (!value["measure_type"].isString()) {
      return notText("measure_type");
    }
    // The MeasureType constructor throws for a name it does not know; here that becomes a refusal
    // like the others.
    try {
      impl->measureType = MeasureType(value["measure_type"].asString());
    } catch (const std::runtime_error&) {
      return refuse("\"measure_type\" is '" + value["measure_type"].asString() + "', which is no measure type");
    }
  }
  if (value.isMember("arguments")) {
    const Json::Value& arguments = value["arguments"];
    if (!arguments.isObject()) {
      return refuse(jsonMemberRefusal("arguments", arguments, "an object"));
    }
    for (const auto& name : arguments.getMemberNames()) {
      auto argument = variantFromJSON(arguments[name]);
      if (!argument) {
        return refuse("the argument \"" + name + "\" is " + jsonKind(arguments[name])
                      + ", not true, false, a number or text");
      }
      impl->arguments.emplace(name, *argument);
    }
  }
  if (value.isMember("result")) {
    // A local text, because `whyNot` may be null and the reason still needs its prefix.
    std::string why;
    impl->result = WorkflowStepResult::fromJSON(value["result"], &why);
    if (!impl->result) {
      return refuse("in its \"result\", " + why);
    }
  }
  return WorkflowStep(impl);
}

MeasureStep::MeasureStep(const std::string& measureDirName)
  : WorkflowStep(std::make_shared<detail::WorkflowStep_Impl>()) {
  m_impl->measureDirName = measureDirName;
}

MeasureStep::MeasureStep(std::shared_ptr<detail::WorkflowStep_Impl> impl) : WorkflowStep(std::move(impl)) {}

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const std::vector<std::string>& MeasureStep::keys() {
  // Those fromJSON reads and toJSON writes.
  static const std::vector<std::string> keys = {"measure_dir_name",    "arguments",    "name", "description",
                                                "modeler_description", "measure_type", "result"};
  return keys;
}

bool MeasureStep::isKindOf(const WorkflowStep& /*step*/) {
  // Every step this SDK writes runs a measure.
  return true;
}

std::string MeasureStep::measureDirName() const {
  return m_impl->measureDirName;
}

// False means the name was refused and the step is unchanged; setting the present name again
// answers true without firing.
bool MeasureStep::setMeasureDirName(const std::string& measureDirName) {
  if (!isPlainFolderName(measureDirName)) {
    return false;
  }
  assignAndNotify(*m_impl, m_impl->measureDirName, measureDirName);
  return true;
}

boost::optional<std::string> MeasureStep::name() const {
  return m_impl->name;
}

// No text is refused. An empty name is still a set name, and toJSON writes it; resetName is what
// removes the member.
bool MeasureStep::setName(const std::string& name) {
  assignAndNotify(*m_impl, m_impl->name, boost::optional<std::string>(name));
  return true;
}

void MeasureStep::resetName() {
  assignAndNotify(*m_impl, m_impl->name, boost::optional<std::string>());
}

boost::optional<std::string> MeasureStep::description() const {
  return m_impl->description;
}

bool MeasureStep::setDescription(const std::string& description) {
  assignAndNotify(*m_impl, m_impl->description, boost::optional<std::string>(description));
  return true;
}

void MeasureStep::resetDescription() {
  assignAndNotify(*m_impl, m_impl->description, boost::optional<std::string>());
}

boost::optional<std::string> MeasureStep::modelerDescription() const {
  return m_impl->modelerDescription;
}

bool MeasureStep::setModelerDescription(const std::string& modelerDescription) {
  assignAndNotify(*m_impl, m_impl->modelerDescription, boost::optional<std::string>(modelerDescription));
  return true;
}

void MeasureStep::resetModelerDescription() {
  assignAndNotify(*m_impl, m_impl->modelerDescription, boost::optional<std::string>());
}

// Returns a copy, so editing the map does not reach the step; changes go through setArgument,
// which also fires the signal.
std::map<std::string, Variant> MeasureStep::arguments() const {
  return m_impl->arguments;
}

boost::optional<Variant> MeasureStep::getArgument(const std::string& name) const {
  auto it = m_impl->arguments.find(name);
  if (it == m_impl->arguments.end()) {
    return boost::none;
  }
  return it->second;
}

void MeasureStep::setArgument(const std::string& name, const Variant& value) {
  // Uses find and emplace instead of operator[], which would insert a default Variant before the
  // old value could be compared.
  auto it = m_impl->arguments.find(name);
  if (it != m_impl->arguments.end()) {
    if (it->second == value) {
      return;
    }
    it->second = value;
  } else {
    m_impl->arguments.emplace(name, value);
  }
  m_impl->changed.fire();
}

void MeasureStep::setArgument(const std::string& name, bool value) {
  setArgument(name, Variant(value));
}

void MeasureStep::setArgument(const std::string& name, double value) {
  setArgument(name, Variant(value));
}

// Without this overload an int would convert equally well to bool and double, and the call would
// be ambiguous.
void MeasureStep::setArgument(const std::string& name, int value) {
  setArgument(name, Variant(value));
}

void MeasureStep::setArgument(const std::string& name, const std::string& value) {
  setArgument(name, Variant(value));
}

// Without this overload a string literal would pick the bool one, since pointer to bool is a
// built-in conversion and beats the one to std::string: "abc" would be stored as true.
void MeasureStep::setArgument(const std::string& name, const char* value) {
  setArgument(name, Variant(value));
}

bool MeasureStep::removeArgument(const std::string& name) {
  // erase answers how many entries it removed, so 0 means there was no such argument and nothing
  // to announce.
  if (m_impl->arguments.erase(name) == 0) {
    return false;
  }
  m_impl->changed.fire();
  return true;
}

// Fires once however many arguments go, and not at all when there are none.
void MeasureStep::clearArguments() {
  if (m_impl->arguments.empty()) {
    return;
  }
  m_impl->arguments.clear();
  m_impl->changed.fire();
}

}  // namespace vantora
