/*
 * Implements the logged writes of RecordingPlayer and RecordingView. Each write appends a line
 * such as "Started:=true" or "TrayPlayerRunning:=false" to the shared log, then updates the field
 * that the matching read answers, so later reads see the write. Reads are never logged.
 */
#include "recording_doubles.h"

namespace zelvar {
namespace {

std::string Flag(bool value) { return value ? "true" : "false"; }

// Gives the name used in log lines; "?" appears only for a value outside the six cases listed.
std::string NameOf(CheckItem item) {
  switch (item) {
    case CheckItem::PlayerRunningCheck: return "PlayerRunningCheck";
    case CheckItem::TrayMainWindow: return "TrayMainWindow";
    case CheckItem::TrayMiniMode: return "TrayMiniMode";
    case CheckItem::FileMiniMode: return "FileMiniMode";
    case CheckItem::TrayPlayerRunning: return "TrayPlayerRunning";
    case CheckItem::FilePlayerRunning: return "FilePlayerRunning";
  }
  return "?";
}

}  // namespace

void RecordingPlayer::SetStarted(bool value) {
  log_.push_back("Started:=" + Flag(value));
  started = value;
}

void RecordingPlayer::SetPlayState(TPlayState state) {
  // The array is indexed by the state's value, so it relies on psStop, psPlay and psPause being 0,
  // 1 and 2.
  static const char* const kNames[] = {"psStop", "psPlay", "psPause"};
  log_.push_back(std::string("PlayState:=") + kNames[state]);
  playState = state;
}

void RecordingPlayer::SetPlaySequence(TPlaySequence sequence) {
  // Any sequence other than psqNext is logged as psqRandom.
  log_.push_back(sequence == psqNext ? "PlaySequence:=psqNext" : "PlaySequence:=psqRandom");
  playSequence = sequence;
}

// An item missing from the map reads as unchecked; find avoids adding an entry the way operator[]
// would.
bool RecordingView::Checked(CheckItem item) const {
  const auto found = checks.find(item);
  return found != checks.end() && found->second;
}

void RecordingView::SetChecked(CheckItem item, bool checked) {
  log_.push_back(NameOf(item) + ":=" + Flag(checked));
  checks[item] = checked;
}

void RecordingView::ShowMessage(const std::wstring& text) {
  // The texts under test are ASCII.
  log_.push_back("ShowMessage:" + std::string(text.begin(), text.end()));
}

void RecordingView::SaveHotkeys() {
  log_.push_back("SaveHotKeys");
  // The hook runs only after the line is logged, so anything it logs comes after "SaveHotKeys".
  if (onSaveHotkeys) onSaveHotkeys();
}

}  // namespace zelvar
