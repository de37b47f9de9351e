// Tells the user that a file of theirs could not be read or written, and why: once per file and
// run for each, so that a failing folder does not bury the user under boxes, yet no failed save
// goes unsaid.
#pragma once

#include <set>
#include <string>
#include <utility>

#include "platform/files.h"
#include "platform/ui.h"

namespace tolvane {

class FileTroubles {
 public:
  // `title` is read when a message is shown: it may be set after construction.
  FileTroubles(Ui& ui, const std::string& title) : ui_(ui), title_(title) {}

  // A file that exists but could not be read: it is left as it is, not written over.
  void CannotRead(const std::string& path, FileError error);
  // A file that could not be written: the change it was to keep is not on disk.
  void CannotWrite(const std::string& path, FileError error);

 private:
  enum class Trouble { Read, Write };
  void TellOnce(Trouble trouble, const std::string& path, const std::string& text);

  Ui& ui_;
  const std::string& title_;
  std::set<std::pair<Trouble, std::string>> told_;
};

// The reason as the user is told it.
std::string FileErrorReason(FileError error);

// "... could not be read" and the reason.
std::string CannotReadFileText(const std::string& path, FileError error);
// "... could not be written" and the reason.
std::string CannotWriteFileText(const std::string& path, FileError error);

}  // namespace tolvane
