#include "standin/view_mapping.h"

#include <algorithm>

namespace tolvane::standin {

ViewMapping::ViewMapping(sim::CadPoint viewMin, sim::CadPoint viewMax, int width, int height)
    : centre_{(viewMin.x + viewMax.x) / 2, (viewMin.y + viewMax.y) / 2},
      pixelCentre_{width / 2.0, height / 2.0} {
  // An empty view or window would divide by zero; one pixel per unit is as good as any.
  double across = viewMax.x - viewMin.x;
  double up = viewMax.y - viewMin.y;
  scale_ = across > 0 && up > 0 && width > 0 && height > 0
               ? std::min(width / across, height / up)
               : 1.0;
}

PixelPoint ViewMapping::ToPixel(sim::CadPoint point) const {
  return {pixelCentre_.x + (point.x - centre_.x) * scale_,
          pixelCentre_.y - (point.y - centre_.y) * scale_};
}

sim::CadPoint ViewMapping::ToDrawing(PixelPoint pixel) const {
  return {centre_.x + (pixel.x - pixelCentre_.x) / scale_,
          centre_.y - (pixel.y - pixelCentre_.y) / scale_};
}

}  // namespace tolvane::standin
