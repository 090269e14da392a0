#ifndef SHARED_GUI_COMPONENTS_COLUMNFIELD_HPP
#define SHARED_GUI_COMPONENTS_COLUMNFIELD_HPP

// The field a grid column edits, stated once for all of its rows: the
// column's form of FieldAccess, whose callables take the row object. The
// SDK's accessors come as a plain or an optional value and a setter with or
// without a verdict; the converting constructor takes each of them and keeps
// which it was, because those shapes make different column kinds (a copy
// skips an optional value that is not there, a setter without a verdict
// always counts as taken).

#include <roriruveru/model/core/ModelObject.hpp>

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace vantora {

// The functions a column may offer besides get and set, each called on the
// row; empty when the field lacks the feature. Written with designated
// initializers at the call site: `{.reset = ..., .isDefaulted = ...}`.
template <typename T>
struct ColumnExtras
{
  std::optional<std::function<void(T*)>> reset;
  std::optional<std::function<bool(T*)>> isDefaulted;
  // A drop zone's: objects whose removal refreshes the cell.
  std::optional<std::function<std::vector<model::ModelObject>(T*)>> otherObjects;
};

// V is the edited value, T the row's class. A column kind whose getter is
// always a plain value (the check boxes) sets `takesOptional` false, so an
// optional getter does not compile for it.
template <typename V, typename T, bool takesOptional = true>
class ColumnField : public ColumnExtras<T>
{
 public:
  using Value = V;
  using Row = T;
  using ValueGetter = std::function<V(T*)>;
  using OptionalGetter = std::function<std::optional<V>(T*)>;
  using VerdictSetter = std::function<bool(T*, V)>;
  using VoidSetter = std::function<void(T*, V)>;
  using Getter = std::conditional_t<takesOptional, std::variant<ValueGetter, OptionalGetter>, std::variant<ValueGetter>>;
  using Setter = std::variant<VerdictSetter, VoidSetter>;

  // `getter`: V(T*) or std::optional<V>(T*). `setter`: one answering bool
  // (the model's verdict), or one answering nothing.
  template <typename G, typename S>
  ColumnField(G getter, S setter, ColumnExtras<T> extras = {})  // NOLINT(google-explicit-constructor)
    : ColumnExtras<T>(std::move(extras)), get(toGetter(std::move(getter))), set(toSetter(std::move(setter))) {}

  Getter get;
  Setter set;

 private:
  template <typename G>
  static Getter toGetter(G function) {
    using Result = std::remove_cvref_t<std::invoke_result_t<G&, T*>>;
    if constexpr (takesOptional && std::is_same_v<Result, std::optional<V>>) {
      return Getter(std::in_place_type<OptionalGetter>, std::move(function));
    } else {
      return Getter(std::in_place_type<ValueGetter>, std::move(function));
    }
  }

  template <typename S>
  static Setter toSetter(S function) {
    if constexpr (std::is_void_v<std::invoke_result_t<S&, T*, V>>) {
      return Setter(std::in_place_type<VoidSetter>, std::move(function));
    } else {
      return Setter(std::in_place_type<VerdictSetter>, std::move(function));
    }
  }
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_COLUMNFIELD_HPP
