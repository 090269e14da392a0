#ifndef VANTORA_LIB_DOCUMENT_NOTAVAILABLE_HPP
#define VANTORA_LIB_DOCUMENT_NOTAVAILABLE_HPP

// The one notice for a command whose feature is still to come: "<what> is not
// available yet.", so that the command says so instead of doing nothing.

class QString;
class QWidget;

namespace vantora {

void tellNotAvailable(QWidget* parent, const QString& what);

}  // namespace vantora

#endif  // VANTORA_LIB_DOCUMENT_NOTAVAILABLE_HPP
