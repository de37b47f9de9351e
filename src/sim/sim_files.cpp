/*
 * Maps Windows paths onto folders below a root, resolving each component without regard to case,
 * and carries out file operations there with std::filesystem. Each operation first checks the
 * troubles a test has set and returns the set error before it touches the disk. Read troubles
 * apply to the file alone; write troubles apply to the file or to a folder above it. Writes go to
 * a numbered temporary file beside the target, which is then renamed over it, and system errors
 * are turned into FileError values.
 */
#include "sim/sim_files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>

#include "base/temporary_name.h"
#include "base/text.h"

namespace tolvane::sim {
namespace fs = std::filesystem;
namespace {

// "*" and "?" wildcards, without regard to case.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*') {
    // A "*" may take no characters or any number of them, so every split of the name is tried:
    // "*.ini" matches "X.INI" when skip is 1.
    for (size_t skip = 0; skip <= name.size(); ++skip) {
      if (MatchesPattern(name.substr(skip), pattern.substr(1))) return true;
    }
    return false;
  }
  if (name.empty()) return false;
  bool same = pattern[0] == '?' || UCase(name.substr(0, 1)) == UCase(pattern.substr(0, 1));
  return same && MatchesPattern(name.substr(1), pattern.substr(1));
}

// The entry of `folder` whose name equals `name` without regard to case; `name` itself if none.
fs::path ResolveEntry(const fs::path& folder, const std::string& name) {
  std::error_code error;
  // The exact spelling is tried first, then the first entry the listing reaches that differs only
  // in case. With no match the given spelling is kept, so new files are created as named.
  if (fs::exists(folder / name, error)) return folder / name;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (UCase(entry.path().filename().string()) == UCase(name)) return entry.path();
  }
  return folder / name;
}

// What Windows would report for the system error of a failed file operation.
FileError FileErrorOf(int error) {
  switch (error) {
    case 0: return FileError::None;
    case ENOENT: return FileError::Missing;
    case ENOTDIR: return FileError::Unreachable;
    case EACCES:
    case EPERM:
    case EISDIR: return FileError::AccessDenied;
    case EROFS: return FileError::ReadOnly;
    case ETXTBSY:
    case EBUSY: return FileError::InUse;
    case ENOSPC:
    case EDQUOT: return FileError::DiskFull;
    default: return FileError::Other;
  }
}

// Why a file that is not there cannot be opened: Windows tells a missing file from a folder on the
// way to it that is not there.
FileError MissingOrUnreachable(const fs::path& mapped) {
  std::error_code error;
  // For C:\Tolvane\x.ini, the result is Missing when C:\Tolvane is there and Unreachable when it
  // is not.
  return fs::is_directory(mapped.parent_path(), error) ? FileError::Missing
                                                       : FileError::Unreachable;
}

// The trouble set for `path` itself or, with `folders`, for a folder it lies in.
FileError TroubleOf(const std::map<std::string, FileError>& troubles, const std::string& path,
                    bool folders) {
  std::string key = UCase(path);
  // The map is walked in key order and the first hit wins, so a troubled folder sorts ahead of a
  // troubled file inside it, and the folder's error is returned.
  for (const auto& [troubled, error] : troubles) {
    if (key == troubled) return error;
    // A folder covers only paths that continue past it at a backslash: "C:\TOL" does not cover
    // "C:\TOLVANE\X.INI".
    if (folders && key.starts_with(troubled) &&
        (troubled.ends_with("\\") || key[troubled.size()] == '\\')) {
      return error;
    }
  }
  return FileError::None;
}

}  // namespace

fs::path SimFiles::Map(const std::string& windowsPath) const {
  fs::path mapped = root_;
  for (std::string part : Split(windowsPath, "\\")) {
    // A drive part such as "C:" becomes the folder "C"; empty parts from leading, doubled or
    // trailing backslashes are dropped.
    if (part.size() == 2 && part[1] == ':') part = part.substr(0, 1);
    if (part.empty()) continue;
    mapped = ResolveEntry(mapped, part);
  }
  return mapped;
}

void SimFiles::MakeUnreadable(const std::string& path, FileError error) {
  // Troubles are matched on the upper-cased path text as given, not on where it maps. A later call
  // for the same path replaces the error.
  unreadable_[UCase(path)] = error;
}

void SimFiles::MakeUnwritable(const std::string& path, FileError error) {
  unwritable_[UCase(path)] = error;
}

