/*
 * Drives RunEntry against StandInRunKeys. Here refusing lists the hives whose writes and deletes
 * fail, and values maps a hive and value name to its text. Each case builds its own keys and
 * entry, so no state carries from one case to the next.
 */
#include "system/run_entry.h"

#include <gtest/gtest.h>

#include <set>

#include "system/stand_in_run_keys.h"

namespace zelvar {
namespace {

constexpr wchar_t kProgram[] = L"C:\\Program Files\\Zelvar\\Zelvar.exe";
// The value Register is expected to store: the program path inside double quotes.
constexpr wchar_t kQuoted[] = L"\"C:\\Program Files\\Zelvar\\Zelvar.exe\"";

// The machine hive is tried first and the user hive only when the machine refuses. registered is
// true exactly when one of them was written. error is set only when both refuse, so falling back
// to the user hive is not an error.
TEST(RunEntry, RegistersQuotedInTheMachinesKeyOrElseTheUsersAndTellsWhatTheRegistryHolds) {
  const struct {
    const char* name;
    std::set<RunHive> refusing;
    std::optional<RunHive> writtenIn;
  } cases[] = {
      {"an administrator", {}, RunHive::Machine},
      {"a normal user", {RunHive::Machine}, RunHive::User},
      {"nobody may write", {RunHive::Machine, RunHive::User}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StandInRunKeys keys;
    keys.refusing = c.refusing;
    RunEntry entry(keys, L"Zelvar");
    const RunEntryResult result = entry.Register(kProgram);
    EXPECT_EQ(result.registered, c.writtenIn.has_value());
    EXPECT_EQ(result.error.has_value(), !c.writtenIn) << "a failure is told, a fall-back is no failure";
    if (c.writtenIn) {
      // Exactly one value, so the user hive is not written when the machine hive succeeds.
      EXPECT_EQ(keys.values.size(), 1u);
      EXPECT_EQ((keys.values[{*c.writtenIn, L"Zelvar"}]), kQuoted);
    } else {
      EXPECT_TRUE(keys.values.empty());
    }
  }
}

// Any existing value named Zelvar counts as registered, even one pointing at another path.
// Register then leaves it untouched.
TEST(RunEntry, AValueOfThatNameCountsWhereverItPointsAndInEitherKey) {
  for (const RunHive hive : {RunHive::Machine, RunHive::User}) {
    StandInRunKeys keys;
    keys.values[{hive, L"Zelvar"}] = L"D:\\Old\\Zelvar.exe";
    RunEntry entry(keys, L"Zelvar");
    EXPECT_TRUE(entry.Registered());
    const RunEntryResult result = entry.Register(kProgram);
    EXPECT_TRUE(result.registered);
    EXPECT_FALSE(result.error);
    EXPECT_EQ((keys.values[{hive, L"Zelvar"}]), L"D:\\Old\\Zelvar.exe") << "not rewritten";
  }
}

// Unregister deletes the value from every hive that holds it. registered afterwards reports
// whether any copy is left, and error is set just when one remains. With nothing to delete,
// neither is set.
TEST(RunEntry, UnregisterDeletesItWhereverItIsAndCanBe) {
  const struct {
    const char* name;
    std::set<RunHive> holding;
    std::set<RunHive> refusing;
    bool registeredAfter;
  } cases[] = {
      {"machine", {RunHive::Machine}, {}, false},
      {"user", {RunHive::User}, {}, false},
      {"both", {RunHive::Machine, RunHive::User}, {}, false},
      {"machine refuses", {RunHive::Machine, RunHive::User}, {RunHive::Machine}, true},
      {"none", {}, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StandInRunKeys keys;
    for (const RunHive hive : c.holding) keys.values[{hive, L"Zelvar"}] = kQuoted;
    keys.refusing = c.refusing;
    RunEntry entry(keys, L"Zelvar");
    const RunEntryResult result = entry.Unregister();
    EXPECT_EQ(result.registered, c.registeredAfter) << "the item shows what the registry holds";
    EXPECT_EQ(result.error.has_value(), c.registeredAfter);
    // When the machine hive refuses, the user copy must still have been deleted.
    if (c.refusing.contains(RunHive::Machine)) {
      EXPECT_FALSE(keys.values.contains({RunHive::User, L"Zelvar"})) << "deleted where it could be";
    }
  }
}

}  // namespace
}  // namespace zelvar
