/*
 * Writes and removes the COM registration under HKEY_CLASSES_ROOT. The class key gets its
 * description, library path, apartment threading model and ProgID, and the ProgID key points back
 * at the class id. Registration stops at the first failed write and removes what it had written.
 * Unregistration leaves the ProgID alone when it names another class.
 */
#include "standin/component_registration.h"

#include <olectl.h>

namespace tolvane::standin {
namespace {

constexpr wchar_t kDescription[] = L"Halyard.Body (stand-in)";

std::wstring ClassIdText() {
  wchar_t text[40] = {};
  // 40 wide characters hold the braced GUID text and its terminator.
  StringFromGUID2(kComponentClassId, text, 40);
  return text;
}

std::wstring ClassKey() { return L"CLSID\\" + ClassIdText(); }

bool SetValue(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
  HKEY opened = nullptr;
  if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                      &opened, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  LONG status =
      RegSetValueExW(opened, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                     static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(opened);
  return status == ERROR_SUCCESS;
}

std::wstring DefaultValue(const std::wstring& key) {
  wchar_t value[260] = {};
  // The size is given in bytes, as RegGetValueW expects.
  DWORD size = sizeof value;
  if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value,
                   &size) != ERROR_SUCCESS) {
    // A missing or unreadable value gives empty text.
    return {};
  }
  return value;
}

bool DeleteTree(const std::wstring& key) {
  LONG status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
  // A key that is already absent counts as removed, so unregistering twice still succeeds.
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

}  // namespace

HRESULT RegisterComponent(const std::wstring& libraryPath) {
  std::wstring classKey = ClassKey();
  std::wstring progIdKey = kProgId;
  bool written = SetValue(classKey, nullptr, kDescription) &&
                 SetValue(classKey + L"\\InprocServer32", nullptr, libraryPath) &&
                 SetValue(classKey + L"\\InprocServer32", L"ThreadingModel", L"Apartment") &&
                 SetValue(classKey + L"\\ProgID", nullptr, kProgId) &&
                 SetValue(progIdKey, nullptr, kDescription) &&
                 SetValue(progIdKey + L"\\CLSID", nullptr, ClassIdText());
  if (written) return S_OK;
  UnregisterComponent();
  return SELFREG_E_CLASS;
}

HRESULT UnregisterComponent() {
  std::wstring progIdKey = kProgId;
  // A ProgID that names another class, or that has no class id, counts as removed without being
  // touched.
  bool removed = DefaultValue(progIdKey + L"\\CLSID") != ClassIdText() || DeleteTree(progIdKey);
  return DeleteTree(ClassKey()) && removed ? S_OK : SELFREG_E_CLASS;
}

}  // namespace tolvane::standin
