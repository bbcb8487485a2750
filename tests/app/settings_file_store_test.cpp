/*
 * Checks SettingsFileStore over MemoryFiles, with its messages collected instead of shown.
 * LoadAtStart answers the file's lines, or DefaultSettingsLines when the file is missing or
 * unreadable. A missing file is reported and written with the defaults. An unreadable file is
 * reported and then never written by Write. A failed first write is reported, and later writes are
 * still attempted.
 */
#include "app/settings_file_store.h"

#include <gtest/gtest.h>

#include "app/memory_files.h"
#include "app/settings_file.h"
#include "platform/text_lines.h"

namespace zelvar {
namespace {

const std::wstring kPath = L"C:\\Zelvar\\Zelvar.dat";

class SettingsFileStoreTest : public ::testing::Test {
 protected:
  // MemoryFiles records each access in this log, e.g. "read <path>", so a test can check that
  // nothing was written.
  Log log_;
  MemoryFiles files_{log_};
  BuiltInTexts texts_;
  std::vector<std::wstring> messages_;
  // Declared after files_, texts_ and messages_ because members are initialised in declaration
  // order, and the store uses them from construction on.
  SettingsFileStore store_{kPath, files_, texts_, [this](const std::wstring& text) { messages_.push_back(text); }};
};

TEST_F(SettingsFileStoreTest, AFirstStartIsToldAndWritesTheDefaultFile) {
  EXPECT_EQ(store_.LoadAtStart(), DefaultSettingsLines());
  EXPECT_EQ(messages_, std::vector<std::wstring>{L"Can not found Zelvar.dat file!"});
  EXPECT_EQ(files_.files[kPath], JoinLines(DefaultSettingsLines()));
}

TEST_F(SettingsFileStoreTest, AFileThereIsReadAsItStandsAndNotWrittenAtStart) {
  files_.files[kPath] = "FadeOut=True\r\n; mine\r\n";
  EXPECT_EQ(store_.LoadAtStart(), (std::vector<std::string>{"FadeOut=True", "; mine"}));
  EXPECT_TRUE(messages_.empty());
  // Only the read is logged: an existing file is not rewritten at start.
  EXPECT_EQ(log_, Log{L"read " + kPath});
}

TEST_F(SettingsFileStoreTest, AFileThatCannotBeReadIsToldAndNeverOverwritten) {
  files_.unreadable[kPath] = {FileFailure::kInUse, 32};
  EXPECT_EQ(store_.LoadAtStart(), DefaultSettingsLines());
  ASSERT_EQ(messages_.size(), 1u);
  // The message names the path that failed to be read.
  EXPECT_NE(messages_[0].find(kPath), std::wstring::npos);
  // After an unreadable file, Write reports false and the file stays absent, so the unread
  // contents are never replaced.
  EXPECT_FALSE(store_.Write({"FadeOut=True"}));
  EXPECT_FALSE(files_.files.contains(kPath));
}

TEST_F(SettingsFileStoreTest, AFailedFirstWriteIsToldAndLaterWritesAreTried) {
  files_.unwritable[kPath] = {FileFailure::kAccessDenied, 5};
  EXPECT_EQ(store_.LoadAtStart(), DefaultSettingsLines());
  // Two messages: the first for the missing file, the second, naming the path, for the failed
  // write of the defaults.
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_NE(messages_[1].find(kPath), std::wstring::npos);
  files_.unwritable.clear();
  EXPECT_FALSE(store_.Write({"a", "b"}));
  // Once the failure is cleared, the lines are written, each ended by CR LF.
  EXPECT_EQ(files_.files[kPath], "a\r\nb\r\n");
}

}  // namespace
}  // namespace zelvar
