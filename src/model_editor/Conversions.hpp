#ifndef MODEL_EDITOR_CONVERSIONS_HPP
#define MODEL_EDITOR_CONVERSIONS_HPP

// The one bridge between Qt's text and the SDK's text, paths and handles.
// SDK text is always UTF-8; paths go to text in generic form (forward
// slashes). Each function keeps no state and never fails on its own.

#include <roriruveru/core/Path.hpp>
#include <roriruveru/core/UUID.hpp>

#include <QString>

#include <string>

namespace vantora {

// Read as a NUL-terminated string: bytes after an embedded NUL are dropped.
QString toQString(const std::string& text);

// Ends at the first NUL character; a null QString gives "".
std::string toString(const QString& text);

// Every backslash becomes '/'; nothing else changes.
QString toQString(const path& p);

// Separators are kept as written.
path toPath(const QString& text);

QString toQString(const UUID& uuid);

// Whatever the SDK's toUUID makes of the text: the null UUID for text that is no handle.
UUID toUUID(const QString& text);

}  // namespace vantora

#endif  // MODEL_EDITOR_CONVERSIONS_HPP
