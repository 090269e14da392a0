/*
 * Turns a step result into the JSON object kept with its step and back again. Reading fills a
 * local result member by member and stops at the first member it refuses, so a caller gets a
 * complete result or none, with the reason passed out through `whyNot`. Values from JSON and
 * values added by a runner pass the same check in `addStepValue`, so writing can copy them out
 * unchecked. Unset optional members are left out when written, and a missing member reads back as
 * unset, so the two directions agree.
 */
#include <roriruveru/workflow/filetypes/WorkflowStepResult.hpp>

#include <roriruveru/core/Json.hpp>

#include <stdexcept>
#include <utility>

namespace vantora {

namespace {

  // Why the member `key` of `object` is no list of texts, or empty when it is or is missing.
  std::string readTexts(const Json::Value& object, const char* key, std::vector<std::string>& out) {
    // A missing list is no error: `out` stays as it was and the empty return means success.
    if (!object.isMember(key)) {
      return {};
    }
    const Json::Value& value = object[key];
    if (!value.isArray()) {
      return jsonMemberRefusal(key, value, "a list of texts");
    }
    for (const auto& entry : value) {
      if (!entry.isString()) {
        return "\"" + std::string(key) + "\" holds " + jsonKind(entry) + ", not only texts";
      }
      // Texts ahead of a bad entry are already in `out` when the refusal comes; that does no harm,
      // because `fromJSON` then drops the whole result.
      out.push_back(entry.asString());
    }
    return {};
  }

  // Starting from an array value makes an empty list come out as [] and not as null.
  Json::Value textArray(const std::vector<std::string>& texts) {
    Json::Value array(Json::arrayValue);
    for (const auto& text : texts) {
      array.append(text);
    }
    return array;
  }

