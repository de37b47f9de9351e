/*
 * Tests LayerImport on the fixture's simulated machine. LayerImport has the CAD list its layers,
 * reads the listing into CadLayerRecord values and offers them to a LayerSelectView. It writes the
 * kept layers into palette slots from the row the import started on, spilling over into later
 * groups. KeepEveryLayer keeps every offered record, or none when cancel is set. The tests cover
 * the records read, spilling and its limit, the overwrite question, pattern characters in names,
 * the busy pointer, and CAD calls that fail or never answer.
 */
#include "toolbox/layer_import.h"

#include <gtest/gtest.h>

#include "toolbox/layer_fixture.h"

namespace tolvane {
namespace {

// Leaves the vector as offered and returns its size as the count kept, or 0 to cancel, remembering
// how many records were offered.
class KeepEveryLayer : public LayerSelectView {
 public:
  int SelectLayers(std::vector<CadLayerRecord>& records) override {
    offered = static_cast<int>(records.size());
    return cancel ? 0 : offered;
  }
  int offered = 0;
  bool cancel = false;
};

class LayerImportTest : public testing::LayerFixture {
 protected:
  LayerImportTest() : import_(Program(), palette_, view_, select_) {}

  void AddLayer(const std::string& name, int colour = 7, const std::string& lineweight = "Default",
                bool plot = true, const std::string& xref = "") {
    sim::CadLayer layer;
    layer.name = name;
    layer.colour = colour;
    layer.lineweight = lineweight;
    layer.plot = plot;
    layer.xref = xref;
    Cad().AddLayer(layer);
  }

  KeepEveryLayer select_;
  LayerImport import_;
};

// Layer "0" is there before any layer is added and comes first. The reference layer BASE|WALL is
// left out, leaving three records. Lineweights lose trailing zeros ("0.30" becomes "0.3", "0.00"
// becomes "0"), and an unplotted layer reads "N".
TEST_F(LayerImportTest, TheListingIsReadBackIntoRecordsWithoutReferenceLayers) {
  AddLayer("壁", 1, "0.30", false);
  AddLayer("BASE|WALL", 3, "Default", true, "BASE");
  AddLayer("扉", 5, "0.00");
  ASSERT_TRUE(import_.ReadCadLayers("*"));
  const std::vector<CadLayerRecord>& records = import_.Records();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].Name, "0");
  EXPECT_EQ(records[0].Lineweight, "Default");
  const CadLayerRecord* wall = nullptr;
  const CadLayerRecord* door = nullptr;
  for (const CadLayerRecord& record : records) {
    if (record.Name == "壁") wall = &record;
    if (record.Name == "扉") door = &record;
  }
  ASSERT_TRUE(wall && door);
  EXPECT_EQ(wall->Color, "1");
  EXPECT_EQ(wall->Linetype, "Continuous");
  EXPECT_EQ(wall->Lineweight, "0.3");
  EXPECT_EQ(wall->Plot, "N");
  EXPECT_EQ(door->Lineweight, "0");
  EXPECT_EQ(door->Plot, "P");
  // Reading leaves the CAD idle.
  EXPECT_TRUE(Cad().Idle());
}

// Layer "0" plus L01 to L19 make 20 layers. Rows 10 to 16 of グループ1 take seven of them ("0" to
// L06); one question is answered yes; rows 1 to 13 of 新規1 take the other thirteen, leaving row 14
// empty. The group where the import ended is then shown, the row goes back to 10 and the prompt
// timer runs again.
TEST_F(LayerImportTest, TwentyLayersFromSlotTenSpillIntoTheNextGroupAfterOneQuestion) {
  for (int n = 1; n <= 19; ++n) AddLayer("L" + std::string(n < 10 ? "0" : "") + std::to_string(n));
  // InsertGroup makes the new group current, so the first group is chosen again.
  palette_.InsertGroup(true);
  palette_.LayerChangeGroup("グループ1");
  Grid().SetRow(10);
  scenario_.Sim().ui.ScriptAnswer(mb::kYes);
  import_.LayerImportAll();
  EXPECT_EQ(select_.offered, 20);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "グループの最終行に達しました。次グループ以降にも連続して取り込みますか？");
  EXPECT_EQ(Grid().Text(10, 3), "0");
  EXPECT_EQ(Grid().Text(16, 3), "L06");
  EXPECT_EQ(Grid().Text(1, 4), "L07");
  EXPECT_EQ(Grid().Text(13, 4), "L19");
  EXPECT_EQ(Grid().Text(14, 4), "");
  EXPECT_EQ(palette_.CurrentGroup(), "新規1");
  EXPECT_EQ(Grid().Row(), 10);
  EXPECT_TRUE(view_.promptTimer);
}

// While the CAD lists, the mouse may pass over the screen menu, which sets the layer row to 0.
TEST_F(LayerImportTest, TheLayersGoWhereTheImportStartedWhateverTheMouseDoesMeanwhile) {
  AddLayer("壁");
  Cad().SetCurrentLayer("壁");
  for (bool all : {true, false}) {
    SCOPED_TRACE(all);
    Grid().SetRow(2);
    SetSlot(2, "");
    // One clock step into the import, the row becomes 0, the group-name row.
    scenario_.Sim().clock.After(1, [&] { Grid().SetRow(0); });
    all ? import_.LayerImportAll() : import_.LayerImportCurrent();
    // Row 0 keeps the group's name. When importing all layers, layer "0" sorts first and lands in
    // row 2.
    EXPECT_EQ(Grid().Text(0, 3), "グループ1");
    EXPECT_EQ(Grid().Text(2, 3), all ? "0" : "壁");
  }
}

