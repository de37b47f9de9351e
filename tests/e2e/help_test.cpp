// The tray menu's "ヘルプ" opens Tolvane.chm beside the executable in the system's help viewer,
// which shows the file's title and its contents.
#include <gtest/gtest.h>

#include <objbase.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/tolvane_process.h"
#include "e2e/user_input.h"
#include "tests/win32/standin_cad_process.h"
#include "win32/wide_text.h"

namespace tolvane::e2e {
namespace {

// The help's title, which its viewer shows in its caption.
constexpr wchar_t kHelpTitle[] = L"Tolvane ヘルプ";

// The texts of the top-level items of a tree view of another process: its item records are
// read and written in that process's memory.
std::vector<std::string> TopLevelItems(HWND tree) {
  // The record and its text buffer have to live in the viewer's memory, because the tree reads the
  // TVM_GETITEMW pointer inside its own process; hence the process is opened for allocation,
  // writing and reading.
  DWORD processId = 0;
  GetWindowThreadProcessId(tree, &processId);
  HANDLE process = OpenProcess(
      PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
  if (!process) return {};
  constexpr int kTextLength = 256;
  // One block holds the TVITEMW record followed by room for 256 wide characters; if it cannot be
  // allocated, the loop never runs and an empty list comes back.
  auto* remote = static_cast<char*>(VirtualAllocEx(process, nullptr,
                                                   sizeof(TVITEMW) + kTextLength * sizeof(wchar_t),
                                                   MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  std::vector<std::string> texts;
  auto item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
  for (; remote && item;
       item = reinterpret_cast<HTREEITEM>(
           SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
    TVITEMW record = {};
    record.mask = TVIF_TEXT;
    record.hItem = item;
    // An address in the viewer's process, just past the record in the same block.
    record.pszText = reinterpret_cast<wchar_t*>(remote + sizeof(TVITEMW));
    record.cchTextMax = kTextLength;
    wchar_t text[kTextLength] = {};
    // A failed write, query or read ends the walk, keeping the texts gathered so far.
    if (!WriteProcessMemory(process, remote, &record, sizeof record, nullptr) ||
        !SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(remote)) ||
        !ReadProcessMemory(process, remote + sizeof(TVITEMW), text, sizeof text, nullptr)) {
      break;
    }
    // Ends the text even when an item filled all 256 characters.
    text[kTextLength - 1] = L'\0';
    texts.push_back(WideToUtf8(text));
  }
  if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
  return texts;
}

TEST(HelpTest, TheTrayMenusHelpOpensTheHelpFileWithItsTitleAndContents) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  test::StandInCadProcess cad;
  TolvaneProcess tolvane;
  tolvane.Start();
  ASSERT_TRUE(tolvane.WaitForLink(20000)) << "Tolvane did not link to the CAD";

  ASSERT_TRUE(ChooseTrayEntry(kHelpEntry)) << "the tray menu did not open";

  HWND viewer = nullptr;
  // The viewer is known only by its caption, found in any process.
  ASSERT_TRUE(WaitUntil([&] { return (viewer = FindWindowW(nullptr, kHelpTitle)) != nullptr; },
                      20000))
      << "no window titled with the help's title appeared";
  HWND tree = nullptr;
  std::vector<std::string> items;
  EXPECT_TRUE(WaitUntil(
      [&] {
        // Looked up again on every poll, since the viewer may show its caption before its contents
        // pane holds any items.
        tree = FindDescendant(viewer, L"SysTreeView32");
        items = tree ? TopLevelItems(tree) : std::vector<std::string>{};
        return !items.empty();
      },
      10000))
      << "the help viewer shows no contents";
  // Each entry must be among the top-level items; their order and any other items do not matter.
  for (const char* entry : {"Tolvane ヘルプ", "はじめに", "サージキー", "コマンド文字列", "連続処理",
                            "設定画面", "トラブルシューティング"}) {
    EXPECT_NE(std::find(items.begin(), items.end(), entry), items.end()) << entry;
  }
  // Posted, so the test does not block on the viewer's closing.
  PostMessageW(viewer, WM_CLOSE, 0, 0);
}

}  // namespace
}  // namespace tolvane::e2e
