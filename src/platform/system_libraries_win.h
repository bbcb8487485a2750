#pragma once

namespace zelvar {

// Loads from the system folder alone the system libraries that the system's own
// libraries load into Zelvar later by their bare names, as delay-loaded imports, and
// keeps them loaded while the program runs: a later load by that name then finds the
// system's copy loaded and looks nowhere. Wine resolves such an import with the program's
// folder first, whatever SetDefaultDllDirectories said, so without this a library
// planted beside Zelvar.exe under one of these names would run inside it. Called once,
// at the start, before the first window is made.
void LoadDelayLoadedSystemLibraries();

}  // namespace zelvar
