#pragma once
// Lets the messages that are waiting be handled without entering a loop of its own
// (before a modal menu, so that what the user did first is seen first).
namespace zelvar {

// Stops at a quit message and leaves it for the message loop.
void ProcessPendingMessages();

}  // namespace zelvar
