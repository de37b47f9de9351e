/*
 * Prepares an App as if it were linked to a running CAD. CreateCadStandIn opens a plain visible
 * STATIC top-level window, and LinkBesideCad has the fake component report that window's handle as
 * MainWindowHandle. It then points every settings and data path into the given folder, which must
 * end with a separator because paths are joined by plain concatenation. BuildTrayMenus runs last,
 * after all paths and settings are set.
 */
#include "tests/win32/toolbox_beside_cad.h"

#include "core/tray_menu.h"
#include "win32/com_variant.h"

namespace tolvane::test {

HWND CreateCadStandIn() {
  return CreateWindowExW(0, L"STATIC", L"CAD", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 640,
                         480, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void LinkBesideCad(App& app, WinHost& windows, HWND cad, testing::FakeComponent& component,
                   std::unique_ptr<WinRemoteBody> body, const std::string& folder) {
  // The handle is narrowed to a LONG, which is what a COM Long variant holds.
  component.results["MainWindowHandle"] =
      ComVariant::Long(static_cast<LONG>(reinterpret_cast<INT_PTR>(cad)));
  app.RemoteBody = std::move(body);
  app.CadMainWindow = reinterpret_cast<WindowHandle>(cad);
  app.AppTitle = "Tolvane";
  app.LocalIniPath = folder + "LocalSettings.ini";
  app.CommonIniPath = folder + "CommonSettings.ini";
  app.ini.SetCommonIniPath(app.CommonIniPath);
  app.LayerFilePath = folder + "Layer.bin";
  app.SmenuFilePath = folder + "Smenu.bin";
  app.CommonFolder = folder;
  app.TwipsPerPixelX = windows.desktop.TwipsPerPixelX();
  app.TwipsPerPixelY = windows.desktop.TwipsPerPixelY();
  app.settings.TvToolBoxFontSize = 9;
  BuildTrayMenus(app);
}

}  // namespace tolvane::test
