/*
 * Parses JSON text within size and depth limits and looks members up without throwing on a value
 * of the wrong kind. The look-ups build on one another: the pointer form checks for an object, the
 * reference form turns "missing" into null, and the text form adds a check of the kind.
 */
#include <roriruveru/core/Json.hpp>

#include <json/reader.h>

#include <memory>

namespace vantora {

std::optional<Json::Value> parseJson(std::string_view text, std::string* error, const JsonLimits& limits) {
  const auto fail = [error](std::string message) -> std::optional<Json::Value> {
    if (error) {
      *error = std::move(message);
    }
    return std::nullopt;
  };
  // The size is checked first, so a text over the limit costs no parsing.
  if (text.size() > limits.maxBytes) {
    return fail("the text is more than " + std::to_string(limits.maxBytes) + " bytes");
  }
  Json::CharReaderBuilder builder;
  builder["stackLimit"] = limits.maxDepth;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value value;
  std::string errors;
  try {
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors)) {
      return fail(errors);
    }
  } catch (const std::exception& e) {
    // Nesting past the limit throws rather than fails.
    return fail(e.what());
  }
  return value;
}

const Json::Value* findJsonMember(const Json::Value& value, const char* key) {
  // `find` throws on a list, a text or a number, hence the check before it. The pointer leads into
  // `value` and is good only while that lives unchanged.
  return value.isObject() ? value.find(key, key + std::char_traits<char>::length(key)) : nullptr;
}

const Json::Value& jsonMember(const Json::Value& value, const char* key) {
  // Static, so that the returned reference stays good after the call.
  static const Json::Value null;
  const Json::Value* member = findJsonMember(value, key);
  return member ? *member : null;
}

std::optional<std::string> jsonString(const Json::Value& value, const char* key) {
  const Json::Value& member = jsonMember(value, key);
  // `asString` would turn the number 5 into "5"; the check keeps it to real text. A missing member
  // arrives as null and gives none.
  if (!member.isString()) {
    return std::nullopt;
  }
  return member.asString();
}

std::string jsonKind(const Json::Value& value) {
  switch (value.type()) {
    case Json::nullValue:
      return "null";
    case Json::booleanValue:
      return value.asBool() ? "true" : "false";
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue:
      return "a number";
    case Json::stringValue:
      return "text";
    case Json::arrayValue:
      return "a list";
    case Json::objectValue:
      return "an object";
  }
  return "a value of no known kind";
}

std::string jsonMemberRefusal(std::string_view key, const Json::Value& member, std::string_view wanted) {
  return "\"" + std::string(key) + "\" is " + jsonKind(member) + ", not " + std::string(wanted);
}

}  // namespace vantora
