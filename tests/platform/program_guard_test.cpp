/*
 * Tests RunGuarded, which runs a program function and, if anything escapes it, reports one message
 * through the callback and returns 1; a normal return passes its own code through unchanged.
 */
#include "platform/program_guard_win.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelvar {
namespace {

TEST(RunGuarded, TellsOnceWhatEscapedAndEndsWithOneInsteadOfTerminating) {
  const struct {
    const char* name;
    std::function<int()> program;
    std::vector<std::wstring> told;
    int exitCode;
  } cases[] = {
      {"ends normally", [] { return 0; }, {}, 0},
      {"ends with its own code", [] { return 3; }, {}, 3},
      {"a failure", []() -> int { throw std::runtime_error("the main window could not be made"); },
       {L"Zelvar cannot go on: the main window could not be made."}, 1},
      {"out of memory", []() -> int { throw std::bad_alloc(); }, {L"Zelvar cannot go on: std::bad_alloc."}, 1},
      {"not an exception", []() -> int { throw 42; }, {L"Zelvar cannot go on: an unexpected failure."}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::wstring> told;
    // The std::exception texts are wrapped as shown, while a thrown int, which has no text, gets a
    // fixed wording.
    EXPECT_EQ(RunGuarded(c.program, [&told](const std::wstring& text) { told.push_back(text); }), c.exitCode);
    EXPECT_EQ(told, c.told);
  }
}

TEST(RunGuarded, AFailingMessageBoxDoesNotTerminateEither) {
  // Even when the reporting callback throws, nothing escapes and the result stays 1.
  EXPECT_EQ(RunGuarded([]() -> int { throw std::runtime_error("first"); },
                       [](const std::wstring&) { throw std::runtime_error("no box"); }),
            1);
}

}  // namespace
}  // namespace zelvar
