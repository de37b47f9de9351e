// The CAD as a running program on the simulated desktop: its main window with the "MDIClient",
// a drawing frame and its view, and the text window. Keys and clicks that reach the view are the
// CAD's input; closing destroys the windows.
#pragma once

#include <memory>

#include "sim/sim_cad.h"
#include "sim/sim_desktop.h"

namespace tolvane::sim {

class SimCadProcess {
 public:
  static constexpr std::uint32_t kThreadId = 0x1CAD;
  static constexpr Rect kViewRect{100, 100, 900, 700};  // 800 x 600 pixels on the screen

  explicit SimCadProcess(SimDesktop& desktop) : desktop_(desktop) {}
  ~SimCadProcess();

  // Starts the CAD with a new drawing; a running CAD is left as it is.
  void Start();
  // The user closes the CAD: its windows are destroyed.
  void Close();
  bool Running() const { return cad_ != nullptr; }
  SimCad& Cad() { return *cad_; }

  // The release of the CAD installed here (older unless set): the running CAD's and every
  // later start's.
  CadRelease Release() const { return release_; }
  void SetRelease(CadRelease release);

  WindowHandle MainWindow() const { return mainWindow_; }
  WindowHandle MdiClient() const { return mdiClient_; }
  WindowHandle Frame() const { return frame_; }
  WindowHandle View() const { return view_; }
  WindowHandle TextWindow() const { return textWindow_; }

  // A window of an add-on running in the CAD's thread, whose parent's title begins with "Zodav";
  // keys typed into it are the CAD's input, as in a view.
  WindowHandle AddZodavWindow();

  // The drawing point under a point of the view's client area (pixels, y downwards).
  CadPoint ToDrawing(Point client) const;
  // The view's client point of a drawing point.
  Point ToClient(CadPoint drawing) const;

 private:
  void OnViewMessage(const HookMessage& message);
  void OnKey(int virtualKey);

  SimDesktop& desktop_;
  std::unique_ptr<SimCad> cad_;
  CadRelease release_ = CadRelease::Older;
  WindowHandle mainWindow_ = 0;
  WindowHandle mdiClient_ = 0;
  WindowHandle frame_ = 0;
  WindowHandle view_ = 0;
  WindowHandle textWindow_ = 0;
};

}  // namespace tolvane::sim
