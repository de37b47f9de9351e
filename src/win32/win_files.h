// File operations on the system's ANSI functions; paths arrive in UTF-8 and go out in CP932.
#pragma once

#include "platform/files.h"

namespace tolvane {

class WinFiles : public Files {
 public:
  // A file, not a folder, of that name.
  bool Exists(const std::string& path) override;
  bool FolderExists(const std::string& path) override;
  bool CreateFolder(const std::string& path) override;
  FileRead Read(const std::string& path) override;
  FileError Write(const std::string& path, const std::string& bytes) override;
  bool Remove(const std::string& path) override;
  // Replaces an existing target, as copying a file over another does.
  bool Copy(const std::string& from, const std::string& to) override;
  bool Rename(const std::string& from, const std::string& to) override;
  std::vector<std::string> List(const std::string& folder, const std::string& pattern) override;
};

}  // namespace tolvane
