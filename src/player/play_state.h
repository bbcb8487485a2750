#pragma once
// What the player is doing and in which order it plays, as the player controller reads
// and writes them. The numbers are those the controller's properties carry.
namespace zelvar {

enum TPlayState { psStop = 0, psPlay = 1, psPause = 2 };

enum TPlaySequence { psqNext = 0, psqRandom = 1 };

}  // namespace zelvar
