// File operations on Windows paths.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tolvane {

// Why a file could not be read or written, in the terms the user is told.
enum class FileError {
  None,
  // No such file in a folder that is there.
  Missing,
  // The folder on the way to it is not there now: a network drive not connected, a removed
  // disk, a mistyped folder. The file may well exist when the folder is back.
  Unreachable,
  AccessDenied,
  // The file or the disk is write-protected.
  ReadOnly,
  // Another program holds the file open without sharing it.
  InUse,
  DiskFull,
  // Anything else: a network folder that does not answer, a failing disk …
  Other,
};

// A read: the bytes, or why there are none. A missing file is not an unreadable one.
struct FileRead {
  std::optional<std::string> bytes;
  FileError error = FileError::None;
};

class Files {
 public:
  virtual ~Files() = default;
  // True for a file; a folder is not a file.
  virtual bool Exists(const std::string& path) = 0;
  virtual bool FolderExists(const std::string& path) = 0;
  // Creates one folder; false when it exists already or cannot be made.
  virtual bool CreateFolder(const std::string& path) = 0;
  // The file's bytes as stored, or why they cannot be read now.
  virtual FileRead Read(const std::string& path) = 0;
  // Writes the whole file through a temporary file beside it and a rename, so a reader never sees
  // half of it; the temporary files that interrupted writes of the same file left are removed.
  virtual FileError Write(const std::string& path, const std::string& bytes) = 0;
  virtual bool Remove(const std::string& path) = 0;
  virtual bool Copy(const std::string& from, const std::string& to) = 0;
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  // Names (without folder) of the files in `folder` that match `pattern` ("*.TXT") without regard
  // to case, sorted by their UTF-8 bytes (upper case before lower case).
  virtual std::vector<std::string> List(const std::string& folder, const std::string& pattern) = 0;

  // For callers to whom any failure means the same: nothing read, or not written.
  std::optional<std::string> ReadBytes(const std::string& path) { return Read(path).bytes; }
  bool WriteBytes(const std::string& path, const std::string& bytes) {
    return Write(path, bytes) == FileError::None;
  }
};

}  // namespace tolvane
