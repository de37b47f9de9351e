// Files below a root folder on the Linux side: "C:\Tolvane\x.ini" is <root>/C/Tolvane/x.ini.
// Names are matched without regard to case, as on Windows.
#pragma once

#include <filesystem>

#include "platform/files.h"

namespace tolvane::sim {

class SimFiles : public Files {
 public:
  explicit SimFiles(std::filesystem::path root) : root_(std::move(root)) {}

  // Where a Windows path lives below the root.
  std::filesystem::path Map(const std::string& windowsPath) const;

  bool Exists(const std::string& path) override;
  bool FolderExists(const std::string& path) override;
  bool CreateFolder(const std::string& path) override;
  std::optional<std::string> ReadBytes(const std::string& path) override;
  bool WriteBytes(const std::string& path, const std::string& bytes) override;
  bool Remove(const std::string& path) override;
  bool Copy(const std::string& from, const std::string& to) override;
  bool Rename(const std::string& from, const std::string& to) override;
  std::vector<std::string> List(const std::string& folder, const std::string& pattern) override;

 private:
  std::filesystem::path root_;
};

}  // namespace tolvane::sim
