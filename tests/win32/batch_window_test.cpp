// The batch window bound to its runner: its caption, tools and batch list, drops taken only when
// there are batch files, and a debug run that writes the script and opens it for editing; and
// the wait for a started CAD, with the stand-in CAD running a script given with "/b".
#include "win32/batch_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/codepage.h"
#include "batch/batch_script.h"
#include "core/app.h"
#include "macro/shell_runner.h"
#include "tests/win32/file_drop.h"
#include "tests/win32/message_pump.h"
#include "tests/win32/screenshot.h"
#include "tests/win32/temp_folder.h"
#include "win32/wide_text.h"
#include "win32/win_host.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

// Reads at most 255 characters of the caption plus its terminator.
std::wstring Text(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

std::wstring ComboEntry(HWND combo, int index) {
  wchar_t text[64] = {};
  SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
  return text;
}

// The UTF-8 path is widened so folders with Japanese names open; the bytes come back raw, or empty
// when the file cannot be opened.
std::string ReadFile(const std::string& path) {
  std::ifstream file(Utf8ToWide(path).c_str(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Writes the bytes unchanged, with no newline translation; the temporary stream closes at the end
// of the statement.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(Utf8ToWide(path).c_str(), std::ios::binary) << bytes;
}

// The shell's verbs recorded instead of carried out, and no process started: nothing opens on the
// test machine.
class RecordingShell : public WinShell {
 public:
  std::vector<std::string> executed;
  std::vector<std::string> started;

  // Records the verb and file and returns a fixed 42 without opening anything.
  long Execute(WindowHandle, const std::string& verb, const std::string& file, const std::string&,
               const std::string&, int) override {
    executed.push_back(verb + " " + file);
    return 42;
  }
  // Records the command line and reports the process as not run, without calling the callback.
  bool RunProcessToEnd(const std::string& commandLine, int, const std::function<void()>&) override {
    started.push_back(commandLine);
    return false;
  }
};

class BatchWindowTest : public ::testing::Test {
 protected:
  // Every folder and settings path points into the test's temporary folder; the Temporary and
  // Batch subfolders are made here because the tests write into them.
  BatchWindowTest() : app_(host_, subsystemWindows_) {
    app_.CommonFolder = folder_.Path();
    app_.TempFolder = folder_.Path() + "Temporary\\";
    app_.CommonIniPath = folder_.Path() + "CommonSettings.ini";
    app_.LocalIniPath = folder_.Path() + "LocalSettings.ini";
    app_.ini.SetCommonIniPath(app_.CommonIniPath);
    app_.AppTitle = "Tolvane";
    fs::create_directory(Utf8ToWide(app_.TempFolder).c_str());
    fs::create_directory(Utf8ToWide(Batches()).c_str());
  }
  // The error_code overloads keep a failed removal from throwing out of the destructor.
  ~BatchWindowTest() override {
    std::error_code ignored;
    fs::remove_all(Utf8ToWide(app_.TempFolder).c_str(), ignored);
    fs::remove_all(Utf8ToWide(Batches()).c_str(), ignored);
  }

  std::string Batches() { return folder_.Path() + "Batch\\"; }

  testing::TempFolder folder_;
  WinHost windows_;
  RecordingShell shell_;
  // Each service is the real Windows one except the shell, which is the recording one; the order
  // follows Host's members.
  Host host_{
      windows_.process,      windows_.profile,    windows_.files,          shell_,
      windows_.desktop,      windows_.ui,         windows_.scheduler,      windows_.scriptEngines,
      windows_.remoteBodies, windows_.windowHook, windows_.cadWindowWatch, windows_.tray};
  // Declared after host_ and before app_, so both exist when app_ is built from them.
  SubsystemWindows subsystemWindows_;
  App app_;
};

TEST_F(BatchWindowTest, OpensAtTheLowerRightWithTheBatchFilesAndTheLastUsedOneSelected) {
  WriteFile(Batches() + "PLAN.TXT", "");
  WriteFile(Batches() + "export.txt", "");
  // The saved name is lower-case while the file is PLAN.TXT; selecting entry 1 below shows the
  // match ignores case.
  app_.ini.WriteIni("Properties", "TvLastUsedBatch", "plan");

  BatchWindow batch(app_);
  HWND window = batch.Handle();
  EXPECT_EQ(Text(window), L"連続処理");
  HWND combo = FindWindowExW(window, nullptr, L"COMBOBOX", nullptr);
  ASSERT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 2);
  // Entries are shown upper-case without the .TXT extension and sorted, so EXPORT comes before
  // PLAN.
  EXPECT_EQ(ComboEntry(combo, 0), L"EXPORT");
  EXPECT_EQ(ComboEntry(combo, 1), L"PLAN");
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
  for (const wchar_t* tool : {L"編集", L"開く", L"ﾃｽﾄ"}) {
    EXPECT_NE(FindWindowExW(window, nullptr, L"BUTTON", tool), nullptr) << tool;
  }
  EXPECT_EQ(Text(FindWindowExW(window, nullptr, L"STATIC", nullptr)), L"ここにファイルをドロップ");
  EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);

  // Esc closes the window, which stands in the corner of the work area meanwhile.
  PostMessageW(combo, WM_KEYDOWN, VK_ESCAPE, 0);
  // The posted Esc is handled inside the modal loop, which then returns false.
  EXPECT_FALSE(batch.RunModal(nullptr, nullptr));
  RECT work = {};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  RECT placed = {};
  GetWindowRect(window, &placed);
  EXPECT_EQ(placed.right, work.right);
  EXPECT_EQ(placed.bottom, work.bottom);
  EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(BatchWindowTest, WithoutBatchFilesItSaysSoAndTakesNoDrops) {
  BatchWindow batch(app_);
  HWND window = batch.Handle();
  EXPECT_EQ(Text(FindWindowExW(window, nullptr, L"STATIC", nullptr)),
            L"バッチファイルがありません");
  EXPECT_FALSE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  // The drop is sent directly anyway; with no batch files it must write no script.
  SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(test::DropOf({"C:\\a.dwg"})), 0);
  EXPECT_FALSE(fs::exists(Utf8ToWide(app_.TempFolder + "Tolvane.scr").c_str()));
}

TEST_F(BatchWindowTest, ADropWithDebugOnWritesTheScriptAndOpensItForEditingWithoutACad) {
  WriteFile(Batches() + "PLOT.TXT",
            Utf8ToCp932("; 印刷\r\n[REPEAT]\r\n_OPEN $FP\r\nCLOSE\r\n[END REPEAT]\r\n_QUIT\r\n"));
  BatchWindow batch(app_);
  HWND window = batch.Handle();
  HWND debug = FindWindowExW(window, nullptr, L"BUTTON", L"ﾃｽﾄ");
  // A BN_CLICKED command for the debug button toggles it to checked.
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(debug), BN_CLICKED),
               reinterpret_cast<LPARAM>(debug));
  EXPECT_EQ(SendMessageW(debug, BM_GETCHECK, 0, 0), BST_CHECKED);

  SendMessageW(window, WM_DROPFILES,
               reinterpret_cast<WPARAM>(test::DropOf({"C:\\図面\\b.dwg", "C:\\図面\\a.dwg"})), 0);

  std::string script = app_.TempFolder + "Tolvane.scr";
  // The REPEAT block is written once for each dropped file in sorted order, a before b, with $FP
  // replaced by the path. After the last file's _OPEN the expected text has ';' where CLOSE stood,
  // then the _QUIT that follows the block. The comment line is not written, and the file stays in
  // CP932.
  EXPECT_EQ(
      ReadFile(script),
      Utf8ToCp932("_OPEN C:\\図面\\a.dwg\r\nCLOSE\r\n_OPEN C:\\図面\\b.dwg\r\n;\r\n_QUIT\r\n"));
  ASSERT_EQ(shell_.executed.size(), 1u);
  // With debug on, the script is opened with the edit verb under its quoted short path, no CAD
  // process is started and the window stays enabled.
  EXPECT_EQ(shell_.executed[0], "edit \"" + GetShortPath(shell_, script) + "\"");
  EXPECT_TRUE(shell_.started.empty());
  EXPECT_TRUE(IsWindowEnabled(window));
}

