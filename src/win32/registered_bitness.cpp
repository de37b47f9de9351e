#include "win32/registered_bitness.h"

#include "win32/wide_text.h"
#include "win32/windows_api.h"

namespace tolvane {
namespace {

constexpr int kOwnBits = sizeof(void*) == 8 ? 64 : 32;

// A key's default value, read in the registry view of that bitness.
std::optional<std::wstring> DefaultValue(const std::wstring& path, REGSAM view) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_QUERY_VALUE | view, &key) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  wchar_t value[260] = {};
  DWORD size = sizeof value - sizeof(wchar_t);
  DWORD type = 0;
  LSTATUS status =
      RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
  return std::wstring(value);
}

bool HasInProcessServer(const std::wstring& progId, int bits) {
  REGSAM view = bits == 64 ? KEY_WOW64_64KEY : KEY_WOW64_32KEY;
  std::optional<std::wstring> classId = DefaultValue(progId + L"\\CLSID", view);
  return classId && DefaultValue(L"CLSID\\" + *classId + L"\\InprocServer32", view).has_value();
}

}  // namespace

std::optional<int> RegisteredForOtherBitnessOnly(const std::string& progId) {
  std::wstring wideProgId = Utf8ToWide(progId);
  int otherBits = kOwnBits == 64 ? 32 : 64;
  // On a 32-bit system both views are the one view, which has it or not for both.
  if (HasInProcessServer(wideProgId, kOwnBits) || !HasInProcessServer(wideProgId, otherBits)) {
    return std::nullopt;
  }
  return otherBits;
}

}  // namespace tolvane
