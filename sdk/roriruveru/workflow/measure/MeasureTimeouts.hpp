#ifndef RORIRUVERU_MEASURE_MEASURETIMEOUTS_HPP
#define RORIRUVERU_MEASURE_MEASURETIMEOUTS_HPP

// How long a measure's code may run. The command-line tool stops a measure
// past these limits; the application, whose measure-manager server inherits
// its environment, reads the same values so that it waits for the server's
// own answer instead of giving up first.

#include <chrono>

namespace vantora::measure {

// VANTORA_MEASURE_RUN_TIMEOUT in seconds (fractions allowed), else 10 minutes.
std::chrono::milliseconds runTimeout();
// VANTORA_MEASURE_ARGUMENTS_TIMEOUT in seconds (fractions allowed), else 60 s.
std::chrono::milliseconds argumentsTimeout();

// How long a measure interpreter may take to load the bindings: the same
// work a measure's arguments need, less the measure's own code.
std::chrono::milliseconds interpreterStartTimeout();

// How long a child stopped for its time, or its host, has to report that it
// has gone, for a child that was given `timeout`.
std::chrono::milliseconds stoppedChildGrace(std::chrono::milliseconds timeout);

// The longest the measure-manager server spends on one measure's arguments
// before it answers with its own reason: the interpreter's start, the
// measure's code and the end of a stopped child.
std::chrono::milliseconds argumentsAnswerLimit();

}  // namespace vantora::measure

#endif  // RORIRUVERU_MEASURE_MEASURETIMEOUTS_HPP
