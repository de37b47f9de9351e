// Waiting on the user-interface thread without freezing it: the messages that have arrived are
// handled meanwhile.
#pragma once

namespace tolvane {

// Handles the messages that have arrived; false once the program is asked to quit, the request
// posted again for the message loop that owns it.
bool DispatchPendingMessages();

}  // namespace tolvane
