#pragma once
// A property a reader keeps for every input. Broken, it ends the run as a sanitizer
// does: libFuzzer saves the input as a finding, and a corpus replay fails.
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition) \
  ((condition) ? void() : ::zelvar::FuzzCheckFailed(#condition, __FILE__, __LINE__))

namespace zelvar {

[[noreturn]] inline void FuzzCheckFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, condition);
  std::abort();
}

}  // namespace zelvar
