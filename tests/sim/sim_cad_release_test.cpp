// The simulated CAD as either release prints it, and the component that follows it.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/cad_scenario.h"
#include "common/current_prompts.h"
#include "sim/sim_cad.h"
#include "sim/sim_cad_wording.h"
#include "sim/sim_component.h"

namespace tolvane::sim {
namespace {

// True only when the prompt equals one of the CurrentPrompts entries exactly.
bool IsPublishedPrompt(const std::string& prompt) {
  const auto& published = testing::CurrentPrompts();
  return std::any_of(published.begin(), published.end(),
                     [&](const testing::CurrentPrompt& each) { return prompt == each.prompt; });
}

// A current release shows the command's name before its prompt, written in upper case without the
// underscore. The command line is the prompt plus one blank. A transparent ZOOM shows ">>"
// instead, a form not in the published list.
TEST(CadReleaseTest, ACurrentReleaseWordsItsPromptsAndNamesTheCommandBeforeThem) {
  constexpr char kZoomOptions[] =
      "窓の端点を指定、尺度(nX または nXP)を入力、または "
      "[全体(A)/中心(C)/ダイナミック(D)/範囲(E)/前画面(P)/倍率(S)/窓(W)/オブジェクト(O)] <リアルタイム>:";
  struct Case {
    std::string posted;
    std::string prompt;  // as the command line shows it
    bool published;      // one of the prompts current releases are known to print
  };
  const Case cases[] = {
      {"", "コマンド:", true},
      {"LINE ", "LINE 1 点目を指定:", true},
      {"_line ", "LINE 1 点目を指定:", true},
      {"LINE 0,0 ", "LINE 次の点を指定 または [元に戻す(U)]:", true},
      {"CIRCLE ", "CIRCLE 円の中心点を指定 または [3 点(3P)/2 点(2P)/接、接、半(T)]:", true},
      {"ROTATE L  0,0 ", "ROTATE 回転角度を指定 または [コピー(C)/参照(R)] <0>:", true},
      {"ZOOM ", std::string("ZOOM ") + kZoomOptions, true},
      {"-LAYER ",
       "-LAYER オプションを入力 [?/作成(M)/設定(S)/新規作成(N)/名前変更(R)/オン(ON)/オフ(OFF)/"
       "色(C)/線種(L)/線の太さ(LW)/透過性(TR)/マテリアル(MAT)/印刷(P)/フリーズ(F)/"
       "フリーズ解除(T)/ロック(LO)/ロック解除(U)/状態(A)/説明(D)/調整(E)]:",
       true},
      {"'-LAYER ? ", "-LAYER 一覧表示する画層名を入力 <*>:", true},
      {"LINE 0,0 'ZOOM ", std::string(">>") + kZoomOptions, false},
      {"PICKFIRST ", "PICKFIRST PICKFIRST の新しい値を入力 <1>:", false},
  };
  for (const Case& c : cases) {
    SimCad cad;
    cad.SetRelease(CadRelease::Current);
    // The line object gives ROTATE's "L" something to select; the double blank ends the selection,
    // so the command reaches its angle prompt.
    cad.AddObject({0, "LINE", "0", {{0, 0}, {10, 0}}, 0});
    cad.Post(c.posted);
    EXPECT_EQ(cad.Prompt(), c.prompt) << c.posted;
    EXPECT_EQ(cad.Line(), c.prompt + " ") << c.posted;
    EXPECT_EQ(IsPublishedPrompt(c.prompt), c.published) << c.posted;
  }
}

TEST(CadReleaseTest, TheHistoryKeepsThePromptWithoutTheCommandsName) {
  SimCad cad;
  cad.SetRelease(CadRelease::Current);
  CadLayer off;
  off.name = "OFF";
  off.on = false;
  cad.AddLayer(off);
  // Only the first five history lines are checked exactly; the -LAYER listing adds lines whose
  // number depends on the layers.
  cad.Post("LINE 0,0 ^C-LAYER ? *^M^M");
  EXPECT_TRUE(cad.Idle());
  std::vector<std::string> history = cad.History();
  ASSERT_GE(history.size(), 5u);
  // In the history, the prompt is kept without the command's name, and the cancel adds a line of
  // its own.
  EXPECT_EQ(std::vector<std::string>(history.begin(), history.begin() + 5),
            (std::vector<std::string>{"コマンド: LINE", "1 点目を指定: 0,0", "次の点を指定 または [元に戻す(U)]:",
                                      "*キャンセル*", "コマンド: -LAYER"}));
  EXPECT_NE(std::find(history.begin(), history.end(), "一覧表示する画層名を入力 <*>: *"),
            history.end());
  // The listing shows the layer named OFF, which is switched off, on a line starting with its
  // quoted name and marked as off.
  auto offLine = std::find_if(history.begin(), history.end(),
                              [](const std::string& line) { return line.starts_with("\"OFF\""); });
  ASSERT_NE(offLine, history.end());
  EXPECT_NE(offLine->find("オフ"), std::string::npos);
}

TEST(CadReleaseTest, AnOlderReleaseKeepsItsOwnTexts) {
  for (const char* written : {"ｵﾌﾟｼｮﾝを入力 [?/作成(M)]:", "回転角度を入力 または [コピー(C)/参照(R)] <0>:"}) {
    // An older release prints these texts unchanged, while a current one rewrites the half-width
    // katakana in full width.
    EXPECT_EQ(PromptAsPrinted(CadRelease::Older, written), written);
  }
  EXPECT_EQ(PromptAsPrinted(CadRelease::Current, "ｵﾌﾟｼｮﾝを入力 [?/作成(M)]:"),
            "オプションを入力 [?/作成(M)]:");
  SimCad cad;
  // A SimCad starts as the older release, with no command name before the prompt. SetRelease
  // re-words the prompt shown at once.
  cad.Post("LINE ");
  EXPECT_EQ(cad.Line(), "1 点目を指定: ");
  cad.Post("^C");
  cad.SetRelease(CadRelease::Current);
  EXPECT_EQ(cad.Line(), "コマンド: ");
}

class ComponentReleaseTest : public ::testing::Test {
 protected:
  // The release is set before the CAD starts, so the CAD starts with current wording.
  ComponentReleaseTest() {
    scenario_.Sim().cad.SetRelease(CadRelease::Current);
    scenario_.StartCad();
  }

