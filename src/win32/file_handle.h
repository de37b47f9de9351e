// A file handle closed on every way out.
#pragma once

#include "win32/windows_api.h"

namespace tolvane {

class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() { Close(); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  // Closes at most once: the handle is marked invalid after CloseHandle, so the destructor does
  // nothing after an explicit Close. Returns false only when CloseHandle failed.
  bool Close() {
    if (!Valid()) return true;
    bool closed = CloseHandle(handle_) != FALSE;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

}  // namespace tolvane
