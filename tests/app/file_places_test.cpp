/*
 * Checks where settings and language files live, depending on whether the program folder is
 * writable and which language folders exist. It also checks that reads in the data folder fall
 * back to the program folder while writes stay in the data folder. The FilePlaces that
 * ChooseFilePlaces returns is what FilesWithFallback is built from.
 */
#include "app/file_places.h"

#include <set>

#include <gtest/gtest.h>

#include "app/memory_files.h"

namespace zelvar {
namespace {

const std::wstring kProgram = L"C:\\Program Files\\Zelvar\\";
const std::wstring kData = L"C:\\Users\\u\\AppData\\Roaming\\Zelvar\\";

// The lambda captures its own copy of the set, so the facts stay valid after Facts returns.
FolderFacts Facts(bool writable, std::set<std::wstring> folders) {
  return {writable, [folders](const std::wstring& folder) { return folders.contains(folder); }};
}

// A writable program folder holds everything and leaves the second place empty, even when the data
// folder has languages. Otherwise the data folder comes first with the program folder behind it.
// Languages then come from the program folder only while the data folder has no Lng folder of its
// own.
TEST(FilePlacesTest, WhereTheFilesLive) {
  const struct {
    const char* name;
    FolderFacts facts;
    FilePlaces expected;
  } cases[] = {
      {"a writable program folder keeps everything", Facts(true, {kData + L"Lng"}),
       {kProgram, L"", kProgram + L"Lng"}},
      {"a read-only one with no languages", Facts(false, {}), {kData, kProgram, kData + L"Lng"}},
      {"a read-only package's languages", Facts(false, {kProgram + L"Lng"}), {kData, kProgram, kProgram + L"Lng"}},
      {"the data folder's languages once made", Facts(false, {kProgram + L"Lng", kData + L"Lng"}),
       {kData, kProgram, kData + L"Lng"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ChooseFilePlaces(kProgram, kData, c.facts), c.expected) << c.name;
}

TEST(FilePlacesTest, AFileMissingInTheDataFolderIsReadFromTheProgramFolder) {
  Log log;
  MemoryFiles disk(log);
  disk.files[kProgram + L"HotKeys.dat"] = "package";
  disk.files[kData + L"Zelvar.dat"] = "user's";
  disk.unreadable[kData + L"Lng\\Held.lng"] = {FileFailure::kInUse, 32};
  // The data folder comes first and the program folder second, as ChooseFilePlaces gives for a
  // read-only program folder.
  const FilePlaces places{kData, kProgram, kData + L"Lng"};
  FilesWithFallback files(disk, places);

  EXPECT_EQ(files.Read(kData + L"HotKeys.dat").bytes, "package");
  EXPECT_EQ(files.Read(kData + L"Zelvar.dat").bytes, "user's");
  // A file that is there but cannot be read is not replaced by another one.
  EXPECT_EQ(files.Read(kData + L"Lng\\Held.lng").outcome, ReadOutcome::kUnreadable);
  // A path under neither folder has nothing to fall back to.
  EXPECT_EQ(files.Read(L"D:\\elsewhere\\HotKeys.dat").outcome, ReadOutcome::kMissing);

  // The write lands only in the data folder and the program folder's copy stays as it was. Write's
  // false result goes with the write having worked.
  EXPECT_FALSE(files.Write(kData + L"HotKeys.dat", "new"));
  EXPECT_EQ(disk.files[kData + L"HotKeys.dat"], "new");
  EXPECT_EQ(disk.files[kProgram + L"HotKeys.dat"], "package");
}

TEST(FilePlacesTest, NoFallbackBesideAWritableProgram) {
  Log log;
  MemoryFiles disk(log);
  disk.files[kData + L"HotKeys.dat"] = "stale";
  // An empty second place means no fallback, so a file that exists only in the data folder is not
  // found under the program folder.
  const FilePlaces places{kProgram, L"", kProgram + L"Lng"};
  FilesWithFallback files(disk, places);
  EXPECT_EQ(files.Read(kProgram + L"HotKeys.dat").outcome, ReadOutcome::kMissing);
}

}  // namespace
}  // namespace zelvar
