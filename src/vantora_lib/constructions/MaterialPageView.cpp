/*
 * Builds and runs a material page from a table of field rows. createLayout() makes one entry in
 * m_editors for each row, null for a heading, so that an index fits both the editors and
 * m_table.fields. A selection first unbinds the editors, then binds them to the new material
 * through the row's plain functions. The editor kind in the row picks the widget class when an
 * editor is made, bound and unbound, so the three switches must agree.
 */
#include "MaterialPages.hpp"

#include "StandardsInformationMaterialWidget.hpp"

#include <vantora_lib/pages/PageParts.hpp>

#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/editors/VTIntegerEdit2.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>
#include <shared_gui_components/editors/VTQuantityEdit2.hpp>
#include <shared_gui_components/editors/VTSwitch2.hpp>

#include <roriruveru/model/constructions/Material.hpp>

#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vantora {

namespace {

  using OptionalAction = std::optional<std::function<void()>>;
  using OptionalQuery = std::optional<std::function<bool()>>;

  // An empty result tells the editor that the field has no reset. The lambda is mutable because
  // reset takes a non-const object, and the captured copy would otherwise be const.
  OptionalAction resetOf(const MaterialField& field, const model::ModelObject& material) {
    if (!field.reset) {
      return std::nullopt;
    }
    model::ModelObject held = material;
    return [reset = field.reset, held]() mutable { reset(held); };
  }

  // Empty for a row without the query, as in resetOf().
  OptionalQuery isDefaultedOf(const MaterialField& field, const model::ModelObject& material) {
    if (!field.isDefaulted) {
      return std::nullopt;
    }
    return [isDefaulted = field.isDefaulted, material] { return isDefaulted(material); };
  }

  // Null for a heading, so callers must test the result before using it.
  QWidget* makeEditor(const MaterialField& field, bool isIP) {
    switch (field.editor) {
      case MaterialEditor::Quantity:
        return new VTQuantityEdit2(field.modelUnits, field.siUnits, field.ipUnits, isIP);
      case MaterialEditor::Integer:
        return new VTIntegerEdit2();
      case MaterialEditor::Choice:
        return new VTComboBox2(nullptr, false);
      case MaterialEditor::Text:
        return new VTLineEdit2();
      case MaterialEditor::Switch: {
        // Bound editors start disabled; an unbound switch would flip alone.
        auto* toggle = new VTSwitch2();
        toggle->setEnabled(false);
        return toggle;
      }
      case MaterialEditor::Heading:
        break;
    }
    return nullptr;
  }

  // The static casts hold only if the editor was made by makeEditor() from this same row. The
  // callbacks capture the function pointers and the material by value, so they do not depend on
  // this call's locals.
  void bindEditor(QWidget* editor, const MaterialField& field, bool isIP, const model::ModelObject& material) {
    model::ModelObject m = material;
    switch (field.editor) {
      case MaterialEditor::Quantity: {
        auto* edit = static_cast<VTQuantityEdit2*>(editor);
        const auto set = [f = field.setNumber, m](double v) mutable { return f(m, v); };
        const FieldExtras extras{.reset = resetOf(field, m), .isDefaulted = isDefaultedOf(field, m)};
        // FieldsOf::quantity() fills one of the two getters, depending on whether the material's
        // own getter returns a double or an optional; calling the other would go through a null
        // pointer.
        if (field.optionalNumber) {
          edit->bind(isIP, m, {[f = field.optionalNumber, m] { return f(m); }, set, extras});
        } else {
          edit->bind(isIP, m, {[f = field.number, m] { return f(m); }, set, extras});
        }
        break;
      }
      case MaterialEditor::Integer:
        static_cast<VTIntegerEdit2*>(editor)->bind(
          m, {[f = field.integer, m] { return f(m); }, [f = field.setInteger, m](int v) mutable { return f(m, v); },
              {.reset = resetOf(field, m), .isDefaulted = isDefaultedOf(field, m)}});
        break;
      case MaterialEditor::Choice:
        // The model's values are strings and are shown as they are, so the conversion returns its
        // argument.
        static_cast<VTComboBox2*>(editor)->bindRequired<std::string>(
          m, [](const std::string& choice) { return choice; }, field.choices,
          [f = field.text, m] { return f(m); }, [f = field.setText, m](std::string v) mutable { return f(m, v); },
          resetOf(field, m), isDefaultedOf(field, m));
        break;
      case MaterialEditor::Text:
        static_cast<VTLineEdit2*>(editor)->bind(
          m, {[f = field.text, m] { return f(m); },
              [f = field.setText, m](const std::string& v) mutable { return f(m, v); },
              {.reset = resetOf(field, m), .isDefaulted = isDefaultedOf(field, m)}});
        break;
      case MaterialEditor::Switch: {
        auto* toggle = static_cast<VTSwitch2*>(editor);
        toggle->bind(m, {[f = field.flag, m] { return f(m); }, [f = field.setFlag, m](bool v) mutable { f(m, v); },
                         {.reset = resetOf(field, m), .isDefaulted = isDefaultedOf(field, m)}});
        // Undoes the disabling done by makeEditor(); unbindEditor() disables the switch again.
        toggle->setEnabled(true);
        break;
      }
      case MaterialEditor::Heading:
        break;
    }
  }

