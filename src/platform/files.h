// File operations on Windows paths.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tolvane {

class Files {
 public:
  virtual ~Files() = default;
  // True for a file; a folder is not a file.
  virtual bool Exists(const std::string& path) = 0;
  virtual bool FolderExists(const std::string& path) = 0;
  // Creates one folder; false when it exists already or cannot be made.
  virtual bool CreateFolder(const std::string& path) = 0;
  // The file's bytes as stored; nothing when it cannot be read.
  virtual std::optional<std::string> ReadBytes(const std::string& path) = 0;
  // Writes the whole file through a temporary file and a rename, so a reader never sees half of it.
  virtual bool WriteBytes(const std::string& path, const std::string& bytes) = 0;
  virtual bool Remove(const std::string& path) = 0;
  virtual bool Copy(const std::string& from, const std::string& to) = 0;
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  // Names (without folder) of the files in `folder` that match `pattern` ("*.TXT") without regard
  // to case, sorted by their UTF-8 bytes (upper case before lower case).
  virtual std::vector<std::string> List(const std::string& folder, const std::string& pattern) = 0;
};

}  // namespace tolvane
