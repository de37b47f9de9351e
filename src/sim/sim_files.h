// Files below a root folder on the Linux side: "C:\Tolvane\x.ini" is <root>/C/Tolvane/x.ini.
// Names are matched without regard to case, as on Windows. A test can make files unreadable or
// unwritable, as another program holding them or a read-only or full disk does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>

#include "platform/files.h"

namespace tolvane::sim {

class SimFiles : public Files {
 public:
  explicit SimFiles(std::filesystem::path root) : root_(std::move(root)) {}

  // Where a Windows path lives below the root.
  std::filesystem::path Map(const std::string& windowsPath) const;

  // Reads of the file fail with `error`: another program holds it open without sharing it
  // (InUse, and then writes fail too: make it unwritable as well), the user may not read it
  // (AccessDenied), a network folder does not answer for a moment (Other).
  void MakeUnreadable(const std::string& path, FileError error);
  // Writes of the file, or of every file in it when it is a folder, fail with `error`: a
  // read-only file or folder, a full disk.
  void MakeUnwritable(const std::string& path, FileError error);
  // Every file readable and writable again.
  void ClearTroubles();

  bool Exists(const std::string& path) override;
  bool FolderExists(const std::string& path) override;
  bool CreateFolder(const std::string& path) override;
  FileRead Read(const std::string& path) override;
  FileError Write(const std::string& path, const std::string& bytes) override;
  bool Remove(const std::string& path) override;
  bool Copy(const std::string& from, const std::string& to) override;
  bool Rename(const std::string& from, const std::string& to) override;
  std::vector<std::string> List(const std::string& folder, const std::string& pattern) override;

 private:
  FileError ReadTrouble(const std::string& path) const;
  FileError WriteTrouble(const std::string& path) const;
  void RemoveLeftovers(const std::string& path);

  std::filesystem::path root_;
  // Keyed by the upper-cased Windows path.
  std::map<std::string, FileError> unreadable_;
  std::map<std::string, FileError> unwritable_;
  std::uint32_t writes_ = 0;
};

}  // namespace tolvane::sim
