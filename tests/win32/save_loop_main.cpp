// save_loop.exe: saves a palette grid (the real file adapter and grid file) and a settings file
// (the real profile adapter) over and over, each with its two contents in turn, until it is
// killed. Started with the folder of the two files (no "\" at its end) and the name of an event
// it sets once the first round is saved.
#include "win32/windows_api.h"

#include "base/path.h"
#include "platform/files.h"
#include "tests/win32/save_loop_contents.h"
#include "toolbox/grid_file.h"
#include "win32/wide_text.h"
#include "win32/win_files.h"
#include "win32/win_profile.h"

int wmain(int argc, wchar_t** argv) {
  using namespace tolvane;
  if (argc < 3) return 1;
  std::string folder = EnsureTrailingBackslash(WideToUtf8(argv[1]));
  HANDLE ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[2]);
  if (!ready) return 1;
  WinFiles files;
  WinProfile profile;
  const GridModel grids[test::kVariants] = {test::SavedGrid(0), test::SavedGrid(1)};
  for (unsigned round = 1;; ++round) {
    int variant = static_cast<int>(round % test::kVariants);
    if (SaveGridFile(files, folder + test::kSavedGridName, grids[variant]) != FileError::None) {
      return 2;
    }
    if (profile.WriteString(test::kSavedSection, test::kSavedKey, test::SavedValue(variant),
                            folder + test::kSavedIniName) != FileError::None) {
      return 3;
    }
    if (round == 1) SetEvent(ready);
  }
}
