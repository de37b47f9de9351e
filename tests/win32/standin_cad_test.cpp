// The stand-in CAD as Tolvane meets it: its window tree, the requests of the stand-in component,
// input taken from its message queue, and its end when the main window closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text.h"
#include "standin/release_choice.h"
#include "tests/win32/standin_cad_process.h"
#include "win32/wide_text.h"

namespace tolvane {
namespace {

using namespace standin;
using Fields = std::vector<std::string>;

constexpr char kIdleLine[] = "ｺﾏﾝﾄﾞ: ";
constexpr char kFirstPointLine[] = "1 点目を指定: ";

std::wstring TitleOf(HWND window) {
  wchar_t title[256] = {};
  GetWindowTextW(window, title, 256);
  return title;
}

bool Contains(const Fields& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class StandInCadTest : public ::testing::Test {
 protected:
  // The answer's fields, an empty list when the request was refused.
  Fields Answer(Request request, const Fields& fields = {}) {
    return cad_.Request(request, fields).value_or(Fields{});
  }

  void PostToView(UINT message, WPARAM wParam, LPARAM lParam = 0) {
    PostMessageW(cad_.View(), message, wParam, lParam);
  }

  void PostCharacters(const std::string& characters) {
    for (char character : characters) PostToView(WM_CHAR, static_cast<unsigned char>(character));
  }

  test::StandInCadProcess cad_;
};

TEST_F(StandInCadTest, DrawingViewSitsInTheMdiClientOfTheMainWindow) {
  HWND main = cad_.MainWindow();
  HWND mdiClient = FindWindowExW(main, nullptr, L"MDIClient", nullptr);
  ASSERT_NE(mdiClient, nullptr);
  HWND view = cad_.View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(GetParent(GetParent(view)), mdiClient);
  EXPECT_EQ(GetParent(mdiClient), main);
  GUITHREADINFO thread = {};
  thread.cbSize = sizeof thread;
  ASSERT_TRUE(GetGUIThreadInfo(cad_.ThreadId(), &thread));
  EXPECT_EQ(thread.hwndFocus, view) << "keys must go to the view";
  EXPECT_EQ(TitleOf(main), L"AutoCAD LT - [Drawing1.dwg]");

  Fields textWindow = Answer(kTextWindow);
  ASSERT_EQ(textWindow.size(), 1u);
  auto text = reinterpret_cast<HWND>(std::stoull(textWindow[0]));
  EXPECT_TRUE(IsWindow(text));
  EXPECT_EQ(TitleOf(text), L"AutoCAD LT テキスト ウィンドウ - Drawing1.dwg");
}

TEST_F(StandInCadTest, RequestsAreAnsweredFromTheSimulatedCad) {
  EXPECT_EQ(Answer(kGetPrompt), Fields{kIdleLine});
  EXPECT_EQ(Answer(kGetIdlePrompt), Fields{"ｺﾏﾝﾄﾞ:"});
  EXPECT_EQ(Answer(kPost, {"LINE "}), Fields{"1"});
  EXPECT_EQ(Answer(kGetPrompt), Fields{kFirstPointLine});
  EXPECT_EQ(Answer(kPost, {"^C"}), Fields{"1"});

  EXPECT_EQ(Answer(kSetCurrentLayer, {"WALL", "1", "DASHED", "0.30", "N"}), Fields{"1"});
  EXPECT_EQ(Answer(kGetVar, {"CLAYER"}), Fields{"WALL"});
  EXPECT_EQ(Answer(kGetVar, {"NOSUCHVARIABLE"}), Fields{});
  EXPECT_FALSE(cad_.Request(kSetCurrentLayer, {" "})) << "a blank layer name is refused";

  // The layer listing read back between its markers, as the layer import reads it.
  Answer(kPost, {"-LAYER ? * "});
  for (int enters = 0; enters < 5 && cad_.Line() != kIdleLine; ++enters) Answer(kPost, {"^M"});
  Fields listing = Answer(kGetHistory, {"一覧表示する画層名を入力|現在の画層:"});
  ASSERT_GE(listing.size(), 3u);
  EXPECT_EQ(listing[0], Join(Fields(listing.begin() + 1, listing.end()), "\r\n"));
  EXPECT_NE(listing[0].find("\"WALL\""), std::string::npos);
  EXPECT_EQ(listing[0].find("現在の画層:"), std::string::npos);
  EXPECT_FALSE(cad_.Request(kGetHistory, {"ない目印|現在の画層:"}));

  Fields transcript = Answer(kTranscript);
  ASSERT_FALSE(transcript.empty());
  EXPECT_EQ(transcript.back(), kIdleLine) << "the current line comes last";
  EXPECT_TRUE(Contains(transcript, "1 点目を指定:"));
  EXPECT_TRUE(Contains(transcript, "*キャンセル*"));
  // The text window, brought up to date after every request, holds the same. Asked by message:
  // across processes GetWindowText gives a control's caption, not its text.
  HWND text = GetWindow(reinterpret_cast<HWND>(std::stoull(Answer(kTextWindow).at(0))), GW_CHILD);
  std::wstring shown(static_cast<size_t>(SendMessageW(text, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
  shown.resize(static_cast<size_t>(
      SendMessageW(text, WM_GETTEXT, shown.size(), reinterpret_cast<LPARAM>(shown.data()))));
  EXPECT_EQ(WideToUtf8(shown), Join(transcript, "\r\n"));

  EXPECT_FALSE(cad_.Request(static_cast<Request>(99))) << "an unknown request is refused";
}

TEST_F(StandInCadTest, SentKeysAreTypedAndPreSelectionIsTaken) {
  EXPECT_EQ(Answer(kSendKeys, {"^{TAB}line~"}), Fields{"1"});
  EXPECT_EQ(cad_.Line(), kFirstPointLine);
  Answer(kSendKeys, {"10,10{ENTER}20,20~~"});
  EXPECT_EQ(cad_.Line(), kIdleLine);
  Answer(kSendKeys, {"ab{BS}{ESC}"});
  EXPECT_EQ(cad_.Line(), kIdleLine);

  // The line drawn from 10,10 to 20,20 is on layer 0: selecting that layer and taking everything
  // makes it the pre-selection, which the count takes away.
  EXPECT_EQ(Answer(kSelectLayer, {"0"}), Fields{"1"});
  Answer(kPost, {"ALL  "});
  EXPECT_EQ(Answer(kTakePreSelection), Fields{"1"});
  EXPECT_EQ(Answer(kTakePreSelection), Fields{"0"});
}

TEST_F(StandInCadTest, WindowStateRequestsShowTheMainWindowSo) {
  HWND main = cad_.MainWindow();
  EXPECT_EQ(Answer(kSetWindowState, {"0"}), Fields{"1"});
  EXPECT_TRUE(IsIconic(main));
  EXPECT_EQ(Answer(kActivate), Fields{"1"});
  EXPECT_FALSE(IsIconic(main)) << "activating brings a minimised CAD back";
  Answer(kSetWindowState, {"2"});
  EXPECT_TRUE(IsZoomed(main));
  Answer(kSetWindowState, {"1"});
  EXPECT_FALSE(IsZoomed(main));
  EXPECT_FALSE(cad_.Request(kSetWindowState, {"3"}));
}

TEST_F(StandInCadTest, KeysPostedToTheViewReachTheCommandLineOnce) {
  PostCharacters("line");
  PostToView(WM_KEYDOWN, VK_RETURN);  // made a character by the stand-in's TranslateMessage
  ASSERT_TRUE(cad_.WaitForLine(kFirstPointLine)) << cad_.Line();

  PostCharacters("10x");
  PostToView(WM_KEYDOWN, VK_BACK);
  PostToView(WM_KEYDOWN, VK_PROCESSKEY);  // the input method's: nothing of its own
  PostToView(WM_CHAR, L'\x3042');  // "あ" typed through the input method
  PostToView(WM_KEYDOWN, VK_BACK);
  ASSERT_TRUE(cad_.WaitForLine(std::string(kFirstPointLine) + "10")) << cad_.Line();

  PostToView(WM_KEYDOWN, VK_SPACE);
  PostToView(WM_CHAR, '\r');  // Enter posted as its character ends the command
  ASSERT_TRUE(cad_.WaitForLine(kIdleLine)) << cad_.Line();
  PostToView(WM_RBUTTONUP, 0);  // the right button repeats the last command, as Enter does
  ASSERT_TRUE(cad_.WaitForLine(kFirstPointLine)) << cad_.Line();
  PostToView(WM_KEYDOWN, VK_ESCAPE);
  ASSERT_TRUE(cad_.WaitForLine(kIdleLine)) << cad_.Line();
}

TEST_F(StandInCadTest, AClickPicksWhatIsDrawnUnderTheCursor) {
  Answer(kPost, {"LINE 0,0 1000,1000  "});  // through the middle of the view, corner to corner
  ASSERT_EQ(cad_.Line(), kIdleLine);
  RECT client;
  GetClientRect(cad_.View(), &client);
  PostToView(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, client.bottom / 2));  // beside it
  PostCharacters("x");  // once typed, the click before it has been handled
  ASSERT_TRUE(cad_.WaitForLine(std::string(kIdleLine) + "x"));
  EXPECT_EQ(Answer(kTakePreSelection), Fields{"0"});
  PostToView(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.right / 2, client.bottom / 2));
  PostCharacters("y");
  ASSERT_TRUE(cad_.WaitForLine(std::string(kIdleLine) + "xy"));
  EXPECT_EQ(Answer(kTakePreSelection), Fields{"1"});
}

TEST_F(StandInCadTest, ClosingTheMainWindowEndsTheProcess) {
  cad_.Close();
  EXPECT_TRUE(cad_.WaitForExit(5000));
}

TEST(StandInCadReleaseTest, TheSwitchWinsOverTheVariableAndOlderIsLeft) {
  using sim::CadRelease;
  struct Case {
    std::vector<std::wstring> arguments;
    const wchar_t* variable;
    CadRelease release;
  };
  const Case cases[] = {
      {{L"standin_cad.exe"}, nullptr, CadRelease::Older},
      {{L"standin_cad.exe", L"/release", L"current"}, nullptr, CadRelease::Current},
      {{L"standin_cad.exe", L"/RELEASE", L"Current", L"/b", L"x.scr"}, L"older",
       CadRelease::Current},
      {{L"standin_cad.exe", L"/release", L"older"}, L"current", CadRelease::Older},
      {{L"standin_cad.exe"}, L"current", CadRelease::Current},
      {{L"standin_cad.exe", L"/release", L"2024"}, L"current", CadRelease::Current},
      {{L"standin_cad.exe", L"/release"}, L"", CadRelease::Older},
      {{L"standin_cad.exe"}, L"newest", CadRelease::Older},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChosenRelease(c.arguments, c.variable), c.release)
        << WideToUtf8(c.arguments.back()) << " / " << (c.variable ? WideToUtf8(c.variable) : "-");
  }
}

TEST(StandInCadReleaseTest, ACurrentStandInPrintsAsCurrentReleasesDo) {
  SetEnvironmentVariableW(kReleaseVariable, L"current");
  test::StandInCadProcess fromVariable;
  test::StandInCadProcess older(sim::CadRelease::Older);
  SetEnvironmentVariableW(kReleaseVariable, nullptr);
  EXPECT_EQ(older.Line(), kIdleLine);
  EXPECT_EQ(fromVariable.Line(), "コマンド: ");
  EXPECT_EQ(fromVariable.Request(kGetIdlePrompt).value_or(Fields{}), Fields{"コマンド:"});
  fromVariable.Request(kPost, {"LINE "});
  EXPECT_EQ(fromVariable.Line(), "LINE 1 点目を指定: ");
  fromVariable.Request(kPost, {"^C"});
  Fields transcript = fromVariable.Request(kTranscript).value_or(Fields{});
  EXPECT_TRUE(Contains(transcript, "1 点目を指定:")) << "the text window keeps the prompt alone";
}

}  // namespace
}  // namespace tolvane
