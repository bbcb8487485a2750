/*
 * Tests PlayerControllerCore against FakePlayer, which records each call as a PlayerCall and
 * answers from plain fields. Each Poll tick asks the length and the position. When the length
 * changes, the tick asks the player to write its playlist and reads that playlist, and each
 * entry's file tag goes into TrackData, raising OnListChange and OnTrackChange. A busy query or
 * request makes a tick record nothing, and the next answered tick reports what was held. A slow
 * write is started once and left undisturbed. Reads, commands, the play and pause steps, starting
 * and exiting, and the paths ini folder are covered too.
 */
#include "player/player_controller_core.h"

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fake_player.h"
#include "platform/latin1_code_page.h"

namespace zelvar {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Raw playing-state answers as the fake gives them. 2 also appears in one case and reads as
// psStop, so only 1 and 3 map to play and pause.
constexpr std::int32_t kStopped = 0, kPlaying = 1, kPaused = 3;

// Every entry gets the same "#EXTINF" info, so any title a test expects must come from tagBlocks
// and not from this line.
std::string ExtendedM3u(const std::vector<std::string>& trackFiles) {
  std::string text = "#EXTM3U\r\n";
  for (const auto& file : trackFiles) text += "#EXTINF:100,Some - Track\r\n" + file + "\r\n";
  return text;
}

class PlayerControllerTest : public ::testing::Test {
 protected:
  // Both handlers push to events, so tests see the order a poll raised its changes in. The track
  // handler also checks that the sender is the controller itself.
  PlayerControllerTest() {
    controller.OnTrackChange = [this](Component& sender) {
      EXPECT_EQ(&sender, &controller);
      events.push_back("track");
    };
    controller.OnListChange = [this](Component&) { events.push_back("list"); };
    // A file with no entry here reads as untagged, which later tests get by erasing one.
    player.tagBlocks = {{L"C:\\Music\\a.mp3", TitledBlock("First")},
                        {L"C:\\Music\\b.mp3", TitledBlock("Second")},
                        {L"C:\\Music\\c.mp3", TitledBlock("Third")}};
  }

  // Puts a ready playlist at that path in the fake's files, so the controller can read it without
  // asking for a write.
  void KeepPlaylist(const std::wstring& path, const std::vector<std::string>& trackFiles) {
    player.files[path] = ExtendedM3u(trackFiles);
  }

  // A running player with two entries, the first current, that Zelvar has seen.
  void SettledWithTwoEntries() {
    player.length = 2;
    // The fake writes this text when asked for the playlist, so the first poll sees length 2 and
    // reads a.mp3's tag for position 0.
    player.playlistText = ExtendedM3u({"C:\\Music\\a.mp3", "C:\\Music\\b.mp3"});
    PollOnce();
  }

  // The events of one poll; the calls recorded are that poll's only.
  std::vector<std::string> PollOnce() {
    // Both are cleared first, so the returned events and player.calls hold only this tick's
    // effects, and tests can compare the calls exactly.
    events.clear();
    player.calls.clear();
    controller.Poll();
    return events;
  }

  // The fixture's player is shared across table cases, so each action's calls are isolated by
  // clearing the record just before it runs.
  std::vector<PlayerCall> CallsOf(const std::function<void()>& action) {
    player.calls.clear();
    action();
    return player.calls;
  }

