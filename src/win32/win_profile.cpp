#include "win32/win_profile.h"

#include "win32/windows_api.h"

#include <algorithm>

#include "base/codepage.h"
#include "base/text.h"

namespace tolvane {

ProfileRead WinProfile::GetString(const std::string& section, const std::string& key,
                                  const std::string& defaultValue, long size,
                                  const std::string& file) {
  // A size below 1 reads nothing; it must never reach the system as a huge unsigned size.
  DWORD bufferSize = static_cast<DWORD>(std::max(size, 0L));
  std::string buffer(bufferSize + 1, '\0');
  DWORD count = GetPrivateProfileStringA(
      Utf8ToCp932(section).c_str(), Utf8ToCp932(key).c_str(), Utf8ToCp932(defaultValue).c_str(),
      buffer.data(), bufferSize, Utf8ToCp932(file).c_str());
  // A cut inside a double-byte character leaves a NUL in its place, inside the count.
  buffer.resize(std::min(count, bufferSize));
  return ProfileRead{static_cast<long>(count), Cp932ToUtf8(UpToNul(buffer))};
}

bool WinProfile::WriteString(const std::string& section, const std::string& key,
                             const std::string& value, const std::string& file) {
  return WritePrivateProfileStringA(Utf8ToCp932(section).c_str(), Utf8ToCp932(key).c_str(),
                                    Utf8ToCp932(value).c_str(), Utf8ToCp932(file).c_str()) != FALSE;
}

}  // namespace tolvane
