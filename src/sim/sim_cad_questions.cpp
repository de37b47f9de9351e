/*
 * Holds two questions shared by several commands: a point question as a coroutine that repeats
 * until it gets a point or an empty answer, and the reading of a distance that accepts either a
 * number or a point.
 */
#include "sim/sim_cad_questions.h"

#include "sim/sim_cad_commands.h"
#include "sim/sim_cad_geometry.h"
#include "sim/sim_cad_input.h"

namespace tolvane::sim {

// point is an out-parameter that the awaiting command reads once the co_await ends; a rejected
// answer shows kPointRequired and asks again.
CadTask AskPoint(CadEngine& cad, const char* prompt, std::optional<CadPoint>& point) {
  for (;;) {
    CadInput input = co_await cad.Ask(prompt);
    if (input.Empty()) {
      point.reset();
      co_return;
    }
    // The answer is read relative to the drawing's last point, and each accepted point becomes the
    // new last point.
    point = ReadPoint(input, cad.Drawing().LastPoint());
    if (point) {
      cad.Drawing().SetLastPoint(*point);
      co_return;
    }
    cad.Message(kPointRequired);
  }
}

std::optional<double> ReadDistance(const CadInput& input, CadPoint from) {
  // The number is tried first, so a plain "5" is a distance of 5 and not read as a point.
  if (std::optional<double> number = ReadNumber(input.text)) return number;
  if (std::optional<CadPoint> point = ReadPoint(input, from)) return Distance(from, *point);
  return std::nullopt;
}

}  // namespace tolvane::sim
