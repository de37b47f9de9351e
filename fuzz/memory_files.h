// Files kept in memory: the INI-reading targets read a file for every key, and a disk (even a RAM
// disk behind the file system's calls) would be most of their time. Paths are compared without
// regard to case, as on Windows; every folder exists.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/files.h"

namespace tolvane::fuzz {

class MemoryFiles : public Files {
 public:
  bool Exists(const std::string& path) override;
  bool FolderExists(const std::string&) override { return true; }
  bool CreateFolder(const std::string&) override { return false; }
  FileRead Read(const std::string& path) override;
  FileError Write(const std::string& path, const std::string& bytes) override;
  bool Remove(const std::string& path) override;
  bool Copy(const std::string& from, const std::string& to) override;
  bool Rename(const std::string& from, const std::string& to) override;
  std::vector<std::string> List(const std::string& folder, const std::string& pattern) override;

 private:
  std::map<std::string, std::string> files_;  // by upper-cased path
};

}  // namespace tolvane::fuzz
