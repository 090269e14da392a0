#ifndef VANTORA_LIB_CONSTRUCTIONS_MATERIALFIELDS_HPP
#define VANTORA_LIB_CONSTRUCTIONS_MATERIALFIELDS_HPP

// One row of a material page's field table: its label, its editor, its units
// and the SDK functions of the page's material class, type-erased to plain
// functions over a model object. The material pages build, bind and unbind
// their editors from these rows alone; FieldsOf<M> makes the rows of class M
// from member functions given at compile time. A row without a getter is
// built but never bound.

#include <roriruveru/model/core/ModelObject.hpp>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace vantora {

enum class MaterialEditor
{
  Quantity,  // VTQuantityEdit2
  Integer,   // VTIntegerEdit2
  Choice,    // VTComboBox2 over a fixed list
  Text,      // VTLineEdit2
  Switch,    // VTSwitch2
  Heading,   // a label alone, no editor
};

struct MaterialField
{
  const char* label = "";
  MaterialEditor editor = MaterialEditor::Heading;
  const char* modelUnits = "";
  const char* siUnits = "";
  const char* ipUnits = "";
  // Built hidden, and never shown.
  bool hidden = false;

  double (*number)(const model::ModelObject&) = nullptr;
  std::optional<double> (*optionalNumber)(const model::ModelObject&) = nullptr;
  bool (*setNumber)(model::ModelObject&, double) = nullptr;
  int (*integer)(const model::ModelObject&) = nullptr;
  bool (*setInteger)(model::ModelObject&, int) = nullptr;
  std::string (*text)(const model::ModelObject&) = nullptr;
  bool (*setText)(model::ModelObject&, const std::string&) = nullptr;
  std::vector<std::string> (*choices)() = nullptr;
  bool (*flag)(const model::ModelObject&) = nullptr;
  void (*setFlag)(model::ModelObject&, bool) = nullptr;
  void (*reset)(model::ModelObject&) = nullptr;
  bool (*isDefaulted)(const model::ModelObject&) = nullptr;

  bool isBindable() const { return number || optionalNumber || integer || text || flag; }
  bool hasUnits() const { return *modelUnits || *siUnits || *ipUnits; }
};

template <typename M>
struct FieldsOf
{
  template <auto Reset, auto IsDefaulted>
  static void addResetAndIsDefaulted(MaterialField& field) {
    if constexpr (!std::is_same_v<decltype(Reset), std::nullptr_t>) {
      field.reset = [](model::ModelObject& o) {
        auto typed = o.cast<M>();
        (typed.*Reset)();
      };
    }
    if constexpr (!std::is_same_v<decltype(IsDefaulted), std::nullptr_t>) {
      field.isDefaulted = [](const model::ModelObject& o) { return (o.cast<M>().*IsDefaulted)(); };
    }
  }

  // A number in `modelUnits`, shown in `siUnits` or `ipUnits`; three empty
  // strings make a plain number. The getter may answer an optional.
  template <auto Get, auto Set, auto Reset = nullptr, auto IsDefaulted = nullptr>
  static MaterialField quantity(const char* label, const char* modelUnits = "", const char* siUnits = "",
                                const char* ipUnits = "") {
    MaterialField field{label, MaterialEditor::Quantity, modelUnits, siUnits, ipUnits};
    using Value = std::invoke_result_t<decltype(Get), const M&>;
    if constexpr (std::is_same_v<Value, double>) {
      field.number = [](const model::ModelObject& o) { return (o.cast<M>().*Get)(); };
    } else {
      field.optionalNumber = [](const model::ModelObject& o) -> std::optional<double> { return (o.cast<M>().*Get)(); };
    }
    field.setNumber = [](model::ModelObject& o, double value) {
      auto typed = o.cast<M>();
      return (typed.*Set)(value);
    };
    addResetAndIsDefaulted<Reset, IsDefaulted>(field);
    return field;
  }

  template <auto Get, auto Set>
  static MaterialField integer(const char* label) {
    MaterialField field{label, MaterialEditor::Integer};
    field.integer = [](const model::ModelObject& o) { return (o.cast<M>().*Get)(); };
    field.setInteger = [](model::ModelObject& o, int value) {
      auto typed = o.cast<M>();
      return (typed.*Set)(value);
    };
    return field;
  }

  template <auto Get, auto Set, auto Reset = nullptr, auto IsDefaulted = nullptr>
  static MaterialField text(const char* label) {
    MaterialField field{label, MaterialEditor::Text};
    field.text = [](const model::ModelObject& o) -> std::string { return (o.cast<M>().*Get)(); };
    field.setText = [](model::ModelObject& o, const std::string& value) {
      auto typed = o.cast<M>();
      return (typed.*Set)(value);
    };
    addResetAndIsDefaulted<Reset, IsDefaulted>(field);
    return field;
  }

  // A required choice among `Choices()`, the SDK's list, in its order.
  template <auto Get, auto Set, auto Choices, auto Reset = nullptr, auto IsDefaulted = nullptr>
  static MaterialField choice(const char* label) {
    MaterialField field = text<Get, Set, Reset, IsDefaulted>(label);
    field.editor = MaterialEditor::Choice;
    field.choices = Choices;
    return field;
  }

  template <auto Get, auto Set, auto Reset = nullptr, auto IsDefaulted = nullptr>
  static MaterialField toggle(const char* label) {
    MaterialField field{label, MaterialEditor::Switch};
    field.flag = [](const model::ModelObject& o) { return (o.cast<M>().*Get)(); };
    field.setFlag = [](model::ModelObject& o, bool value) {
      auto typed = o.cast<M>();
      (typed.*Set)(value);
    };
    addResetAndIsDefaulted<Reset, IsDefaulted>(field);
    return field;
  }
};

// The rows of `first`, then those of `rest`: tables share runs of rows.
inline std::vector<MaterialField> joined(std::vector<MaterialField> first, const std::vector<MaterialField>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

}  // namespace vantora

#endif  // VANTORA_LIB_CONSTRUCTIONS_MATERIALFIELDS_HPP
