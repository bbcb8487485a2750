/*
 * Tests WriteWholeFile through FailingLayer, an in-memory FileLayer that records each step and can
 * fail at a chosen one. The expected order is: create a temporary beside the target, write, flush,
 * release the temporary, then replace. Any failure removes the temporary and leaves the target's
 * old content, and the returned FileProblem names the target rather than the temporary.
 */
#include "platform/safe_write.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zelvar {
namespace {

// kNone lets every step succeed; each other value fails the step of that name.
enum class Step { kNone, kCreate, kWrite, kFlush, kReplace };

// A folder in memory whose file operations fail at one chosen step.
class FailingLayer final : public FileLayer {
 public:
  std::map<std::wstring, std::string> files;
  std::vector<std::string> steps;
  Step failAt = Step::kNone;
  // The failing step returns this, and the tests compare it with what WriteWholeFile reports.
  FileError failure{FileFailure::kDiskFull, 112};

  Created CreateTemporaryBeside(const std::wstring& target) override {
    steps.push_back("create");
    // A failed create returns no temporary and an empty path, so there is nothing to remove.
    if (failAt == Step::kCreate) return {nullptr, L"", failure};
    const std::wstring path = target + L".tmp";
    // operator[] makes an empty entry, so the temporary exists from the moment it is created.
    files[path];
    return {std::make_unique<MemoryTemporary>(*this, path), path, {}};
  }

  std::optional<FileError> Replace(const std::wstring& temporary, const std::wstring& target) override {
    // Records whether any temporary object is still alive, so the expected steps prove the
    // temporary was closed before replacing.
    steps.push_back(openTemporaries > 0 ? "replace while open" : "replace");
    if (failAt == Step::kReplace) return failure;
    // Moves the temporary's content onto the target and drops the temporary, as a rename over the
    // target would.
    files[target] = files[temporary];
    files.erase(temporary);
    return std::nullopt;
  }

  void Remove(const std::wstring& path) override {
    steps.push_back("remove");
    files.erase(path);
  }

 private:
  class MemoryTemporary final : public Temporary {
   public:
    MemoryTemporary(FailingLayer& layer, std::wstring path) : layer_(layer), path_(std::move(path)) {
      // The count rises here and falls in the destructor; Replace reads it.
      ++layer_.openTemporaries;
    }
    ~MemoryTemporary() override { --layer_.openTemporaries; }

    std::optional<FileError> Write(std::string_view bytes) override {
      layer_.steps.push_back("write");
      if (layer_.failAt == Step::kWrite) {
        // Half the bytes reach the file before the failure, so the test shows that a partly
        // written temporary is still removed.
        layer_.files[path_] += bytes.substr(0, bytes.size() / 2);  // cut half-way
        return layer_.failure;
      }
      layer_.files[path_] += bytes;
      return std::nullopt;
    }

    std::optional<FileError> Flush() override {
      layer_.steps.push_back("flush");
      if (layer_.failAt == Step::kFlush) return layer_.failure;
      return std::nullopt;
    }

   private:
    FailingLayer& layer_;
    std::wstring path_;
  };

  // Private, yet MemoryTemporary can change it because a nested class may use its enclosing
  // class's private members.
  int openTemporaries = 0;
};

const std::wstring kTarget = L"C:\\Zelvar\\HotKeys.dat";

TEST(WriteWholeFile, ReplacesTheTargetOnlyOnceEveryByteIsFlushedAndClosed) {
  FailingLayer layer;
  layer.files[kTarget] = "old\r\n";
  EXPECT_EQ(WriteWholeFile(layer, kTarget, "F10\r\nF8\r\n"), std::nullopt);
  EXPECT_EQ(layer.files, (std::map<std::wstring, std::string>{{kTarget, "F10\r\nF8\r\n"}}));
  // There is no remove step, because a successful replace already takes the temporary away.
  EXPECT_EQ(layer.steps, (std::vector<std::string>{"create", "write", "flush", "replace"}));
}

TEST(WriteWholeFile, AFailureAtAnyStepKeepsTheOldFileTakesTheTemporaryAwayAndNamesTheTarget) {
  const struct {
    const char* name;
    Step failAt;
    std::vector<std::string> steps;
  } cases[] = {
      {"create", Step::kCreate, {"create"}},
      {"write", Step::kWrite, {"create", "write", "remove"}},
      {"flush", Step::kFlush, {"create", "write", "flush", "remove"}},
      {"replace", Step::kReplace, {"create", "write", "flush", "replace", "remove"}},
  };
  for (const auto& c : cases) {
    FailingLayer layer;
    layer.files[kTarget] = "old\r\n";
    layer.failAt = c.failAt;
    const auto problem = WriteWholeFile(layer, kTarget, "new\r\n");
    EXPECT_EQ(problem, (FileProblem{kTarget, layer.failure})) << c.name;
    EXPECT_EQ(layer.files, (std::map<std::wstring, std::string>{{kTarget, "old\r\n"}})) << c.name;
    EXPECT_EQ(layer.steps, c.steps) << c.name;
  }
}

TEST(WriteWholeFile, ANewFileThatFailsLeavesNothingBehind) {
  FailingLayer layer;
  layer.failAt = Step::kReplace;
  ASSERT_TRUE(WriteWholeFile(layer, kTarget, "new\r\n").has_value());
  // With no old target, a failed replace must remove the temporary and leave the map empty.
  EXPECT_TRUE(layer.files.empty());
}

TEST(WriteWholeFile, RefusesADeviceNameWithoutTouchingTheDisk) {
  FailingLayer layer;
  const std::wstring device = L"C:\\Zelvar\\NUL.dat";
  // NUL.dat is refused with kDevice and code 0 before any step is taken.
  EXPECT_EQ(WriteWholeFile(layer, device, "x"), (FileProblem{device, {FileFailure::kDevice, 0}}));
  EXPECT_TRUE(layer.steps.empty());
}

}  // namespace
}  // namespace zelvar
