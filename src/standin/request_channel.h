// The protocol's messages on the stand-in CAD's side: a request's fields taken out of its
// WM_COPYDATA, answered by the server, and the answer sent to the caller's reply window.
#pragma once

#include "standin/standin_server.h"
#include "win32/windows_api.h"

namespace tolvane::standin {

// What the main window returns for the request: 1 when answered, 0 when unknown or failed (the
// caller then gets no reply).
LRESULT ServeRequest(RequestServer& server, HWND mainWindow, WPARAM replyWindow,
                     const COPYDATASTRUCT& request);

}  // namespace tolvane::standin
