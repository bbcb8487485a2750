#pragma once
// The file places of this copy of the program on this machine.
#include "app/file_places.h"

namespace zelvar {

struct LocatedFilePlaces {
  FilePlaces places;
  // The data folder was made just now: the user is told where the files went, once.
  bool dataFolderMade = false;
};

LocatedFilePlaces LocateFilePlaces();

}  // namespace zelvar