  // The object test comes first because JsonCpp allows lookup by key on objects, not on lists or
  // texts. A missing member looks up as null, which is not text, so {"value": 3} fails on its
  // name; {"name": "area", "value": 12.5} passes, and the same with a null or a list as value does
  // not.
  bool isStepValue(const Json::Value& value) {
    if (!value.isObject() || !value["name"].isString() || value["name"].asString().empty()) {
      return false;
    }
    const Json::Value& held = value["value"];
    if (!(held.isBool() || held.isNumeric() || held.isString())) {
      return false;
    }
    return (!value.isMember("units") || value["units"].isString())
           && (!value.isMember("type") || value["type"].isString());
  }

}  // namespace

boost::optional<WorkflowStepResult> WorkflowStepResult::fromJSON(const Json::Value& value, std::string* whyNot) {
  // Each refusal goes through here, so a caller that passes no `whyNot` is served by the same
  // paths.
  const auto refuse = [whyNot](std::string why) -> boost::optional<WorkflowStepResult> {
    if (whyNot) {
      *whyNot = std::move(why);
    }
    return boost::none;
  };
  if (!value.isObject()) {
    return refuse("the result is " + jsonKind(value) + ", not an object");
  }
  WorkflowStepResult result;
  if (value.isMember("step_result")) {
    const Json::Value& stepResult = value["step_result"];
    if (!stepResult.isString()) {
      return refuse(jsonMemberRefusal("step_result", stepResult, "text"));
    }
    // The constructor throws on a text it does not know; the catch turns that into a refusal, so a
    // bad file gives an empty return and not an exception.
    try {
      result.m_stepResult = StepResult(stepResult.asString());
    } catch (const std::runtime_error&) {
      return refuse("\"step_result\" is '" + stepResult.asString() + "', which is no step result");
    }
  }
  // The pairs point at the members of `result`, so each text read lands there directly. `key` is
  // also the name used in the refusal, which keeps message and member in step.
  for (const auto& [key, text] : {std::pair{"initial_condition", &result.m_initialCondition},
                                  std::pair{"final_condition", &result.m_finalCondition},
                                  std::pair{"started_at", &result.m_startedAt},
                                  std::pair{"completed_at", &result.m_completedAt}}) {
    if (!readJsonText(value, key, *text)) {
      return refuse(jsonMemberRefusal(key, value[key], "text"));
    }
  }
  for (const auto& [key, texts] : {std::pair{"step_errors", &result.m_errors}, std::pair{"step_warnings", &result.m_warnings},
                                   std::pair{"step_info", &result.m_info}}) {
    if (auto why = readTexts(value, key, *texts); !why.empty()) {
      return refuse(std::move(why));
    }
  }
  if (value.isMember("step_values")) {
    const Json::Value& values = value["step_values"];
    if (!values.isArray()) {
      return refuse(jsonMemberRefusal("step_values", values, "a list"));
    }
    // Entries are counted from 1 in the message: a bad `values[0]` is reported as entry 1.
    for (Json::ArrayIndex i = 0; i < values.size(); ++i) {
      if (!result.addStepValue(values[i])) {
        return refuse("\"step_values\" entry " + std::to_string(i + 1)
                      + " is no object of a \"name\" and a \"value\" that is true, false, a number or text");
      }
    }
  }
  return result;
}

// The three message lists are written even when empty, while `step_values` appears when it has
// entries. A default result therefore gives an object with three empty lists, which `fromJSON`
// reads back as an equal result.
Json::Value WorkflowStepResult::toJSON() const {
  Json::Value value(Json::objectValue);
  if (m_stepResult) {
    value["step_result"] = m_stepResult->valueName();
  }
  if (m_initialCondition) {
    value["initial_condition"] = *m_initialCondition;
  }
  if (m_finalCondition) {
    value["final_condition"] = *m_finalCondition;
  }
  value["step_errors"] = textArray(m_errors);
  value["step_warnings"] = textArray(m_warnings);
  value["step_info"] = textArray(m_info);
  if (!m_values.empty()) {
    Json::Value values(Json::arrayValue);
    for (const auto& entry : m_values) {
      values.append(entry);
    }
    value["step_values"] = values;
  }
  if (m_startedAt) {
    value["started_at"] = *m_startedAt;
  }
  if (m_completedAt) {
    value["completed_at"] = *m_completedAt;
  }
  return value;
}

void WorkflowStepResult::setStepResult(const StepResult& result) {
  m_stepResult = result;
}

void WorkflowStepResult::setInitialCondition(const std::string& text) {
  m_initialCondition = text;
}

void WorkflowStepResult::setFinalCondition(const std::string& text) {
  m_finalCondition = text;
}

// Messages are appended in call order and duplicates stay, as with the warnings and info below.
void WorkflowStepResult::addStepError(const std::string& text) {
  m_errors.push_back(text);
}

void WorkflowStepResult::addStepWarning(const std::string& text) {
  m_warnings.push_back(text);
}

void WorkflowStepResult::addStepInfo(const std::string& text) {
  m_info.push_back(text);
}

// Builds a fresh object from the four known members, so {"name": "area", "value": 5, "note": "x"}
// is kept without "note". Extra members are dropped without a refusal, and neither `toJSON` nor
// the comparison sees them.
bool WorkflowStepResult::addStepValue(const Json::Value& value) {
  if (!isStepValue(value)) {
    return false;
  }
  Json::Value kept(Json::objectValue);
  kept["name"] = value["name"];
  kept["value"] = value["value"];
  // Both are optional; `isStepValue` has already made sure that they are texts when present.
  for (const char* key : {"type", "units"}) {
    if (value.isMember(key)) {
      kept[key] = value[key];
    }
  }
  m_values.push_back(kept);
  return true;
}

// The text is stored as given, without a check of its form, so the caller has to supply the UTC
// form the header describes.
void WorkflowStepResult::setStartedAt(const std::string& dateTime) {
  m_startedAt = dateTime;
}

void WorkflowStepResult::setCompletedAt(const std::string& dateTime) {
  m_completedAt = dateTime;
}

// Lists compare in order, so the same two warnings swapped make results unequal. The times count
// too: two runs with the same outcome at different times differ.
bool WorkflowStepResult::operator==(const WorkflowStepResult& other) const {
  return m_stepResult == other.m_stepResult && m_initialCondition == other.m_initialCondition
         && m_finalCondition == other.m_finalCondition && m_errors == other.m_errors
         && m_warnings == other.m_warnings && m_info == other.m_info && m_values == other.m_values && m_startedAt == other.m_startedAt
         && m_completedAt == other.m_completedAt;
}

}  // namespace vantora
