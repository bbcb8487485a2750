// A library planted beside Zelvar.exe (the Downloads folder case) under the name of a
// system library loaded after the start never runs inside Zelvar. Wine loads its own
// copy of a system library wherever another lies, unless its overrides put "native
// first" for that name, as Windows searches for a library that is not a known DLL: the
// program's folder, then the system folder. So each planted name gets that override,
// and a stand-in that leaves a mark when it is loaded lies beside Zelvar under each name
// while Zelvar shows its windows, its tray menu and its common dialogs. A plain program
// in the same folder with the same overrides, which loads each name with LoadLibraryW,
// is the control: it must leave every mark, or the harness could not see a load at all.
//
// What Wine loads while it starts a process, before any code of the program runs, is out
// of reach of the program: its builtin advapi32 imports version.dll, and once it has
// loaded its display driver for a program with windows it loads uxtheme.dll by name and
// frees it again. The import check of Zelvar.exe covers
// the imports; for uxtheme.dll the case checks that no planted copy is loaded in Zelvar
// once it runs, and leaves that library's marks alone.
#include <windows.h>
#include <psapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/zelvar_program_win.h"
#include "platform/text_codec.h"
#include "platform/unique_handle.h"
#include "support/desktop_input_win.h"
#include "support/message_pump_win.h"
#include "support/test_folders_win.h"

namespace zelvar::test {
namespace {

namespace fs = std::filesystem;
using test_support::ChooseMenuItem;
using test_support::PumpUntil;

// Long enough for any machine.
constexpr DWORD kWaitMilliseconds = 15000;

// The libraries Wine 8 loads into Zelvar after its start, none of them an import of
// Zelvar.exe: the theme library once the first control is drawn, the COM libraries once
// a window of Zelvar is first activated, the common dialogs (Zelvar's own load) with the
// printing libraries they import, and the drawing library the theme library loads when it
// first draws a part.
constexpr const wchar_t* kPlanted[] = {L"uxtheme.dll", L"rpcrt4.dll",   L"combase.dll",  L"ole32.dll",
                                       L"comdlg32.dll", L"compstui.dll", L"winspool.drv", L"msimg32.dll"};
// Loaded by name, and freed again, while Wine starts any program with windows.
constexpr wchar_t kLoadedAtWineStart[] = L"uxtheme.dll";

// The name Wine's overrides know a library by: ".dll" goes, any other ending stays.
std::wstring OverrideName(std::wstring_view file) {
  constexpr std::wstring_view kDll = L".dll";
  return std::wstring(file.ends_with(kDll) ? file.substr(0, file.size() - kDll.size()) : file);
}

constexpr wchar_t kPlainLoader[] = L"plain_library_loader.exe";

// The tray menu: "MainMenu", "MiniMode", "WinAmp started", "About", "Exit".
constexpr std::size_t kTrayAbout = 3;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool UnderWine() {
  return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// Wine's own overrides of where one program's libraries come from, "native,builtin"
// (the file the search finds first, else Wine's own) for each planted name, while the
// object lives. WINEDLLOVERRIDES would do the same, but under Wine 8 a value a Windows
// program sets reaches none of the programs it starts, neither through its own
// environment nor through an environment block given to CreateProcess.
class NativeFirst {
 public:
  explicit NativeFirst(const std::wstring& program)
      : key_(L"Software\\Wine\\AppDefaults\\" + program) {
    HKEY opened = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, (key_ + L"\\DllOverrides").c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                          nullptr, &opened, nullptr) != ERROR_SUCCESS) {
      throw std::runtime_error("cannot write Wine's library overrides");
    }
    const UniqueRegKey overrides(opened);
    static constexpr wchar_t kNativeFirst[] = L"native,builtin";
    for (const wchar_t* file : kPlanted) {
      ::RegSetValueExW(overrides.get(), OverrideName(file).c_str(), 0, REG_SZ,
                       reinterpret_cast<const BYTE*>(kNativeFirst), sizeof kNativeFirst);
    }
  }
  ~NativeFirst() { ::RegDeleteTreeW(HKEY_CURRENT_USER, key_.c_str()); }
  NativeFirst(const NativeFirst&) = delete;
  NativeFirst& operator=(const NativeFirst&) = delete;

