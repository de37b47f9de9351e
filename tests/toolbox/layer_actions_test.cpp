/*
 * Tests how the layer palette's actions turn grid clicks, toolbar tools and hover into changes in
 * the simulated CAD program and in the palette grid. Slots are rows 1 to 16; group columns start
 * at column 3, and columns 0 to 2 are button columns. A test fills slots with SetSlot and queues
 * message-box answers with AnswerNextMessage. It then calls OnGridClick, Tool, PrepareMenu or
 * OnHover and checks the CAD layers and objects, the posted command strings, the grid texts and
 * the shown messages.
 */
#include <gtest/gtest.h>

#include "toolbox/layer_fixture.h"

namespace tolvane {
namespace {

class LayerActionsTest : public testing::LayerFixture {
 protected:
  const std::vector<std::string>& Posted() {
    // Relies on the program's remote body being the simulator's component, whose posted command
    // strings it exposes.
    return static_cast<sim::SimComponent&>(*Program().RemoteBody).PostedCommands();
  }
  // Adds a two-point line on the given layer and returns its object id.
  int AddLine(const std::string& layer) {
    sim::CadObject line;
    line.kind = "LINE";
    line.layer = layer;
    line.points = {{0, 0}, {10, 0}};
    return Cad().AddObject(line);
  }
};

TEST_F(LayerActionsTest, AClickWithNothingPickedMakesTheLayerCurrentCreatingItAsDescribed) {
  SetSlot(1, "壁", "1|Dashed|0.30|N||");
  actions_.OnGridClick(1, 3, false);
  EXPECT_EQ(Cad().CurrentLayer(), "壁");
  const sim::CadLayer* layer = Cad().FindLayer("壁");
  ASSERT_NE(layer, nullptr);
  // The slot's data fields supply the colour, linetype and lineweight, and its N field turns
  // plotting off.
  EXPECT_EQ(layer->colour, 1);
  EXPECT_EQ(layer->linetype, "Dashed");
  EXPECT_EQ(layer->lineweight, "0.30");
  EXPECT_FALSE(layer->plot);
  EXPECT_TRUE(view_.promptTimer);
}

TEST_F(LayerActionsTest, PickedObjectsMoveToAnExistingLayer) {
  sim::CadLayer door;
  door.name = "扉";
  Cad().AddLayer(door);
  int id = AddLine("0");
  Cad().PreSelect({id});
  SetSlot(2, "扉");
  actions_.OnGridClick(2, 3, false);
  EXPECT_EQ(Cad().FindObject(id)->layer, "扉");
  // The objects move without a command left running, and the current layer does not change.
  EXPECT_TRUE(Cad().Idle());
  EXPECT_EQ(Cad().CurrentLayer(), "0");
}

TEST_F(LayerActionsTest, PickedObjectsOnAMissingLayerCreateItThroughTheLayerCommand) {
  int id = AddLine("0");
  Cad().PreSelect({id});
  SetSlot(3, "窓", "5|Hidden|0.25|P||");
  actions_.OnGridClick(3, 3, false);
  const sim::CadLayer* layer = Cad().FindLayer("窓");
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->colour, 5);
  EXPECT_EQ(layer->linetype, "Hidden");
  EXPECT_EQ(layer->lineweight, "0.25");
  EXPECT_EQ(Cad().FindObject(id)->layer, "窓");
  EXPECT_TRUE(Cad().Idle());
  // The move is posted as a CHPROP command after the layer has been created.
  EXPECT_EQ(Posted().back(), "CHPROP P  LA 窓^M^M");
}

// A current release asks its question behind the running command's name ("-LAYER 本当に…").
TEST_F(LayerActionsTest, TurningAGroupOffAnswersTheQuestionForTheCurrentLayerInEitherRelease) {
  for (const char* name : {"A", "B"}) {
    sim::CadLayer layer;
    layer.name = name;
    Cad().AddLayer(layer);
  }
  Cad().SetCurrentLayer("A");
  SetSlot(1, "A");
  SetSlot(5, "B");
  for (sim::CadRelease release : {sim::CadRelease::Older, sim::CadRelease::Current}) {
    SCOPED_TRACE(static_cast<int>(release));
    Cad().SetRelease(release);
    // Posted commands accumulate over both releases, so the Y answers are counted before each OFF,
    // and exactly one more must appear.
    auto answered = std::count(Posted().begin(), Posted().end(), "Y ");
    Tool("bndTool", "OFF");
    EXPECT_FALSE(Cad().FindLayer("A")->on);
    EXPECT_FALSE(Cad().FindLayer("B")->on);
    EXPECT_TRUE(Cad().Idle());
    EXPECT_EQ(std::count(Posted().begin(), Posted().end(), "Y "), answered + 1);
    Tool("bndTool", "ON");
    EXPECT_TRUE(Cad().FindLayer("A")->on);
  }
}

TEST_F(LayerActionsTest, ButtonColumnsIsolateOrSwitchARowsLayerAndEmptyRowsSendNothing) {
  for (const char* name : {"A", "B"}) {
    sim::CadLayer layer;
    layer.name = name;
    Cad().AddLayer(layer);
  }
  SetSlot(1, "A");
  actions_.OnGridClick(2, 0, false);  // an empty slot
  EXPECT_TRUE(Posted().empty());
  // Column 0 turns on the row's layer and turns off the other layer, B.
  actions_.OnGridClick(1, 0, false);
  EXPECT_TRUE(Cad().FindLayer("A")->on);
  EXPECT_FALSE(Cad().FindLayer("B")->on);
  // Column 2 turns the row's layer off and column 1 turns it back on.
  actions_.OnGridClick(1, 2, false);
  EXPECT_FALSE(Cad().FindLayer("A")->on);
  actions_.OnGridClick(1, 1, false);
  EXPECT_TRUE(Cad().FindLayer("A")->on);
  EXPECT_TRUE(Cad().Idle());
}

TEST_F(LayerActionsTest, CutCopyAndPasteWithTheOverwriteQuestion) {
  Grid().SetRow(1);
  // With nothing cut and an empty slot selected, both Paste and Filter are disabled.
  actions_.PrepareMenu("bndPopup");
  EXPECT_FALSE(palette_.Bar().GetBand("bndPopup").Enabled("Paste"));
  EXPECT_FALSE(palette_.Bar().GetBand("bndPopup").Enabled("Filter"));
  SetSlot(1, "壁", "1|Dashed|0.30|N||");
  Grid().SetRow(1);
  Tool("bndPopup", "Cut");
  EXPECT_EQ(Grid().Text(1, 3), "");
  // Cut leaves the blank slot data, not an empty string.
  EXPECT_EQ(Grid().Data(1, 3), "7|Continuous|0.00|P||");
  actions_.PrepareMenu("bndPopup");
  EXPECT_TRUE(palette_.Bar().GetBand("bndPopup").Enabled("Paste"));
  SetSlot(4, "扉");
  Grid().SetRow(4);
  // Answer 2 refuses the overwrite, so 扉 stays; answer 1 then accepts it.
  AnswerNextMessage(2);
  Tool("bndPopup", "Paste");
  EXPECT_EQ(Grid().Text(4, 3), "扉");
  EXPECT_EQ(Shown().back().text,
            "貼り付け先には既にデータが存在します。\r\n内容を上書きしてもよろしいですか？");
  EXPECT_EQ(Shown().back().style, 49);
  AnswerNextMessage(1);
  Tool("bndPopup", "Paste");
  EXPECT_EQ(Grid().Text(4, 3), "壁");
  EXPECT_EQ(Grid().Data(4, 3), "1|Dashed|0.30|N||");
}

TEST_F(LayerActionsTest, InsertingAndDeletingRowsShiftTheSlots) {
  for (int row = 1; row <= 16; ++row) SetSlot(row, "L" + std::to_string(row));
  Grid().SetRow(3);
  AnswerNextMessage(1);
  // Inserting at row 3 asks first, because the slot in row 16 would be pushed out.
  Tool("bndPopup", "LineInsert");
  EXPECT_EQ(Grid().Text(3, 3), "");
  EXPECT_EQ(Grid().Text(4, 3), "L3");
  EXPECT_EQ(Grid().Text(16, 3), "L15");  // L16 dropped after the question
  Grid().SetRow(4);
  AnswerNextMessage(1);
  // Deleting row 4 removes L3, shifts the rest up and leaves blank data in the last slot.
  Tool("bndPopup", "LineDelete");
  EXPECT_EQ(Grid().Text(4, 3), "L4");
  EXPECT_EQ(Grid().Text(16, 3), "");
  EXPECT_EQ(Grid().Data(16, 3), "7|Continuous|0.00|P||");
}

// While a question is open the mouse may pass over the screen menu, which sets the layer row to 0:
// the action still works on the slot it was started on, never on the row of group names.
TEST_F(LayerActionsTest, AnActionThatAsksWorksOnTheSlotItWasStartedOn) {
  for (const char* tool : {"LineInsert", "LineDelete", "Paste"}) {
    SCOPED_TRACE(tool);
    for (int row = 1; row <= 16; ++row) SetSlot(row, "L" + std::to_string(row));
    Tool("bndPopup", "Copy");
    Grid().SetRow(5);
    AnswerNextMessage(1);
    // Sets row 0 while the box is open, as the hovering mouse would.
    scenario_.Sim().ui.WhileNextBoxShows([&] { Grid().SetRow(0); });
    Tool("bndPopup", tool);
    EXPECT_EQ(Grid().Text(0, 3), "グループ1");
    // The action changed slot 5, the row where it started.
    EXPECT_NE(Grid().Text(5, 3), "L5");
  }
  Grid().SetRow(0);
  // Paste started on row 0 leaves the group name alone.
  Tool("bndPopup", "Paste");
  EXPECT_EQ(Grid().Text(0, 3), "グループ1");
}

TEST_F(LayerActionsTest, GroupNamesDropBarsIgnoreBlanksAndMustBeNew) {
  palette_.InsertGroup(true);  // 新規1, current
  // The bar is dropped and the spaces are trimmed, giving 壁面.
  view_.answer = "  壁|面 ";
  Tool("bndPopupTab", "GroupEdit");
  EXPECT_EQ(palette_.CurrentGroup(), "壁面");
  // A blank answer leaves the name unchanged.
  view_.answer = "   ";
  Tool("bndPopupTab", "GroupEdit");
  EXPECT_EQ(palette_.CurrentGroup(), "壁面");
  view_.answer = "グループ1";
  Tool("bndPopupTab", "GroupEdit");
  EXPECT_EQ(Shown().back().text, "同じ名称のグループが既に存在します。");
  EXPECT_EQ(palette_.CurrentGroup(), "壁面");
}

TEST_F(LayerActionsTest, TheLastGroupCannotBeDeletedAndOthersOnlyAfterTheQuestion) {
  Tool("bndPopupTab", "GroupDelete");
  EXPECT_EQ(Shown().back().text, "最後のグループは削除出来ません。");
  palette_.InsertGroup(true);
  // Answer 2 keeps the group and answer 1 deletes it; five columns are three button columns plus
  // two groups.
  AnswerNextMessage(2);
  Tool("bndPopupTab", "GroupDelete");
  EXPECT_EQ(Grid().Columns(), 5);
  EXPECT_EQ(Shown().back().text, "グループ「新規1」を本当に削除してもよろしいですか？");
  AnswerNextMessage(1);
  Tool("bndPopupTab", "GroupDelete");
  EXPECT_EQ(Grid().Columns(), 4);
}

TEST_F(LayerActionsTest, TheMoveMenuOffersEveryPlaceButTheTwoThatChangeNothing) {
  palette_.InsertGroup(true);
  palette_.InsertGroup(true);
  palette_.LayerChangeGroup("新規1");  // column 4 of 3..5
  // The four tools are: before each of the three groups, and at the end. Moving before itself or
  // before the next group would leave the order as it is.
  actions_.PrepareMenu("PopupGroupMove");
  const std::vector<tolvane::Tool>& tools = palette_.Bar().GetBand("PopupGroupMove").Tools();
  ASSERT_EQ(tools.size(), 4u);
  EXPECT_EQ(tools[0].caption, "「グループ1」の前に移動");
  EXPECT_TRUE(tools[0].enabled);
  EXPECT_FALSE(tools[1].enabled);
  EXPECT_FALSE(tools[2].enabled);
  EXPECT_EQ(tools[3].caption, "末尾に移動");
  EXPECT_TRUE(tools[3].enabled);
  actions_.OnToolClick("PopupGroupMove", tools[3]);
  // Moving to the end puts the group in the last column, 5.
  EXPECT_EQ(Grid().Text(0, 5), "新規1");
}

TEST_F(LayerActionsTest, SelectingALayersObjectsLeavesThemPicked) {
  sim::CadLayer wall;
  wall.name = "壁";
  Cad().AddLayer(wall);
  AddLine("壁");
  AddLine("0");
  SetSlot(1, "壁");
  Grid().SetRow(1);
  Tool("bndPopup", "Filter");
  // Only the line on 壁 is picked, not the one on layer 0.
  EXPECT_EQ(Cad().PreSelection().size(), 1u);
}

TEST_F(LayerActionsTest, HoverMovesTheCurrentRowUnlessAToolIsRunning) {
  actions_.OnHover(5);
  EXPECT_EQ(Grid().Row(), 5);
  EXPECT_EQ(view_.calls.back(), "ResetMenuAndOptionRows");
  // Row 17 lies past the last slot, row 16, and leaves the row at 5.
  actions_.OnHover(17);
  EXPECT_EQ(Grid().Row(), 5);
}

TEST_F(LayerActionsTest, EntriesOfEveryGroupAnswerClicksHoweverManyGroupsThereAre) {
  // Nineteen inserts make twenty groups.
  for (int group = 2; group <= 20; ++group) palette_.InsertGroup(true);
  ASSERT_EQ(Group(), Grid().Columns() - 1);  // the twentieth, the last
  ASSERT_EQ(Group(), kFirstGroupColumn + 19);
  SetSlot(4, "設備", "3|Continuous|0.25|P||");
  // One past the last column holds no entry, so the click changes nothing.
  actions_.OnGridClick(4, Grid().Columns(), false);  // right of the last group: no entry
  EXPECT_EQ(Cad().CurrentLayer(), "0");
  actions_.OnGridClick(4, Group(), false);
  EXPECT_EQ(Cad().CurrentLayer(), "設備");
  ASSERT_NE(Cad().FindLayer("設備"), nullptr);
  EXPECT_EQ(Cad().FindLayer("設備")->colour, 3);
}

}  // namespace
}  // namespace tolvane
