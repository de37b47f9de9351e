// The version record compiled into the executables carries the program's own numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/version.h"
#include "win32/wide_text.h"
#include "win32/windows_api.h"

namespace tolvane {
namespace {

TEST(VersionResource, NamesTheProductAndItsVersion) {
  wchar_t path[MAX_PATH] = {};
  ASSERT_GT(GetModuleFileNameW(nullptr, path, MAX_PATH), 0u);
  DWORD size = GetFileVersionInfoSizeW(path, nullptr);
  ASSERT_GT(size, 0u) << "no version record";
  std::vector<char> record(size);
  ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, record.data()));

  auto text = [&](const wchar_t* name) {
    std::wstring key = std::wstring(L"\\StringFileInfo\\041104B0\\") + name;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(record.data(), key.c_str(), &value, &length)) return std::string();
    return WideToUtf8(static_cast<const wchar_t*>(value));
  };
  EXPECT_EQ(text(L"ProductName"), "Tolvane");
  EXPECT_EQ(text(L"FileVersion"), kVersionText);
  EXPECT_EQ(text(L"ProductVersion"), kVersionText);
  EXPECT_STREQ(kVersionText, TOLVANE_PROJECT_VERSION);

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS,
            static_cast<DWORD>(MAKELONG(TOLVANE_VERSION_MINOR, TOLVANE_VERSION_MAJOR)));
  EXPECT_EQ(HIWORD(fixed->dwFileVersionLS), TOLVANE_VERSION_REVISION);
}

TEST(VersionResource, TheManifestNamesTheSameVersion) {
  HRSRC found = FindResourceW(nullptr, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
  ASSERT_NE(found, nullptr) << "no manifest";
  const char* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
  std::string manifest(bytes, SizeofResource(nullptr, found));
  EXPECT_NE(manifest.find(std::string("name=\"Tolvane\" version=\"") + kVersionText + ".0\""),
            std::string::npos)
      << manifest;
}

}  // namespace
}  // namespace tolvane
