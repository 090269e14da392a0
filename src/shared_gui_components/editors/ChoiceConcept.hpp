#ifndef SHARED_GUI_COMPONENTS_CHOICECONCEPT_HPP
#define SHARED_GUI_COMPONENTS_CHOICECONCEPT_HPP

// The choice list of one field of one object, as a combo box shows it: the
// display texts of the possible values, the text of the current value, and
// writing the value behind a chosen text. Inspectors build the two
// implementations from a model object's functions; grid columns build them
// per cell. Held by shared pointer; the callables are already bound to their
// object.

#include <roriruveru/core/StringHelpers.hpp>

#include <boost/assert.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vantora {

class ChoiceConcept
{
 public:
  virtual ~ChoiceConcept() = default;

  // The display texts, in the order the values come.
  virtual std::vector<std::string> choices() = 0;
  // The display text of the current value; empty for none.
  virtual std::string get() = 0;
  // Writes the value whose display text is given; the setter's answer.
  virtual bool set(std::string value) = 0;
  // Runs the reset action, when there is one.
  virtual void reset() = 0;
  virtual bool isDefaulted() = 0;
  // Whether the box accepts typed text.
  virtual bool editable() { return false; }
};

// Both implementations: the list of values and the map from display text to
// value that the last list filled. Two values with one text show twice; the
// first keeps the text.
template <typename V>
class ChoiceListConcept : public ChoiceConcept
{
 protected:
  ChoiceListConcept(std::function<std::string(V)> toText, std::function<std::vector<V>()> choices,
                    std::function<bool(V)> setter, std::optional<std::function<void()>> reset)
    : m_toText(std::move(toText)),
      m_choices(std::move(choices)),
      m_setter(std::move(setter)),
      m_reset(std::move(reset)) {}

  std::vector<std::string> listChoices(bool withEmptyEntry) {
    m_choicesMap.clear();
    std::vector<std::string> result;
    if (withEmptyEntry) {
      result.emplace_back();
    }
    for (V& value : m_choices()) {
      std::string text = m_toText(value);
      result.push_back(text);
      m_choicesMap.emplace(std::move(text), std::move(value));
    }
    return result;
  }

  void fillChoicesMap() {
    if (m_choicesMap.empty()) {
      choices();
    }
  }

  // A text that the last list did not show writes nothing.
  bool setImplWithLookup(const std::string& text) {
    fillChoicesMap();
    const auto valuePair = m_choicesMap.find(text);
    BOOST_ASSERT(valuePair != m_choicesMap.end());
    if (valuePair == m_choicesMap.end()) {
      return false;
    }
    return m_setter(valuePair->second);
  }

 public:
  void reset() override {
    if (m_reset) {
      (*m_reset)();
    }
  }

 protected:
  std::function<std::string(V)> m_toText;
  std::function<std::vector<V>()> m_choices;
  std::function<bool(V)> m_setter;
  std::optional<std::function<void()>> m_reset;
  // Ordered by bytes, so the case-blind fallback of get() is deterministic.
  std::map<std::string, V> m_choicesMap;
};

// A field that always has a value.
template <typename V>
class RequiredChoiceConceptImpl : public ChoiceListConcept<V>
{
 public:
  RequiredChoiceConceptImpl(std::function<std::string(V)> toText, std::function<std::vector<V>()> choices,
                            std::function<V()> getter, std::function<bool(V)> setter,
                            std::optional<std::function<void()>> reset,
                            std::optional<std::function<bool()>> isDefaulted)
    : ChoiceListConcept<V>(std::move(toText), std::move(choices), std::move(setter), std::move(reset)),
      m_getter(std::move(getter)),
      m_isDefaulted(std::move(isDefaulted)) {}

  std::vector<std::string> choices() override { return this->listChoices(false); }

  // The text as the list writes it, also when the value's own text differs
  // in letter case only; empty (a failed assertion) when the list lacks it.
  std::string get() override {
    const std::string text = this->m_toText(m_getter());
    this->fillChoicesMap();
    if (this->m_choicesMap.count(text) != 0) {
      return text;
    }
    for (const auto& entry : this->m_choicesMap) {
      if (istringEqual(entry.first, text)) {
        return entry.first;
      }
    }
    BOOST_ASSERT(false);
    return std::string();
  }

  bool set(std::string value) override { return this->setImplWithLookup(value); }

  bool isDefaulted() override { return m_isDefaulted ? (*m_isDefaulted)() : false; }

 private:
  std::function<V()> m_getter;
  std::optional<std::function<bool()>> m_isDefaulted;
};

// A field that may be empty, listed first as the empty text; choosing it
// resets the field. An editable string choice writes typed text as it is.
template <typename V>
class OptionalChoiceConceptImpl : public ChoiceListConcept<V>
{
 public:
  OptionalChoiceConceptImpl(std::function<std::string(V)> toText, std::function<std::vector<V>()> choices,
                            std::function<std::optional<V>()> getter, std::function<bool(V)> setter,
                            std::optional<std::function<void()>> reset, bool editable)
    : ChoiceListConcept<V>(std::move(toText), std::move(choices), std::move(setter), std::move(reset)),
      m_getter(std::move(getter)),
      m_editable(editable) {}

  std::vector<std::string> choices() override { return this->listChoices(true); }

  // The value's text, also when the list lacks it (a failed assertion
  // unless the choice is editable).
  std::string get() override {
    const std::optional<V> value = m_getter();
    if (!value) {
      return std::string();
    }
    const std::string result = this->m_toText(*value);
    if (!result.empty()) {
      this->fillChoicesMap();
      if (!editable()) {
        BOOST_ASSERT(this->m_choicesMap.find(result) != this->m_choicesMap.end());
      }
    }
    return result;
  }

  bool set(std::string value) override {
    if (value.empty()) {
      this->reset();
      return true;
    }
    if constexpr (std::is_same_v<V, std::string>) {
      if (editable()) {
        return this->m_setter(value);
      }
    }
    return this->setImplWithLookup(value);
  }

  // Never: an optional field shows no default.
  bool isDefaulted() override { return false; }

  bool editable() override { return m_editable; }

 private:
  std::function<std::optional<V>()> m_getter;
  bool m_editable;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_CHOICECONCEPT_HPP
