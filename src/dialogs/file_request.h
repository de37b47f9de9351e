// The file-open dialogs of the settings dialogs: what each asks for, and the window that asks.
#pragma once

#include <optional>
#include <string>

namespace tolvane {

struct FileRequest {
  std::string title;
  // Pairs of a description and its patterns, all joined by "|"; the first pair is selected.
  std::string filter;
  std::string initialName;
  bool mustExist = false;
};

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // The chosen file's full path (the read-only box hidden); nothing when cancelled.
  virtual std::optional<std::string> ChooseFile(const FileRequest& request) = 0;
};

}  // namespace tolvane
