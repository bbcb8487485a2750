/*
 * Runs the language folder against a real disk, in a fresh temporary folder for each test: making
 * the Lng folder, listing its files, and PrepareLanguages writing or reading English.lng. Put and
 * Contents move bytes in binary mode, so CRLF line ends are neither added nor removed. ReadOnly
 * holds a file attribute for the length of one scope.
 */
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

// Members are built in declaration order: the fresh folder first, then its Lng path, then the
// LanguageFolderOnDisk over that path, which the tests create as they need it.
class LanguageFolderOnDiskTest : public testing::Test {
 protected:
  const fs::path program = test_support::FreshTemporaryFolder(L"zelvar-lang");
  const fs::path lng = program / L"Lng";
  LanguageFolderOnDisk folder{lng.wstring()};
};

TEST_F(LanguageFolderOnDiskTest, MakesTheFolderOnceAndToldWhenAFileStandsInItsPlace) {
  // Make returns no problem on success, including when the folder is already there.
  EXPECT_FALSE(folder.Make());
  EXPECT_TRUE(fs::is_directory(lng));
  EXPECT_FALSE(folder.Make()) << "made already";

  fs::remove(lng);
  Put(lng, "not a folder");
  // A plain file in the folder's place gives a problem naming the folder's path.
  const std::optional<FileProblem> failure = folder.Make();
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->path, lng.wstring());
}

TEST_F(LanguageFolderOnDiskTest, ListsOnlyOrdinaryLanguageFiles) {
  fs::create_directories(lng / L"Folder.lng");
  for (const wchar_t* name : {L"English.lng", L"magyar.LNG", L"Hidden.lng", L"System.lng", L"notes.txt"}) {
    // Folders, hidden files, system files and other extensions are left out. .LNG counts in any
    // case, and the extension is dropped from the listed name.
    Put(lng / name, "");
  }
  ::SetFileAttributesW((lng / L"Hidden.lng").c_str(), FILE_ATTRIBUTE_HIDDEN);
  ::SetFileAttributesW((lng / L"System.lng").c_str(), FILE_ATTRIBUTE_SYSTEM);
  EXPECT_EQ(ListLanguages(folder), (std::vector<std::wstring>{L"English", L"magyar"}));
}

TEST_F(LanguageFolderOnDiskTest, AFirstStartWritesTheBuiltInEnglishFileByteForByte) {
  const PreparedLanguages prepared = PrepareLanguages(folder, AnsiToWide);
  EXPECT_TRUE(prepared.problems.empty());
  // The comparison is byte for byte, so the built-in file's CRLF line ends must reach the disk
  // unchanged.
  EXPECT_EQ(Contents(lng / L"English.lng"), BuiltInEnglishFile());
}

TEST_F(LanguageFolderOnDiskTest, AReadOnlyEnglishFileIsReadAndNotWritten) {
  fs::create_directories(lng);
  Put(lng / L"English.lng", "Error.Data=Zelvar.dat fehlt!\r\n");
  const ReadOnly readOnly(lng / L"English.lng");
  const PreparedLanguages prepared = PrepareLanguages(folder, AnsiToWide);
  EXPECT_TRUE(prepared.problems.empty());
  // The file's own text wins over the built-in English, and the read-only file stays as it was
  // with no problem told.
  EXPECT_EQ(prepared.english.Text(kSettingsFileMissingMessage), L"Zelvar.dat fehlt!");
  EXPECT_EQ(Contents(lng / L"English.lng"), "Error.Data=Zelvar.dat fehlt!\r\n");
}

}  // namespace
}  // namespace zelvar
