/*
 * Paints the simulated CAD's drawing onto a device context. The area is filled black, then each
 * object whose layer is on or not found is drawn with a one-pixel pen in its layer's colour,
 * dotted when its id is in the pre-selection. Drawing coordinates pass through the view mapping to
 * pixels. Shapes are only outlined because the null brush stays selected throughout, and the
 * previous GDI objects are restored afterwards.
 */
#include "standin/drawing_painter.h"

#include <algorithm>
#include <cmath>

namespace tolvane::standin {
namespace {

// The CAD's first colour numbers; the others show as white, which is all a stand-in needs.
COLORREF ColourOf(int colourNumber) {
  static constexpr COLORREF kColours[] = {
      RGB(255, 0, 0), RGB(255, 255, 0), RGB(0, 255, 0),   RGB(0, 255, 255),
      RGB(0, 0, 255), RGB(255, 0, 255), RGB(255, 255, 255),
  };
  // Example: colour 3 gives kColours[2], green; 0, 8 or any negative number gives white.
  if (colourNumber < 1 || colourNumber > 7) return RGB(255, 255, 255);
  return kColours[colourNumber - 1];
}

int Rounded(double value) { return static_cast<int>(std::lround(value)); }

void PaintObject(HDC context, const sim::CadObject& object, const ViewMapping& mapping) {
  // An object with no points has nothing to place, so it is skipped.
  if (object.points.empty()) return;
  PixelPoint first = mapping.ToPixel(object.points[0]);
  if (object.kind == "CIRCLE") {
    // The radius is in drawing units and is scaled by the same factor as the points.
    double radius = object.radius * mapping.PixelsPerUnit();
    Ellipse(context, Rounded(first.x - radius), Rounded(first.y - radius),
            Rounded(first.x + radius), Rounded(first.y + radius));
    return;
  }
  // A line, and a dimension by the points it measures.
  MoveToEx(context, Rounded(first.x), Rounded(first.y), nullptr);
  for (size_t i = 1; i < object.points.size(); ++i) {
    PixelPoint next = mapping.ToPixel(object.points[i]);
    LineTo(context, Rounded(next.x), Rounded(next.y));
  }
}

}  // namespace

void PaintDrawing(HDC context, const RECT& area, const sim::SimCad& cad,
                  const ViewMapping& mapping) {
  FillRect(context, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  SetBkMode(context, TRANSPARENT);
  HGDIOBJ previousBrush = SelectObject(context, GetStockObject(NULL_BRUSH));
  const std::vector<int>& preSelection = cad.PreSelection();
  for (const sim::CadObject& object : cad.Objects()) {
    const sim::CadLayer* layer = cad.FindLayer(object.layer);
    // An object whose layer is not found is still drawn, in white.
    if (layer && !layer->on) continue;
    bool preSelected =
        std::find(preSelection.begin(), preSelection.end(), object.id) != preSelection.end();
    HPEN pen = CreatePen(preSelected ? PS_DOT : PS_SOLID, 1, ColourOf(layer ? layer->colour : 7));
    HGDIOBJ previousPen = SelectObject(context, pen);
    PaintObject(context, object, mapping);
    // The pen is deselected before it is deleted, since a pen still selected into a context must
    // not be deleted.
    SelectObject(context, previousPen);
    DeleteObject(pen);
  }
  SelectObject(context, previousBrush);
}

}  // namespace tolvane::standin
