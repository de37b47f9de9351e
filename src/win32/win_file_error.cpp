/*
 * Maps GetLastError codes from file calls to the FileError reasons the user is shown. Network and
 * device failures fold into Unreachable, lock and sharing conflicts into InUse, and any code not
 * listed here is Other.
 */
#include "win32/win_file_error.h"

namespace tolvane {

FileError FileErrorOf(DWORD error, const char* target) {
  switch (error) {
    case ERROR_SUCCESS:
      return FileError::None;
    case ERROR_FILE_NOT_FOUND:
      return FileError::Missing;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_NETNAME_DELETED:
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
      return FileError::Unreachable;
    case ERROR_ACCESS_DENIED:
      // Access denied becomes ReadOnly only when a CP932 target is given and names an existing
      // non-folder file with the read-only attribute; with a null target it stays AccessDenied.
      return target && IsReadOnlyFile(target) ? FileError::ReadOnly : FileError::AccessDenied;
    case ERROR_WRITE_PROTECT:
      return FileError::ReadOnly;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
      return FileError::InUse;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return FileError::DiskFull;
    default:
      return FileError::Other;
  }
}

bool IsReadOnlyFile(const char* path) {
  DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
         !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace tolvane
