/*
 * Checks that LogLine and ParseLog read back what was written: each message becomes one line of
 * its way word and three signed numbers separated by spaces, and ParseLog keeps only lines that
 * are complete and fit that form.
 */
#include "demoplayer/protocol_log.h"

#include <gtest/gtest.h>

namespace zelvar::demoplayer {
namespace {

TEST(ProtocolLog, LinesReadBackAsWritten) {
  const std::vector<LoggedMessage> messages = {
      {Way::kSent, 1024, 0, 104},
      {Way::kPosted, 273, 40045, 0},
      {Way::kNotified, 1024, -666, 122},
      {Way::kSent, 1024, 1, -1},
  };
  std::string log;
  for (const auto& message : messages) log += LogLine(message);
  // The first message is the 15 characters of "sent 1024 0 104" plus CR LF, 17 in all.
  EXPECT_EQ(log.substr(0, 17), "sent 1024 0 104\r\n");
  EXPECT_EQ(ParseLog(log), messages);
}

TEST(ProtocolLog, ALastLineWithoutItsEndIsLeftForLater) {
  EXPECT_EQ(ParseLog("posted 273 40047 0\r\nsent 1024 0 1"),
            (std::vector<LoggedMessage>{{Way::kPosted, 273, 40047, 0}}));
}

TEST(ProtocolLog, LinesOutOfTheFormatAreSkipped) {
  // Only the last line fits, even with a bare LF end; an unknown word, three or five fields, a
  // field that is not a number and an empty line are all skipped.
  EXPECT_EQ(ParseLog("shouted 1 2 3\r\nsent 1024 0\r\nsent 1024 0 1 2\r\nsent x 0 0\r\n\r\n"
                     "sent 1024 0 125\n"),
            (std::vector<LoggedMessage>{{Way::kSent, 1024, 0, 125}}));
}

}  // namespace
}  // namespace zelvar::demoplayer
