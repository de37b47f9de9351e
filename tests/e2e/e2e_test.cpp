// Tolvane.exe beside the stand-in CAD, as a user works with it: input arrives at the CAD's view
// the way a user's would, and the CAD's command line is read back.
#include <gtest/gtest.h>

#include <objbase.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "base/codepage.h"
#include "base/text.h"
#include "base/text_width.h"
#include "e2e/tolvane_process.h"
#include "e2e/user_input.h"
#include "standin/release_choice.h"
#include "standin/starting_drawing.h"
#include "tests/win32/file_drop.h"
#include "tests/win32/message_box_watch.h"
#include "tests/win32/process_window.h"
#include "tests/win32/screenshot.h"
#include "tests/win32/standin_cad_process.h"
#include "toolbox/layer_palette.h"
#include "toolbox/screen_menu.h"
#include "win32/wide_text.h"
#include "win32/win_process.h"

namespace tolvane::e2e {
namespace {

using sim::CadRelease;
using standin::Request;

constexpr UINT kScanC = 0x2E;
constexpr UINT kScanL = 0x26;
constexpr UINT kScanQ = 0x10;
constexpr UINT kScanX = 0x2D;

// The bitnesses of a run: the CAD's and Tolvane's, which uses the component of its own.
struct Bitnesses {
  test::Bitness cad = test::kOwnBitness;
  test::Bitness tolvane = test::kOwnBitness;
};

// Tolvane beside a stand-in CAD of the given release, or of the release its environment names
// (older unless scripts/run says otherwise).
class EndToEnd : public ::testing::Test {
 protected:
  explicit EndToEnd(std::optional<CadRelease> release, Bitnesses bitnesses = {})
      : release_(release.value_or(standin::ChosenRelease({}, _wgetenv(standin::kReleaseVariable)))),
        cad_(release, bitnesses.cad),
        tolvane_(bitnesses.tolvane) {}

  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    CLSID component;
    ASSERT_EQ(CLSIDFromProgID(L"Halyard.Body", &component), S_OK)
        << "the stand-in component is not registered in this prefix";
  }

  // Starts Tolvane beside the stand-in CAD and waits until it has linked.
  void StartLinked(const std::wstring& arguments = L"") {
    tolvane_.Start(arguments);
    ASSERT_TRUE(tolvane_.WaitForLink(20000)) << "Tolvane did not link to the CAD";
  }

  std::string Transcript() {
    auto fields = cad_.Request(standin::kTranscript);
    std::string text;
    if (fields) {
      for (const std::string& line : *fields) text += line + "\n";
    }
    return text;
  }

  std::string Var(const std::string& name) {
    auto fields = cad_.Request(standin::kGetVar, {name});
    return fields && !fields->empty() ? (*fields)[0] : "";
  }

  bool WaitFor(const std::function<bool()>& done, DWORD timeoutMs) {
    return WaitUntil(done, timeoutMs);
  }

  // The command line at rest: the idle prompt and its blank.
  std::string IdleLine() const {
    return release_ == CadRelease::Current ? "コマンド: " : "ｺﾏﾝﾄﾞ: ";
  }
  // The command line of a prompt of `command` with nothing typed yet: a current release names
  // the command before it.
  std::string LineOf(const std::string& command, const std::string& prompt) const {
    return release_ == CadRelease::Current ? command + " " + FoldWidth(prompt) + " " : prompt + " ";
  }

  // The scenarios that every pairing of bitnesses runs too.
  void ExpectTheSurgeKeyRunsItsCommand() {
    StartLinked();
    PostKey(cad_.View(), 'L', kScanL);
    EXPECT_TRUE(cad_.WaitForLine(LineOf("LINE", "1 点目を指定:"))) << Transcript();
    EXPECT_EQ(Transcript().find(IdleLine() + "l"), std::string::npos) << Transcript();
  }

  void ExpectTheCalculatorReplacesArithmetic() {
    StartLinked();
    ASSERT_TRUE(cad_.Request(standin::kPost, {"LINE 0,0 "}));
    ASSERT_TRUE(cad_.Request(standin::kPost, {"10*3"}));
    SetForegroundWindow(cad_.MainWindow());
    Sleep(200);
    SendKey(VK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return Transcript().find(": 30\n") != std::string::npos; }, 5000))
        << Transcript();
    EXPECT_EQ(Transcript().find(": 10*3\n"), std::string::npos) << Transcript();
  }

  // The script runs in the Script Host of Tolvane's bitness, which creates the component of it.
  void ExpectAMacroRunsThroughItsScript() {
    tolvane_.SetCommon("Key1", "X", "$CLAYER(\"E2E\")_LINE_");
    StartLinked();
    PostKey(cad_.View(), 'X', kScanX);
    EXPECT_TRUE(WaitFor([&] { return Var("CLAYER") == "E2E"; }, 20000)) << Transcript();
    EXPECT_TRUE(cad_.WaitForLine(LineOf("LINE", "1 点目を指定:"))) << Transcript();
  }

  void ExpectALayerClickMakesItCurrent() {
    tolvane_.WriteLayerEntry("E2E壁", "1|Dashed|0.30|N||");
    StartLinked();
    HWND grid = FindDescendant(FindWindowW(L"Tolvane.frmToolBox", nullptr), L"Tolvane.flxLayer");
    ASSERT_NE(grid, nullptr);
    RECT client = {};
    GetClientRect(grid, &client);
    LPARAM entry = MAKELPARAM(client.right - 5, 5);  // slot 1, in the group's column
    PostMessageW(grid, WM_MOUSEMOVE, 0, entry);
    PostMessageW(grid, WM_LBUTTONDOWN, MK_LBUTTON, entry);
    PostMessageW(grid, WM_LBUTTONUP, 0, entry);
    EXPECT_TRUE(WaitFor([&] { return Var("CLAYER") == "E2E壁"; }, 5000)) << Transcript();
  }

  const CadRelease release_;
  test::StandInCadProcess cad_;
  TolvaneProcess tolvane_;
};

