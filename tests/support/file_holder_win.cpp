/*
 * Starts the file-holder program on two pipes. Its standard input comes from a write end kept
 * here, and its output is read once to learn whether it opened the file. The constructor blocks on
 * that read. The destructor closes the input pipe, which ends the holder's read loop, and then
 * waits for the holder to exit.
 */
#include "support/file_holder_win.h"

#include <windows.h>

#include <stdexcept>
#include <string>

#include "support/test_folders_win.h"

namespace zelvar::test_support {
namespace {

struct Pipe {
  UniqueKernelHandle read;
  UniqueKernelHandle write;
};

// One end is inherited by the holder, the other stays here.
Pipe InheritablePipe(bool holderReads) {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!::CreatePipe(&readEnd, &writeEnd, &inherited, 0)) throw std::runtime_error("no pipe");
  Pipe pipe{UniqueKernelHandle(readEnd), UniqueKernelHandle(writeEnd)};
  ::SetHandleInformation(holderReads ? pipe.write.get() : pipe.read.get(), HANDLE_FLAG_INHERIT, 0);
  return pipe;
}

}  // namespace

FileHeldElsewhere::FileHeldElsewhere(const std::filesystem::path& file) {
  Pipe input = InheritablePipe(true);
  Pipe output = InheritablePipe(false);
  const std::wstring program = BuildPath(ZELVAR_FILE_HOLDER).wstring();
  std::wstring commandLine = L'"' + program + L"\" \"" + file.wstring() + L'"';
  STARTUPINFOW startup{sizeof startup};
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input.read.get();
  startup.hStdOutput = output.write.get();
  startup.hStdError = output.write.get();
  PROCESS_INFORMATION started{};
  if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &started)) {
    throw std::runtime_error("cannot start the file holder, error " + std::to_string(::GetLastError()));
  }
  process_.reset(started.hProcess);
  ::CloseHandle(started.hThread);
  input_ = std::move(input.write);
  input.read.reset();
  output.write.reset();  // the holder's copy is the last: reading ends when it does

  char said[8] = {};
  DWORD read = 0;
  // The holder writes its 5 bytes in a single write. When it cannot open the file it exits with
  // code 1 without writing, so ReadFile fails on the broken pipe and the constructor throws.
  if (!::ReadFile(output.read.get(), said, sizeof said, &read, nullptr) || std::string(said, read) != "held\n") {
    // Closing the input first lets a holder that is still running leave its read loop, so the wait
    // below ends.
    input_.reset();
    ::WaitForSingleObject(process_.get(), INFINITE);
    throw std::runtime_error("the file holder could not open the file");
  }
}

FileHeldElsewhere::~FileHeldElsewhere() {
  // The order matters here: waiting before closing input_ would block forever, since the holder
  // reads until its input ends.
  input_.reset();
  ::WaitForSingleObject(process_.get(), INFINITE);
}

}  // namespace zelvar::test_support
