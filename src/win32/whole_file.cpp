#include "win32/whole_file.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>

#include "base/codepage.h"
#include "base/path.h"
#include "base/temporary_name.h"
#include "win32/file_handle.h"
#include "win32/win_file_error.h"
#include "win32/win_files.h"

namespace tolvane {
namespace {

constexpr int kNameAttempts = 64;
constexpr int kReplaceAttempts = 4;
constexpr DWORD kReplaceWaitMs = 15;

// Why the last call failed; a failure the system gives no reason for is still a failure.
FileError LastFileError() {
  FileError error = FileErrorOf(GetLastError());
  return error == FileError::None ? FileError::Other : error;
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

// Which file a path names now: a file deleted and made again under its name is another one.
struct FileIdentity {
  DWORD volume = 0;
  DWORD indexHigh = 0;
  DWORD indexLow = 0;
  bool operator==(const FileIdentity&) const = default;
};

// Nothing when the file system does not tell.
std::optional<FileIdentity> IdentityOf(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION information;
  if (!GetFileInformationByHandle(file, &information)) return std::nullopt;
  return FileIdentity{information.dwVolumeSerialNumber, information.nFileIndexHigh,
                      information.nFileIndexLow};
}

// False only when the path is known to name another file now, or none.
bool StillTheSameFile(const std::string& path, const std::optional<FileIdentity>& expected) {
  if (!expected) return true;
  FileHandle file(CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return file.Valid() && IdentityOf(file.Get()) == expected;
}

// Why the target could not be replaced by the rename. The system reports a target that another
// program holds open as a denial: a probe for deleting it tells the two apart.
FileError ReplaceFailure(const std::string& target, DWORD error) {
  if (error == ERROR_ACCESS_DENIED) {
    FileHandle probe(CreateFileA(target.c_str(), DELETE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!probe.Valid() && GetLastError() == ERROR_SHARING_VIOLATION) return FileError::InUse;
  }
  return FileErrorOf(error, target.c_str());
}

// Renames the temporary file over the target. A reader of the moment that does not share
// deletion (the profile functions of another program, a virus scanner) keeps the target from
// being replaced for a moment, where a write in place would have gone through: tried again
// briefly before it counts as a failure.
FileError Replace(const std::string& temporary, const std::string& target) {
  for (int attempt = 1;; ++attempt) {
    if (MoveFileExA(temporary.c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return FileError::None;
    }
    FileError error = ReplaceFailure(target, GetLastError());
    if (error != FileError::InUse || attempt == kReplaceAttempts) return error;
    Sleep(kReplaceWaitMs);
  }
}

// The target's folder (with its "\") and file name, in UTF-8.
struct TargetName {
  std::string folder;
  std::string name;
};

// The temporary files of the target that interrupted writes left. One that another writer of
// the moment has open cannot be deleted and stays.
void RemoveLeftovers(const TargetName& target) {
  WinFiles files;
  for (const std::string& found : files.List(target.folder, TemporaryPatternFor(target.name))) {
    if (IsTemporaryNameFor(target.name, found)) files.Remove(target.folder + found);
  }
}

// A new temporary file beside the target holding `bytes`, or why it could not be made.
struct Temporary {
  std::string path;  // CP932
  std::optional<FileIdentity> identity;
  FileError error = FileError::None;
};

Temporary WriteTemporary(const TargetName& target, const std::string& bytes) {
  static std::atomic<std::uint32_t> counter{0};
  // Writers on other machines may share the folder: begin where they are unlikely to be.
  std::uint32_t unique = (GetCurrentProcessId() << 16) ^ (GetTickCount() & 0xFFFF0000u);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    Temporary temporary;
    temporary.path =
        Utf8ToCp932(target.folder + TemporaryNameFor(target.name, unique + counter++));
    FileHandle file(CreateFileA(temporary.path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid() && GetLastError() == ERROR_FILE_EXISTS) continue;
    if (!file.Valid()) return {{}, {}, LastFileError()};
    temporary.identity = IdentityOf(file.Get());
    bool written = WriteAll(file.Get(), bytes) && FlushFileBuffers(file.Get()) && file.Close();
    if (written) return temporary;
    temporary.error = LastFileError();
    file.Close();
    DeleteFileA(temporary.path.c_str());
    return temporary;
  }
  return {{}, {}, FileError::Other};
}

}  // namespace

FileError WriteWholeFile(const std::string& target, const std::string& bytes,
                         const TemporaryEdit& edit) {
  std::string targetPath = Utf8ToCp932(target);
  // Windows refuses to rename over a read-only file, Wine does not: refused alike here.
  if (IsReadOnlyFile(targetPath.c_str())) return FileError::ReadOnly;
  // Split before converting: a CP932 trail byte may be a backslash ("表" is 0x95 0x5C).
  std::string folder = SplitPath(target).folder;
  TargetName parts{folder.empty() ? ".\\" : folder, target.substr(folder.size())};
  RemoveLeftovers(parts);
  Temporary temporary = WriteTemporary(parts, bytes);
  if (temporary.error != FileError::None) return temporary.error;
  FileError error = edit ? edit(temporary.path) : FileError::None;
  // Another writer's clean-up may have taken the file between two steps, and the edit made a
  // new one from nothing: that must not replace the target.
  if (error == FileError::None && edit && !StillTheSameFile(temporary.path, temporary.identity)) {
    error = FileError::Other;
  }
  if (error == FileError::None) error = Replace(temporary.path, targetPath);
  if (error != FileError::None) DeleteFileA(temporary.path.c_str());
  return error;
}

}  // namespace tolvane
