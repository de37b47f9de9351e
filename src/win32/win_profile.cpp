#include "win32/win_profile.h"

#include "win32/windows_api.h"

#include <algorithm>

#include "base/codepage.h"
#include "base/text.h"
#include "win32/file_handle.h"
#include "win32/whole_file.h"
#include "win32/win_file_error.h"
#include "win32/win_files.h"

namespace tolvane {
namespace {

// Whether the profile functions could open the file now: they read it with this sharing and
// give the default both for a missing file and for one they cannot open.
FileError ProbeRead(const std::string& file) {
  FileHandle probe(CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return probe.Valid() ? FileError::None : FileErrorOf(GetLastError());
}

// Flushes what the profile functions keep of `file` in memory and lets it go, so that the next
// read takes the file from the disk (a renamed file may keep the time stamp they compare).
void ForgetCachedCopy(const std::string& file) {
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, file.c_str());
}

}  // namespace

ProfileRead WinProfile::GetString(const std::string& section, const std::string& key,
                                  const std::string& defaultValue, long size,
                                  const std::string& file) {
  std::string path = Utf8ToCp932(file);
  FileError fileError = ProbeRead(path);
  // A size below 1 reads nothing; it must never reach the system as a huge unsigned size.
  DWORD bufferSize = static_cast<DWORD>(std::max(size, 0L));
  std::string buffer(bufferSize + 1, '\0');
  DWORD count = GetPrivateProfileStringA(
      Utf8ToCp932(section).c_str(), Utf8ToCp932(key).c_str(), Utf8ToCp932(defaultValue).c_str(),
      buffer.data(), bufferSize, path.c_str());
  // A cut inside a double-byte character leaves a NUL in its place, inside the count.
  buffer.resize(std::min(count, bufferSize));
  return ProfileRead{static_cast<long>(count), Cp932ToUtf8(UpToNul(buffer)), fileError};
}

// The system's write rewrites the file in place, so a write cut short would leave it damaged:
// it works on a copy, which then replaces the file whole. A file that exists but cannot be read
// is not written, since the system would make it a new file of this one key.
FileError WinProfile::WriteString(const std::string& section, const std::string& key,
                                  const std::string& value, const std::string& file) {
  FileRead original = WinFiles().Read(file);
  if (original.error != FileError::None && original.error != FileError::Missing) {
    return original.error;
  }
  FileError error = WriteWholeFile(
      file, original.bytes.value_or(""), [&](const std::string& temporary) {
        bool written = WritePrivateProfileStringA(Utf8ToCp932(section).c_str(),
                                                  Utf8ToCp932(key).c_str(),
                                                  Utf8ToCp932(value).c_str(), temporary.c_str());
        FileError editError = written ? FileError::None : FileErrorOf(GetLastError());
        ForgetCachedCopy(temporary);
        return editError;
      });
  if (error == FileError::None) ForgetCachedCopy(Utf8ToCp932(file));
  return error;
}

}  // namespace tolvane
