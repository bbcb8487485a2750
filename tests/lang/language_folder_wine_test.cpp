#include "lang/language_folder_win.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "lang/built_in_english.h"
#include "lang/language_loading.h"
#include "platform/text_codec.h"
#include "platform/unique_handle.h"
#include "support/test_folders_win.h"

namespace zelvar {
namespace {

namespace fs = std::filesystem;
using Outcome = FileRead::Outcome;

void Put(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Marks a file read-only, and writable again at the end so the folder can be removed.
class ReadOnly {
 public:
  explicit ReadOnly(fs::path file) : file_(std::move(file)) {
    ::SetFileAttributesW(file_.c_str(), FILE_ATTRIBUTE_READONLY);
  }
  ~ReadOnly() { ::SetFileAttributesW(file_.c_str(), FILE_ATTRIBUTE_NORMAL); }
  ReadOnly(const ReadOnly&) = delete;
  ReadOnly& operator=(const ReadOnly&) = delete;

 private:
  fs::path file_;
};

// Another program holding the file open and sharing it with nobody.
UniqueFile HeldOpen(const fs::path& file) {
  return UniqueFile(::CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

class LanguageFolderOnDiskTest : public testing::Test {
 protected:
  const fs::path program = test_support::FreshTemporaryFolder(L"zelvar-lang");
  const fs::path lng = program / L"Lng";
  LanguageFolderOnDisk folder{lng.wstring()};
};

TEST_F(LanguageFolderOnDiskTest, MakesTheFolderOnceAndToldWhenAFileStandsInItsPlace) {
  EXPECT_FALSE(folder.Make());
  EXPECT_TRUE(fs::is_directory(lng));
  EXPECT_FALSE(folder.Make()) << "made already";

  fs::remove(lng);
  Put(lng, "not a folder");
  const std::optional<FileError> failure = folder.Make();
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->path, lng.wstring());
  EXPECT_FALSE(failure->reason.empty());
}

TEST_F(LanguageFolderOnDiskTest, ListsOnlyOrdinaryLanguageFiles) {
  fs::create_directories(lng / L"Folder.lng");
  for (const wchar_t* name : {L"English.lng", L"magyar.LNG", L"Hidden.lng", L"System.lng", L"notes.txt"}) {
    Put(lng / name, "");
  }
  ::SetFileAttributesW((lng / L"Hidden.lng").c_str(), FILE_ATTRIBUTE_HIDDEN);
  ::SetFileAttributesW((lng / L"System.lng").c_str(), FILE_ATTRIBUTE_SYSTEM);
  EXPECT_EQ(ListLanguages(folder), (std::vector<std::wstring>{L"English", L"magyar"}));
}

TEST_F(LanguageFolderOnDiskTest, TellsAMissingFileFromOneThatCannotBeRead) {
  EXPECT_EQ(folder.Read(L"English.lng").outcome, Outcome::Missing) << "no folder";
  fs::create_directories(lng);
  EXPECT_EQ(folder.Read(L"English.lng").outcome, Outcome::Missing) << "no file";

  const std::string bytes("a=b\r\n\0\x81\xFF", 8);
  Put(lng / L"Locked.lng", bytes);
  Put(lng / L"ReadOnly.lng", bytes);
  const ReadOnly readOnly(lng / L"ReadOnly.lng");
  const FileRead read = folder.Read(L"ReadOnly.lng");
  EXPECT_EQ(read.outcome, Outcome::Read) << "a read-only file is read";
  EXPECT_EQ(read.bytes, bytes);

  const UniqueFile held = HeldOpen(lng / L"Locked.lng");
  ASSERT_TRUE(held);
  const FileRead locked = folder.Read(L"Locked.lng");
  EXPECT_EQ(locked.outcome, Outcome::Unreadable);
  EXPECT_EQ(locked.error.path, (lng / L"Locked.lng").wstring());
  EXPECT_FALSE(locked.error.reason.empty());
}

TEST_F(LanguageFolderOnDiskTest, WritesWholeOrLeavesTheOldFileAsItWas) {
  fs::create_directories(lng);
  EXPECT_FALSE(folder.Write(L"New.lng", "Menu.File=Datei\r\n"));
  EXPECT_EQ(Contents(lng / L"New.lng"), "Menu.File=Datei\r\n");
  EXPECT_FALSE(folder.Write(L"New.lng", "Menu.File=Fájl\r\n"));
  EXPECT_EQ(Contents(lng / L"New.lng"), "Menu.File=Fájl\r\n");

  Put(lng / L"ReadOnly.lng", "old");
  Put(lng / L"Locked.lng", "old");
  const ReadOnly readOnly(lng / L"ReadOnly.lng");
  UniqueFile held = HeldOpen(lng / L"Locked.lng");
  for (const wchar_t* name : {L"ReadOnly.lng", L"Locked.lng"}) {
    const std::optional<FileError> failure = folder.Write(name, "new");
    ASSERT_TRUE(failure) << testing::PrintToString(std::wstring(name));
    EXPECT_EQ(failure->path, (lng / name).wstring());
  }
  held.reset();
  EXPECT_EQ(Contents(lng / L"ReadOnly.lng"), "old");
  EXPECT_EQ(Contents(lng / L"Locked.lng"), "old");
  std::vector<std::wstring> left;
  for (const fs::directory_entry& entry : fs::directory_iterator(lng)) left.push_back(entry.path().filename());
  EXPECT_EQ(left.size(), 3u) << "nothing half-written is left behind";
}

TEST_F(LanguageFolderOnDiskTest, AFirstStartWritesTheBuiltInEnglishFileByteForByte) {
  const PreparedLanguages prepared = PrepareLanguages(folder, AnsiToWide);
  EXPECT_TRUE(prepared.problems.empty());
  EXPECT_EQ(Contents(lng / L"English.lng"), BuiltInEnglishFile());
}

TEST_F(LanguageFolderOnDiskTest, AReadOnlyEnglishFileIsReadAndNotWritten) {
  fs::create_directories(lng);
  Put(lng / L"English.lng", "Error.Data=Zelvar.dat fehlt!\r\n");
  const ReadOnly readOnly(lng / L"English.lng");
  const PreparedLanguages prepared = PrepareLanguages(folder, AnsiToWide);
  EXPECT_TRUE(prepared.problems.empty());
  EXPECT_EQ(prepared.english.Text(kSettingsFileMissingMessage), L"Zelvar.dat fehlt!");
  EXPECT_EQ(Contents(lng / L"English.lng"), "Error.Data=Zelvar.dat fehlt!\r\n");
}

}  // namespace
}  // namespace zelvar
