#include "sim/sim_process.h"

namespace tolvane::sim {

SimProcess::~SimProcess() {
  if (holdsMarker_) marker_->held = false;
}

bool SimProcess::AcquireSingleInstance() {
  if (marker_->held && !holdsMarker_) return false;
  marker_->held = holdsMarker_ = true;
  return true;
}

}  // namespace tolvane::sim
