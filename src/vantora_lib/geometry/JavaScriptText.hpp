#ifndef VANTORA_LIB_GEOMETRY_JAVASCRIPTTEXT_HPP
#define VANTORA_LIB_GEOMETRY_JAVASCRIPTTEXT_HPP

// Text that a script hands to a page as data. Whatever a file holds (quotes,
// backslashes, line breaks, "</script>", line separators), it reaches the
// page as one string value and never as code.

#include <QString>

namespace vantora {

// A JSON string literal of `text`, plain ASCII on one line: every character
// outside printable ASCII, and the quote, backslash and angle brackets, is
// written as an escape.
QString javaScriptStringLiteral(const QString& text);

}  // namespace vantora

#endif  // VANTORA_LIB_GEOMETRY_JAVASCRIPTTEXT_HPP
