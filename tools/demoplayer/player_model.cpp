/*
 * Keeps the demo player's playback as plain state: the entry index, the play state, and a start
 * position together with the clock time it started at, from which Position derives the current
 * time without any timer. Every transport call takes `now` and re-bases startPosition_ and
 * startedAt_. Advance must be called with the clock to move on once a track runs out. Shuffle
 * draws from a minstd_rand owned by the model.
 */
#include "demoplayer/player_model.h"

#include <algorithm>

namespace zelvar::demoplayer {

PlayerModel::PlayerModel(std::vector<Track> playlist) : playlist_(std::move(playlist)) {}

void PlayerModel::Play(Milliseconds now) {
  // Play restarts a paused or playing track from 0; an empty list leaves the state unchanged.
  if (!playlist_.empty()) StartAt(entry_, now);
}

void PlayerModel::Pause(Milliseconds now) {
  if (state_ == PlayState::kPlaying) {
    // Freezes the position reached so far; on resume, startedAt_ becomes now, so the paused time
    // is not counted.
    startPosition_ = Position(now);
    state_ = PlayState::kPaused;
  } else if (state_ == PlayState::kPaused) {
    startedAt_ = now;
    state_ = PlayState::kPlaying;
  }
}

void PlayerModel::Stop() {
  state_ = PlayState::kStopped;
  startPosition_ = 0;
}

void PlayerModel::Next(Milliseconds now) {
  if (playlist_.empty()) return;
  // Entry 2 of 3 wraps to 0. With shuffle on and only one entry, the plain wrap is used, which
  // gives that same entry.
  const int next = shuffle_ && Length() > 1 ? RandomOtherEntry() : (entry_ + 1) % Length();
  if (state_ == PlayState::kStopped) {
    entry_ = next;
  } else {
    StartAt(next, now);
  }
}

void PlayerModel::Previous(Milliseconds now) {
  if (playlist_.empty()) return;
  // Adding Length() before the modulo keeps entry 0 from going to -1: (0 + 3 - 1) % 3 = 2.
  const int previous = (entry_ + Length() - 1) % Length();
  if (state_ == PlayState::kStopped) {
    entry_ = previous;
  } else {
    StartAt(previous, now);
  }
}

bool PlayerModel::PlayEntry(int entry, Milliseconds now) {
  if (entry < 0 || entry >= Length()) return false;
  StartAt(entry, now);
  return true;
}

void PlayerModel::SetEntry(int entry) {
  if (entry >= 0 && entry < Length()) entry_ = entry;
}

void PlayerModel::Seek(Milliseconds delta, Milliseconds now) {
  if (state_ == PlayState::kStopped) return;
  // At 3 s into a track, seeking -5000 gives 0; a seek past the end stops at the track length,
  // where Advance then ends the track.
  startPosition_ = std::clamp<Milliseconds>(Position(now) + delta, 0, TrackLength());
  startedAt_ = now;
}

int PlayerModel::JumpTo(Milliseconds position, Milliseconds now) {
  if (state_ == PlayState::kStopped) return -1;
  startPosition_ = std::clamp<Milliseconds>(position, 0, TrackLength());
  startedAt_ = now;
  // Compares the unclamped position, so a jump past the end answers 1 while the stored position
  // stays at the track length.
  return position >= TrackLength() ? 1 : 0;
}

void PlayerModel::ChangeVolume(int delta) { SetVolume(volume_ + delta); }

void PlayerModel::SetVolume(int volume) { volume_ = std::clamp(volume, 0, kMaxVolume); }

void PlayerModel::Clear() {
  playlist_.clear();
  // Resets the entry to 0 so that later Add calls start the list from its first entry.
  entry_ = 0;
  Stop();
}

void PlayerModel::Add(Track track) { playlist_.push_back(std::move(track)); }

void PlayerModel::Advance(Milliseconds now) {
  // Does nothing until the position, which is capped at the track length, reaches that length.
  if (state_ != PlayState::kPlaying || Position(now) < TrackLength()) return;
  if (shuffle_ && Length() > 1) {
    StartAt(RandomOtherEntry(), now);
  } else if (entry_ + 1 < Length()) {
    StartAt(entry_ + 1, now);
  } else if (repeat_) {
    StartAt(0, now);
  } else {
    Stop();
  }
}

Milliseconds PlayerModel::Position(Milliseconds now) const {
  switch (state_) {
    case PlayState::kStopped:
      return -1;
    case PlayState::kPaused:
      return startPosition_;
    case PlayState::kPlaying:
      break;
  }
  // Capped at the track length, so a late Advance or query never sees a position beyond the end.
  return std::min(startPosition_ + (now - startedAt_), TrackLength());
}

const Track* PlayerModel::Current() const {
  return playlist_.empty() ? nullptr : &playlist_[static_cast<std::size_t>(entry_)];
}

Milliseconds PlayerModel::TrackLength() const {
  const Track* track = Current();
  // A track of 0 seconds is at its end as soon as it starts.
  return track ? Milliseconds{track->seconds} * 1000 : 0;
}

void PlayerModel::StartAt(int entry, Milliseconds now) {
  entry_ = entry;
  state_ = PlayState::kPlaying;
  startPosition_ = 0;
  startedAt_ = now;
}

int PlayerModel::RandomOtherEntry() {
  // Picks among the Length() - 1 other entries and skips the current one: with 4 entries and
  // entry_ 1, picks 0, 1, 2 map to 0, 2, 3.
  std::uniform_int_distribution<int> pick(0, Length() - 2);
  const int entry = pick(random_);
  return entry >= entry_ ? entry + 1 : entry;
}

}  // namespace zelvar::demoplayer
