// The release packages as a user gets them: each zip, unpacked into an empty folder, holds one
// folder "Tolvane\" with the product of its bitness and nothing of the tests; started from there
// beside the CAD, Tolvane greets a first-time user and links.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "base/codepage.h"
#include "core/version.h"
#include "e2e/zip_reader.h"
#include "tests/win32/message_box_watch.h"
#include "tests/win32/process_window.h"
#include "tests/win32/program_bitness.h"
#include "tests/win32/standin_cad_process.h"
#include "win32/wide_text.h"

namespace tolvane::e2e {
namespace {

namespace fs = std::filesystem;
using test::Bitness;

// "Tolvane-<version>-x64.zip" and "…-x86.zip" in the build's folder, two above the tests'.
fs::path PackageOf(Bitness bitness) {
  std::string name =
      std::string("Tolvane-") + kVersionText + "-" + test::BitnessName(bitness) + ".zip";
  return fs::path(test::ProgramFolder(test::kOwnBitness)) / L".." / L".." / Utf8ToWide(name);
}

std::set<std::wstring> NamesIn(const fs::path& folder) {
  std::set<std::wstring> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().wstring());
  }
  return names;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A visible window of the class that belongs to the process, waited for while the process runs.
HWND WaitForWindowOf(const PROCESS_INFORMATION& process, const wchar_t* className,
                     DWORD timeoutMs) {
  for (DWORD waited = 0; waited < timeoutMs; waited += 100) {
    HWND window =
        test::TopLevelWindowOf(process.dwProcessId, className, test::Visibility::VisibleOnly);
    if (window) return window;
    if (WaitForSingleObject(process.hProcess, 100) != WAIT_TIMEOUT) return nullptr;
  }
  return nullptr;
}

class PackageTest : public ::testing::TestWithParam<Bitness> {
 protected:
  // The package unpacked into an empty folder of its own.
  void SetUp() override {
    wchar_t temporary[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temporary);
    folder_ = fs::path(temporary) / (L"tolvane-package-" + std::to_wstring(GetTickCount()));
    fs::create_directories(folder_);
    ASSERT_TRUE(fs::exists(PackageOf(GetParam()))) << PackageOf(GetParam()).string();
    ASSERT_NO_THROW(UnpackZip(PackageOf(GetParam()), folder_));
    installed_ = folder_ / L"Tolvane";
  }

  void TearDown() override {
    if (tolvane_.hProcess) {
      TerminateProcess(tolvane_.hProcess, 1);
      WaitForSingleObject(tolvane_.hProcess, 5000);
      CloseHandle(tolvane_.hProcess);
      CloseHandle(tolvane_.hThread);
    }
    std::error_code error;
    fs::remove_all(folder_, error);
  }

  // Tolvane.exe started from the unpacked folder, as a double click there starts it.
  bool StartTolvane() {
    std::wstring commandLine = L"\"" + (installed_ / L"Tolvane.exe").wstring() + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    return CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          installed_.c_str(), &startup, &tolvane_);
  }

  fs::path folder_;
  fs::path installed_;
  PROCESS_INFORMATION tolvane_ = {};
};

TEST_P(PackageTest, HoldsTheProductOfItsBitnessAndNothingElse) {
  EXPECT_EQ(NamesIn(folder_), std::set<std::wstring>{L"Tolvane"});
  std::set<std::wstring> product = {L"Tolvane.exe",
                                    L"TolvaneHook32.dll",
                                    L"TolvaneHook64.dll",
                                    L"TolvaneHookHelper32.exe",
                                    L"TolvaneHookHelper64.exe",
                                    L"Readme.txt",
                                    L"LocalFiles",
                                    L"CommonFiles"};
  // The help comes with every build that makes one.
  if (fs::exists(fs::path(test::ProgramFolder(test::kOwnBitness)) / L"Tolvane.chm")) {
    product.insert(L"Tolvane.chm");
  }
  EXPECT_EQ(NamesIn(installed_), product);
  // The Japanese name of the sample arrives as it was: the zip says its names are UTF-8.
  for (const wchar_t* file : {L"LocalFiles\\LocalSettings.ini", L"CommonFiles\\CommonSettings.ini",
                              L"CommonFiles\\Template.vbs", L"CommonFiles\\Batch\\監査.TXT"}) {
    EXPECT_TRUE(fs::is_regular_file(installed_ / file)) << WideToUtf8(file);
  }

  DWORD type = 0;
  ASSERT_TRUE(GetBinaryTypeW((installed_ / L"Tolvane.exe").c_str(), &type));
  EXPECT_EQ(type, GetParam() == Bitness::X64 ? DWORD{SCS_64BIT_BINARY} : DWORD{SCS_32BIT_BINARY});

  // The Readme names this version, in CP932 with CR LF as every delivered text.
  std::string readme = ReadAll(installed_ / L"Readme.txt");
  EXPECT_NE(Cp932ToUtf8(readme).find(std::string("バージョン ") + kVersionText), std::string::npos);
  EXPECT_NE(readme.find(std::string("Tolvane-") + kVersionText + "-x86.zip"), std::string::npos);
  EXPECT_EQ(readme.find("@TOLVANE_VERSION@"), std::string::npos);
  EXPECT_GT(Occurrences(readme, "\r\n"), 0u);
  EXPECT_EQ(Occurrences(readme, "\n"), Occurrences(readme, "\r\n"));
}

TEST_P(PackageTest, StartsFromTheUnpackedFolderAndLinksToTheCad) {
  test::StandInCadProcess cad;
  ASSERT_TRUE(StartTolvane());
  // Nothing of an earlier run came with the package: this is a first start.
  HWND greeting = WaitForWindowOf(tolvane_, L"#32770", 20000);
  ASSERT_NE(greeting, nullptr) << "no greeting on the first start";
  EXPECT_NE(test::LookAtBox(greeting).text.find("キーマッピングを実行しますか"), std::string::npos);
  PostMessageW(greeting, WM_COMMAND, IDNO, 0);
  EXPECT_NE(WaitForWindowOf(tolvane_, L"Tolvane.frmToolBox", 20000), nullptr)
      << "Tolvane did not link to the CAD";
}

INSTANTIATE_TEST_SUITE_P(EveryBitness, PackageTest, ::testing::Values(Bitness::X64, Bitness::X86),
                         [](const ::testing::TestParamInfo<Bitness>& info) {
                           return std::string(test::BitnessName(info.param));
                         });

}  // namespace
}  // namespace tolvane::e2e
