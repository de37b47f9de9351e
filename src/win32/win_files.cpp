#include "win32/win_files.h"

#include "win32/windows_api.h"

#include <algorithm>

#include "base/codepage.h"
#include "base/path.h"

namespace tolvane {
namespace {

// Closes a file handle on every way out.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() { Close(); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  bool Close() {
    if (!Valid()) return true;
    bool closed = CloseHandle(handle_) != FALSE;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

DWORD Attributes(const std::string& path) {
  return GetFileAttributesA(Utf8ToCp932(path).c_str());
}

bool WriteAll(HANDLE file, const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - written, 1u << 30));
    DWORD done = 0;
    if (!WriteFile(file, bytes.data() + written, chunk, &done, nullptr) || done == 0) return false;
    written += done;
  }
  return true;
}

// Writes a new temporary file beside `target` (same volume, so the rename that follows is atomic);
// empty text when it could not be written completely, in which case nothing is left behind.
std::string WriteTemporaryBeside(const std::string& target, const std::string& bytes) {
  // Split before converting: a CP932 trail byte may be a backslash ("表" is 0x95 0x5C).
  std::string folder = Utf8ToCp932(SplitPath(target).folder);
  char temporary[MAX_PATH];
  if (GetTempFileNameA(folder.empty() ? "." : folder.c_str(), "tv", 0, temporary) == 0) return {};
  FileHandle file(CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  bool written = file.Valid() && WriteAll(file.Get(), bytes) && FlushFileBuffers(file.Get());
  if (file.Close() && written) return temporary;
  DeleteFileA(temporary);
  return {};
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

std::optional<std::string> WinFiles::ReadBytes(const std::string& path) {
  FileHandle file(CreateFileA(Utf8ToCp932(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return std::nullopt;
  std::string bytes;
  char buffer[64 * 1024];
  DWORD done = 0;
  do {
    if (!ReadFile(file.Get(), buffer, sizeof buffer, &done, nullptr)) return std::nullopt;
    bytes.append(buffer, done);
  } while (done > 0);
  return bytes;
}

bool WinFiles::WriteBytes(const std::string& path, const std::string& bytes) {
  std::string temporary = WriteTemporaryBeside(path, bytes);
  if (temporary.empty()) return false;
  if (MoveFileExA(temporary.c_str(), Utf8ToCp932(path).c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  DeleteFileA(temporary.c_str());
  return false;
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
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
      names.push_back(Cp932ToUtf8(found.cFileName));
    }
  } while (FindNextFileA(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tolvane
