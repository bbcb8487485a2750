/*
 * Turns a folder setting into a folder. Each "{n}" is replaced by the special folder the callback
 * gives for number n, and a result that is not absolute is put under the player's folder. A "{n}"
 * whose number is too large for int, or that names no special folder, makes the whole setting give
 * nothing.
 */
#include "demoplayer/folder_setting.h"

#include <limits>
#include <regex>

namespace zelvar::demoplayer {
namespace {

// "X:..." and "\..." (also "\\server\...") are absolute; anything else is relative.
bool Absolute(std::wstring_view folder) {
  // A leading slash or backslash counts as rooted, and a colon at index 1 counts as a drive, so
  // "C:x" is taken as absolute too.
  const bool fromRoot = !folder.empty() && (folder.front() == L'\\' || folder.front() == L'/');
  return fromRoot || (folder.size() >= 2 && folder[1] == L':');
}

std::optional<int> Csidl(const std::wstring& digits) {
  int number = 0;
  for (const wchar_t digit : digits) {
    // Refuses before number * 10 + 9 could pass INT_MAX, so an overlong number gives nothing
    // instead of wrapping.
    if (number > (std::numeric_limits<int>::max() - 9) / 10) return std::nullopt;
    number = number * 10 + (digit - L'0');
  }
  return number;
}

}  // namespace

std::optional<std::wstring> FolderOfSetting(std::wstring_view setting, std::wstring_view playerFolder,
                                            const SpecialFolders& specialFolders) {
  static const std::wregex kSpecialFolder(LR"(\{([0-9]+)\})");
  const std::wstring text(setting);
  std::wstring folder;
  auto copiedUpTo = text.cbegin();
  for (std::wsregex_iterator match(text.cbegin(), text.cend(), kSpecialFolder), end; match != end; ++match) {
    const std::optional<int> csidl = Csidl((*match)[1].str());
    const std::optional<std::wstring> special = csidl ? specialFolders(*csidl) : std::nullopt;
    if (!special) return std::nullopt;
    // Copies the literal text between the previous match and this one, then the special folder:
    // "{5}\Lists" with folder 5 = "D:\Docs" gives "D:\Docs\Lists".
    folder.append(copiedUpTo, (*match)[0].first);
    folder += *special;
    copiedUpTo = (*match)[0].second;
  }
  folder.append(copiedUpTo, text.cend());
  // An empty setting ends here, and so the player keeps its own folder.
  if (folder.empty()) return std::nullopt;
  // A relative result goes under the player's folder: "Lists" with player folder "C:\Player"
  // becomes "C:\Player\Lists".
  if (!Absolute(folder)) folder = std::wstring(playerFolder) + L'\\' + folder;
  return folder;
}

}  // namespace zelvar::demoplayer
