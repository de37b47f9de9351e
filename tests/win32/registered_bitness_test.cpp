// The bitness a class is registered for, read from the registry's two views as the start-up's
// refusal does when the component cannot be created.
#include "win32/registered_bitness.h"

#include <gtest/gtest.h>

#include "win32/windows_api.h"

namespace tolvane {
namespace {

constexpr wchar_t kProgId[] = L"Tolvane.BitnessProbe";
constexpr wchar_t kClassId[] = L"{6B1C2D47-3A55-4F0E-9C1B-7A2E5D8F3C61}";
constexpr int kOwnBits = sizeof(void*) == 8 ? 64 : 32;
constexpr int kOtherBits = kOwnBits == 64 ? 32 : 64;

REGSAM ViewOf(int bits) { return bits == 64 ? KEY_WOW64_64KEY : KEY_WOW64_32KEY; }

void SetDefault(const std::wstring& path, const std::wstring& value, int bits) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, (L"Software\\Classes\\" + path).c_str(), 0,
                            nullptr, 0, KEY_WRITE | ViewOf(bits), nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
}

// A class registered for programs of that bitness, as an installer registers it.
void Register(int bits) {
  SetDefault(std::wstring(kProgId) + L"\\CLSID", kClassId, bits);
  SetDefault(std::wstring(L"CLSID\\") + kClassId + L"\\InprocServer32", L"C:\\probe.dll", bits);
}

void UnregisterBoth() {
  for (int bits : {32, 64}) {
    HKEY classes = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Classes", 0, KEY_ALL_ACCESS | ViewOf(bits),
                      &classes) != ERROR_SUCCESS) {
      continue;
    }
    RegDeleteTreeW(classes, kProgId);
    RegDeleteTreeW(classes, (std::wstring(L"CLSID\\") + kClassId).c_str());
    RegCloseKey(classes);
  }
}

class RegisteredBitness : public ::testing::Test {
 protected:
  void SetUp() override { UnregisterBoth(); }
  void TearDown() override { UnregisterBoth(); }
};

TEST_F(RegisteredBitness, OnlyAClassOfTheOtherBitnessAloneNamesIt) {
  const std::string progId = "Tolvane.BitnessProbe";
  EXPECT_EQ(RegisteredForOtherBitnessOnly(progId), std::nullopt) << "not registered at all";
  Register(kOtherBits);
  EXPECT_EQ(RegisteredForOtherBitnessOnly(progId), kOtherBits);
  Register(kOwnBits);
  EXPECT_EQ(RegisteredForOtherBitnessOnly(progId), std::nullopt) << "usable here";
  // The stand-in component is registered for both in the tests' prefix.
  EXPECT_EQ(RegisteredForOtherBitnessOnly("Halyard.Body"), std::nullopt);
}

}  // namespace
}  // namespace tolvane