 private:
  std::wstring key_;
};

std::vector<ZelvarProgram::ExtraFile> PlantedLibraries() {
  const std::string marker = ReadBytes(test_support::BuildPath(ZELVAR_LOAD_MARKER));
  std::vector<ZelvarProgram::ExtraFile> planted;
  for (const wchar_t* file : kPlanted) planted.push_back({file, marker});
  return planted;
}

// "comdlg32.dll by Z:\\...\\Zelvar.exe" for each mark in the folder.
std::vector<std::string> Marks(const fs::path& folder) {
  std::vector<std::string> marks;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != L".loaded") continue;
    const std::string bytes = ReadBytes(entry.path());
    const std::wstring program(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
    marks.push_back(WideToAnsi(entry.path().stem().wstring() + L" by " + program));
  }
  return marks;
}

// The marks but those of the library Wine loads at every start.
std::vector<std::string> MarksAfterWinesStart(const fs::path& folder) {
  std::vector<std::string> marks = Marks(folder);
  const std::string wines = WideToAnsi(kLoadedAtWineStart) + " ";
  std::erase_if(marks, [&](const std::string& mark) { return mark.starts_with(wines); });
  return marks;
}

// The libraries loaded in the process now that lie in the folder.
std::vector<std::string> LoadedFrom(HANDLE process, const fs::path& folder) {
  std::vector<HMODULE> modules(512);
  DWORD bytes = 0;
  if (!::EnumProcessModulesEx(process, modules.data(), static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &bytes,
                              LIST_MODULES_ALL)) {
    throw std::runtime_error("cannot list the program's libraries, error " + std::to_string(::GetLastError()));
  }
  modules.resize(std::min<std::size_t>(modules.size(), bytes / sizeof(HMODULE)));
  std::vector<std::string> found;
  for (const HMODULE module : modules) {
    wchar_t path[MAX_PATH] = {};
    if (!::GetModuleFileNameExW(process, module, path, MAX_PATH)) continue;
    const fs::path file(path);
    std::error_code noSuchFolder;
    if (fs::equivalent(file.parent_path(), folder, noSuchFolder) && file.extension() != L".exe") {
      found.push_back(WideToAnsi(path));
    }
  }
  return found;
}

// Runs the control in the folder, a copy of it beside the planted libraries, and
// answers its exit code: how many of the libraries it could not load.
DWORD RunPlainLoader(const fs::path& folder) {
  const fs::path loader = folder / kPlainLoader;
  fs::copy_file(test_support::BuildPath(ZELVAR_PLAIN_LOADER), loader);
  std::wstring commandLine = L'"' + loader.wstring() + L'"';
  for (const wchar_t* file : kPlanted) commandLine += L" " + std::wstring(file);
  STARTUPINFOW startup{sizeof startup};
  PROCESS_INFORMATION started{};
  if (!::CreateProcessW(loader.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.wstring().c_str(), &startup, &started)) {
    throw std::runtime_error("cannot start the plain loader, error " + std::to_string(::GetLastError()));
  }
  const UniqueKernelHandle thread(started.hThread);
  const UniqueKernelHandle process(started.hProcess);
  DWORD code = STILL_ACTIVE;
  if (::WaitForSingleObject(process.get(), kWaitMilliseconds) == WAIT_OBJECT_0) {
    ::GetExitCodeProcess(process.get(), &code);
  }
  return code;
}

class PlantedLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!UnderWine()) {
      GTEST_SKIP() << "the harness works through Wine's library overrides; on Windows several of these names "
                      "are known DLLs, which are never looked for beside a program";
    }
    zelvarOverrides_.emplace(L"Zelvar.exe");
    loaderOverrides_.emplace(kPlainLoader);
  }

  // Whether a planted library has run inside Zelvar, or Zelvar has ended: a stand-in
  // taken for the real library may end it, and then nothing more is to come.
  bool PlantedRanOrEnded() const { return !MarksAfterWinesStart(Folder()).empty() || !zelvar_->Running(); }

  // Fails, naming the step, when a planted library has run inside Zelvar or is loaded
  // in it now.
  void AssertNonePlantedAfter(const char* step) const {
    ASSERT_EQ(MarksAfterWinesStart(Folder()), std::vector<std::string>{})
        << "planted libraries ran inside Zelvar during " << step;
    ASSERT_TRUE(zelvar_->Running()) << "Zelvar ended during " << step;
    ASSERT_EQ(LoadedFrom(zelvar_->Process(), Folder()), std::vector<std::string>{})
        << "planted libraries are loaded in Zelvar after " << step;
  }

  // Waits until Zelvar shows a window of the class, closes it with the message, waits
  // until it is gone and Zelvar idle again, and checks.
  void CloseWhenShown(const wchar_t* className, UINT message, WPARAM wParam, const char* step) const {
    HWND shown = nullptr;
    PumpUntil([&] { return PlantedRanOrEnded() || (shown = zelvar_->ShownWindow(className)) != nullptr; },
              kWaitMilliseconds);
    ASSERT_NO_FATAL_FAILURE(AssertNonePlantedAfter(step));
    ASSERT_NE(shown, nullptr) << "no window for " << step;
    ::PostMessageW(shown, message, wParam, 0);
    ASSERT_TRUE(PumpUntil([&] { return PlantedRanOrEnded() || !::IsWindowVisible(shown); }, kWaitMilliseconds));
    ASSERT_TRUE(zelvar_->WaitUntilIdle(kWaitMilliseconds));
    ASSERT_NO_FATAL_FAILURE(AssertNonePlantedAfter(step));
  }

  fs::path Folder() const { return zelvar_->Folder(); }

  std::optional<NativeFirst> zelvarOverrides_;
  std::optional<NativeFirst> loaderOverrides_;
  std::unique_ptr<ZelvarProgram> zelvar_;
};

