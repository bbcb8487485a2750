/*
 * Maps the player's WM_USER request numbers and WM_COMMAND command numbers onto PlayerModel calls.
 * AnswerRequest returns the reply value and, for the playlist write, an effect the caller carries
 * out before answering. RunCommand returns only an effect, which is kNone except for exit and for
 * a fade-out stop while playing. `now` is passed through, so the model works on the caller's
 * clock.
 */
#include "demoplayer/player_protocol.h"

namespace zelvar::demoplayer {
namespace {

enum Request : std::intptr_t {
  kVersion = 0,
  kPlayingState = 104,
  kOutputTime = 105,
  kJumpToTime = 106,
  kWritePlaylist = 120,
  kSetPlaylistPosition = 121,
  kPlaylistLength = 124,
  kPlaylistPosition = 125,
  kShuffleState = 250,
  kSetShuffle = 252,
};

enum Command : std::uintptr_t {
  kExit = 40001,
  kToggleRepeat = 40022,
  kPrevious = 40044,
  kPlay = 40045,
  kPause = 40046,
  kStop = 40047,
  kNext = 40048,
  kVolumeUp = 40058,
  kVolumeDown = 40059,
  kBack5Seconds = 40144,
  kFadeOutStop = 40147,
  kForward5Seconds = 40148,
};

// The step of the 5-second back and forward commands.
constexpr Milliseconds kSkip = 5000;

// The output-time request answers by its argument: 0 the position, 1 the current
// track's length in seconds, 2 in milliseconds; -1 when there is nothing to tell.
std::intptr_t OutputTime(const PlayerModel& model, std::intptr_t mode, Milliseconds now) {
  const Track* track = model.Current();
  switch (mode) {
    case 0:
      // -1 while stopped, as Position answers.
      return static_cast<std::intptr_t>(model.Position(now));
    case 1:
      return track ? track->seconds : -1;
    case 2:
      return track ? std::intptr_t{track->seconds} * 1000 : -1;
    default:
      return -1;
  }
}

}  // namespace

Reply AnswerRequest(PlayerModel& model, std::intptr_t request, std::intptr_t argument,
                    Milliseconds now) {
  switch (request) {
    case kVersion:
      return {kVersionAnswer};
    case kPlayingState:
      return {static_cast<std::intptr_t>(model.State())};
    case kOutputTime:
      return {OutputTime(model, argument, now)};
    case kJumpToTime:
      // The argument is the position in milliseconds; the answer is JumpTo's -1, 0 or 1.
      return {model.JumpTo(argument, now)};
    case kWritePlaylist:
      // Answers the current entry index; the file itself is written by whoever handles the effect.
      return {model.Entry(), Effect::kWritePlaylist};
    case kSetPlaylistPosition:
      // The argument is narrowed to int, and SetEntry ignores an index outside the playlist.
      model.SetEntry(static_cast<int>(argument));
      return {};
    case kPlaylistLength:
      return {model.Length()};
    case kPlaylistPosition:
      return {model.Entry()};
    case kShuffleState:
      return {model.Shuffle() ? 1 : 0};
    case kSetShuffle:
      model.SetShuffle(argument != 0);
      return {};
    default:
      return {kUnknownRequestAnswer};
  }
}

Effect RunCommand(PlayerModel& model, std::uintptr_t command, Milliseconds now) {
  switch (command) {
    case kExit:
      return Effect::kExit;
    case kToggleRepeat:
      model.ToggleRepeat();
      break;
    case kPrevious:
      model.Previous(now);
      break;
    case kPlay:
      model.Play(now);
      break;
    case kPause:
      model.Pause(now);
      break;
    case kStop:
      model.Stop();
      break;
    case kNext:
      model.Next(now);
      break;
    case kVolumeUp:
      model.ChangeVolume(kVolumeStep);
      break;
    case kVolumeDown:
      model.ChangeVolume(-kVolumeStep);
      break;
    case kBack5Seconds:
      model.Seek(-kSkip, now);
      break;
    case kFadeOutStop:
      // Only sound that plays can fade; otherwise this is a plain stop.
      if (model.State() == PlayState::kPlaying) return Effect::kFadeOutStop;
      model.Stop();
      break;
    case kForward5Seconds:
      model.Seek(kSkip, now);
      break;
  }
  // Command numbers not in the list also end here, with no effect.
  return Effect::kNone;
}

}  // namespace zelvar::demoplayer
