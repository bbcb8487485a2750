/*
 * Splits a PATH value at semicolons and strips one pair of surrounding quotes from each part. It
 * keeps only the parts that begin at a drive root or a share, in their order, joined again by ";".
 */
#include "player/search_folders.h"

namespace zelvar {
namespace {

bool IsAbsolute(std::wstring_view folder) {
  const bool driveRoot = folder.size() >= 3 && folder[1] == L':' && (folder[2] == L'\\' || folder[2] == L'/');
  return driveRoot || folder.starts_with(L"\\\\");
}

std::wstring_view Unquoted(std::wstring_view folder) {
  // Only a pair of quotes at both ends is removed; a lone quote at one end is left as it stands.
  if (folder.size() >= 2 && folder.front() == L'"' && folder.back() == L'"') {
    return folder.substr(1, folder.size() - 2);
  }
  return folder;
}

}  // namespace

std::wstring AbsoluteSearchFolders(std::wstring_view pathValue) {
  std::wstring folders;
  while (!pathValue.empty()) {
    const auto separator = pathValue.find(L';');
    const std::wstring_view folder = Unquoted(pathValue.substr(0, separator));
    // The separator is dropped along with its part. "a;;b" yields "a", then an empty part that
    // IsAbsolute rejects, then "b", and a trailing ";" leaves nothing, which ends the loop.
    pathValue.remove_prefix(separator == std::wstring_view::npos ? pathValue.size() : separator + 1);
    if (!IsAbsolute(folder)) continue;
    if (!folders.empty()) folders += L';';
    folders += folder;
  }
  return folders;
}

}  // namespace zelvar
