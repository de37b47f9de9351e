// Where the drawing's view window lies in the view's client area: the whole view window at one
// scale in both directions, centred, with y growing upwards as the drawing counts it.
#pragma once

#include "sim/sim_cad.h"

namespace tolvane::standin {

struct PixelPoint {
  double x = 0;
  double y = 0;
};

class ViewMapping {
 public:
  ViewMapping(sim::CadPoint viewMin, sim::CadPoint viewMax, int width, int height);

  PixelPoint ToPixel(sim::CadPoint point) const;
  sim::CadPoint ToDrawing(PixelPoint pixel) const;
  double PixelsPerUnit() const { return scale_; }

 private:
  sim::CadPoint centre_;
  PixelPoint pixelCentre_;
  double scale_;
};

}  // namespace tolvane::standin
