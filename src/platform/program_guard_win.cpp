/*
 * Runs the program body inside one catch-all, turns whatever escaped into words, and passes one
 * sentence to the caller's reporter, returning 1 after any failure.
 */
#include "platform/program_guard_win.h"

#include <exception>

#include "platform/text_codec.h"

namespace zelvar {
namespace {

std::wstring WhatFailed() noexcept {
  try {
    // Rethrowing the exception now being handled lets one function name both std::exception
    // failures and anything else; it is called only from inside a catch block.
    throw;
  } catch (const std::exception& failure) {
    try {
      return AnsiToWide(failure.what());
    } catch (...) {
      return L"out of memory";
    }
  } catch (...) {
    return L"an unexpected failure";
  }
}

}  // namespace

int RunGuarded(const std::function<int()>& program, const std::function<void(const std::wstring&)>& tell) noexcept {
  std::wstring what;
  try {
    return program();
  } catch (...) {
    what = WhatFailed();
  }
  // A throw from the reporter itself is swallowed, so this noexcept function still returns 1.
  try {
    tell(L"Zelvar cannot go on: " + what + L".");
  } catch (...) {
    // Nothing is left to tell the user with.
  }
  return 1;
}

}  // namespace zelvar
