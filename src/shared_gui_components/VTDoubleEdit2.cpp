#include "VTDoubleEdit2.hpp"

#include "EditorStyle.hpp"

#include <QFocusEvent>
#include <QDoubleValidator>

namespace vantora {

VTDoubleEdit2::VTDoubleEdit2(QWidget* parent)
  : QLineEdit(parent),
    m_doubleValidator(std::make_unique<QDoubleValidator>()),
    m_editor(
        this, m_doubleValidator.get(), {"vantora.VTDoubleEdit", false, false, false, false},
        [this](bool focused, bool hasData) { emit inFocus(focused, hasData); }, [this] { onModelObjectChange(); },
        [this](const Handle& handle) { onModelObjectRemove(handle); }) {
  setFixedWidth(90);
  setAcceptDrops(false);
  setEnabled(false);
  setEditorStyleSheet(this, numberEditStyleSheet());
  m_doubleValidator->setLocale(QLocale::c());
  // One connection for the edit's life; unbound it writes nothing.
  connect(this, &QLineEdit::editingFinished, this, &VTDoubleEdit2::onEditingFinished);
}

VTDoubleEdit2::~VTDoubleEdit2() = default;

void VTDoubleEdit2::bind(const model::ModelExtensibleGroup& modelExtensibleGroup, FieldAccess<double> access) {
  m_editor.bind(modelExtensibleGroup, std::move(access));
}

void VTDoubleEdit2::bind(const model::ModelObject& modelObject, FieldAccess<double> access) {
  m_editor.bind(modelObject, std::move(access));
}

void VTDoubleEdit2::bind(const model::ModelExtensibleGroup& modelExtensibleGroup,
                         std::function<std::optional<double>()> get, std::optional<std::function<bool(double)>> set,
                         OptionalAction reset, OptionalAction autosize, OptionalAction autocalculate,
                         OptionalQuery isDefaulted, OptionalQuery isAutosized, OptionalQuery isAutocalculated) {
  bind(modelExtensibleGroup, FieldAccess<double>(std::move(get), std::move(set),
                                    {std::move(reset), std::move(autosize), std::move(autocalculate), std::move(isDefaulted),
                 std::move(isAutosized), std::move(isAutocalculated)}));
}

void VTDoubleEdit2::bind(const model::ModelObject& modelObject, std::function<std::optional<double>()> get,
                         std::function<void(double)> set, OptionalAction reset, OptionalAction autosize,
                         OptionalAction autocalculate, OptionalQuery isDefaulted, OptionalQuery isAutosized,
                         OptionalQuery isAutocalculated) {
  bind(modelObject, FieldAccess<double>(std::move(get), std::move(set),
                                    {std::move(reset), std::move(autosize), std::move(autocalculate), std::move(isDefaulted),
                 std::move(isAutosized), std::move(isAutocalculated)}));
}

void VTDoubleEdit2::bind(const model::ModelObject& modelObject, std::function<std::optional<double>()> get,
                         std::optional<std::function<bool(double)>> set, OptionalAction reset, OptionalAction autosize,
                         OptionalAction autocalculate, OptionalQuery isDefaulted, OptionalQuery isAutosized,
                         OptionalQuery isAutocalculated) {
  bind(modelObject, FieldAccess<double>(std::move(get), std::move(set),
                                    {std::move(reset), std::move(autosize), std::move(autocalculate), std::move(isDefaulted),
                 std::move(isAutosized), std::move(isAutocalculated)}));
}

void VTDoubleEdit2::bind(const model::ModelObject& modelObject, std::function<double()> get,
                         std::function<void(double)> set, OptionalAction reset, OptionalAction autosize,
                         OptionalAction autocalculate, OptionalQuery isDefaulted, OptionalQuery isAutosized,
                         OptionalQuery isAutocalculated) {
  bind(modelObject, FieldAccess<double>(std::move(get), std::move(set),
                                    {std::move(reset), std::move(autosize), std::move(autocalculate), std::move(isDefaulted),
                 std::move(isAutosized), std::move(isAutocalculated)}));
}

void VTDoubleEdit2::bind(const model::ModelObject& modelObject, std::function<double()> get,
                         std::optional<std::function<bool(double)>> set, OptionalAction reset, OptionalAction autosize,
                         OptionalAction autocalculate, OptionalQuery isDefaulted, OptionalQuery isAutosized,
                         OptionalQuery isAutocalculated) {
  bind(modelObject, FieldAccess<double>(std::move(get), std::move(set),
                                    {std::move(reset), std::move(autosize), std::move(autocalculate), std::move(isDefaulted),
                 std::move(isAutosized), std::move(isAutocalculated)}));
}

void VTDoubleEdit2::focusInEvent(QFocusEvent* event) {
  m_editor.focusIn(event);
  QLineEdit::focusInEvent(event);
}

void VTDoubleEdit2::focusOutEvent(QFocusEvent* event) {
  m_editor.focusOut(event);
  QLineEdit::focusOutEvent(event);
}

}  // namespace vantora
