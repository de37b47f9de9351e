/*
 * Tests the layer edit dialog's logic. OpenLayerEdit turns a slot's name and its "|"-separated
 * colour, linetype, lineweight and plot fields into dialog fields, and falls back on defaults for
 * what it cannot use. ApplyLayerEdit writes the fields back into the cell as they stand.
 */
#include "toolbox/layer_edit.h"

#include <gtest/gtest.h>

#include "toolbox/layer_palette.h"

namespace tolvane {
namespace {

TEST(LayerEditTest, OpensOnTheSlotsPropertiesOrOnSafeValues) {
  struct Case {
    const char* properties;
    int colourEntry;
    const char* linetype;
    const char* lineweight;
    bool plot;
  };
  // A record with fewer fields than the full form, such as "1|Dashed", gives all defaults: colour
  // 7, Continuous, Default, plotted. An empty linetype reads as Continuous, and "0.3" and "0" find
  // the "0.30" and "0.00" entries. Colour 999 falls back to colour 7 and lineweight 0.77 to
  // Default, while the unknown linetype X is kept.
  const Case cases[] = {
      {"7|Continuous|0.00|P||", 6, "Continuous", "0.00", true},
      {"1|Dashed", 6, "Continuous", "Default", true},
      {"3|Hidden|Default|N||", 2, "Hidden", "Default", false},
      {"2||0.3|P||", 1, "Continuous", "0.30", true},
      {"4|Center|0|P||", 3, "Center", "0.00", true},
      {"999|X|0.77|P||", 6, "X", "Default", true},
  };
  for (const Case& c : cases) {
    GridModel grid = LayerPalette::InitialGrid();
    grid.SetText(1, 3, "壁");
    grid.SetData(1, 3, c.properties);
    LayerEditFields fields = OpenLayerEdit(grid, 1, 3);
    EXPECT_EQ(fields.name, "壁");
    EXPECT_EQ(fields.colourEntry, c.colourEntry) << c.properties;
    EXPECT_EQ(fields.linetype, c.linetype) << c.properties;
    // The lineweight is checked through the list entry it selects.
    EXPECT_STREQ(kLayerLineweights[fields.lineweightEntry], c.lineweight) << c.properties;
    EXPECT_EQ(fields.plot, c.plot) << c.properties;
  }
}

TEST(LayerEditTest, OkWritesTheFieldsAsTheyStand) {
  GridModel grid = LayerPalette::InitialGrid();
  ApplyLayerEdit(grid, 2, 3, " 窓 ", "1 (Red)", "Phantom", "Default", false);
  EXPECT_EQ(grid.Text(2, 3), " 窓 ");
  EXPECT_EQ(grid.Data(2, 3), "1|Phantom|Default|N||");
  // An entry text without a leading number writes colour 0, and an empty linetype stays empty
  // here, although OpenLayerEdit reads it as Continuous.
  ApplyLayerEdit(grid, 2, 3, "", "色", "", "0.25", true);
  EXPECT_EQ(grid.Data(2, 3), "0||0.25|P||");
  std::vector<std::string> colours = LayerColourEntries();
  // The index is the colour number minus one, and only the early entries carry a name, as entries
  // 0, 6 and 7 show.
  ASSERT_EQ(colours.size(), 255u);
  EXPECT_EQ(colours[0], "1 (Red)");
  EXPECT_EQ(colours[6], "7 (White)");
  EXPECT_EQ(colours[7], "8");
}

}  // namespace
}  // namespace tolvane
