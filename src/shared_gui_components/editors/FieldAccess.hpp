#ifndef SHARED_GUI_COMPONENTS_FIELDACCESS_HPP
#define SHARED_GUI_COMPONENTS_FIELDACCESS_HPP

// How a bound editor reads and writes one field: a getter that may answer
// nothing, a setter that reports whether the model took the value (none for a
// read-only field), and the optional extras by name. The SDK's accessors come
// in several shapes (a plain or an optional value, a setter with or without a
// result, a name getter asking for the default name); the converting
// constructor takes each of them, so that a column or an inspector row states
// its field once and every editor binds it the same way.

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace vantora {

// The functions a field may offer besides get and set; empty when it lacks
// the feature. Written with designated initializers at the call site:
// `{.reset = ..., .isDefaulted = ...}`.
struct FieldExtras
{
  std::optional<std::function<void()>> reset;
  std::optional<std::function<void()>> autosize;
  std::optional<std::function<void()>> autocalculate;
  std::optional<std::function<bool()>> isDefaulted;
  std::optional<std::function<bool()>> isAutosized;
  std::optional<std::function<bool()>> isAutocalculated;
};

namespace detail {

  template <typename S>
  struct IsOptional : std::false_type
  {
  };

  template <typename S>
  struct IsOptional<std::optional<S>> : std::true_type
  {
  };

}  // namespace detail

template <typename T>
class FieldAccess : public FieldExtras
{
 public:
  using Value = T;
  using Getter = std::function<std::optional<T>()>;
  using Setter = std::function<bool(T)>;

  // `get`: T(), std::optional<T>(), or a name getter taking the flag that asks
  // for the default name (always called with true). `set`: one that answers
  // bool, or one whose result is not a verdict (void, the optional name a
  // rename gives), which then counts as taken; std::nullopt or an empty
  // optional leaves the field read-only.
  template <typename G, typename S = std::nullopt_t>
    requires(!std::is_same_v<std::remove_cvref_t<G>, FieldAccess>)
  FieldAccess(G getter, S setter = std::nullopt, FieldExtras extras = {})  // NOLINT(google-explicit-constructor)
    : FieldExtras(std::move(extras)), get(toGetter(std::move(getter))), set(toSetter(std::move(setter))) {}

  Getter get;
  std::optional<Setter> set;

 private:
  template <typename G>
  static Getter toGetter(G function) {
    if constexpr (std::is_invocable_v<G&>) {
      using Result = std::remove_cvref_t<std::invoke_result_t<G&>>;
      if constexpr (std::is_same_v<Result, std::optional<T>>) {
        return Getter(std::move(function));
      } else {
        return [function = std::move(function)]() mutable { return std::optional<T>(function()); };
      }
    } else {
      static_assert(std::is_invocable_v<G&, bool>, "a getter takes nothing or the default-name flag");
      return [function = std::move(function)]() mutable { return std::optional<T>(function(true)); };
    }
  }

  template <typename S>
  static std::optional<Setter> toSetter(S function) {
    if constexpr (std::is_same_v<S, std::nullopt_t>) {
      return std::nullopt;
    } else if constexpr (detail::IsOptional<S>::value) {
      if (!function) {
        return std::nullopt;
      }
      return toSetter(std::move(*function));
    } else if constexpr (std::is_same_v<std::invoke_result_t<S&, T>, bool>) {
      return Setter(std::move(function));
    } else {
      return Setter([function = std::move(function)](T value) mutable {
        function(std::move(value));
        return true;
      });
    }
  }
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_FIELDACCESS_HPP