void SimFiles::ClearTroubles() {
  unreadable_.clear();
  unwritable_.clear();
}

FileError SimFiles::ReadTrouble(const std::string& path) const {
  return TroubleOf(unreadable_, path, false);
}

FileError SimFiles::WriteTrouble(const std::string& path) const {
  return TroubleOf(unwritable_, path, true);
}

bool SimFiles::Exists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(Map(path), error);
}

bool SimFiles::FolderExists(const std::string& path) {
  std::error_code error;
  return fs::is_directory(Map(path), error);
}

bool SimFiles::CreateFolder(const std::string& path) {
  std::error_code error;
  fs::path mapped = Map(path);
  // Only one level is created: the parent must already exist, and a folder that already exists
  // gives false.
  if (!fs::is_directory(mapped.parent_path(), error)) return false;
  return fs::create_directory(mapped, error);
}

FileRead SimFiles::Read(const std::string& path) {
  // A set trouble wins even when the file is absent.
  if (FileError trouble = ReadTrouble(path); trouble != FileError::None) return {{}, trouble};
  fs::path mapped = Map(path);
  std::error_code error;
  if (fs::is_directory(mapped, error)) return {{}, FileError::AccessDenied};
  if (!fs::exists(mapped, error)) return {{}, MissingOrUnreachable(mapped)};
  // errno is cleared so that a value left by earlier work is not reported; a stream that fails
  // without setting it gives Other.
  errno = 0;
  std::ifstream in(mapped, std::ios::binary);
  if (!in) return {{}, errno != 0 ? FileErrorOf(errno) : FileError::Other};
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return {bytes.str(), FileError::None};
}

FileError SimFiles::Write(const std::string& path, const std::string& bytes) {
  if (FileError trouble = WriteTrouble(path); trouble != FileError::None) return trouble;
  RemoveLeftovers(path);
  fs::path mapped = Map(path);
  fs::path temporary =
      mapped.parent_path() / TemporaryNameFor(mapped.filename().string(), ++writes_);
  {
    errno = 0;
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    // A folder on the way that is not there fails the open with ENOENT, which is reported as it is
    // for a read.
    if (!out && errno == ENOENT) return MissingOrUnreachable(mapped);
    if (!out) return errno != 0 ? FileErrorOf(errno) : FileError::Other;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      FileError failure = errno != 0 ? FileErrorOf(errno) : FileError::Other;
      std::error_code ignored;
      fs::remove(temporary, ignored);
      return failure;
    }
  }
  // The closed block has flushed and closed the stream before the rename. If the rename fails, the
  // temporary file is removed and the error code's value goes through the same errno mapping.
  std::error_code error;
  fs::rename(temporary, mapped, error);
  if (!error) return FileError::None;
  std::error_code ignored;
  fs::remove(temporary, ignored);
  return FileErrorOf(error.value());
}

// The temporary files of this file that interrupted writes left: only names of their own form.
void SimFiles::RemoveLeftovers(const std::string& path) {
  fs::path mapped = Map(path);
  std::string name = mapped.filename().string();
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(mapped.parent_path(), error)) {
    if (IsTemporaryNameFor(name, entry.path().filename().string())) {
      std::error_code ignored;
      fs::remove(entry.path(), ignored);
    }
  }
}

bool SimFiles::Remove(const std::string& path) {
  if (WriteTrouble(path) != FileError::None) return false;
  std::error_code error;
  return fs::remove(Map(path), error);
}

bool SimFiles::Copy(const std::string& from, const std::string& to) {
  if (ReadTrouble(from) != FileError::None || WriteTrouble(to) != FileError::None) return false;
  std::error_code error;
  return fs::copy_file(Map(from), Map(to), fs::copy_options::overwrite_existing, error);
}

bool SimFiles::Rename(const std::string& from, const std::string& to) {
  if (WriteTrouble(from) != FileError::None || WriteTrouble(to) != FileError::None) return false;
  std::error_code error;
  fs::path target = Map(to);
  // An existing target is refused rather than replaced.
  if (fs::exists(target, error)) return false;
  fs::rename(Map(from), target, error);
  return !error;
}

std::vector<std::string> SimFiles::List(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(Map(folder), error)) {
    std::string name = entry.path().filename().string();
    // Only regular files are listed. The sort is by bytes, so upper-case names come before
    // lower-case ones.
    if (entry.is_regular_file(error) && MatchesPattern(name, pattern)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tolvane::sim
