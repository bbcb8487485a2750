#pragma once
// Where a Windows suite finds and puts files: the temporary folder, folders of its own
// in there, and the build's files by the paths the build names them with.
#include <filesystem>
#include <string>

namespace zelvar::test_support {

// The temporary folder in its long form, so that a path in it compares equal to the one
// a running program reports. Throws std::runtime_error when there is none.
std::filesystem::path TemporaryFolder();

// An empty folder of this name in the temporary folder: whatever an earlier run left
// there is deleted first.
std::filesystem::path FreshTemporaryFolder(const std::wstring& name);

// A file or folder of the build. The build names it as its host sees it: under Wine a
// Unix path, which drive Z: maps; built on Windows itself, a Windows path already.
std::filesystem::path BuildPath(const char* path);

}  // namespace zelvar::test_support