class EndToEndTest : public EndToEnd {
 protected:
  EndToEndTest() : EndToEnd(std::nullopt) {}
};

// The main scenarios against either release; the release is in the test's name.
class EitherReleaseTest : public EndToEnd, public ::testing::WithParamInterface<CadRelease> {
 protected:
  EitherReleaseTest() : EndToEnd(GetParam()) {}
};

std::string ReleaseName(const ::testing::TestParamInfo<CadRelease>& info) {
  return info.param == CadRelease::Current ? "Current" : "Older";
}

INSTANTIATE_TEST_SUITE_P(Release, EitherReleaseTest,
                         ::testing::Values(CadRelease::Older, CadRelease::Current), ReleaseName);

// A CAD of either bitness with a Tolvane of either bitness: a CAD of the other bitness than
// Tolvane's is hooked by the helper of its bitness, which Tolvane starts and which ends with it.
class EveryBitnessTest : public EndToEnd, public ::testing::WithParamInterface<Bitnesses> {
 protected:
  EveryBitnessTest() : EndToEnd(CadRelease::Current, GetParam()) {}

  // The helper that hooks this CAD for this Tolvane, if one runs.
  HWND Helper() const {
    std::wstring name = std::to_wstring(tolvane_.ProcessId()) + L"/" +
                        std::to_wstring(cad_.ProcessId());
    return FindWindowExW(HWND_MESSAGE, nullptr, L"Tolvane.HookHelper", name.c_str());
  }
};

std::string BitnessesName(const ::testing::TestParamInfo<Bitnesses>& info) {
  return std::string("Cad") + test::BitnessName(info.param.cad) + "Tolvane" +
         test::BitnessName(info.param.tolvane);
}

using test::Bitness;
INSTANTIATE_TEST_SUITE_P(Bitness, EveryBitnessTest,
                         ::testing::Values(Bitnesses{Bitness::X64, Bitness::X64},
                                           Bitnesses{Bitness::X86, Bitness::X64},
                                           Bitnesses{Bitness::X64, Bitness::X86},
                                           Bitnesses{Bitness::X86, Bitness::X86}),
                         BitnessesName);

TEST_P(EveryBitnessTest, TolvaneLinksThroughAHelperOnlyAcrossBitnessesAndItEndsWithTolvane) {
  StartLinked();
  HWND helper = Helper();
  ASSERT_EQ(helper != nullptr, GetParam().cad != GetParam().tolvane);
  if (!helper) return;
  DWORD helperId = 0;
  GetWindowThreadProcessId(helper, &helperId);
  HANDLE helperProcess = OpenProcess(SYNCHRONIZE, FALSE, helperId);
  ASSERT_NE(helperProcess, nullptr);
  // Killed, Tolvane tells the helper nothing: the helper sees it go and ends by itself.
  tolvane_.Kill();
  EXPECT_EQ(WaitForSingleObject(helperProcess, 5000), WAIT_OBJECT_0);
  CloseHandle(helperProcess);
}

TEST_P(EveryBitnessTest, ASurgeKeyRunsItsCommand) { ExpectTheSurgeKeyRunsItsCommand(); }

TEST_P(EveryBitnessTest, ALayerClickMakesItCurrent) { ExpectALayerClickMakesItCurrent(); }

TEST_P(EveryBitnessTest, TheCalculatorReplacesArithmetic) {
  ExpectTheCalculatorReplacesArithmetic();
}

TEST_P(EveryBitnessTest, AMacroWithFunctionsRunsThroughItsScript) {
  ExpectAMacroRunsThroughItsScript();
}

TEST_P(EitherReleaseTest, ASurgeKeyAtTheIdlePromptRunsAndTheLetterNeverArrives) {
  ExpectTheSurgeKeyRunsItsCommand();
}

TEST_P(EitherReleaseTest, ASurgeKeyAtAPointPromptRunsItsPointCommand) {
  tolvane_.SetCommon("Key3", "X", "@100,0_");
  StartLinked();
  ASSERT_TRUE(cad_.Request(standin::kPost, {"LINE 0,0 "}));
  ASSERT_EQ(cad_.Line(), LineOf("LINE", "次の点を指定 または [元に戻す(U)]:"));
  PostKey(cad_.View(), 'X', kScanX);
  EXPECT_TRUE(WaitFor(
      [&] {
        return Transcript().find("次の点を指定 または [元に戻す(U)]: @100,0\n") != std::string::npos;
      },
      5000))
      << Transcript();
  EXPECT_EQ(cad_.Line(), LineOf("LINE", "次の点を指定 または [元に戻す(U)]:")) << Transcript();
  EXPECT_EQ(Transcript().find(": x"), std::string::npos) << Transcript();
}

