// Built only by the layers suite, which expects it NOT to build: the player layer may
// not reach the app layer above it.
#include "app/main_window_logic.h"
