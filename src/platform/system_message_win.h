#pragma once
// The system's own sentence for an error number, for messages that say why.
#include <string>

namespace zelvar {

// "Error 1234." when the system has no text for it.
std::wstring SystemMessage(unsigned long code);

}  // namespace zelvar
