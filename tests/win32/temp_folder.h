// A fresh folder below the system's temporary folder, removed with its files afterwards.
#pragma once

#include <string>

namespace tolvane::testing {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder's path with a trailing backslash.
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace tolvane::testing
