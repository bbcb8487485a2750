#include "player/player_controller_core.h"

#include <optional>

#include "player/track_lookup.h"

namespace zelvar {
namespace {

constexpr std::int32_t kPlaying = 1;
constexpr std::int32_t kPaused = 3;
constexpr std::int32_t kStopped = 0;
constexpr std::int32_t kShuffleOn = 1;

}  // namespace

PlayerControllerCore::PlayerControllerCore(Component* owner, std::string name, PlayerWindow& window,
                                           PlayerInstallation& installation, const CodePage& codePage)
    : Component(owner, std::move(name)), window_(window), installation_(installation), codePage_(codePage) {}

std::int32_t PlayerControllerCore::AnswerOrZero(PlayerQuery query) const {
  return window_.Ask(query).value_or(0);
}

bool PlayerControllerCore::Started() const {
  // A busy player gives no answer, yet runs: taken for gone, it would clear the running
  // indicator for a second and the hotkeys pressed meanwhile would be dropped; starting a
  // second copy would only hang on the first, and an exit request waits in its queue
  // until it can act on it.
  const PlayerAnswer version = window_.Ask(PlayerQuery::kVersion);
  return !version || *version != 0;
}

void PlayerControllerCore::SetStarted(bool started) {
  const bool running = Started();
  if (started == running) return;
  if (started) {
    installation_.RunPlayer(installation_.InstallFolder());
  } else {
    window_.Command(PlayerCommand::kExit);
  }
}

bool PlayerControllerCore::Visible() const { return window_.IsVisible(); }

void PlayerControllerCore::SetVisible(bool visible) { window_.Show(visible); }

std::int32_t PlayerControllerCore::TrackNumber() const {
  return AnswerOrZero(PlayerQuery::kPlaylistPosition) + 1;
}

void PlayerControllerCore::SetTrackNumber(std::int32_t trackNumber) {
  window_.Command(PlayerCommand::kStop);
  window_.Request(PlayerRequest::kSetPlaylistPosition, trackNumber - 1);
  // The player handles sent requests before posted commands, so asking its playing
  // state now would see it as it was before the stop. The play step is taken as the
  // stop leaves the player, stopped: play, posted behind the stop.
  if (AnswerOrZero(PlayerQuery::kPlaylistLength) >= 1) window_.Command(PlayerCommand::kPlay);
}

TPlayState PlayerControllerCore::PlayState() const {
  switch (AnswerOrZero(PlayerQuery::kPlayingState)) {
    case kPlaying:
      return TPlayState::psPlay;
    case kPaused:
      return TPlayState::psPause;
    default:
      return TPlayState::psStop;
  }
}

void PlayerControllerCore::SetPlayState(TPlayState playState) {
  switch (playState) {
    case TPlayState::psStop:
      window_.Command(PlayerCommand::kStop);
      break;
    case TPlayState::psPlay:
      PlayStep();
      break;
    case TPlayState::psPause:
      PauseStep();
      break;
  }
}

TPlaySequence PlayerControllerCore::PlaySequence() const {
  return AnswerOrZero(PlayerQuery::kShuffle) == kShuffleOn ? TPlaySequence::psqRandom
                                                          : TPlaySequence::psqNext;
}

void PlayerControllerCore::SetPlaySequence(TPlaySequence playSequence) {
  window_.Request(PlayerRequest::kSetShuffle, playSequence == TPlaySequence::psqRandom ? 1 : 0);
}

std::int32_t PlayerControllerCore::TrackTime() const {
  return AnswerOrZero(PlayerQuery::kTrackPosition);
}

void PlayerControllerCore::SetTrackTime(std::int32_t trackTime) {
  window_.Request(PlayerRequest::kJumpToPosition, trackTime);
}

void PlayerControllerCore::PreviousTrack() { window_.Command(PlayerCommand::kPreviousTrack); }
void PlayerControllerCore::NextTrack() { window_.Command(PlayerCommand::kNextTrack); }
void PlayerControllerCore::ToggleRepeat() { window_.Command(PlayerCommand::kToggleRepeat); }
void PlayerControllerCore::StopWithFadeOut() { window_.Command(PlayerCommand::kFadeOutAndStop); }
void PlayerControllerCore::SkipBack5Sec() { window_.Command(PlayerCommand::kBack5Seconds); }
void PlayerControllerCore::SkipForward5Sec() { window_.Command(PlayerCommand::kForward5Seconds); }
void PlayerControllerCore::VolumeUp() { window_.Command(PlayerCommand::kVolumeUp); }
void PlayerControllerCore::VolumeDown() { window_.Command(PlayerCommand::kVolumeDown); }

void PlayerControllerCore::PlayStep() {
  if (AnswerOrZero(PlayerQuery::kPlaylistLength) < 1) return;
  switch (AnswerOrZero(PlayerQuery::kPlayingState)) {
    case kStopped:
      window_.Command(PlayerCommand::kPlay);
      break;
    case kPaused:
      window_.Command(PlayerCommand::kPause);  // resumes
      break;
    default:
      break;
  }
}

void PlayerControllerCore::PauseStep() {
  if (AnswerOrZero(PlayerQuery::kPlayingState) == kPlaying) {
    window_.Command(PlayerCommand::kPause);
  }
}

// A refusing player stays silent for good, which would look like a hung one: the user
// is told why, once, rather than at every tick.
void PlayerControllerCore::ReportRefusalOnce() {
  if (refusalReported_ || !window_.Refused()) return;
  refusalReported_ = true;
  Raise(OnRefused, *this);
}

bool PlayerControllerCore::StartPlaylistWrite() {
  if (!window_.StartPlaylistWrite()) return false;
  if (window_.PlaylistWriteDone()) return true;
  writeRunning_ = true;
  return false;
}

void PlayerControllerCore::Poll() {
  // A player busy writing answers nothing else: asking it would only stall this thread,
  // and asking for the write again would start it anew.
  bool written = false;
  if (writeRunning_) {
    if (!window_.PlaylistWriteDone()) return;
    writeRunning_ = false;
    written = true;
  }
  // Everything is asked first and recorded only when every request was answered.
  PlayerAnswer length = window_.Ask(PlayerQuery::kPlaylistLength);
  if (!length) {
    ReportRefusalOnce();
    return;
  }
  const bool listChanged = *length != lastLength_;
  if (listChanged && !written) {
    if (!StartPlaylistWrite()) return;
    written = true;
    length = window_.Ask(PlayerQuery::kPlaylistLength);
    if (!length) return;
  }

  const PlayerAnswer position = window_.Ask(PlayerQuery::kPlaylistPosition);
  if (!position) return;
  const std::int32_t trackNumber = *position + 1;
  const bool trackChanged = trackNumber != lastTrackNumber_;
  TrackLookup lookup;
  if (trackChanged) {
    lookup = LookUpTrack(trackNumber, window_, installation_, codePage_, written);
    if (lookup.playlistMissing) {
      if (!StartPlaylistWrite()) return;
      lookup = LookUpTrack(trackNumber, window_, installation_, codePage_, true);
    }
  }

  lastLength_ = *length;
  lastTrackNumber_ = trackNumber;
  if (lookup.track) trackData_ = std::move(*lookup.track);
  if (trackChanged) trackNames_ = std::move(lookup.names);
  if (listChanged) Raise(OnListChange, *this);
  if (trackChanged) Raise(OnTrackChange, *this);
}

}  // namespace zelvar