// Under Xvfb with TOLVANE_SCREENSHOT_DIR set: the window as the user sees it, to be looked at.
TEST_F(BatchWindowTest, ScreenshotOfTheBatchWindow) {
  const char* folder = std::getenv("TOLVANE_SCREENSHOT_DIR");
  if (!folder) GTEST_SKIP() << "TOLVANE_SCREENSHOT_DIR is not set";
  WriteFile(Batches() + "PDF.TXT", "");
  BatchWindow batch(app_);
  ShowWindow(batch.Handle(), SW_SHOWNOACTIVATE);
  // Pumps messages so the window has painted before it is captured.
  test::PumpFor(300);
  test::SaveScreenshot(batch.Handle(), std::string(folder) + "\\batch.bmp");
}

// The stand-in CAD started as a batch starts the CAD: it runs its script and quits, and the wait
// ends then while this thread's messages go on being handled.
// The drawings are numbered in the order the system's sorted lists keep them.
TEST_F(BatchWindowTest, DroppedFilesAreOrderedAsTheSystemsSortedListsOrderThem) {
  // The order ignores case: A, a2, b, C.
  EXPECT_EQ(SortedAsListBox({"b.dwg", "C.dwg", "A.dwg", "a2.dwg"}, windows_.desktop),
            (std::vector<std::string>{"A.dwg", "a2.dwg", "b.dwg", "C.dwg"}));
  // A text sorts before a longer one that begins with it, and texts differing only in case compare
  // equal.
  EXPECT_LT(windows_.desktop.CompareText("図面", "図面2"), 0);
  EXPECT_EQ(windows_.desktop.CompareText("ABC", "abc"), 0);
}

