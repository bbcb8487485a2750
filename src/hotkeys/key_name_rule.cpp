/*
 * Builds GetKeyNameText's parameter from a scan code and virtual key, and replaces a layout's
 * missing or one-character name for a media key with a fixed English name.
 */
#include "hotkeys/key_name_rule.h"

#include <array>
#include <string_view>

namespace zelvar {
namespace {

constexpr std::uint8_t kFirstMediaKey = 166;
// Row i names virtual key kFirstMediaKey + i, so the 18 rows cover 166 to 183.
constexpr std::array<std::wstring_view, 18> kMediaKeyNames{
    L"Browser Back",     L"Browser Forward",     L"Browser Refresh",
    L"Browser Stop",     L"Browser Search",      L"Browser Favorites",
    L"Browser Start/Home", L"Volume Mute",       L"Volume Down",
    L"Volume Up",        L"Next Track",          L"Previous Track",
    L"Stop Media",       L"Play/Pause Media",    L"Start Mail",
    L"Select Media",     L"Start Application 1", L"Start Application 2",
};

constexpr std::int32_t kExtendedKeyFlag = 1 << 24;

}  // namespace

bool IsExtendedKey(std::uint8_t virtualKey) {
  return (virtualKey >= 33 && virtualKey <= 40) || virtualKey == 45 || virtualKey == 46;
}

std::int32_t KeyNameParameter(std::uint32_t scanCode, std::uint8_t virtualKey) {
  // Only the low byte of the scan code is kept. A non-extended key whose scan code is 0 gets a
  // parameter of 0.
  const auto parameter = static_cast<std::int32_t>((scanCode & 0xFF) << 16);
  return IsExtendedKey(virtualKey) ? parameter | kExtendedKeyFlag : parameter;
}

std::wstring WithMediaKeyFallback(std::uint8_t virtualKey, std::wstring layoutName) {
  // Example: key 175 gives index 9, "Volume Up", when the layout's name is empty or a single
  // character. The virtualKey >= kFirstMediaKey test keeps keys below 166 out.
  const unsigned index = virtualKey - kFirstMediaKey;
  if (layoutName.size() <= 1 && virtualKey >= kFirstMediaKey && index < kMediaKeyNames.size()) {
    return std::wstring(kMediaKeyNames[index]);
  }
  return layoutName;
}

}  // namespace zelvar
