// The player's "paths.ini" with the variables its folders name, and the search path
// the player is started from. Parts of the input:
//   "paths.ini" | the player's folder | the value of the environment variables that
//   are set | the path of the special folders that exist
// Variables whose name begins with A to M are set, the rest not; special folders with
// an even number exist, odd ones not. The value of the environment variables is also
// read as a search path.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "player/paths_ini.h"
#include "player/search_folders.h"

using namespace zelvar;

namespace {

class InputVariables final : public PathVariables {
 public:
  InputVariables(std::wstring environment, std::wstring knownFolder)
      : environment_(std::move(environment)), knownFolder_(std::move(knownFolder)) {}

  std::optional<std::wstring> Environment(std::wstring_view name) const override {
    if (name.empty() || !((name[0] >= L'A' && name[0] <= L'M') || (name[0] >= L'a' && name[0] <= L'm'))) {
      return std::nullopt;
    }
    return environment_;
  }
  std::optional<std::wstring> KnownFolder(int csidl) const override {
    if (csidl % 2 != 0) return std::nullopt;
    return knownFolder_;
  }

 private:
  std::wstring environment_;
  std::wstring knownFolder_;
};

bool EndsWithSlash(std::wstring_view folder) { return folder.ends_with(L'\\') || folder.ends_with(L'/'); }

// A drive with its root or a share: a place that does not depend on the current folder.
bool IsAbsolute(std::wstring_view folder) {
  return (folder.size() >= 3 && folder[1] == L':' && (folder[2] == L'\\' || folder[2] == L'/')) ||
         folder.starts_with(L"\\\\");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzParts parts(data, size);
  const std::wstring ini = WideText(parts.Next());
  const std::wstring playerFolder = WideText(parts.Next());
  const std::wstring environment = WideText(parts.Next());
  const InputVariables variables(environment, WideText(parts.Next()));

  if (const auto folder = PlaylistFolderFromPathsIni(ini, playerFolder, variables)) {
    FUZZ_CHECK(EndsWithSlash(*folder));
  }

  const std::wstring searchFolders = AbsoluteSearchFolders(environment);
  std::wstring_view folders = searchFolders;
  while (!folders.empty()) {
    const std::size_t separator = folders.find(L';');
    FUZZ_CHECK(IsAbsolute(folders.substr(0, separator)));
    folders.remove_prefix(separator == std::wstring_view::npos ? folders.size() : separator + 1);
  }
  return 0;
}
