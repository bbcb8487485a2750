#pragma once
// What the demo player plays: its playlist, the current entry, the play state and a
// position that runs with the clock, the volume, shuffle and repeat. Times come in as
// arguments, so the model runs the same on any clock.
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace zelvar::demoplayer {

using Milliseconds = std::int64_t;

// The numbers the player's playing-state query answers.
enum class PlayState { kStopped = 0, kPlaying = 1, kPaused = 3 };

struct Track {
  std::filesystem::path file;
  std::string title;  // as the player shows it: "Artist - Title", in the 8-bit code page
  int seconds = 0;
};

inline constexpr int kMaxVolume = 255;
inline constexpr int kVolumeStep = 4;
inline constexpr int kStartVolume = 200;

class PlayerModel {
 public:
  explicit PlayerModel(std::vector<Track> playlist);

  // The transport buttons. Play restarts the current track from its beginning; pause
  // toggles between paused and playing and does nothing when stopped.
  void Play(Milliseconds now);
  void Pause(Milliseconds now);
  void Stop();
  // Manual steps wrap around the playlist; with shuffle on, next picks another entry at
  // random. A stopped player only moves; otherwise the new entry plays from its start.
  void Next(Milliseconds now);
  void Previous(Milliseconds now);
  // The user double-clicks an entry: it plays from its start. False: no such entry.
  bool PlayEntry(int entry, Milliseconds now);
  // Makes an entry the current one without touching playback; out of range is ignored.
  void SetEntry(int entry);

  // Moves within the track by delta, kept within the track; nothing when stopped.
  void Seek(Milliseconds delta, Milliseconds now);
  // -1 when stopped, 1 when the position is at or past the track's end (the track then
  // ends), 0 otherwise.
  int JumpTo(Milliseconds position, Milliseconds now);

  void ChangeVolume(int delta);
  void SetVolume(int volume);
  void SetShuffle(bool on) { shuffle_ = on; }
  void ToggleRepeat() { repeat_ = !repeat_; }

  void Clear();
  void Add(Track track);

  // Lets the clock run out the current track: at its end the next entry plays (in
  // shuffle order when shuffle is on); after the last one the player stops, unless
  // repeat starts the list again.
  void Advance(Milliseconds now);

  PlayState State() const { return state_; }
  // Milliseconds into the current track; -1 when stopped.
  Milliseconds Position(Milliseconds now) const;
  int Entry() const { return entry_; }
  int Length() const { return static_cast<int>(playlist_.size()); }
  const std::vector<Track>& Playlist() const { return playlist_; }
  // Nothing when the playlist is empty.
  const Track* Current() const;
  int Volume() const { return volume_; }
  bool Shuffle() const { return shuffle_; }
  bool Repeat() const { return repeat_; }

 private:
  Milliseconds TrackLength() const;
  void StartAt(int entry, Milliseconds now);
  int RandomOtherEntry();

  std::vector<Track> playlist_;
  int entry_ = 0;
  PlayState state_ = PlayState::kStopped;
  // While playing the position is startPosition_ + (now - startedAt_); while paused it
  // stays at startPosition_.
  Milliseconds startPosition_ = 0;
  Milliseconds startedAt_ = 0;
  int volume_ = kStartVolume;
  bool shuffle_ = false;
  bool repeat_ = false;
  std::minstd_rand random_;
};

}  // namespace zelvar::demoplayer
