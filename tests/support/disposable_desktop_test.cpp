// The gate in front of every Windows suite, seen from outside: this program started
// again without the variable, or with another value, must run no case and say why.
#include "support/disposable_desktop_win.h"

#include <windows.h>

#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/unique_handle.h"

namespace zelvar::test_support {
namespace {

struct Finished {
  DWORD exitCode;
  std::string output;
};

// This program with these arguments, its standard output and error read to the end.
Finished RunThisProgram(const std::wstring& arguments) {
  wchar_t program[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, program, MAX_PATH);
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!::CreatePipe(&readEnd, &writeEnd, &inherited, 0)) throw std::runtime_error("no pipe");
  const UniqueKernelHandle reader(readEnd);
  UniqueKernelHandle writer(writeEnd);
  ::SetHandleInformation(reader.get(), HANDLE_FLAG_INHERIT, 0);

  std::wstring commandLine = L'"' + std::wstring(program) + L"\" " + arguments;
  STARTUPINFOW startup{sizeof startup};
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = writer.get();
  startup.hStdError = writer.get();
  PROCESS_INFORMATION started{};
  if (!::CreateProcessW(program, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &started)) {
    throw std::runtime_error("cannot start the program again, error " + std::to_string(::GetLastError()));
  }
  const UniqueKernelHandle process(started.hProcess);
  const UniqueKernelHandle thread(started.hThread);
  writer.reset();  // the child's copy is the last: the pipe ends when the child does

  Finished finished{};
  char buffer[4096];
  DWORD read = 0;
  while (::ReadFile(reader.get(), buffer, sizeof buffer, &read, nullptr) && read > 0) {
    finished.output.append(buffer, read);
  }
  ::WaitForSingleObject(process.get(), INFINITE);
  ::GetExitCodeProcess(process.get(), &finished.exitCode);
  return finished;
}

// Sets the variable for the time of a scope (nullopt: removes it), then puts it back.
class VariableSetting {
 public:
  explicit VariableSetting(const std::optional<std::wstring>& value) {
    wchar_t old[64] = {};
    const DWORD length = ::GetEnvironmentVariableW(kDisposableDesktopVariable, old, std::size(old));
    if (length > 0 && length < std::size(old)) previous_ = std::wstring(old, length);
    ::SetEnvironmentVariableW(kDisposableDesktopVariable, value ? value->c_str() : nullptr);
  }
  ~VariableSetting() {
    ::SetEnvironmentVariableW(kDisposableDesktopVariable, previous_ ? previous_->c_str() : nullptr);
  }
  VariableSetting(const VariableSetting&) = delete;
  VariableSetting& operator=(const VariableSetting&) = delete;

 private:
  std::optional<std::wstring> previous_;
};

// Runs only in the child started below: reaching it means the gate let a case through.
TEST(DisposableDesktopGate, DISABLED_CaseThatMustNotRun) {
  FAIL() << "the gate let a case through";
}

class DisposableDesktopGateTest : public ::testing::TestWithParam<std::optional<std::wstring>> {};

TEST_P(DisposableDesktopGateTest, RunsNoCaseAndSaysWhy) {
  Finished child;
  {
    const VariableSetting setting(GetParam());
    child = RunThisProgram(L"--gtest_also_run_disabled_tests --gtest_filter=DisposableDesktopGate.DISABLED_*");
  }
  // The child's output is not shown: its words would make ctest take this suite for skipped.
  EXPECT_EQ(child.exitCode, 0u);
  EXPECT_NE(child.output.find("ZELVAR_DISPOSABLE_DESKTOP=1"), std::string::npos) << "the reason is not given";
  EXPECT_EQ(child.output.find("[ RUN      ]"), std::string::npos) << "a case ran";
}

INSTANTIATE_TEST_SUITE_P(Variable, DisposableDesktopGateTest,
                         ::testing::Values(std::nullopt, std::wstring(L"0"), std::wstring(L"")),
                         [](const auto& info) {
                           return !info.param ? std::string("Absent") : info.param->empty() ? "Empty" : "Zero";
                         });

TEST(DisposableDesktopGate, LetsTheCasesRunWhenTheVariableIsOne) {
  const VariableSetting setting(L"1");
  const Finished child = RunThisProgram(L"--gtest_also_run_disabled_tests --gtest_filter=DisposableDesktopGate.DISABLED_*");
  EXPECT_NE(child.exitCode, 0u) << "the case that fails did not run";
  EXPECT_NE(child.output.find("[ RUN      ] DisposableDesktopGate.DISABLED_CaseThatMustNotRun"), std::string::npos);
}

}  // namespace
}  // namespace zelvar::test_support
