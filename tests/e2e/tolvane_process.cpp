/*
 * Builds a private copy of the program in a temp folder, lets a test shape its settings, batch
 * files and palette files there, then starts it, waits for it to link or exit, and ends it. The
 * Set, Write and Read methods touch only files in that folder, so they reach the program when
 * called before Start. Start keeps the process's handles in process_, which Running, WaitForLink,
 * WaitForExit and Kill read; a failed start leaves them null, and these methods then report no
 * running program. The destructor kills the program and deletes the folder.
 */
#include "e2e/tolvane_process.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/codepage.h"

#include "toolbox/grid_file.h"
#include "toolbox/grouped_grid.h"
#include "toolbox/layer_palette.h"
#include "toolbox/screen_menu.h"
#include "win32/wide_text.h"

namespace tolvane::e2e {

namespace fs = std::filesystem;

TolvaneProcess::TolvaneProcess(test::Bitness bitness) {
  wchar_t temporary[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temporary);
  // Named by the tick count under the user's temp folder, e.g. "tolvane-e2e-123456".
  fs::path folder = fs::path(temporary) / (L"tolvane-e2e-" + std::to_wstring(GetTickCount()));
  fs::create_directories(folder);
  fs::path from = test::ProgramFolder(bitness);
  for (const wchar_t* file : {L"Tolvane.exe", L"TolvaneHook32.dll", L"TolvaneHook64.dll",
                              L"TolvaneHookHelper32.exe", L"TolvaneHookHelper64.exe",
                              L"Readme.txt", L"Tolvane.chm"}) {
    // copy_file throws std::filesystem_error when a listed file is missing from the program
    // folder, so every one of these, the help included, must have been built.
    fs::copy_file(from / file, folder / file, fs::copy_options::overwrite_existing);
  }
  for (const wchar_t* sub : {L"LocalFiles", L"CommonFiles"}) {
    fs::copy(from / sub, folder / sub, fs::copy_options::recursive);
  }
  folder_ = folder.wstring();
  // The greeting has been answered on this machine before.
  WritePrivateProfileStringW(L"System", L"TvShowHello", L"1",
                             (folder / L"LocalFiles" / L"LocalSettings.ini").c_str());
}

TolvaneProcess::~TolvaneProcess() {
  // Kill waits up to 5 s for the exit, so the program has let go of its files before the folder is
  // removed.
  Kill();
  if (process_.hProcess) {
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
  }
  std::error_code error;
  // The error_code form keeps a file that cannot be deleted from throwing out of the destructor.
  fs::remove_all(folder_, error);
}

void TolvaneProcess::SetCommon(const std::string& section, const std::string& key,
                               const std::string& value) {
  fs::path file = fs::path(folder_) / L"CommonFiles" / L"CommonSettings.ini";
  WritePrivateProfileStringW(Utf8ToWide(section).c_str(), Utf8ToWide(key).c_str(),
                             Utf8ToWide(value).c_str(), file.c_str());
}

void TolvaneProcess::SetLocal(const std::string& section, const std::string& key,
                              const std::string& value) {
  fs::path file = fs::path(folder_) / L"LocalFiles" / L"LocalSettings.ini";
  WritePrivateProfileStringW(Utf8ToWide(section).c_str(), Utf8ToWide(key).c_str(),
                             Utf8ToWide(value).c_str(), file.c_str());
}

void TolvaneProcess::WriteBatchFile(const std::string& name, const std::string& text) {
  fs::path folder = fs::path(folder_) / L"CommonFiles" / L"Batch";
  fs::create_directories(folder);
  // The text is stored in CP932 in binary mode, so its line ends stay exactly as given.
  std::ofstream(folder / Utf8ToWide(name), std::ios::binary) << Utf8ToCp932(text);
}

std::string TolvaneProcess::ReadFile(const std::string& relativePath) const {
  // A missing file yields an empty string.
  std::ifstream file(fs::path(folder_) / Utf8ToWide(relativePath), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void TolvaneProcess::WriteLayerEntry(const std::string& name, const std::string& properties) {
  GridModel grid = LayerPalette::InitialGrid();
  grid.SetText(1, kFirstGroupColumn, name);
  grid.SetData(1, kFirstGroupColumn, properties);
  WriteGridFile(L"Layer.bin", grid);
}

void TolvaneProcess::WriteScreenMenu(const std::vector<MenuLine>& firstLines) {
  GridModel grid = ScreenMenu::InitialGrid();
  for (size_t page = 0; page < firstLines.size(); ++page) {
    int column = kFirstMenuColumn + static_cast<int>(page);
    // Page 0 uses the initial grid's own first column; each later page gets a new group column,
    // e.g. page 1 is inserted at kFirstMenuColumn + 1 as "メニュー2". An empty list writes the initial
    // grid unchanged.
    if (page > 0) {
      InsertGroupColumn(grid, column, "メニュー" + std::to_string(page + 1), kBlankScreenMenuCell);
    }
    grid.SetText(1, column, firstLines[page].text);
    grid.SetData(1, column, firstLines[page].cellString);
  }
  WriteGridFile(L"Smenu.bin", grid);
}

void TolvaneProcess::WriteScreenMenuPage(const std::vector<GridCell>& lines) {
  GridModel grid = ScreenMenu::InitialGrid();
  for (size_t line = 0; line < lines.size(); ++line) {
    // lines[0] goes to row 1, lines[2] to row 3; rows past the list keep the initial grid's cells.
    grid.Cell(static_cast<int>(line) + 1, kFirstMenuColumn) = lines[line];
  }
  WriteGridFile(L"Smenu.bin", grid);
}

void TolvaneProcess::WriteGridFile(const wchar_t* name, const GridModel& grid) const {
  std::ofstream file(fs::path(folder_) / L"CommonFiles" / name, std::ios::binary);
  file << SaveGridBytes(grid);
}

std::optional<GridModel> TolvaneProcess::ReadLayerGrid() const {
  // ReadFile's empty string for a missing file goes to LoadGridBytes, which decides whether the
  // bytes hold a grid.
  return LoadGridBytes(ReadFile("CommonFiles\\Layer.bin"));
}

void TolvaneProcess::Start(const std::wstring& arguments) {
  std::wstring commandLine = L"\"" + folder_ + L"\\Tolvane.exe\" " + arguments;
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  // CreateProcessW may write into its command-line buffer, so it gets the string's own writable
  // data; the working folder is the copy's folder, as when started from there.
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder_.c_str(), &startup, &process_)) {
    // Cleared so a failed start leaves null handles, which the other methods take as no program.
    process_ = {};
  }
}

bool TolvaneProcess::WaitForLink(DWORD timeoutMs) {
  for (DWORD waited = 0; waited < timeoutMs; waited += 100) {
    HWND toolbox = FindWindowW(L"Tolvane.frmToolBox", nullptr);
    if (toolbox && IsWindowVisible(toolbox)) {
      Sleep(300);  // the first palette layout and the focus hand-back
      return true;
    }
    // A program that has ended cannot link, so the wait stops here instead of running to the
    // timeout.
    if (!Running()) return false;
    Sleep(100);
  }
  return false;
}

bool TolvaneProcess::WaitForExit(DWORD timeoutMs) {
  return process_.hProcess && WaitForSingleObject(process_.hProcess, timeoutMs) == WAIT_OBJECT_0;
}

void TolvaneProcess::Kill() {
  if (!Running()) return;
  TerminateProcess(process_.hProcess, 1);
  WaitForSingleObject(process_.hProcess, 5000);
}

bool TolvaneProcess::Running() const {
  // A zero timeout only probes: WAIT_TIMEOUT means the process is not yet signalled, that is,
  // still running.
  return process_.hProcess && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

}  // namespace tolvane::e2e