// Ten layers starting at row 12 fill rows 12 to 16 with "0" to L04. In the last group nothing is
// asked: one message reports the other five, and they are dropped.
TEST_F(LayerImportTest, InTheLastGroupTheRestIsReportedAndLeftOut) {
  for (int n = 1; n <= 9; ++n) AddLayer("L0" + std::to_string(n));
  Grid().SetRow(12);
  import_.LayerImportAll();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "最終グループの最終行に達したので、残り5個の画層は取り込めませんでした。");
  EXPECT_EQ(Grid().Text(16, 3), "L04");
}

TEST_F(LayerImportTest, CancellingTheSelectionChangesNothing) {
  AddLayer("壁");
  select_.cancel = true;
  import_.LayerImportAll();
  // Nothing is written, not even the layer file.
  for (int row = 1; row <= 16; ++row) EXPECT_EQ(Grid().Text(row, 3), "");
  EXPECT_FALSE(scenario_.Sim().files.Exists(Program().LayerFilePath));
}

TEST_F(LayerImportTest, TheCurrentLayerGoesIntoTheSlotAfterTheOverwriteQuestion) {
  AddLayer("壁", 1, "0.25");
  Cad().SetCurrentLayer("壁");
  Grid().SetRow(2);
  SetSlot(2, "古い");
  // Answer 2 to the overwrite question keeps the old slot; answer 1 replaces it with the CAD's
  // values.
  AnswerNextMessage(2);
  import_.LayerImportCurrent();
  EXPECT_EQ(Grid().Text(2, 3), "古い");
  AnswerNextMessage(1);
  import_.LayerImportCurrent();
  EXPECT_EQ(Grid().Text(2, 3), "壁");
  EXPECT_EQ(Grid().Data(2, 3), "1|Continuous|0.25|P||");
}

// Each decoy is added with colour 8 before the real layer, which takes colours 1 to 10 in turn, so
// the data check shows which of the two layers was read.
TEST_F(LayerImportTest, ACurrentLayerNamedWithWildcardsOrBlanksIsTakenAndNoOther) {
  // Each beside a decoy its name, read as a pattern, would list as well, and which sorts first.
  const std::pair<std::string, std::string> cases[] = {
      {"A*B", "A-B"}, {"A?B", "A!B"}, {"A#1", "A#0"},  {"X@", "X@@"},    {"A.B", "A+B"},
      {"[AB]", "A"},  {"~C", "B"},    {"D,E", "D"},    {"F`G", "F`H"},   {"壁 2", "壁22"},
  };
  int colour = 1;
  Grid().SetRow(1);
  for (const auto& [name, decoy] : cases) {
    SCOPED_TRACE(name);
    AddLayer(decoy, 8);
    AddLayer(name, colour);
    Cad().SetCurrentLayer(name);
    SetSlot(1, "");
    import_.LayerImportCurrent();
    EXPECT_EQ(Grid().Text(1, 3), name);
    EXPECT_EQ(Grid().Data(1, 3), std::to_string(colour) + "|Continuous|Default|P||");
    EXPECT_TRUE(Cad().Idle());
    ++colour;
  }
  EXPECT_TRUE(Shown().empty());
}

TEST_F(LayerImportTest, TheListingIsReadUnderTheHourglassWhichGoesAgainAfterwards) {
  AddLayer("ｶﾍﾞ");
  Cad().SetCurrentLayer("ｶﾍﾞ");
  Grid().SetRow(1);
  int spells = scenario_.Sim().ui.BusySpells();
  import_.LayerImportCurrent();
  EXPECT_EQ(Grid().Text(1, 3), "ｶﾍﾞ");
  // One busy spell covers the listing, and the normal pointer is back afterwards.
  EXPECT_EQ(scenario_.Sim().ui.BusySpells(), spells + 1);
  EXPECT_FALSE(scenario_.Sim().ui.BusyPointer());
}

TEST_F(LayerImportTest, AnEchoThatNeverComesTimesOutAfterAHundredPolls) {
  std::uint64_t before = scenario_.Sim().clock.Now();
  // For this pattern the awaited echo never comes. The read gives up after its polls, at least
  // 5000 clock units later, with one message naming a timeout.
  EXPECT_FALSE(import_.ReadCadLayers("A "));
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text,
            "AutoCADからの画層取得に失敗しました。\r\n"
            "連続して発生する場合は作者にお問い合わせ下さい。\r\n\r\n"
            "　エラー内容：タイムアウトが発生しました。");
  EXPECT_GE(scenario_.Sim().clock.Now() - before, 5000u);
}

TEST_F(LayerImportTest, AFailingCallIsReportedWithTheComponentsTexts) {
  // acPostEnter fails once by returning false, and the message then carries an error-path line.
  scenario_.Sim().failures.Fail("acPostEnter", sim::Failure::ReturnFalse, 1);
  EXPECT_FALSE(import_.ReadCadLayers("*"));
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_NE(Shown()[0].text.find("　エラー経路："), std::string::npos);
}

}  // namespace
}  // namespace tolvane
