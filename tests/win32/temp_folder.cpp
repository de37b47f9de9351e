/*
 * Gives each test a new folder below the system temporary folder and removes it afterwards. Each
 * name joins the process id with a per-process counter, so folders made in one run, or by runs
 * side by side, do not collide. The destructor deletes the files directly inside the folder and
 * then the folder itself.
 */
#include "tests/win32/temp_folder.h"

#include <stdexcept>

#include "win32/windows_api.h"

namespace tolvane::testing {

TempFolder::TempFolder() {
  char temp[MAX_PATH];
  DWORD length = GetTempPathA(MAX_PATH, temp);
  // GetTempPathA returns 0 on failure, or the size it needs when MAX_PATH is too small. Both cases
  // throw.
  if (length == 0 || length >= MAX_PATH) throw std::runtime_error("no temporary folder");
  // Counts folders made in this process; ++made makes the first suffix 1.
  static int made = 0;
  path_ = std::string(temp) + "tolvane-test-" + std::to_string(GetCurrentProcessId()) + "-" +
          std::to_string(++made) + "\\";
  if (!CreateDirectoryA(path_.c_str(), nullptr)) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((path_ + "*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      // Only files are deleted; entries marked as directories, including "." and "..", are
      // skipped.
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        std::string file = path_ + found.cFileName;
        // Clears a read-only attribute so DeleteFileA can remove the file.
        SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(file.c_str());
      }
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  RemoveDirectoryA(path_.c_str());
}

}  // namespace tolvane::testing
