/*
 * Tests FailureReports: Add returns true only when a showing must be asked for, a text added once
 * in a run is never queued again, even after Take has emptied the queue, and Take hands back texts
 * in the order added.
 */
#include "platform/failure_reports.h"

#include <gtest/gtest.h>

namespace zelvar {
namespace {

using Texts = std::vector<std::wstring>;

TEST(FailureReports, AsksOnceForAShowingAndTellsEachFailureOnceInARun) {
  FailureReports reports;
  EXPECT_TRUE(reports.Add(L"a"));
  EXPECT_FALSE(reports.Add(L"b")) << "a showing is asked for already";
  EXPECT_FALSE(reports.Add(L"a")) << "told already";
  EXPECT_EQ(reports.Take(), (Texts{L"a", L"b"}));
  EXPECT_EQ(reports.Take(), Texts{});
  EXPECT_FALSE(reports.Add(L"a")) << "a repeat after its showing";
  EXPECT_TRUE(reports.Add(L"c"));
  EXPECT_EQ(reports.Take(), Texts{L"c"});
}

}  // namespace
}  // namespace zelvar
