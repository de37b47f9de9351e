// Saves killed at random moments: save_loop.exe saves a palette and a settings file in a loop and
// is ended by TerminateProcess again and again. Each time both files must hold what they held
// before or after the save that was cut short, and the next save must leave no temporary file.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/win32/save_loop_contents.h"
#include "tests/win32/temp_folder.h"
#include "toolbox/grid_file.h"
#include "win32/wide_text.h"
#include "win32/win_files.h"
#include "win32/win_process.h"
#include "win32/win_profile.h"
#include "win32/windows_api.h"

namespace tolvane {
namespace {

constexpr int kKills = 200;
// The loop saves a round in a few milliseconds: a kill within this lands anywhere in a round.
constexpr int kLongestWaitMs = 40;
constexpr DWORD kStartTimeoutMs = 15000;

class SaveLoop {
 public:
  SaveLoop(const std::string& folder, HANDLE ready, const std::wstring& readyName) {
    std::wstring executable = Utf8ToWide(WinProcess().ExecutableFolder()) +
                              test::kSaveLoopExecutable;
    // Without its last "\", which would escape the closing quote.
    std::wstring commandLine = L"\"" + executable + L"\" \"" +
                               Utf8ToWide(folder.substr(0, folder.size() - 1)) + L"\" " +
                               readyName;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    ResetEvent(ready);
    started_ = CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                              CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process_);
    HANDLE waits[] = {ready, process_.hProcess};
    ready_ = started_ && WaitForMultipleObjects(2, waits, FALSE, kStartTimeoutMs) == WAIT_OBJECT_0;
  }
  ~SaveLoop() {
    if (!started_) return;
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, INFINITE);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }

  bool Ready() const { return ready_; }
  bool StillSaving() const {
    DWORD code = 0;
    return GetExitCodeProcess(process_.hProcess, &code) && code == STILL_ACTIVE;
  }
  void Kill() {
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, INFINITE);
  }

 private:
  PROCESS_INFORMATION process_ = {};
  bool started_ = false;
  bool ready_ = false;
};

class InterruptedSaveTest : public ::testing::Test {
 protected:
  InterruptedSaveTest() : grid_(folder_.Path() + test::kSavedGridName),
                          ini_(folder_.Path() + test::kSavedIniName) {}

  // Both files as the given variant's save leaves them.
  void Save(int variant) {
    ASSERT_EQ(SaveGridFile(files_, grid_, test::SavedGrid(variant)), FileError::None);
    ASSERT_EQ(profile_.WriteString(test::kSavedSection, test::kSavedKey,
                                   test::SavedValue(variant), ini_),
              FileError::None);
  }

  std::vector<std::string> FolderContent() { return files_.List(folder_.Path(), "*"); }

  testing::TempFolder folder_;
  WinFiles files_;
  WinProfile profile_;
  std::string grid_;
  std::string ini_;
};

TEST_F(InterruptedSaveTest, AKilledSaveLeavesTheFilesBeforeOrAfterAndNoLitter) {
  ASSERT_TRUE(files_.WriteBytes(ini_, test::SettingsAround()));
  std::string iniBytes[test::kVariants];
  for (int variant : {1, 0}) {
    Save(variant);
    iniBytes[variant] = files_.ReadBytes(ini_).value_or("");
  }
  ASSERT_NE(iniBytes[0], iniBytes[1]);
  const std::vector<std::string> saved = {test::kSavedIniName, test::kSavedGridName};
  ASSERT_EQ(FolderContent(), saved);

  const std::wstring readyName = L"Local\\TolvaneSaveLoopReady" +
                                 std::to_wstring(GetCurrentProcessId());
  HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, readyName.c_str());
  ASSERT_NE(ready, nullptr);
  const unsigned seed = GetTickCount();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> wait(0, kLongestWaitMs);
  int leftBehind = 0;
  for (int kill = 1; kill <= kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    {
      SaveLoop loop(folder_.Path(), ready, readyName);
      ASSERT_TRUE(loop.Ready()) << "save_loop.exe did not save its first round";
      Sleep(static_cast<DWORD>(wait(random)));
      ASSERT_TRUE(loop.StillSaving()) << "a save of save_loop.exe failed";
      loop.Kill();
    }
    std::optional<GridModel> grid = LoadGridBytes(files_.ReadBytes(grid_).value_or(""));
    ASSERT_TRUE(grid) << "the palette is damaged or lost";
    EXPECT_TRUE(*grid == test::SavedGrid(0) || *grid == test::SavedGrid(1));
    std::string settings = files_.ReadBytes(ini_).value_or("");
    ASSERT_TRUE(settings == iniBytes[0] || settings == iniBytes[1])
        << "the settings file is damaged or lost: " << settings.size() << " bytes";
    std::string value = profile_.GetString(test::kSavedSection, test::kSavedKey, "", 1023, ini_)
                            .text;
    EXPECT_TRUE(value == test::SavedValue(0) || value == test::SavedValue(1));
    if (FolderContent() != saved) ++leftBehind;

    Save(kill % test::kVariants);
    ASSERT_EQ(FolderContent(), saved) << "the next save left a temporary file";
  }
  CloseHandle(ready);
  // Proof that kills came in the middle of saves, not only between them.
  EXPECT_GT(leftBehind, 0);
}

}  // namespace
}  // namespace tolvane