// With the input method on, every key reaches the CAD's thread as VK_PROCESSKEY and Tolvane types
// its character itself. Keys posted at once come faster than its posting timer: each arrives, in
// order, and the Enter after them comes after them.
TEST_P(EitherReleaseTest, KeysTypedThroughTheInputMethodArriveWholeAndInOrder) {
  constexpr UINT kScan1 = 0x02;
  constexpr UINT kScan0 = 0x0B;
  constexpr UINT kScanReturn = 0x1C;
  StartLinked();
  ASSERT_TRUE(cad_.Request(standin::kPost, {"LINE 0,0 "}));
  for (UINT scanCode : {kScan1, kScan0, kScan0}) PostKey(cad_.View(), VK_PROCESSKEY, scanCode);
  PostKey(cad_.View(), VK_RETURN, kScanReturn);
  EXPECT_TRUE(WaitFor(
      [&] {
        return Transcript().find("次の点を指定 または [元に戻す(U)]: 100\n") != std::string::npos;
      },
      5000))
      << Transcript();
}

TEST_F(EndToEndTest, AKeyWithTheDragButtonHeldRunsAShortCommand) {
  tolvane_.SetCommon("ShortCmd", "21", "Q|_CIRCLE_|円 (試験)");
  tolvane_.SetCommon("ShortCmd", "22", "");
  StartLinked();
  POINT centre = CentreOf(cad_.View());
  SendMouse(MOUSEEVENTF_MOVE, centre);
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  PostKey(cad_.View(), 'Q', kScanQ);
  Sleep(300);
  SendMouse(MOUSEEVENTF_LEFTUP);
  EXPECT_TRUE(WaitFor([&] { return cad_.Line().find("円の中心点を指定") != std::string::npos; },
                      5000))
      << Transcript();
}

TEST_F(EndToEndTest, ADragToTheLowerRightZoomsAWindow) {
  StartLinked();
  POINT start = CentreOf(cad_.View());
  start.x -= 100;
  start.y -= 60;
  SendMouse(MOUSEEVENTF_MOVE, start);
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  SendMouse(MOUSEEVENTF_MOVE, {start.x + 60, start.y + 20});
  SendMouse(MOUSEEVENTF_MOVE, {start.x + 160, start.y + 90});
  SendMouse(MOUSEEVENTF_LEFTUP);
  EXPECT_TRUE(WaitFor([&] { return Transcript().find("もう一方のコーナーを指定") != std::string::npos &&
                                   cad_.Line() == IdleLine(); },
                      5000))
      << Transcript();
}

TEST_P(EitherReleaseTest, TheCalculatorReplacesArithmeticAtAPointPrompt) {
  ExpectTheCalculatorReplacesArithmetic();
}

TEST_F(EndToEndTest, AMacroWithFunctionsRunsThroughItsScript) {
  ExpectAMacroRunsThroughItsScript();
}

TEST_F(EndToEndTest, AClickOnALayerEntryMakesItCurrentInTheCad) {
  ExpectALayerClickMakesItCurrent();
}

// A left click across the middle of a program-drawn grid of the toolbox, `y` pixels from its top.
void ClickGridAt(HWND grid, int y) {
  RECT client = {};
  GetClientRect(grid, &client);
  LPARAM point = MAKELPARAM(client.right / 2, y);
  PostMessageW(grid, WM_MOUSEMOVE, 0, point);
  PostMessageW(grid, WM_LBUTTONDOWN, MK_LBUTTON, point);
  PostMessageW(grid, WM_LBUTTONUP, 0, point);
}

// A click at the top of a grid: its first line.
void ClickFirstLine(HWND grid) { ClickGridAt(grid, 3); }

TEST_F(EndToEndTest, AClickOnAScreenMenuLineRunsItsCommandInTheCad) {
  tolvane_.WriteScreenMenu({{" 線", "^C^C_LINE |0|||0|0"}});
  StartLinked();
  HWND grid = FindDescendant(FindWindowW(L"Tolvane.frmToolBox", nullptr), L"Tolvane.flxSmenu");
  ASSERT_NE(grid, nullptr);
  ClickFirstLine(grid);
  EXPECT_TRUE(cad_.WaitForLine(LineOf("LINE", "1 点目を指定:"))) << Transcript();
}

