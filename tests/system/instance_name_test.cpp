/*
 * Checks that InstanceName is "OnlyOne" followed by at most the first twenty characters of the
 * title: empty, short, exactly twenty, and forty cut to twenty.
 */
#include "system/instance_name.h"

#include <gtest/gtest.h>

namespace zelvar {
namespace {

TEST(InstanceName, IsOnlyOneAndTheFirstTwentyCharactersOfTheTitle) {
  const struct {
    std::wstring title;
    std::wstring name;
  } cases[] = {
      {L"", L"OnlyOne"},
      {L"Zelvar", L"OnlyOneZelvar"},
      {L"ABCDEFGHIJKLMNOPQRST", L"OnlyOneABCDEFGHIJKLMNOPQRST"},
      {L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn", L"OnlyOneABCDEFGHIJKLMNOPQRST"},
  };
  // The streamed title length shows which case failed.
  for (const auto& c : cases) EXPECT_EQ(InstanceName(c.title), c.name) << c.title.size();
}

}  // namespace
}  // namespace zelvar