  std::unique_ptr<RemoteBody> Component() {
    return scenario_.Sim().remoteBodies.Create("Halyard.Body");
  }

  testing::CadScenario scenario_;
};

TEST_F(ComponentReleaseTest, TheComponentReportsTheIdlePromptOfTheCadItDrives) {
  std::unique_ptr<RemoteBody> body = Component();
  std::string line;
  ASSERT_TRUE(body->acGetPrompt(line, true));
  EXPECT_EQ(line, "コマンド: ");
  EXPECT_EQ(body->DefaultPrompt(), "コマンド:");
  EXPECT_EQ(body->DefaultPromptReal(), line);
  ASSERT_TRUE(body->acPostCommand("-LAYER "));
  EXPECT_TRUE(body->acSkipPrompt(body->DefaultPrompt()));
  EXPECT_TRUE(scenario_.Cad().Idle());
  // Its waits see the prompt as the command line shows it, the command's name included.
  std::int32_t index = -1;
  // The prompt begins with "LINE ", so pattern 0 fails, while pattern 1's leading * takes the name
  // and matches, giving index 1.
  EXPECT_TRUE(body->acSendCommand("LINE ", "1 点目を指定:|*1 点目を指定:", index));
  EXPECT_EQ(index, 1);
}

TEST_F(ComponentReleaseTest, AnOlderComponentBesideACurrentCadComparesItsOwnPromptExactly) {
  // A component made for the older release keeps the old idle prompt. Against the current CAD's
  // prompt it never matches exactly, so acSkipPrompt fails.
  scenario_.Sim().remoteBodies.SetMadeFor(CadRelease::Older);
  std::unique_ptr<RemoteBody> body = Component();
  EXPECT_EQ(body->DefaultPrompt(), "ｺﾏﾝﾄﾞ:");
  EXPECT_EQ(body->DefaultPromptReal(), "ｺﾏﾝﾄﾞ: ");
  ASSERT_TRUE(body->acPostCommand("-LAYER "));
  EXPECT_FALSE(body->acSkipPrompt(body->DefaultPrompt()));
  // Made again for the CAD it drives.
  scenario_.Sim().remoteBodies.SetMadeFor(std::nullopt);
  EXPECT_EQ(Component()->DefaultPrompt(), "コマンド:");
}

TEST_F(ComponentReleaseTest, TheInstalledReleaseHoldsForEveryStartOfTheCad) {
  // Restarting the CAD keeps the installed release, and changing it re-words the running CAD's
  // line at once.
  scenario_.CloseCad();
  scenario_.StartCad();
  EXPECT_EQ(scenario_.Cad().Line(), "コマンド: ");
  scenario_.Sim().cad.SetRelease(CadRelease::Older);
  EXPECT_EQ(scenario_.Cad().Line(), "ｺﾏﾝﾄﾞ: ");
}

}  // namespace
}  // namespace tolvane::sim
