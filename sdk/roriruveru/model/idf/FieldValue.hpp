#ifndef RORIRUVERU_UTILITIES_IDF_FIELDVALUE_HPP
#define RORIRUVERU_UTILITIES_IDF_FIELDVALUE_HPP

// Checks and normalises one field value against its schema field: numbers,
// limits, choice keys and the autosize and autocalculate words. Pointer fields
// are resolved by the store, not here.

#include <roriruveru/model/idd/IddObject.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace vantora::detail {

inline constexpr std::string_view autosizeWord = "autosize";
inline constexpr std::string_view autocalculateWord = "autocalculate";

// A whole-text decimal number; a leading "+" is allowed, blanks are not.
std::optional<double> parseDouble(std::string_view text);
std::optional<int> parseInt(std::string_view text);

// The shortest text that reads back as exactly `value`.
std::string formatDouble(double value);

// The text to store for `text` in `field`, or empty when the field refuses
// it. Choice keys come back in the schema's spelling, the automatic words in
// lower case. The empty text always passes here; whether a field may be
// empty is the store's decision.
std::optional<std::string> normalizedFieldValue(const IddField& field, std::string_view text);
std::optional<std::string> normalizedFieldValue(const IddFieldData& field, std::string_view text);
// The same without a string of its own where it can: a view of `text`, of the
// schema's key or of an automatic word, else of `scratch`.
std::optional<std::string_view> normalizedFieldView(const IddFieldData& field, std::string_view text,
                                                    std::string& scratch);

// normalizedFieldValue(field, formatDouble(value)), without reading the
// text back where the value alone decides: numbers set as numbers come by
// the million in a translation.
std::optional<std::string> normalizedNumberText(const IddFieldData& field, double value);

// Whether a number lies within the field's bounds.
bool withinFieldLimits(const IddFieldData& field, double value);

bool isAutosizeText(std::string_view text);
bool isAutocalculateText(std::string_view text);

}  // namespace vantora::detail

#endif  // RORIRUVERU_UTILITIES_IDF_FIELDVALUE_HPP
