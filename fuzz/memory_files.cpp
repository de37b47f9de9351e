/*
 * Keeps each file as a string in a map keyed by its upper-cased path. Every call upper-cases its
 * path with UCase before the lookup, so paths differing only in case name the same file.
 */
#include "memory_files.h"

#include "base/text.h"

namespace tolvane::fuzz {

bool MemoryFiles::Exists(const std::string& path) { return files_.contains(UCase(path)); }

FileRead MemoryFiles::Read(const std::string& path) {
  auto found = files_.find(UCase(path));
  // An unknown path yields no bytes and FileError::Missing.
  if (found == files_.end()) return {std::nullopt, FileError::Missing};
  return {found->second, FileError::None};
}

FileError MemoryFiles::Write(const std::string& path, const std::string& bytes) {
  // Any file already at that path is overwritten.
  files_[UCase(path)] = bytes;
  return FileError::None;
}

bool MemoryFiles::Remove(const std::string& path) { return files_.erase(UCase(path)) > 0; }

bool MemoryFiles::Copy(const std::string& from, const std::string& to) {
  auto found = files_.find(UCase(from));
  if (found == files_.end()) return false;
  files_[UCase(to)] = found->second;
  return true;
}

bool MemoryFiles::Rename(const std::string& from, const std::string& to) {
  // The copy comes first, so a missing source returns false and removes nothing.
  return Copy(from, to) && Remove(from);
}

// The targets list no folders.
std::vector<std::string> MemoryFiles::List(const std::string&, const std::string&) { return {}; }

}  // namespace tolvane::fuzz