// The first page's line runs LINE and jumps to the second page, whose line runs CIRCLE: which
// page shows is read from what a click on the first line runs.
TEST_P(EitherReleaseTest, AJumpOfTheScreenMenuReturnsOnceTheCadIsIdleAgain) {
  tolvane_.WriteScreenMenu({{" 線へ", "^C^C_LINE 0,0 |0||メニュー2|1|0"},
                            {" 円", "^C^C_CIRCLE |0|||0|0"}});
  StartLinked();
  HWND grid = FindDescendant(FindWindowW(L"Tolvane.frmToolBox", nullptr), L"Tolvane.flxSmenu");
  ASSERT_NE(grid, nullptr);
  const std::string nextPoint = LineOf("LINE", "次の点を指定 または [元に戻す(U)]:");
  ClickFirstLine(grid);
  ASSERT_TRUE(cad_.WaitForLine(nextPoint)) << Transcript();
  Sleep(1000);  // ten prompt readings while LINE runs: no way back yet
  ClickFirstLine(grid);
  ASSERT_TRUE(WaitFor([&] { return cad_.Line().find("円の中心点を指定") != std::string::npos; },
                      5000))
      << "the jump did not show the second page\n" << Transcript();
  ASSERT_TRUE(cad_.Request(standin::kPost, {"^C"}));
  ASSERT_EQ(cad_.Line(), IdleLine());
  Sleep(1000);  // the first idle reading goes back
  ClickFirstLine(grid);
  EXPECT_TRUE(cad_.WaitForLine(nextPoint)) << "the first page did not come back\n"
                                           << Transcript();
}

TEST_P(EitherReleaseTest, TheOptionPaletteListsTheRunningCommandsOptionsAndAClickAnswers) {
  StartLinked();
  HWND options = FindDescendant(FindWindowW(L"Tolvane.frmToolBox", nullptr), L"Tolvane.flxOption");
  ASSERT_NE(options, nullptr);
  EXPECT_FALSE(IsWindowVisible(options));
  ASSERT_TRUE(cad_.Request(standin::kPost, {"CIRCLE 100,100 "}));
  ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(options) != FALSE; }, 5000)) << cad_.Line();
  ClickFirstLine(options);  // "直径(D)"
  EXPECT_TRUE(cad_.WaitForLine(LineOf("CIRCLE", "円の直径を指定:"))) << Transcript();
  ASSERT_TRUE(cad_.Request(standin::kPost, {"^C"}));
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(options); }, 5000)) << cad_.Line();
}

// A visible window of the class that belongs to the process.
HWND VisibleWindowOf(DWORD processId, const wchar_t* className) {
  return test::TopLevelWindowOf(processId, className, test::Visibility::VisibleOnly);
}

// The mouse pointer's shape as the screen shows it now.
HCURSOR ShownCursor() {
  CURSORINFO cursor = {};
  cursor.cbSize = sizeof cursor;
  return GetCursorInfo(&cursor) ? cursor.hCursor : nullptr;
}

// Where "ここから画層一覧を取り込み" stands in the layer palette's popup menu, from the top.
constexpr int kLayerGetAllEntry = 4;

// The layer names of the stand-in's starting drawing, "0" and the added ones, in the order the
// CAD lists its layers: by upper-cased name.
std::vector<std::string> ListedLayerNames(std::vector<std::string> added) {
  added.push_back("0");
  for (const sim::CadLayer& layer : standin::StartingLayers()) added.push_back(layer.name);
  std::sort(added.begin(), added.end(),
            [](const std::string& a, const std::string& b) { return UCase(a) < UCase(b); });
  return added;
}

class LayerImportEndToEnd : public EndToEnd {
 protected:
  explicit LayerImportEndToEnd(std::optional<CadRelease> release) : EndToEnd(release) {}

  // A right click on slot 1 of the first group, and the popup menu's entry at `position` chosen
  // with the keys.
  bool ChooseLayerMenuEntry(int position) {
    HWND grid = FindDescendant(FindWindowW(L"Tolvane.frmToolBox", nullptr), L"Tolvane.flxLayer");
    if (!grid) return false;
    RECT client = {};
    GetClientRect(grid, &client);
    LPARAM slot = MAKELPARAM(client.right - 5, 5);
    PostMessageW(grid, WM_MOUSEMOVE, 0, slot);
    PostMessageW(grid, WM_RBUTTONDOWN, MK_RBUTTON, slot);
    PostMessageW(grid, WM_RBUTTONUP, 0, slot);
    HWND menu = nullptr;
    auto menuOpen = [&] {
      menu = VisibleWindowOf(tolvane_.ProcessId(), L"#32768");
      return menu != nullptr;
    };
    if (!WaitFor(menuOpen, 5000)) return false;
    for (int entry = 0; entry < position; ++entry) PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
    return true;
  }

  HWND WaitForWindow(const wchar_t* className, DWORD timeoutMs) {
    HWND window = nullptr;
    WaitFor(
        [&] {
          window = VisibleWindowOf(tolvane_.ProcessId(), className);
          return window != nullptr;
        },
        timeoutMs);
    return window;
  }

  // The selection dialog answered with OK, and its question too.
  void TakeEverythingListed(HWND dialog) {
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    HWND question = WaitForWindow(L"#32770", 5000);
    ASSERT_NE(question, nullptr) << "OK asked nothing";
    EXPECT_EQ(test::LookAtBox(question).text, "画層一覧の取り込みを実行してもよろしいですか？");
    EXPECT_TRUE(test::OwnedAndOnTop(test::LookAtBox(question), dialog));
    PostMessageW(question, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(question); }, 5000));
  }

  // The names in the first `slots` slots of the first group of "Layer.bin"; none while it is
  // missing.
  std::vector<std::string> Imported(int slots) {
    std::vector<std::string> names;
    std::optional<GridModel> grid = tolvane_.ReadLayerGrid();
    for (int row = 1; grid && row <= slots; ++row) {
      names.push_back(grid->Text(row, kFirstGroupColumn));
    }
    return names;
  }
};