  const Latin1CodePage codePage;
  FakePlayer player;
  // The controller takes the fake in two roles, plus the code page. Members are built in
  // declaration order, so codePage and player exist before the controller that refers to them.
  PlayerControllerCore controller{nullptr, "player_", player, player, codePage};
  std::vector<std::string> events;
};

// A position answer of 4 reads as TrackNumber 5: the player counts from 0 and the controller from
// 1. Shuffle 1 gives psqRandom and 0 gives psqNext, and TrackTime passes 61500 through unchanged.
TEST_F(PlayerControllerTest, ReadsTranslateThePlayersAnswers) {
  const struct {
    std::int32_t playingState;
    TPlayState expected;
  } states[] = {{kStopped, TPlayState::psStop}, {kPlaying, TPlayState::psPlay},
                {kPaused, TPlayState::psPause}, {2, TPlayState::psStop}};
  for (const auto& c : states) {
    player.playingState = c.playingState;
    EXPECT_EQ(controller.PlayState(), c.expected) << c.playingState;
  }
  player.shuffle = 1;
  EXPECT_EQ(controller.PlaySequence(), TPlaySequence::psqRandom);
  player.shuffle = 0;
  EXPECT_EQ(controller.PlaySequence(), TPlaySequence::psqNext);
  player.position = 4;
  EXPECT_EQ(controller.TrackNumber(), 5);
  player.trackTime = 61500;
  EXPECT_EQ(controller.TrackTime(), 61500);
  EXPECT_TRUE(controller.Started());
}

// A busy player still runs: only its state reads as that of no player.
TEST_F(PlayerControllerTest, WithoutPlayerOrFromABusyOneReadsAreThoseOfNoPlayerButStarted) {
  player.playingState = kPlaying;
  player.shuffle = 1;
  player.position = 4;
  player.trackTime = 61500;
  // The fake's answers stay set, yet an absent player and a busy one both read as stop, next,
  // track 1 and time 0. Only Started tells the two apart.
  for (const bool running : {false, true}) {
    SCOPED_TRACE(running ? "busy" : "not running");
    player.running = running;
    player.SetBusy(running);
    EXPECT_EQ(controller.Started(), running);
    EXPECT_EQ(controller.PlayState(), TPlayState::psStop);
    EXPECT_EQ(controller.PlaySequence(), TPlaySequence::psqNext);
    EXPECT_EQ(controller.TrackNumber(), 1);
    EXPECT_EQ(controller.TrackTime(), 0);
  }
}

// Each operation sends exactly one call. Commands go as PlayerCommand, shuffle and jump go as
// requests carrying 1 or 0 and 90000, and visibility goes as a show call with 1 or 0.
TEST_F(PlayerControllerTest, CommandsAndWritesSendTheirMessage) {
  const struct {
    const char* name;
    std::function<void(PlayerControllerCore&)> action;
    PlayerCall expected;
  } cases[] = {
      {"PreviousTrack", [](auto& c) { c.PreviousTrack(); }, Commanded(PlayerCommand::kPreviousTrack)},
      {"NextTrack", [](auto& c) { c.NextTrack(); }, Commanded(PlayerCommand::kNextTrack)},
      {"ToggleRepeat", [](auto& c) { c.ToggleRepeat(); }, Commanded(PlayerCommand::kToggleRepeat)},
      {"StopWithFadeOut", [](auto& c) { c.StopWithFadeOut(); }, Commanded(PlayerCommand::kFadeOutAndStop)},
      {"SkipBack5Sec", [](auto& c) { c.SkipBack5Sec(); }, Commanded(PlayerCommand::kBack5Seconds)},
      {"SkipForward5Sec", [](auto& c) { c.SkipForward5Sec(); }, Commanded(PlayerCommand::kForward5Seconds)},
      {"VolumeUp", [](auto& c) { c.VolumeUp(); }, Commanded(PlayerCommand::kVolumeUp)},
      {"VolumeDown", [](auto& c) { c.VolumeDown(); }, Commanded(PlayerCommand::kVolumeDown)},
      {"psStop", [](auto& c) { c.SetPlayState(TPlayState::psStop); }, Commanded(PlayerCommand::kStop)},
      {"psqRandom", [](auto& c) { c.SetPlaySequence(TPlaySequence::psqRandom); },
       Requested(PlayerRequest::kSetShuffle, 1)},
      {"psqNext", [](auto& c) { c.SetPlaySequence(TPlaySequence::psqNext); },
       Requested(PlayerRequest::kSetShuffle, 0)},
      {"TrackTime", [](auto& c) { c.SetTrackTime(90000); }, Requested(PlayerRequest::kJumpToPosition, 90000)},
      {"Visible", [](auto& c) { c.SetVisible(true); }, PlayerCall{PlayerCall::Kind::kShow, 1}},
      {"hidden", [](auto& c) { c.SetVisible(false); }, PlayerCall{PlayerCall::Kind::kShow, 0}},
  };
  for (const auto& c : cases) {
    // ElementsAre fails on any extra call, so none of these operations may query the player first.
    EXPECT_THAT(CallsOf([&] { c.action(controller); }), ElementsAre(c.expected)) << c.name;
  }
}

// Play sends kPlay from stopped and kPause from paused, and nothing when already playing or when
// the length is 0. Pause acts only while playing.
TEST_F(PlayerControllerTest, PlayAndPauseStepsActOnlyWhereTheyChangeSomething) {
  const std::vector<PlayerCall> none;
  const struct {
    TPlayState wanted;
    std::int32_t length;
    std::int32_t playingState;
    std::vector<PlayerCall> commands;
  } cases[] = {
      {TPlayState::psPlay, 3, kStopped, {Commanded(PlayerCommand::kPlay)}},
      {TPlayState::psPlay, 3, kPaused, {Commanded(PlayerCommand::kPause)}},
      {TPlayState::psPlay, 3, kPlaying, none},
      {TPlayState::psPlay, 0, kStopped, none},
      {TPlayState::psPause, 3, kPlaying, {Commanded(PlayerCommand::kPause)}},
      {TPlayState::psPause, 3, kPaused, none},
      {TPlayState::psPause, 3, kStopped, none},
  };
  for (const auto& c : cases) {
    player.length = c.length;
    player.playingState = c.playingState;
    std::vector<PlayerCall> commands;
    // Only commands are compared, so the queries the play and pause steps make are not pinned down
    // here.
    for (const PlayerCall& call : CallsOf([&] { controller.SetPlayState(c.wanted); })) {
      if (call.kind == PlayerCall::Kind::kCommand) commands.push_back(call);
    }
    EXPECT_EQ(commands, c.commands) << "wanted " << static_cast<int>(c.wanted) << ", length "
                                    << c.length << ", state " << c.playingState;
  }
}

// The fake, like the real player, has not yet handled the posted stop when the next
// request arrives: it still answers with the state from before.
TEST_F(PlayerControllerTest, TrackNumberStopsSelectsTheEntryAndPlaysItInEveryState) {
  // Entry 3 is sent as position 2. The length is asked after the position is set and decides
  // whether kPlay follows. The stop's effect is not waited for, so the sequence is the same in
  // each state.
  for (const std::int32_t playingState : {kStopped, kPlaying, kPaused}) {
    player.length = 5;
    player.playingState = playingState;
    EXPECT_THAT(CallsOf([&] { controller.SetTrackNumber(3); }),
                ElementsAre(Commanded(PlayerCommand::kStop), Requested(PlayerRequest::kSetPlaylistPosition, 2),
                            Asked(PlayerQuery::kPlaylistLength), Commanded(PlayerCommand::kPlay)))
        << "state " << playingState;
  }
  // With length 0 the play is left out, but the stop and position 0 are still sent.
  player.length = 0;
  EXPECT_THAT(CallsOf([&] { controller.SetTrackNumber(1); }),
              ElementsAre(Commanded(PlayerCommand::kStop), Requested(PlayerRequest::kSetPlaylistPosition, 0),
                          Asked(PlayerQuery::kPlaylistLength)));
}

// runs means the install folder was run, and exits means exactly one kExit went out. A busy player
// counts as running, so it is not started again and it is closed.
TEST_F(PlayerControllerTest, StartedStartsOrClosesOnlyWhatNeedsIt) {
  const struct {
    const char* name;
    bool running;
    bool busy;
    bool wanted;
    bool runs;
    bool exits;
  } cases[] = {
      {"start when absent", false, false, true, true, false},
      {"start when running", true, false, true, false, false},
      {"start when busy", true, true, true, false, false},
      {"close when running", true, false, false, false, true},
      {"close when busy", true, true, false, false, true},
      {"close when absent", false, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    player.running = c.running;
    player.SetBusy(c.busy);
    // CallsOf does not clear runFolders, so it is reset here for each case.
    player.runFolders.clear();
    const auto calls = CallsOf([&] { controller.SetStarted(c.wanted); });
    EXPECT_EQ(player.runFolders, c.runs ? std::vector{player.installFolder} : std::vector<std::wstring>{});
    EXPECT_EQ(std::count(calls.begin(), calls.end(), Commanded(PlayerCommand::kExit)), c.exits ? 1 : 0);
  }
}

// No player and no earlier poll: the controller reads the playlist kept at that path and reports
// its first entry's tag once. The second poll finds nothing new.
TEST_F(PlayerControllerTest, FirstPollWithoutPlayerReportsTheFirstEntryOfTheLastPlaylist) {
  player.running = false;
  KeepPlaylist(L"C:\\PROGRAM FILES\\WINAMP\\winamp.m3u", {"C:\\Music\\a.mp3", "C:\\Music\\b.mp3"});
  EXPECT_THAT(PollOnce(), ElementsAre("track"));
  EXPECT_EQ(controller.TrackData(), TrackDataFromBlock(TitledBlock("First")));
  EXPECT_THAT(PollOnce(), IsEmpty());
}

// Repeated three times, so no leftover state may make a later quiet tick ask for more than length
// and position.
TEST_F(PlayerControllerTest, QuietTickCostsTwoRequestsAndNothingElse) {
  SettledWithTwoEntries();
  for (int tick = 0; tick < 3; ++tick) {
    EXPECT_THAT(PollOnce(), IsEmpty());
    EXPECT_THAT(player.calls, ElementsAre(Asked(PlayerQuery::kPlaylistLength), Asked(PlayerQuery::kPlaylistPosition)));
  }
}

// The tick asks the length, starts the write, asks the length again and then the position. It
// raises "list" once, and the next tick, seeing the same length, raises nothing.
TEST_F(PlayerControllerTest, LengthChangeRewritesThePlaylistOnceAndIsReportedOnce) {
  SettledWithTwoEntries();
  player.length = 3;
  EXPECT_THAT(PollOnce(), ElementsAre("list"));
  EXPECT_THAT(player.calls,
              ElementsAre(Asked(PlayerQuery::kPlaylistLength), WriteStarted(),
                          Asked(PlayerQuery::kPlaylistLength), Asked(PlayerQuery::kPlaylistPosition)));
  EXPECT_THAT(PollOnce(), IsEmpty());
}

// A long playlist can take the player longer to write than any send may wait: the
// write is asked for once, nothing is asked while it runs, and the changes it was asked
// for are reported by the tick that finds it done.
TEST_F(PlayerControllerTest, ALongWriteIsAskedForOnceAndNotDisturbedWhileItRuns) {
  SettledWithTwoEntries();
  player.length = 3;
  player.position = 1;
  // A busy write is recorded as WriteStarted but left unanswered. Position 1 makes the finishing
  // tick also carry a track change.
  player.busyRequests = {PlayerRequest::kWritePlaylist};
  EXPECT_THAT(PollOnce(), IsEmpty());
  EXPECT_THAT(player.calls, ElementsAre(Asked(PlayerQuery::kPlaylistLength), WriteStarted()));
  for (int tick = 0; tick < 5; ++tick) {
    EXPECT_THAT(PollOnce(), IsEmpty());
    EXPECT_THAT(player.calls, IsEmpty()) << "a tick disturbed the running write";
  }
  player.busyRequests.clear();
  // The tick that finds the write done reports "list" before "track", starts no second write and
  // reads the new entry's tag.
  EXPECT_THAT(PollOnce(), ElementsAre("list", "track"));
  EXPECT_EQ(std::count(player.calls.begin(), player.calls.end(), WriteStarted()), 0);
  EXPECT_EQ(controller.TrackData().Title, "Second");
  EXPECT_THAT(PollOnce(), IsEmpty());
}

TEST_F(PlayerControllerTest, APlayerTheSystemShieldsIsReportedOnceAndTakenForNoChange) {
  SettledWithTwoEntries();
  int refusals = 0;
  // Counts refusals apart from the list and track events, which must stay empty throughout.
  controller.OnRefused = [&](Component&) { ++refusals; };
  player.SetBusy(true);
  for (int tick = 0; tick < 3; ++tick) EXPECT_THAT(PollOnce(), IsEmpty());
  EXPECT_EQ(refusals, 0) << "a busy player is no refusing one";

  player.SetBusy(false);
  // A refusing player with a longer playlist keeps five ticks silent and raises OnRefused only
  // once. TrackData stays at the first entry, so a refusal is taken as no change.
  player.refusing = true;
  player.length = 3;
  for (int tick = 0; tick < 5; ++tick) EXPECT_THAT(PollOnce(), IsEmpty());
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(controller.TrackData().Title, "First");
}

TEST_F(PlayerControllerTest, PlayerExitEmptiesTheListOnce) {
  SettledWithTwoEntries();
  // After the exit the tick raises "list" and records exactly one WriteStarted. The next tick is
  // quiet.
  player.running = false;
  EXPECT_THAT(PollOnce(), ElementsAre("list"));
  EXPECT_EQ(std::count(player.calls.begin(), player.calls.end(), WriteStarted()), 1);
  EXPECT_THAT(PollOnce(), IsEmpty());
}

TEST_F(PlayerControllerTest, TrackChangeTakesTheNewEntrysDataOrKeepsTheOldWhenThereIsNone) {
  SettledWithTwoEntries();
  ASSERT_EQ(controller.TrackData().Title, "First");

  // Position 1 is the second entry, so TrackData takes b.mp3's tag and TrackNumber reads 2.
  player.position = 1;
  EXPECT_THAT(PollOnce(), ElementsAre("track"));
  EXPECT_EQ(controller.TrackData(), TrackDataFromBlock(TitledBlock("Second")));
  EXPECT_EQ(controller.TrackNumber(), 2);

  // The playlist file was written for two entries: the fifth is not found.
  player.position = 4;
  // The change is still raised even though no data was found for entry 5.
  EXPECT_THAT(PollOnce(), ElementsAre("track"));
  EXPECT_EQ(controller.TrackData().Title, "Second");

  // An entry whose file carries no tag gives the untagged, empty data.
  player.tagBlocks.erase(L"C:\\Music\\a.mp3");
  player.position = 0;
  EXPECT_THAT(PollOnce(), ElementsAre("track"));
  EXPECT_EQ(controller.TrackData(), TTrackData{});
}

// The names belong to the entry just read, even where TrackData keeps an earlier
// entry's values: an entry that nothing names has none.
TEST_F(PlayerControllerTest, TrackNamesAreTheCurrentEntrysOrNone) {
  SettledWithTwoEntries();
  EXPECT_EQ(controller.CurrentTrackNames(), (TrackNames{L"", L"First"}));

  player.position = 4;  // the playlist file names two entries
  PollOnce();
  EXPECT_EQ(controller.TrackData().Title, "First");
  EXPECT_EQ(controller.CurrentTrackNames(), std::nullopt);

  // Caption number 4 matches position 3, so the caption names the entry the playlist file lacks.
  player.caption = L"4. Someone - Streamed - Winamp";
  player.position = 3;
  PollOnce();
  EXPECT_EQ(controller.CurrentTrackNames(), (TrackNames{L"Someone", L"Streamed"}));

  // The caption still shows the fourth entry while the second, untagged, starts.
  player.tagBlocks.erase(L"C:\\Music\\b.mp3");
  player.position = 1;
  PollOnce();
  EXPECT_EQ(controller.CurrentTrackNames(), std::nullopt);
}

// A playlist file missing at a new entry is asked for as a longer playlist is: without
// waiting for the player, which may take long to write it, and once; the entry is read
// by the tick that finds the write done.
TEST_F(PlayerControllerTest, AMissingPlaylistIsAskedForWithoutWaitingAndReadOnceWritten) {
  SettledWithTwoEntries();
  player.files.clear();
  player.position = 1;
  player.busyRequests = {PlayerRequest::kWritePlaylist};
  EXPECT_THAT(PollOnce(), IsEmpty());
  // With the files gone the new entry cannot be read. The tick makes two folder calls and a
  // file-exists check, starts the write and returns without waiting.
  EXPECT_THAT(player.calls, ElementsAre(Asked(PlayerQuery::kPlaylistLength), Asked(PlayerQuery::kPlaylistPosition),
                                        PlayerCall{PlayerCall::Kind::kFolder}, PlayerCall{PlayerCall::Kind::kFolder},
                                        PlayerCall{PlayerCall::Kind::kFileExists}, WriteStarted()));
  for (int tick = 0; tick < 3; ++tick) {
    EXPECT_THAT(PollOnce(), IsEmpty());
    EXPECT_THAT(player.calls, IsEmpty()) << "a tick disturbed the running write";
  }
  player.busyRequests.clear();
  // Only "track" is raised, since the length did not change.
  EXPECT_THAT(PollOnce(), ElementsAre("track"));
  EXPECT_EQ(std::count(player.calls.begin(), player.calls.end(), WriteStarted()), 0);
  EXPECT_EQ(controller.TrackData().Title, "Second");
}

// A player that writes no playlist is asked once per new entry, and the entry is named
// by its caption.
TEST_F(PlayerControllerTest, APlaylistStillMissingAfterTheWriteLeavesTheCaption) {
  SettledWithTwoEntries();
  // With no playlistText the fake's write leaves no file. The same tick then falls back to the
  // caption, whose number 2 matches position 1.
  player.playlistText.reset();
  player.files.clear();
  player.caption = L"2. Someone - Second Song - Winamp";
  player.position = 1;
  EXPECT_THAT(PollOnce(), ElementsAre("track"));
  EXPECT_EQ(std::count(player.calls.begin(), player.calls.end(), WriteStarted()), 1);
  EXPECT_EQ(controller.CurrentTrackNames(), (TrackNames{L"Someone", L"Second Song"}));
  EXPECT_THAT(PollOnce(), IsEmpty());
}

// The two folders name different files, and Third comes from c.mp3, so the paths ini folder's
// playlist was the one read.
TEST_F(PlayerControllerTest, PlaylistInTheFolderOfPathsIniComesFirst) {
  player.running = true;
  player.pathsIniFolder = L"C:\\Users\\me\\AppData\\Roaming\\Winamp\\";
  KeepPlaylist(L"C:\\PROGRAM FILES\\WINAMP\\winamp.m3u", {"C:\\Music\\a.mp3"});
  KeepPlaylist(L"C:\\Users\\me\\AppData\\Roaming\\Winamp\\winamp.m3u", {"C:\\Music\\c.mp3"});
  PollOnce();
  EXPECT_EQ(controller.TrackData().Title, "Third");
}

// After a first poll, one answer is made busy for three ticks, which raise nothing and leave
// TrackData untitled. Then SetBusy(false) lets the next tick report what was held.
TEST_F(PlayerControllerTest, TickWithARequestUnansweredRecordsNothing) {
  const struct {
    const char* name;
    std::set<PlayerQuery> busyQueries;
    std::set<PlayerRequest> busyRequests;
    bool lengthChanges;
    std::vector<std::string> eventsOnceAnswered;
  } cases[] = {
      {"length query", {PlayerQuery::kPlaylistLength}, {}, true, {"list", "track"}},
      {"write request", {}, {PlayerRequest::kWritePlaylist}, true, {"list", "track"}},
      {"position query", {PlayerQuery::kPlaylistPosition}, {}, true, {"list", "track"}},
      {"write of a missing playlist", {}, {PlayerRequest::kWritePlaylist}, false, {"track"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    player = FakePlayer{};
    // Only b.mp3 is tagged, so the first poll's entry a.mp3 reads with an empty title, and the
    // final title proves the held change was taken.
    player.tagBlocks = {{L"C:\\Music\\b.mp3", TitledBlock("Second")}};
    // A fresh controller for each case, so that nothing the fixture's controller has seen carries
    // over.
    PlayerControllerCore controllerOfCase{nullptr, "player_", player, player, codePage};
    controllerOfCase.OnTrackChange = [this](Component&) { events.push_back("track"); };
    controllerOfCase.OnListChange = [this](Component&) { events.push_back("list"); };
    player.length = 2;
    player.playlistText = ExtendedM3u({"C:\\Music\\a.mp3", "C:\\Music\\b.mp3"});
    controllerOfCase.Poll();
    // Without a length change, removing the files makes the new position need a write. This is the
    // missing-playlist case.
    if (!c.lengthChanges) player.files.clear();
    player.length = c.lengthChanges ? 3 : 2;
    player.position = 1;

    player.busyQueries = c.busyQueries;
    player.busyRequests = c.busyRequests;
    for (int tick = 0; tick < 3; ++tick) {
      events.clear();
      controllerOfCase.Poll();
      EXPECT_THAT(events, IsEmpty());
    }
    EXPECT_EQ(controllerOfCase.TrackData().Title, "");

    // Clearing busy answers here ends busy queries and busy requests alike, as the write cases
    // need.
    player.SetBusy(false);
    events.clear();
    controllerOfCase.Poll();
    EXPECT_EQ(events, c.eventsOnceAnswered);
    EXPECT_EQ(controllerOfCase.TrackData().Title, "Second");
  }
}

}  // namespace
}  // namespace zelvar
