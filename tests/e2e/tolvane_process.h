// Tolvane.exe run from a folder of its own, with the delivered files beside it, as a user would
// install it; the test's own settings written over the delivered ones.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/grid_model.h"
#include "tests/win32/program_bitness.h"
#include "win32/windows_api.h"

namespace tolvane::e2e {

class TolvaneProcess {
 public:
  // Copies the program of that bitness, with the hook pieces of both and its delivered files,
  // into a fresh folder.
  explicit TolvaneProcess(test::Bitness bitness = test::kOwnBitness);
  // Ends the program if it still runs and removes its folder.
  ~TolvaneProcess();
  TolvaneProcess(const TolvaneProcess&) = delete;
  TolvaneProcess& operator=(const TolvaneProcess&) = delete;

  // A key of "CommonSettings.ini" set before the start.
  void SetCommon(const std::string& section, const std::string& key, const std::string& value);
  // A key of "LocalSettings.ini" set before the start.
  void SetLocal(const std::string& section, const std::string& key, const std::string& value);
  // A batch file in "CommonFiles\Batch", its text stored in CP932.
  void WriteBatchFile(const std::string& name, const std::string& text);
  // A file of the program's folder, as the program left it.
  std::string ReadFile(const std::string& relativePath) const;
  // "Layer.bin" with one entry in slot 1 of the first group.
  void WriteLayerEntry(const std::string& name, const std::string& properties);
  // "Smenu.bin" with one page per line given, named "メニュー1", "メニュー2" …, the line the
  // page's first: its text and its cell string.
  struct MenuLine {
    std::string text;
    std::string cellString;
  };
  void WriteScreenMenu(const std::vector<MenuLine>& firstLines);
  // "Smenu.bin" with one page, "メニュー1", of these lines from the first; a bold line is a
  // heading.
  void WriteScreenMenuPage(const std::vector<GridCell>& lines);
  // The grid "Layer.bin" holds now; nothing while it is missing or being replaced.
  std::optional<GridModel> ReadLayerGrid() const;
  void Start(const std::wstring& arguments = L"");
  // True once the toolbox has appeared: the program found the CAD and linked to it.
  bool WaitForLink(DWORD timeoutMs = 10000);
  bool WaitForExit(DWORD timeoutMs);
  // Ends the program at once, as the task manager does.
  void Kill();
  bool Running() const;
  DWORD ProcessId() const { return process_.dwProcessId; }
  const std::wstring& Folder() const { return folder_; }

 private:
  // A palette's file in "CommonFiles", written whole.
  void WriteGridFile(const wchar_t* name, const GridModel& grid) const;

  std::wstring folder_;
  PROCESS_INFORMATION process_ = {};
};

}  // namespace tolvane::e2e