  void unbindEditor(QWidget* editor, MaterialEditor kind) {
    switch (kind) {
      case MaterialEditor::Quantity:
        static_cast<VTQuantityEdit2*>(editor)->unbind();
        break;
      case MaterialEditor::Integer:
        static_cast<VTIntegerEdit2*>(editor)->unbind();
        break;
      case MaterialEditor::Choice:
        static_cast<VTComboBox2*>(editor)->unbind();
        break;
      case MaterialEditor::Text:
        static_cast<VTLineEdit2*>(editor)->unbind();
        break;
      case MaterialEditor::Switch:
        static_cast<VTSwitch2*>(editor)->unbind();
        editor->setEnabled(false);
        break;
      case MaterialEditor::Heading:
        break;
    }
  }

}  // namespace

// The layout is made in the body because it reads m_table and m_isIP, which must be set first.
MaterialPageView::MaterialPageView(const MaterialPageTable& table, bool isIP, const model::Model& model,
                                   QWidget* parent)
  : ModelObjectInspectorView(model, true, parent), m_table(table), m_isIP(isIP) {
  createLayout();
}

MaterialPageView::~MaterialPageView() = default;

void MaterialPageView::createLayout() {
  m_stackedWidget->addWidget(new QWidget());
  auto* form = new QWidget();
  m_stackedWidget->addWidget(form);
  m_grid = new QGridLayout();
  m_grid->setContentsMargins(7, 7, 7, 7);
  m_grid->setSpacing(14);
  form->setLayout(m_grid);

  // An empty QGridLayout already reports one row, so the heading lands in row 1 and the name
  // editor in row 2.
  int row = m_grid->rowCount();
  m_grid->addWidget(pages::pageHeading(QStringLiteral("Name: ")), row++, 0);
  m_nameEdit = new VTLineEdit2();
  m_grid->addWidget(m_nameEdit, row++, 0, 1, 3);

  m_standards = new StandardsInformationMaterialWidget(m_isIP, m_grid, row);
  if (m_table.showComposite) {
    m_standards->showComposite();
  }
  ++row;

  m_editors.reserve(m_table.fields.size());
  for (std::size_t i = 0; i < m_table.fields.size(); ++i) {
    const MaterialField& field = m_table.fields[i];
    QLabel* label = pages::pageHeading(QString::fromUtf8(field.label));
    QWidget* editor = makeEditor(field, m_isIP);
    if (auto* quantity = qobject_cast<VTQuantityEdit2*>(editor)) {
      // Only quantities have units to switch, so other editors are not connected.
      connect(this, &ModelObjectInspectorView::toggleUnitsClicked, quantity, &VTQuantityEdit2::onUnitSystemChange);
    }
    // Null is stored for a heading as well; skipping it would shift the later editors against
    // their rows.
    m_editors.push_back(editor);
    if (m_table.pairStyle) {
      auto* pair = new QVBoxLayout();
      pair->addWidget(label);
      if (editor) {
        pair->addWidget(editor);
      }
      // Two fields to a row: fields 0 and 1 fill columns 0 and 1, and field 2 starts the next row.
      // Headings and hidden fields count too, so adding one shifts the side of those after it.
      m_grid->addLayout(pair, row, static_cast<int>(i % 2));
      if (i % 2 == 1) {
        ++row;
      }
    } else {
      // Here the label has a row of its own and the editor goes below it, three columns wide.
      m_grid->addWidget(label, row++, 0);
      if (editor) {
        m_grid->addWidget(editor, row++, 0, 1, 3);
      }
    }
    // A hidden field keeps its place in m_editors and is still bound by attach().
    if (field.hidden) {
      label->hide();
      if (editor) {
        editor->hide();
      }
    }
  }
  // The stretch on a far row and column takes up the spare space and keeps the fields at the top
  // left.
  m_grid->setRowStretch(100, 100);
  m_grid->setColumnStretch(100, 100);
}

void MaterialPageView::onClearSelection() {
  ModelObjectInspectorView::onClearSelection();
  detach();
}

void MaterialPageView::onSelectModelObject(const model::ModelObject& modelObject) {
  detach();
  // The type must match exactly, because the row functions cast the object to the page's material
  // class. By now detach() has blanked the page, and it stays blank.
  if (modelObject.iddObjectType() != m_table.materialType) {
    pages::logOtherClass(modelObject, metaObject()->className());
    return;
  }
  attach(modelObject);
}

// Binds first and shows the form last, so the form does not appear with unbound fields.
void MaterialPageView::attach(const model::ModelObject& material) {
  m_material = material;
  pages::bindName(*m_nameEdit, *m_material);
  for (std::size_t i = 0; i < m_editors.size(); ++i) {
    // Two cases are skipped: headings, which have no editor, and rows without a getter, whose
    // editor stays unbound.
    if (m_editors[i] && m_table.fields[i].isBindable()) {
      bindEditor(m_editors[i], m_table.fields[i], m_isIP, *m_material);
    }
  }
  // The standards part works on the base class, so a page's material type must be one that casts
  // to model::Material.
  m_standards->attach(m_material->cast<model::Material>());
  m_stackedWidget->setCurrentIndex(1);
}

// Also runs before the first selection and unbinds rows that were never bound, so unbinding must
// work on an editor without a binding.
void MaterialPageView::detach() {
  m_stackedWidget->setCurrentIndex(0);
  m_nameEdit->unbind();
  for (std::size_t i = 0; i < m_editors.size(); ++i) {
    if (m_editors[i]) {
      unbindEditor(m_editors[i], m_table.fields[i].editor);
    }
  }
  m_material.reset();
  m_standards->detach();
}

}  // namespace vantora