TEST_F(PlantedLibraryTest, NoLibraryPlantedBesideZelvarIsLoadedWhileItsWindowsMenusAndDialogsOpen) {
  zelvar_ = std::make_unique<ZelvarProgram>(ZelvarProgram::Await::Start, ZelvarProgram::Files::Package,
                                            PlantedLibraries());
  PumpUntil([&] { return PlantedRanOrEnded() || zelvar_->StartedUp(); }, kWaitMilliseconds);
  ASSERT_NO_FATAL_FAILURE(AssertNonePlantedAfter("the start"));
  ASSERT_TRUE(zelvar_->StartedUp()) << "Zelvar did not come up";
  ASSERT_TRUE(zelvar_->WaitUntilIdle(kWaitMilliseconds));

  // The main window, shown from the tray icon and activated.
  zelvar_->PostTrayIconClick();
  const HWND main = zelvar_->MainWindow();
  PumpUntil([&] { return PlantedRanOrEnded() || ::IsWindowVisible(main); }, kWaitMilliseconds);
  ::SetForegroundWindow(main);
  PumpUntil([&] { return PlantedRanOrEnded() || ::GetForegroundWindow() == main; }, kWaitMilliseconds);
  ASSERT_TRUE(zelvar_->WaitUntilIdle(kWaitMilliseconds));
  ASSERT_NO_FATAL_FAILURE(AssertNonePlantedAfter("the main window's first showing"));
  ASSERT_EQ(::GetForegroundWindow(), main) << "the main window is not shown and active";

  // The common dialogs: the file dialog of "Load HotKey" and the colour chooser.
  zelvar_->ClickButton(L"Load HotKey");
  ASSERT_NO_FATAL_FAILURE(CloseWhenShown(L"#32770", WM_COMMAND, IDCANCEL, "the Load HotKey dialog"));
  zelvar_->ClickButton(L"Text color");
  ASSERT_NO_FATAL_FAILURE(CloseWhenShown(L"#32770", WM_COMMAND, IDCANCEL, "the colour chooser"));

  // The tray menu, and the About window chosen from it.
  zelvar_->PostTrayIconRightClick();
  PumpUntil([&] { return PlantedRanOrEnded() || zelvar_->OpenMenu() != nullptr; }, kWaitMilliseconds);
  ASSERT_NO_FATAL_FAILURE(AssertNonePlantedAfter("the tray menu"));
  ASSERT_NE(zelvar_->OpenMenu(), nullptr) << "the tray menu does not open";
  ChooseMenuItem(kTrayAbout);
  ASSERT_NO_FATAL_FAILURE(CloseWhenShown(L"ZelvarAbout", WM_CLOSE, 0, "the About window"));

  ::PostMessageW(zelvar_->MiniModePanel(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(zelvar_->WaitForEnd(kWaitMilliseconds));
  EXPECT_EQ(MarksAfterWinesStart(Folder()), std::vector<std::string>{})
      << "planted libraries ran inside Zelvar at its end";

  // The control: from the same folder, with the same overrides and no marks, a plain
  // LoadLibraryW loads every planted library.
  for (const wchar_t* file : kPlanted) fs::remove(Folder() / (std::wstring(file) + L".loaded"));
  EXPECT_EQ(RunPlainLoader(Folder()), 0u) << "the plain loader could not load every planted library";
  EXPECT_EQ(Marks(Folder()).size(), std::size(kPlanted)) << "the harness does not see a planted library loaded";
}

}  // namespace
}  // namespace zelvar::test
