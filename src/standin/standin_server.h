// The stand-in CAD's side of the protocol: every request of the stand-in component answered from
// the simulated CAD, as the real component answers from the real CAD.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/sim_cad.h"

namespace tolvane::standin {

// What requests do to the CAD's windows rather than to its drawing.
class CadWindowControl {
 public:
  virtual ~CadWindowControl() = default;
  virtual std::uintptr_t TextWindow() const = 0;
  // The main window in front with the keyboard focus in the drawing view.
  virtual void Activate() = 0;
  virtual void Minimise() = 0;
  virtual void Restore() = 0;
  virtual void Maximise() = 0;
  // Ctrl+Tab: the next drawing becomes the active one.
  virtual void NextDrawing() = 0;
};

class RequestServer {
 public:
  RequestServer(sim::SimCad& cad, CadWindowControl& windows) : cad_(cad), windows_(windows) {}

  // The answer's fields; nothing when the request is unknown or fails.
  std::optional<std::vector<std::string>> Answer(std::uintptr_t request,
                                                 const std::vector<std::string>& fields);

 private:
  std::optional<std::vector<std::string>> SetCurrentLayer(const std::vector<std::string>& fields);
  bool SetWindowState(const std::string& state);
  void SendKeys(const std::string& keys);

  sim::SimCad& cad_;
  CadWindowControl& windows_;
};

}  // namespace tolvane::standin
