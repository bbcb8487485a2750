// The program's files on Wine's disk: what reads, what counts as missing, and writes
// that replace a file whole or leave it as it was.
#include "platform/disk_files_win.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/unique_handle.h"
#include "support/file_holder_win.h"
#include "support/test_folders_win.h"

namespace zelvar {
namespace {

namespace fs = std::filesystem;

// Binary mode lets CR LF and NUL reach the file unchanged; the temporary stream closes at the end
// of the statement.
void Put(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

std::string Content(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sets either READONLY or NORMAL and ignores whether the call succeeded.
void MarkReadOnly(const fs::path& file, bool readOnly) {
  ::SetFileAttributesW(file.c_str(), readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
}

// Lists the folder's entries so a test can see that nothing, such as a temporary, was left beside
// the target.
std::set<std::wstring> Names(const fs::path& folder) {
  std::set<std::wstring> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().wstring());
  return names;
}

class DiskFilesTest : public testing::Test {
 protected:
  void TearDown() override {
    // A read-only file would keep the next run from emptying the folder.
    for (const auto& entry : fs::directory_iterator(folder_)) MarkReadOnly(entry.path(), false);
  }

  // Declared before file_, so it is set by the time file_ is built from it.
  const fs::path folder_ = test_support::FreshTemporaryFolder(L"zelvar-disk-files");
  const fs::path file_ = folder_ / L"HotKeys.dat";
  DiskFiles files_;
};

TEST_F(DiskFilesTest, ReadsEveryByteAlsoOfAReadOnlyFileOrOneOpenElsewhereForWriting) {
  // Eleven bytes including a NUL and two above 0x7F; the explicit length keeps the string from
  // ending at the NUL.
  const std::string bytes("F10\r\n\0F8\r\n\x81\xff", 11);
  Put(file_, bytes);
  MarkReadOnly(file_, true);
  // A handle that stays open through the read and shares both read and write access.
  const UniqueFile editor(::CreateFileW(file_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(editor);
  const FileContent content = files_.Read(file_.wstring());
  EXPECT_EQ(content.outcome, ReadOutcome::kRead);
  EXPECT_EQ(content.bytes, bytes);
}

TEST_F(DiskFilesTest, TellsAMissingFileFromOneThatCannotBeRead) {
  fs::create_directory(folder_ / L"Lng");
  // One byte past kLargestTextFile is too large, while exactly kLargestTextFile is read, so the
  // limit is inclusive.
  Put(folder_ / L"large.dat", std::string(kLargestTextFile + 1, 'x'));
  Put(folder_ / L"largest.dat", std::string(kLargestTextFile, 'x'));
  Put(folder_ / L"held.dat", "F10\r\n");
  // Keeps held.dat open elsewhere for the rest of the test, so reading it reports kInUse.
  const test_support::FileHeldElsewhere held(folder_ / L"held.dat");
  const struct {
    const wchar_t* name;
    ReadOutcome outcome;
    FileFailure failure;  // what an unreadable file gives as the reason; kOther otherwise
  } cases[] = {
      {L"missing.dat", ReadOutcome::kMissing, FileFailure::kOther},
      {L"no folder\\HotKeys.dat", ReadOutcome::kMissing, FileFailure::kOther},
      {L"Lng", ReadOutcome::kUnreadable, FileFailure::kFolder},
      {L"NUL", ReadOutcome::kUnreadable, FileFailure::kDevice},
      {L"com1.dat", ReadOutcome::kUnreadable, FileFailure::kDevice},
      {L"large.dat", ReadOutcome::kUnreadable, FileFailure::kTooLarge},
      {L"held.dat", ReadOutcome::kUnreadable, FileFailure::kInUse},
      {L"largest.dat", ReadOutcome::kRead, FileFailure::kOther},
  };
  // Each name is joined under folder_; a path whose parent folder is absent counts as missing, not
  // unreadable.
  for (const auto& c : cases) {
    const FileContent content = files_.Read((folder_ / c.name).wstring());
    EXPECT_EQ(content.outcome, c.outcome) << fs::path(c.name).string();
    EXPECT_EQ(content.error.failure, c.failure) << fs::path(c.name).string();
  }
}

// The second write replaces the first content rather than appending, and Names shows that only the
// target remains.
TEST_F(DiskFilesTest, WritesANewFileAndReplacesAnOldOneWholeLeavingNothingElse) {
  EXPECT_EQ(files_.Write(file_.wstring(), "F10\r\n"), std::nullopt);
  EXPECT_EQ(Content(file_), "F10\r\n");
  EXPECT_EQ(files_.Write(file_.wstring(), "\r\nF8\r\n"), std::nullopt);
  EXPECT_EQ(Content(file_), "\r\nF8\r\n");
  EXPECT_EQ(Names(folder_), std::set<std::wstring>{L"HotKeys.dat"});
}

TEST_F(DiskFilesTest, AReadOnlyFileIsNotReplacedAndTheRefusalSaysWhy) {
  Put(file_, "F10\r\n");
  MarkReadOnly(file_, true);
  // The refusal names the target with kReadOnly and code 0, and the attribute stays set
  // afterwards.
  EXPECT_EQ(files_.Write(file_.wstring(), "new\r\n"), (FileProblem{file_.wstring(), {FileFailure::kReadOnly, 0}}));
  EXPECT_EQ(Content(file_), "F10\r\n");
  EXPECT_EQ(::GetFileAttributesW(file_.c_str()) & FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(Names(folder_), std::set<std::wstring>{L"HotKeys.dat"});
}

TEST_F(DiskFilesTest, AFileHeldOpenByAnotherProgramKeepsItsContent) {
  Put(file_, "F10\r\n");
  {
    // The inner scope ends the hold before the content is compared.
    const test_support::FileHeldElsewhere held(file_);
    const auto problem = files_.Write(file_.wstring(), "new\r\n");
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->path, file_.wstring());
    EXPECT_EQ(problem->error.failure, FileFailure::kInUse);
  }
  EXPECT_EQ(Content(file_), "F10\r\n");
  EXPECT_EQ(Names(folder_), std::set<std::wstring>{L"HotKeys.dat"});
}

TEST_F(DiskFilesTest, AFolderInTheTargetsPlaceIsReported) {
  // A folder with the target's own name stands where the file would go.
  fs::create_directory(file_);
  const auto problem = files_.Write(file_.wstring(), "new\r\n");
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->error.failure, FileFailure::kFolder);
  EXPECT_EQ(Names(folder_), std::set<std::wstring>{L"HotKeys.dat"});
}

// The suites run as root under Wine, whom no file permission stops; the kernel's
// process folder (Z:\proc) refuses every new file to root as well.
TEST(DiskFilesUnwritableFolder, LeavesNoTemporaryFileAndReportsTheTarget) {
  const fs::path folder = L"Z:\\proc";
  if (!fs::is_directory(folder)) GTEST_SKIP() << "no folder that refuses every new file here";
  const std::wstring target = (folder / L"HotKeys.dat").wstring();
  DiskFiles files;
  const auto problem = files.Write(target, "F10\r\n");
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->path, target);
  // No entry starting with the target's name may remain, since that is what a temporary left
  // beside it would look like.
  for (const auto& entry : fs::directory_iterator(folder)) {
    EXPECT_FALSE(entry.path().filename().wstring().starts_with(L"HotKeys.dat")) << entry.path().string();
  }
}

}  // namespace
}  // namespace zelvar
