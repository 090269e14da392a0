/*
 * Checks that a failed Boost assertion becomes one Fatal log message and that execution then goes
 * on. One test goes through the macro, two call the handler functions with fixed arguments, and
 * the last runs in a child process because it depends on state that the first failure changes.
 */
#include <roriruveru/core/Logger.hpp>

#include <boost/assert.hpp>
#include <boost/current_function.hpp>

#include <gtest/gtest.h>

#include <string>

using namespace vantora;

namespace {

struct Site
{
  long line;
  std::string function;
};

// Asserts once and tells where.
Site failOnce(int& reachedAfter) {
  // The assertion must stay on the very next line, since the expected text is built from this
  // number.
  const long line = __LINE__ + 1;
  BOOST_ASSERT(false);
  // Reached only if the handler returns, so a count of 1 shows that the failure did not abort or
  // throw.
  ++reachedAfter;
  // Taken inside the asserting function so that its spelling matches what the macro passes on.
  return {line, BOOST_CURRENT_FUNCTION};
}

}  // namespace

TEST(AssertionHandlerTest, logsTheExactTextAtFatalAndContinues) {
  StringStreamLogSink sink;
  sink.setLogLevel(Trace);
  int reachedAfter = 0;
  const Site site = failOnce(reachedAfter);
  EXPECT_EQ(reachedAfter, 1);

  // Stops the test here when the count is wrong, because the next line indexes the first message.
  ASSERT_EQ(sink.logMessages().size(), 1u);
  const LogMessage message = sink.logMessages()[0];
  EXPECT_EQ(message.logLevel(), Fatal);
  EXPECT_EQ(message.logChannel(), "BOOST_ASSERT");
  EXPECT_EQ(message.logMessage(), "Assertion false failed on line " + std::to_string(site.line) + " of "
                                    + site.function + " in file " + __FILE__ + ".");
}

TEST(AssertionHandlerTest, handlerBuildsTextFromItsArguments) {
  StringStreamLogSink sink;
  boost::assertion_failed("false", "void f()", "x", 12);
  ASSERT_EQ(sink.logMessages().size(), 1u);
  EXPECT_EQ(sink.logMessages()[0].logMessage(), "Assertion false failed on line 12 of void f() in file x.");
}

TEST(AssertionHandlerTest, messageVariantAppendsTheMessage) {
  StringStreamLogSink sink;
  // The arguments run expression, message, function, file, line, while the text names the line
  // first and puts the message last.
  boost::assertion_failed_msg("n > 0", "count must be positive", "void g()", "y.cpp", 3);
  ASSERT_EQ(sink.logMessages().size(), 1u);
  EXPECT_EQ(sink.logMessages()[0].logMessage(),
            "Assertion n > 0 failed on line 3 of void g() in file y.cpp. count must be positive");
}

TEST(AssertionHandlerTest, failedAssertionEnablesStandardError) {
  // The threadsafe style runs the test binary again for the child, so failures in earlier tests
  // cannot have switched the error sink on already.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // In a fresh process: the error sink is off until the first failure, then
  // the assertion text reaches standard error.
  EXPECT_EXIT(
    {
      if (Logger::instance().standardErrLogger().isEnabled()) {
        // The exit code tells the failures apart: 2 means the sink was on too early, 1 that the
        // assertion did not switch it on.
        std::exit(2);
      }
      BOOST_ASSERT(1 + 1 == 3);
      std::exit(Logger::instance().standardErrLogger().isEnabled() ? 0 : 1);
    },
    ::testing::ExitedWithCode(0), R"(\[BOOST_ASSERT\] <Fatal> Assertion 1 \+ 1 == 3 failed on line)");
}
