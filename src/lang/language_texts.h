#pragma once
// Texts the user sees come from the language in use by key; the program carries the
// English text of each, which stands in while no language supplies the key.
#include <string>
#include <string_view>

namespace zelvar {

struct LanguageText {
  std::string_view key;
  std::wstring_view english;
};

class LanguageTexts {
 public:
  virtual ~LanguageTexts() = default;
  virtual std::wstring Text(const LanguageText& text) const = 0;
};

// The English texts alone, for a program that has no language files to read.
class BuiltInTexts final : public LanguageTexts {
 public:
  std::wstring Text(const LanguageText& text) const override {
    return std::wstring(text.english);
  }
};

// Message texts. "%1" and "%2" in a text stand for what FillIn puts there.
inline constexpr LanguageText kPlayerRunningMessage{"Error.WinAmpStarted", L"WinAmp is running!"};
inline constexpr LanguageText kPlayerNotRunningMessage{"Error.WinAmpClosed", L"WinAmp is not running!"};
inline constexpr LanguageText kHotkeyFileMissingMessage{"Error.HotKeys", L"Can not found HotKeys.dat file!"};
inline constexpr LanguageText kSettingsFileMissingMessage{"Error.Data", L"Can not found Zelvar.dat file!"};
inline constexpr LanguageText kClearHotkeysQuestion{"Error.ReallyClear", L"Are you sure to clear the hotkeys?"};

// Texts that English.lng does not carry: the file Zelvar writes keeps its 128 lines,
// and a language that lacks these keys shows the English text.
//   %1 the file's full path, %2 the system's reason
//   %1 the folder that holds the files instead of the program's folder
inline constexpr LanguageText kFilesElsewhereMessage{
    "Error.FilesInAppData", L"Zelvar cannot write to its own folder, so it keeps its files in %1."};
//   %1 the combinations, as the hotkey grid shows them, separated by ", "
inline constexpr LanguageText kHotkeysTakenMessage{
    "Error.HotKeysTaken", L"Other programs hold these hotkeys: %1"};
// When Windows keeps Zelvar's requests from the player.
inline constexpr LanguageText kPlayerRefusesMessage{
    "Error.WinAmpElevated",
    L"WinAmp runs as administrator, so Windows does not let Zelvar reach it. Start WinAmp normally, or Zelvar as "
    L"administrator too."};
// Beside a hotkey entry whose combination another program holds.
inline constexpr LanguageText kHotkeyTakenNote{"MainMenu.HotKeyTaken", L"Another program holds this hotkey."};
// Beside a hotkey entry whose combination another entry holds; %1 that entry's caption.
inline constexpr LanguageText kHotkeyBoundTwiceNote{"MainMenu.HotKeyTwice", L"\"%1\" holds this hotkey already."};
// When a click on "Start when Windows start" could not change the registry; %1 the
// system's reason.
inline constexpr LanguageText kStartWithWindowsFailedMessage{
    "Error.AutoRun", L"Zelvar could not change whether it starts with Windows: %1"};

}  // namespace zelvar
