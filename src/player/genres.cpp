/*
 * Maps ID3v1 genre numbers to names through a fixed table indexed by number; the static_asserts
 * tie the table's length to kGenreCount and its last entry to kNoGenre, so adding or removing a
 * name without updating both fails to compile.
 */
#include "player/genres.h"

#include <iterator>

namespace zelvar {
namespace {

// Order is the numbering: entry n is the name of genre n, so entries must not be reordered.
constexpr std::string_view kGenres[] = {
    "Blues", "ClassicRock", "Country", "Dance", "Disco", "Funk", "Grunge", "HipHop", "Jazz",
    "Metal", "NewAge", "Oldies", "Other", "Pop", "RNB", "Rap", "Reggae", "Rock", "Techno",
    "Industrial", "Alternative", "Ska", "DeathMetal", "Pranks", "Soundtrack", "EuroTechno",
    "Ambient", "TripHop", "Vocal", "JazzFunk", "Fusion", "Trance", "Classical", "Instrumental",
    "Acid", "House", "Game", "SoundClip", "Gospel", "Noise", "AlternRock", "Bass", "Soul",
    "Punk", "Space", "Meditative", "InstrumentalPop", "InstrumentalRock", "Ethnic", "Gothic",
    "Darkwave", "TechnoIndustrial", "Electronic", "PopFolk", "Eurodance", "Dream",
    "SouthernRock", "Comedy", "Cult", "Gangsta", "Top40", "ChristianRap", "PopFunk", "Jungle",
    "NativeAmerican", "Cabaret", "NewWave", "Psychadelic", "Rave", "Showtunes", "Trailer",
    "LoFi", "Tribal", "AcidPunk", "AcidJazz", "Polka", "Retro", "Musical", "RockNRoll",
    "HardRock", "Folk", "FolkRock", "NationalFolk", "Swing", "FastFusion", "Bebob", "Latin",
    "Revival", "Celtic", "Bluegrass", "Avantgarde", "GothicRock", "ProgressiveRock",
    "PsychedelicRock", "SymphonicRock", "SlowRock", "BigBand", "Chorus", "EasyListening",
    "Acoustic", "Humour", "Speech", "Chanson", "Opera", "ChamberMusic", "Sonata", "Symphony",
    "BootyBass", "Primus", "PornGroove", "Satire", "SlowJam", "Club", "Tango", "Samba",
    "Folklore", "Ballad", "PowerBallad", "RhythmicSoul", "Freestyle", "Duet", "PunkRock",
    "DrumSolo", "Acapella", "EuroHouse", "DanceHall", "NO DATA"};
static_assert(std::size(kGenres) == kGenreCount);
static_assert(kGenres[kNoGenre] == "NO DATA");

}  // namespace

std::string_view GenreName(int number) {
  // Negative and too-large numbers give an empty view instead of indexing past the table; 127, one
  // past the last entry (126, "NO DATA"), gives empty.
  if (number < 0 || number >= kGenreCount) return {};
  return kGenres[number];
}

}  // namespace zelvar
