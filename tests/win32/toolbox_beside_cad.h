// What the toolbox's tests start from: a plain window where the CAD's main window would stand,
// reported as that window by the fake component, and the program's files in a folder of the test.
#pragma once

#include "win32/windows_api.h"

#include <memory>
#include <string>

#include "core/app.h"
#include "tests/win32/fake_component.h"
#include "win32/win_host.h"
#include "win32/win_remote_body.h"

namespace tolvane::test {

// A visible top-level window in the CAD's place; the caller destroys it.
HWND CreateCadStandIn();

// Links `app` to `cad` through `body` (a remote body over `component`), keeps its settings and
// palette files in `folder`, takes the screen's twips and builds the tray menus.
void LinkBesideCad(App& app, WinHost& windows, HWND cad, testing::FakeComponent& component,
                   std::unique_ptr<WinRemoteBody> body, const std::string& folder);

}  // namespace tolvane::test
