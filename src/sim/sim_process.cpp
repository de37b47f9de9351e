/*
 * Implements the simulated process: its local time is a fixed starting moment plus the virtual
 * clock, and the single-instance check claims a marker shared with the other instances, which the
 * destructor gives back.
 */
#include "sim/sim_process.h"

#include <ctime>

namespace tolvane::sim {

SimProcess::~SimProcess() {
  if (holdsMarker_) marker_->held = false;
}

// Only whole seconds count, because clock_.Now() is divided by 1000, so 1999 ms adds 1 s; timegm
// and gmtime_r both work in UTC, so no time-zone shift enters the result.
LocalTime SimProcess::Now() {
  std::tm start = {};
  start.tm_year = 2004 - 1900;
  start.tm_mon = 11;
  start.tm_mday = 7;
  start.tm_hour = 15;
  start.tm_min = 30;
  start.tm_sec = 12;
  std::time_t now = timegm(&start) + static_cast<std::time_t>(clock_.Now() / 1000);
  std::tm local = {};
  gmtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

// Fails only while another instance holds the marker; a second call from the holder succeeds
// again.
bool SimProcess::AcquireSingleInstance() {
  if (marker_->held && !holdsMarker_) return false;
  marker_->held = holdsMarker_ = true;
  return true;
}

}  // namespace tolvane::sim
