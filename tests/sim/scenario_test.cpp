// The program, started on the simulated machine, reaches the CAD through the component it creates.
#include <gtest/gtest.h>

#include "common/cad_scenario.h"

namespace tolvane {
namespace {

TEST(ScenarioTest, TheStartedProgramReadsTheCadsPromptThroughItsComponent) {
  testing::CadScenario scenario;
  ASSERT_TRUE(scenario.StartProgram());
  RemoteBody& body = *scenario.Program().RemoteBody;
  EXPECT_FALSE(body.Connect(std::nullopt));

  scenario.StartCad();
  ASSERT_TRUE(body.Connect(std::nullopt));
  EXPECT_EQ(body.MainWindowHandle(), scenario.Sim().cad.MainWindow());
  EXPECT_EQ(body.MainWindowThreadID(), sim::SimCadProcess::kThreadId);

  scenario.TypeKeys("line");
  scenario.PressKey(sim::vk::kReturn);
  std::string line;
  ASSERT_TRUE(body.acGetPrompt(line, true));
  EXPECT_EQ(line, "1 点目を指定: ");
  EXPECT_EQ(scenario.Cad().History().back(), "ｺﾏﾝﾄﾞ: line");
}

}  // namespace
}  // namespace tolvane
