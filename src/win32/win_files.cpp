/*
 * Implements the file port on the system's ANSI functions: each UTF-8 path is turned to CP932
 * before the call, and found names come back as UTF-8. Read opens the file sharing read, write and
 * delete access and reads it in 64 KB chunks, and Write goes through WriteWholeFile; both report
 * FileError reasons, while the other operations return only success or failure.
 */
#include "win32/win_files.h"

#include "win32/windows_api.h"

#include <algorithm>

#include "base/codepage.h"
#include "base/path.h"
#include "win32/file_handle.h"
#include "win32/whole_file.h"
#include "win32/win_file_error.h"

namespace tolvane {
namespace {

// Gives INVALID_FILE_ATTRIBUTES when the path cannot be queried, so Exists and FolderExists are
// then both false.
DWORD Attributes(const std::string& path) {
  return GetFileAttributesA(Utf8ToCp932(path).c_str());
}

}  // namespace

bool WinFiles::Exists(const std::string& path) {
  DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WinFiles::FolderExists(const std::string& path) {
  DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WinFiles::CreateFolder(const std::string& path) {
  return CreateDirectoryA(Utf8ToCp932(path).c_str(), nullptr) != FALSE;
}

FileRead WinFiles::Read(const std::string& path) {
  FileHandle file(CreateFileA(Utf8ToCp932(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return {{}, FileErrorOf(GetLastError())};
  std::string bytes;
  char buffer[64 * 1024];
  DWORD done = 0;
  // ReadFile reports zero bytes at end of file, which ends the loop; a 100 KB file takes reads of
  // 65536, 36864 and 0 bytes.
  do {
    if (!ReadFile(file.Get(), buffer, sizeof buffer, &done, nullptr)) {
      return {{}, FileErrorOf(GetLastError())};
    }
    bytes.append(buffer, done);
  } while (done > 0);
  return {std::move(bytes), FileError::None};
}

FileError WinFiles::Write(const std::string& path, const std::string& bytes) {
  return WriteWholeFile(path, bytes);
}

bool WinFiles::Remove(const std::string& path) {
  return DeleteFileA(Utf8ToCp932(path).c_str()) != FALSE;
}

bool WinFiles::Copy(const std::string& from, const std::string& to) {
  return CopyFileA(Utf8ToCp932(from).c_str(), Utf8ToCp932(to).c_str(), FALSE) != FALSE;
}

bool WinFiles::Rename(const std::string& from, const std::string& to) {
  return MoveFileA(Utf8ToCp932(from).c_str(), Utf8ToCp932(to).c_str()) != FALSE;
}

std::vector<std::string> WinFiles::List(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  std::string query = Utf8ToCp932(EnsureTrailingBackslash(folder) + pattern);
  HANDLE search = FindFirstFileA(query.c_str(), &found);
  // No match, or a missing folder, gives an empty list; a failed search has no handle to close.
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
      names.push_back(Cp932ToUtf8(found.cFileName));
    }
  } while (FindNextFileA(search, &found));
  FindClose(search);
  // Sorted byte-wise on the UTF-8 names, so the order does not depend on the order the search
  // returns them in.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tolvane
