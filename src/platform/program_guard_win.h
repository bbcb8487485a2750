#pragma once
// The outermost frame of the program: nothing that escapes start-up or the message loop
// may reach std::terminate. The user is told once what failed, and the program ends.
#include <functional>
#include <string>

namespace zelvar {

// Runs `program` and returns its exit code; when it throws, `tell` gets one message
// naming the failure and the exit code is 1.
int RunGuarded(const std::function<int()>& program, const std::function<void(const std::wstring&)>& tell) noexcept;

}  // namespace zelvar
