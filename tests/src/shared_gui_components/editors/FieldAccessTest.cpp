// How a field's accessors of every shape the SDK has become the one shape the
// editors bind: what the getter answers, what the setter reports, and which
// fields are read-only.

#include <shared_gui_components/editors/FieldAccess.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

using namespace vantora;

namespace {

TEST(FieldAccess, everyGetterShapeAnswersAnOptional) {
  const FieldAccess<double> plain([] { return 2.5; });
  EXPECT_EQ(plain.get(), 2.5);

  const FieldAccess<double> optional([] { return std::optional<double>(); });
  EXPECT_EQ(optional.get(), std::nullopt);

  // A name getter is asked for the default name.
  std::optional<bool> askedForDefault;
  const FieldAccess<std::string> name([&askedForDefault](bool returnDefault) {
    askedForDefault = returnDefault;
    return std::optional<std::string>("Zone 1");
  });
  EXPECT_EQ(name.get(), std::optional<std::string>("Zone 1"));
  EXPECT_EQ(askedForDefault, true);

  // A getter that fails fails at use, where the editor catches it.
  const FieldAccess<int> empty(std::function<int()>{});
  EXPECT_THROW(empty.get(), std::bad_function_call);
}

TEST(FieldAccess, aSetterReportsItsVerdictOrCountsAsTaken) {
  std::string written;
  const FieldAccess<std::string> verdict([] { return std::string(); }, [&written](const std::string& value) {
    written = value;
    return value != "Refused";
  });
  ASSERT_TRUE(verdict.set);
  EXPECT_TRUE((*verdict.set)("Office"));
  EXPECT_FALSE((*verdict.set)("Refused"));
  EXPECT_EQ(written, "Refused");

  int writes = 0;
  const FieldAccess<int> noVerdict([] { return 1; }, [&writes](int value) { writes += value; });
  ASSERT_TRUE(noVerdict.set);
  EXPECT_TRUE((*noVerdict.set)(3));
  EXPECT_EQ(writes, 3);

  // A rename answers the name the model gave, which is no verdict.
  const FieldAccess<std::string> rename([] { return std::string(); },
                                        [](const std::string&) { return std::optional<std::string>(); });
  ASSERT_TRUE(rename.set);
  EXPECT_TRUE((*rename.set)("Lobby"));
}

TEST(FieldAccess, withoutASetterTheFieldIsReadOnly) {
  EXPECT_FALSE(FieldAccess<double>([] { return 1.0; }).set);
  EXPECT_FALSE(FieldAccess<double>([] { return 1.0; }, std::nullopt).set);
  EXPECT_FALSE(FieldAccess<bool>([] { return true; }, std::optional<std::function<void(bool)>>()).set);
  EXPECT_TRUE(FieldAccess<bool>([] { return true; }, std::optional<std::function<void(bool)>>([](bool) {})).set);
}

TEST(FieldAccess, extrasAreNamedAndAbsentUnlessGiven) {
  int resets = 0;
  const FieldAccess<double> access([] { return 1.0; }, [](double) { return true; },
                                   {.reset = [&resets] { ++resets; }, .isAutosized = [] { return true; }});
  ASSERT_TRUE(access.reset);
  (*access.reset)();
  EXPECT_EQ(resets, 1);
  ASSERT_TRUE(access.isAutosized);
  EXPECT_TRUE((*access.isAutosized)());
  EXPECT_FALSE(access.autosize);
  EXPECT_FALSE(access.autocalculate);
  EXPECT_FALSE(access.isDefaulted);
  EXPECT_FALSE(access.isAutocalculated);
}

}  // namespace