class LayerImportTest : public LayerImportEndToEnd,
                        public ::testing::WithParamInterface<CadRelease> {
 protected:
  LayerImportTest() : LayerImportEndToEnd(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Release, LayerImportTest,
                         ::testing::Values(CadRelease::Older, CadRelease::Current), ReleaseName);

// The starting drawing's layers and two more, one of them coloured, and a lineweight changed.
TEST_P(LayerImportTest, TheLayersTheCadListsAreTakenIntoThePaletteFromTheSlotOn) {
  ASSERT_TRUE(cad_.Request(standin::kPost, {"-LAYER N WALL,DOOR C 1 WALL LW 0.30 壁 ^M"}));
  ASSERT_EQ(cad_.Line(), IdleLine()) << Transcript();
  StartLinked();
  ASSERT_TRUE(ChooseLayerMenuEntry(kLayerGetAllEntry));
  HWND dialog = WaitForWindow(L"Tolvane.frmLayerSelect", 20000);
  ASSERT_NE(dialog, nullptr) << Transcript();
  TakeEverythingListed(dialog);
  std::vector<std::string> expected = ListedLayerNames({"WALL", "DOOR"});
  expected.push_back("");  // nothing past the last layer listed
  const int slots = static_cast<int>(expected.size());
  EXPECT_TRUE(WaitFor([&] { return Imported(slots) == expected; }, 10000))
      << ::testing::PrintToString(Imported(slots)) << "\n" << Transcript();
  std::optional<GridModel> grid = tolvane_.ReadLayerGrid();
  ASSERT_TRUE(grid);
  auto properties = [&](const std::string& name) {
    auto slot = std::find(expected.begin(), expected.end(), name) - expected.begin() + 1;
    return grid->Data(static_cast<int>(slot), kFirstGroupColumn);
  };
  EXPECT_EQ(properties("0"), "7|Continuous|Default|P||");
  EXPECT_EQ(properties("WALL"), "1|Continuous|Default|P||");
  EXPECT_EQ(properties("壁"), "7|Continuous|0.3|P||");
  EXPECT_EQ(properties("補助線"), "8|DASHED|Default|N||");
}

class LayerImportAtScaleTest : public LayerImportEndToEnd {
 protected:
  LayerImportAtScaleTest() : LayerImportEndToEnd(CadRelease::Current) {}
};

// A drawing of real size: five thousand layers listed by the CAD, read back and offered for
// selection within seconds, the wait cursor showing meanwhile; the one group takes sixteen.
TEST_F(LayerImportAtScaleTest, FiveThousandLayersAreListedAndOfferedInSeconds) {
  constexpr int kLayers = 5000;
  std::vector<std::string> names;
  for (int number = 1; number <= kLayers; ++number) {
    char name[16];
    std::snprintf(name, sizeof name, "L%04d", number);
    names.push_back(name);
  }
  ASSERT_TRUE(cad_.Request(standin::kPost, {"-LAYER N " + Join(names, ",") + " ^M"}));
  const std::vector<std::string> layers = ListedLayerNames(names);
  ASSERT_EQ(cad_.Line(), IdleLine());
  StartLinked();

  // Under Wine a cursor handle means nothing outside its process, so the wait cursor is told by
  // showing only between the choice and the offer: neither before, nor once the selection is up.
  HCURSOR before = ShownCursor();
  std::vector<HCURSOR> whileListing;
  auto start = std::chrono::steady_clock::now();
  auto seconds = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  ASSERT_TRUE(ChooseLayerMenuEntry(kLayerGetAllEntry));
  HWND dialog = nullptr;
  while (!(dialog = VisibleWindowOf(tolvane_.ProcessId(), L"Tolvane.frmLayerSelect")) &&
         seconds() < 60) {
    HCURSOR shown = ShownCursor();
    if (std::find(whileListing.begin(), whileListing.end(), shown) == whileListing.end()) {
      whileListing.push_back(shown);
    }
    Sleep(5);
  }
  double listed = seconds();
  ASSERT_NE(dialog, nullptr) << "no selection after a minute";
  std::printf("%d layers listed and offered for selection after %.2f s\n", kLayers, listed);
  EXPECT_LT(listed, 60);
  Sleep(300);
  HCURSOR offered = ShownCursor();
  EXPECT_TRUE(std::any_of(whileListing.begin(), whileListing.end(),
                          [&](HCURSOR shown) { return shown != before && shown != offered; }))
      << "no cursor of its own between the choice and the offer";

  TakeEverythingListed(dialog);
  HWND full = WaitForWindow(L"#32770", 20000);
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(test::LookAtBox(full).text, "最終グループの最終行に達したので、残り" +
                                            std::to_string(layers.size() - 16) +
                                            "個の画層は取り込めませんでした。");
  PostMessageW(full, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(WaitFor(
      [&] {
        std::vector<std::string> slots = Imported(16);
        return slots == std::vector<std::string>(layers.begin(), layers.begin() + 16);
      },
      10000));
  double imported = seconds();
  std::printf("%d layers imported after %.2f s\n", kLayers, imported);
  EXPECT_LT(imported, 60);
}

TEST_F(EndToEndTest, ClosingTheCadEndsTolvaneStartedWithSlashQ) {
  StartLinked(L"/Q");
  cad_.Close();
  EXPECT_TRUE(tolvane_.WaitForExit(10000));
}

// Not a check: the time from a key posted to the CAD's queue until the surge command stands at
// its command line, beside the time the CAD itself takes for the key. Run with TOLVANE_MEASURE=1.
TEST_F(EndToEndTest, MeasureTheSurgeKeyRoad) {
  if (!std::getenv("TOLVANE_MEASURE")) GTEST_SKIP() << "set TOLVANE_MEASURE=1 to measure";
  auto measure = [&](const std::string& expected, int rounds) {
    std::vector<double> times;
    for (int round = -1; round < rounds; ++round) {  // round -1 warms up and is not counted
      cad_.Request(standin::kPost, {"^C^C"});
      cad_.WaitForLine(IdleLine());
      auto start = std::chrono::steady_clock::now();
      PostKey(cad_.View(), 'L', kScanL);
      while (cad_.Line() != expected) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(5)) break;
      }
      double elapsed =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (round >= 0) times.push_back(elapsed);
    }
    std::sort(times.begin(), times.end());
    return std::pair{times[times.size() / 2], times[times.size() * 99 / 100]};
  };
  auto without = measure(IdleLine() + "l", 100);
  StartLinked();
  auto with = measure(LineOf("LINE", "1 点目を指定:"), 100);
  std::printf("key to command line, ms: without Tolvane median %.2f p99 %.2f; "
              "with Tolvane (surge command) median %.2f p99 %.2f\n",
              without.first, without.second, with.first, with.second);
}