TEST(BatchCadProcess, TheWaitEndsWhenTheStandInCadHasRunItsScriptToQuit) {
  testing::TempFolder folder;
  std::string script = folder.Path() + "Tolvane.scr";
  std::string transcript = folder.Path() + "transcript.txt";
  WriteFile(script, Utf8ToCp932("-LAYER M 壁 \r\nQUIT\r\n"));
  // Tells the started executable where to write what it ran; cleared again after the run.
  SetEnvironmentVariableW(L"TOLVANE_STANDIN_TRANSCRIPT", Utf8ToWide(transcript).c_str());
  bool started = false;
  bool timerRan = false;
  // A captureless lambda converts to a TIMERPROC, so it can reach timerRan only through this
  // static pointer.
  static bool* ticked = nullptr;
  ticked = &timerRan;
  // A thread timer with no window fires only if this thread's messages are dispatched while
  // RunProcessToEnd waits, which timerRan then shows.
  UINT_PTR timer = SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR, DWORD) { *ticked = true; });

  WinShell shell;
  std::string standIn = WinProcess().ExecutableFolder() + "standin_cad.exe";
  bool ran = shell.RunProcessToEnd("\"" + standIn + "\" /b \"" + script + "\"", SW_SHOWMAXIMIZED,
                                   [&] { started = true; });

  KillTimer(nullptr, timer);
  SetEnvironmentVariableW(L"TOLVANE_STANDIN_TRANSCRIPT", nullptr);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(started);
  EXPECT_TRUE(timerRan);
  std::string history = ReadFile(transcript);
  // The layer name from the CP932 script must appear in the transcript, showing the script was
  // read and run.
  EXPECT_NE(history.find("壁"), std::string::npos) << history;
}

}  // namespace
}  // namespace tolvane
