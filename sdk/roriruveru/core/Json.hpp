#ifndef RORIRUVERU_UTILITIES_CORE_JSON_HPP
#define RORIRUVERU_UTILITIES_CORE_JSON_HPP

// JSON from outside (files, replies, requests) read safely: the reader throws
// on deep nesting and the value's member access throws on a value of the
// wrong kind, and either would end a server or a download thread.

#include <json/value.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantora {

struct JsonLimits
{
  std::size_t maxBytes = std::size_t{64} * 1024 * 1024;
  unsigned maxDepth = 100;
};

// One JSON document; empty, with `error` set when given, for text that is no
// JSON or breaks a limit. Never throws.
std::optional<Json::Value> parseJson(std::string_view text, std::string* error = nullptr,
                                     const JsonLimits& limits = JsonLimits());

// The member `key` of `value`; null when `value` is no object or has no such member.
const Json::Value* findJsonMember(const Json::Value& value, const char* key);

// The member `key` of `value`, or a null value when `value` is no object or
// has no such member.
const Json::Value& jsonMember(const Json::Value& value, const char* key);

// An optional text member: true, with `out` left alone, when there is no
// `key`; true, with `out` set, when it is text; false when it is anything else.
template <typename Out>
bool readJsonText(const Json::Value& value, const char* key, Out& out) {
  const Json::Value* member = findJsonMember(value, key);
  if (!member) {
    return true;
  }
  if (!member->isString()) {
    return false;
  }
  out = member->asString();
  return true;
}

// The member `key` when it is a string.
std::optional<std::string> jsonString(const Json::Value& value, const char* key);

// What kind of value `value` is, for a message: "null", "true", "false", "a
// number", "text", "a list" or "an object".
std::string jsonKind(const Json::Value& value);

// Why the member `key` is refused, for a message: "\"seed_file\" is a
// number, not text", `wanted` being what it is to be.
std::string jsonMemberRefusal(std::string_view key, const Json::Value& member, std::string_view wanted);

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_CORE_JSON_HPP