// Files dropped on a window of another process. A drop is memory of the process it is handed to,
// so it is built there, at a fixed place that the system's drop functions take as it is; the
// receiver releases it when done.
bool PostDrop(HWND window, const std::vector<std::string>& paths) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
  if (!process) return false;
  HDROP local = test::DropOf(paths);
  SIZE_T size = GlobalSize(local);
  void* remote = VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  bool written = remote && WriteProcessMemory(process, remote, GlobalLock(local), size, nullptr);
  GlobalUnlock(local);
  GlobalFree(local);
  CloseHandle(process);
  return written && PostMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(remote), 0);
}

std::string WindowTitle(HWND window) {
  wchar_t title[256] = {};
  GetWindowTextW(window, title, 256);
  return WideToUtf8(title);
}

TEST_F(EndToEndTest, TheTrayMenuOpensEachEditorAndTheSettingsDialog) {
  StartLinked();
  const struct {
    int position;
    const wchar_t* window;
    const char* title;
  } entries[] = {{kSurgeKeyEntry, L"Tolvane.frmSurgeKey", "サージキー編集"},
                 {kShortCmdEntry, L"Tolvane.frmShortCmd", "短縮コマンド編集"},
                 {kPopupEntry, L"Tolvane.frmPopMenu", "ポップアップメニュー編集"},
                 {kPropertiesEntry, L"Tolvane.frmProperties", "設定"}};
  for (const auto& entry : entries) {
    ASSERT_TRUE(ChooseTrayEntry(entry.position)) << entry.title;
    HWND window = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] {
          window = FindWindowW(entry.window, nullptr);
          return window && IsWindowVisible(window);
        },
        5000))
        << entry.title;
    EXPECT_EQ(WindowTitle(window), entry.title);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(window); }, 5000)) << entry.title;
  }
}

// The whole road of a batch run: the tray menu's "連続処理" opens the batch window, drawings
// dropped on it make the script, and a fresh stand-in CAD started with "/b" and the script's short
// path runs it to its "QUIT"; the window closes once that CAD has ended. The stand-in writes its
// command line's history where TOLVANE_STANDIN_TRANSCRIPT says, as it is gone when it is checked.
TEST_F(EndToEndTest, ABatchDroppedOnTheBatchWindowRunsInAFreshCadThatQuits) {
  std::string transcript = WinProcess().ExecutableFolder() + "batch-transcript.txt";
  DeleteFileW(Utf8ToWide(transcript).c_str());
  SetEnvironmentVariableW(L"TOLVANE_STANDIN_TRANSCRIPT", Utf8ToWide(transcript).c_str());
  tolvane_.SetLocal("Properties", "TvAcadExePath",
                    WinProcess().ExecutableFolder() + "standin_cad.exe");
  tolvane_.SetCommon("Properties", "TvLastUsedBatch", "画層");
  tolvane_.WriteBatchFile("画層.TXT",
                          "; 図面ごとに画層を作る\r\n[REPEAT]\r\n-LAYER M $FN-$FI \r\n"
                          "[END REPEAT]\r\nQUIT\r\n");
  StartLinked();

  ASSERT_TRUE(ChooseTrayEntry(kBatchEntry));
  HWND batch = nullptr;
  ASSERT_TRUE(WaitFor(
      [&] {
        batch = FindWindowW(L"Tolvane.frmBatch", nullptr);
        return batch && IsWindowVisible(batch);
      },
      5000));

  ASSERT_TRUE(PostDrop(batch, {"C:\\図面\\平面.dwg", "C:\\図面\\立面.dwg"}));
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(batch); }, 20000))
      << "the batch window did not close after the CAD";
  SetEnvironmentVariableW(L"TOLVANE_STANDIN_TRANSCRIPT", nullptr);

  EXPECT_EQ(Cp932ToUtf8(tolvane_.ReadFile("Temporary\\Tolvane.scr")),
            "-LAYER M 平面-1 \r\n-LAYER M 立面-2 \r\nQUIT\r\n");
  std::ifstream file(Utf8ToWide(transcript).c_str(), std::ios::binary);
  std::string history((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(history.find("平面-1"), std::string::npos) << history;
  EXPECT_NE(history.find("立面-2"), std::string::npos) << history;
}

// A line of the screen menu that sends its command, and a heading.
GridCell MenuEntry(const std::string& name, const std::string& command) {
  return {" " + name, command + "|0|||0|0", false};
}
GridCell MenuHeading(const std::string& name) { return {name, "|0|||0|1", true}; }

// Not a check: the walk-through that scripts/run shows where there is no display, Tolvane at work
// beside the stand-in CAD. Each step prints what the CAD's command line showed meanwhile, and the
// windows it opens are saved as pictures (BMP) in the folder TOLVANE_WALKTHROUGH names.
class WalkThroughTest : public LayerImportEndToEnd {
 protected:
  WalkThroughTest() : LayerImportEndToEnd(std::nullopt) {}

  void SetUp() override {
    const char* folder = std::getenv("TOLVANE_WALKTHROUGH");
    if (!folder) GTEST_SKIP() << "run by scripts/run";
    pictures_ = folder;
    LayerImportEndToEnd::SetUp();
  }

  void Step(const char* title) {
    std::printf("-- %s\n", title);
    std::fflush(stdout);
  }

  // The lines the command line has shown since the last step, and the line it shows now, which
  // comes again once it is finished.
  void PrintCommandLine() {
    std::vector<std::string> lines = cad_.Request(standin::kTranscript).value_or(
        std::vector<std::string>{});
    for (size_t line = printed_; line < lines.size(); ++line) {
      std::printf("   %s\n", lines[line].c_str());
    }
    if (!lines.empty()) printed_ = lines.size() - 1;
    std::fflush(stdout);
  }

  // The window as it shows on the screen, once painted, its frame too.
  void Picture(HWND window, const std::string& name) {
    RedrawWindow(window, nullptr, nullptr,
                 RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Sleep(500);
    test::SaveScreenshot(window, pictures_ + "\\" + name + ".bmp");
    std::printf("   (picture: %s)\n", name.c_str());
    std::fflush(stdout);
  }

  HWND ToolBox() const { return FindWindowW(L"Tolvane.frmToolBox", nullptr); }

  // The screen menu's line, 1 at the top; the palettes' lines are of one height, which the layer
  // palette's sixteen slots fill.
  void ClickMenuLine(int line) {
    RECT slots = {};
    GetClientRect(FindDescendant(ToolBox(), L"Tolvane.flxLayer"), &slots);
    int lineHeight = slots.bottom / (kLayerRows - 1);
    HWND menu = FindDescendant(ToolBox(), L"Tolvane.flxSmenu");
    ClickGridAt(menu, (line - 1) * lineHeight + lineHeight / 2);
  }

  void ImportTheDrawingsLayers() {
    Step("the layer palette's popup menu: ここから画層一覧を取り込み, every layer taken");
    ASSERT_TRUE(ChooseLayerMenuEntry(kLayerGetAllEntry));
    HWND dialog = WaitForWindow(L"Tolvane.frmLayerSelect", 20000);
    ASSERT_NE(dialog, nullptr);
    TakeEverythingListed(dialog);
    const std::vector<std::string> listed = ListedLayerNames({});
    WaitFor([&] { return Imported(static_cast<int>(listed.size())) == listed; }, 10000);
    PrintCommandLine();
    Picture(ToolBox(), "toolbox_layers");
  }

  void RunAScreenMenuLineAndAnOption() {
    Step("the screen menu's line 円, then the option palette's first option");
    ClickMenuLine(2);
    HWND options = FindDescendant(ToolBox(), L"Tolvane.flxOption");
    WaitFor([&] { return IsWindowVisible(options) != FALSE; }, 5000);
    PrintCommandLine();
    Picture(ToolBox(), "toolbox_options");
    ClickFirstLine(options);
    Sleep(500);
    cad_.Request(standin::kPost, {"^C"});
    WaitFor([&] { return cad_.Line() == IdleLine(); }, 5000);
    PrintCommandLine();
  }

  void DrawWithKeysAndGestures() {
    HWND view = cad_.View();
    POINT centre = CentreOf(view);
    auto click = [&](POINT at) {
      SendMouse(MOUSEEVENTF_MOVE, at);
      SendMouse(MOUSEEVENTF_LEFTDOWN);
      SendMouse(MOUSEEVENTF_LEFTUP);
    };
    Step("surge key L at the idle prompt, then two clicks and Enter");
    PostKey(view, 'L', kScanL);
    cad_.WaitForLine(LineOf("LINE", "1 点目を指定:"));
    click({centre.x - 150, centre.y + 80});
    click({centre.x + 150, centre.y - 60});
    SetForegroundWindow(cad_.MainWindow());
    SendKey(VK_RETURN);
    WaitFor([&] { return cad_.Line() == IdleLine(); }, 5000);
    PrintCommandLine();
    Step("short command Q with the drag button held, and a click for the centre");
    SendMouse(MOUSEEVENTF_MOVE, centre);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    PostKey(view, 'Q', kScanQ);
    Sleep(300);
    SendMouse(MOUSEEVENTF_LEFTUP);
    WaitFor([&] { return cad_.Line().find("円の中心点を指定") != std::string::npos; }, 5000);
    click(centre);
    PrintCommandLine();
    Step("the calculator: 10*3 and Enter for the radius");
    cad_.Request(standin::kPost, {"10*3"});
    SetForegroundWindow(cad_.MainWindow());
    SendKey(VK_RETURN);
    WaitFor([&] { return cad_.Line() == IdleLine(); }, 5000);
    PrintCommandLine();
    Step("a drag to the lower right zooms a window around what was drawn");
    SendMouse(MOUSEEVENTF_MOVE, {centre.x - 200, centre.y - 150});
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_MOVE, {centre.x - 100, centre.y - 80});
    SendMouse(MOUSEEVENTF_MOVE, {centre.x + 200, centre.y + 150});
    SendMouse(MOUSEEVENTF_LEFTUP);
    Sleep(500);
    PrintCommandLine();
  }

  void ShowTheTrayMenuAndTheSettings() {
    Step("the tray menu");
    HWND menu = OpenTrayMenu();
    ASSERT_NE(menu, nullptr);
    Picture(menu, "tray_menu");
    SendKey(VK_ESCAPE);
    WaitFor([&] { return !IsWindowVisible(menu); }, 5000);
    Step("the tray menu's 設定: the settings dialog");
    ASSERT_TRUE(ChooseTrayEntry(kPropertiesEntry));
    HWND settings = WaitForWindow(L"Tolvane.frmProperties", 5000);
    ASSERT_NE(settings, nullptr);
    Picture(settings, "settings");
    PostMessageW(settings, WM_CLOSE, 0, 0);
    WaitFor([&] { return !IsWindowVisible(settings); }, 5000);
  }

  // The help file is built beside the program when the help compiler is there.
  void ShowTheHelp() {
    std::filesystem::path help = test::ProgramFolder(test::kOwnBitness) + L"Tolvane.chm";
    if (!std::filesystem::exists(help)) {
      Step("no Tolvane.chm beside Tolvane.exe: the help viewer is left out");
      return;
    }
    std::filesystem::copy_file(help, std::filesystem::path(tolvane_.Folder()) / L"Tolvane.chm",
                               std::filesystem::copy_options::overwrite_existing);
    Step("the tray menu's ヘルプ: the help viewer");
    ASSERT_TRUE(ChooseTrayEntry(kHelpEntry));
    HWND viewer = nullptr;
    WaitFor(
        [&] {
          viewer = FindWindowW(L"HH Parent", nullptr);
          return viewer && IsWindowVisible(viewer);
        },
        20000);
    ASSERT_NE(viewer, nullptr) << "no help viewer";
    Picture(viewer, "help");
    PostMessageW(viewer, WM_CLOSE, 0, 0);
  }

  // The box stays open: more than one short command starts with C.
  void OpenTheCommandBox() {
    Step("C with the drag button held: the command box, open on the short commands");
    SetForegroundWindow(cad_.MainWindow());
    POINT centre = CentreOf(cad_.View());
    SendMouse(MOUSEEVENTF_MOVE, {centre.x + 120, centre.y - 120});
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    PostKey(cad_.View(), 'C', kScanC);
    Sleep(300);
    SendMouse(MOUSEEVENTF_LEFTUP);
    HWND box = WaitForWindow(L"Tolvane.frmMain", 5000);
    PrintCommandLine();
    Picture(GetDesktopWindow(), "walkthrough");
    SendKey(VK_ESCAPE);
    WaitFor([&] { return !IsWindowVisible(box); }, 5000);
  }

  std::string pictures_;
  size_t printed_ = 0;
};

TEST_F(WalkThroughTest, WalkThrough) {
  tolvane_.SetCommon("ShortCmd", "21", "Q|_CIRCLE_|円");
  tolvane_.SetCommon("ShortCmd", "22", "");
  const GridCell blank = {"", kBlankScreenMenuCell, false};
  tolvane_.WriteScreenMenuPage({MenuHeading("作図"), MenuEntry("円", "_CIRCLE "),
                                MenuEntry("線分", "_LINE "), MenuEntry("長さ寸法", "_DIMLINEAR "),
                                blank, MenuHeading("修正"), MenuEntry("削除", "_ERASE "),
                                MenuEntry("回転", "_ROTATE "), MenuEntry("元に戻す", "_U "),
                                blank, MenuHeading("表示"), MenuEntry("全体表示", "'_ZOOM _E "),
                                MenuEntry("前画面", "'_ZOOM _P ")});
  Step("Tolvane started beside the CAD");
  StartLinked();
  PrintCommandLine();
  ImportTheDrawingsLayers();
  RunAScreenMenuLineAndAnOption();
  DrawWithKeysAndGestures();
  OpenTheCommandBox();
  ShowTheTrayMenuAndTheSettings();
  ShowTheHelp();
}

}  // namespace
}  // namespace tolvane::e2e
