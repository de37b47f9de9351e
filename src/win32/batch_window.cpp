/*
 * Win32 window behind BatchView: it builds the batch combo, three tool buttons and an info label
 * scaled to the window's DPI, and passes button clicks and dropped files to its BatchRunner.
 * runner_ is constructed before Create makes the window, and its Open is called only after every
 * control exists. RunModal places the window at the lower-right of the work area and runs a modal
 * loop until Close sets closed_, then reports the runner's completion. acceptsDrops_, set through
 * AcceptDrops, decides both whether a drop starts a run and whether the background is painted
 * white or in the button face colour.
 */
#include "win32/batch_window.h"

#include <shlobj.h>

#include "win32/child_controls.h"
#include "win32/dropped_files.h"
#include "win32/modal_loop.h"
#include "win32/monitor_work_area.h"
#include "win32/ui_font.h"
#include "win32/wide_text.h"
#include "win32/window_dpi.h"

namespace tolvane {
namespace {

// Control IDs, which arrive in the low word of WM_COMMAND's wParam and are dispatched by
// OnCommand.
constexpr int kFileId = 101;
constexpr int kEditId = 102;
constexpr int kExplorerId = 103;
constexpr int kDebugId = 104;

// Pixels at 96 DPI.
constexpr int kClientWidth = 320;
constexpr int kClientHeight = 130;
constexpr int kToolWidth = 32;  // the three tools share what the combo leaves
constexpr int kToolRowHeight = 26;
// For a drop-down list combo the height given is that of the combo with its list open, so this is
// the list's height, not the box's.
constexpr int kListHeight = 200;  // the dropped list of the combo
constexpr int kInfoHeight = 20;
constexpr double kFontPoints = 9;
constexpr COLORREF kDropBackground = RGB(255, 255, 255);

constexpr char kFolderTitle[] = "出力先フォルダを選択";

}  // namespace

BatchWindow::BatchWindow(App& app)
    : runner_(app, *this), dropBrush_(CreateSolidBrush(kDropBackground)) {
  constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  constexpr DWORD kExtendedStyle = WS_EX_TOPMOST;
  Create(L"Tolvane.frmBatch", L"連続処理", kStyle, kExtendedStyle, kClientWidth, kClientHeight,
         nullptr);
  HWND window = Handle();
  UINT dpi = WindowDpi(window);
  auto scaled = [dpi](int length) { return ScaleToDpi(length, dpi); };
  font_ = CreateUiFont(kFontPoints, dpi);
  SetClientSize(window, scaled(kClientWidth), scaled(kClientHeight));
  // At 96 DPI, 320 - 3 * 32 = 224, so the tools fill x 224 to 320.
  int comboWidth = kClientWidth - 3 * kToolWidth;
  file_ = CreateChild(window, L"COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, kFileId,
                      font_);
  PlaceChild(file_, 0, scaled(1), scaled(comboWidth), scaled(kListHeight));
  int x = comboWidth;
  // The toolbar: each call adds the next tool after the "File" combo.
  auto actMain = [&](const char* label, DWORD style, int id) {
    HWND button = CreateChild(window, L"BUTTON", label, style | WS_TABSTOP, id, font_);
    PlaceChild(button, scaled(x), 0, scaled(kToolWidth), scaled(kToolRowHeight));
    x += kToolWidth;
    return button;
  };
  actMain("編集", BS_PUSHBUTTON, kEditId);
  actMain("開く", BS_PUSHBUTTON, kExplorerId);
  // A plain BS_CHECKBOX does not toggle itself; OnCommand sets its check from the runner's debug
  // state.
  debug_ = actMain("ﾃｽﾄ", BS_CHECKBOX | BS_PUSHLIKE, kDebugId);
  // At 96 DPI the label's top is (26 + 130 - 20) / 2 = 68, so its middle at 78 lies halfway
  // between the tool row's bottom (26) and the client's bottom (130).
  lblInfo_ = CreateChild(window, L"STATIC", "", SS_CENTER | SS_NOPREFIX, 0, font_);
  // Centred in the place below the tools.
  PlaceChild(lblInfo_, 0, scaled((kToolRowHeight + kClientHeight - kInfoHeight) / 2),
             scaled(kClientWidth), scaled(kInfoHeight));
  // Called last, so any view method it calls finds the combo and label already made.
  runner_.Open();
}

BatchWindow::~BatchWindow() {
  // font_ is null if CreateUiFont gave no font; the brush made in the initializer list is deleted
  // unconditionally.
  if (font_) DeleteObject(font_);
  DeleteObject(dropBrush_);
}

bool BatchWindow::RunModal(HWND owner, HWND cadWindow) {
  RECT work = DialogWorkArea(owner, cadWindow);
  RECT window = {};
  GetWindowRect(Handle(), &window);
  // For a top-level window GWLP_HWNDPARENT sets the owner, which keeps the window above `owner`.
  SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  // GetWindowRect includes the frame, so the window's outer lower-right corner meets the work
  // area's.
  SetWindowPos(Handle(), HWND_TOPMOST, work.right - (window.right - window.left),
               work.bottom - (window.bottom - window.top), 0, 0,
               SWP_NOSIZE | SWP_NOACTIVATE);
  // Close sets closed_, the flag handed to the loop.
  RunModalLoop(Handle(), owner, file_, closed_);
  return runner_.Completed();
}

void BatchWindow::ShowBatchNames(const std::vector<std::string>& names, int selected) {
  SendMessageW(file_, CB_RESETCONTENT, 0, 0);
  for (const std::string& name : names) {
    SendMessageW(file_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToWide(name).c_str()));
  }
  // `selected` goes to CB_SETCURSEL as given; -1 leaves nothing selected.
  SendMessageW(file_, CB_SETCURSEL, selected, 0);
}

std::string BatchWindow::BatchName() const {
  LRESULT entry = SendMessageW(file_, CB_GETCURSEL, 0, 0);
  // With nothing selected the batch name is empty.
  if (entry == CB_ERR) return {};
  // One extra character for the terminator; converting from c_str stops at it.
  std::wstring name(SendMessageW(file_, CB_GETLBTEXTLEN, entry, 0) + 1, L'\0');
  SendMessageW(file_, CB_GETLBTEXT, entry, reinterpret_cast<LPARAM>(name.data()));
  return WideToUtf8(name.c_str());
}

void BatchWindow::SetInfo(const std::string& text) { SetText(lblInfo_, text); }

void BatchWindow::AcceptDrops(bool accept) {
  acceptsDrops_ = accept;
  DragAcceptFiles(Handle(), accept);
  // Repaints so the background follows acceptsDrops_ at once.
  InvalidateRect(Handle(), nullptr, TRUE);
}

void BatchWindow::SetEnabled(bool enabled) { EnableWindow(Handle(), enabled); }

std::optional<std::string> BatchWindow::ChooseOutputFolder() {
  std::wstring title = Utf8ToWide(kFolderTitle);
  BROWSEINFOW browse = {};
  browse.hwndOwner = Handle();
  browse.lpszTitle = title.c_str();
  // Only file-system folders are offered; a folder without a path fails SHGetPathFromIDListW and
  // gives nothing.
  browse.ulFlags = BIF_RETURNONLYFSDIRS;
  PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&browse);
  if (!chosen) return std::nullopt;
  wchar_t path[MAX_PATH] = {};
  BOOL isFolder = SHGetPathFromIDListW(chosen, path);
  // The item list is freed before the result is checked, so it is released on both paths.
  CoTaskMemFree(chosen);
  if (!isFolder) return std::nullopt;
  return WideToUtf8(path);
}

// The window itself stays; the modal loop in RunModal ends on seeing the flag.
void BatchWindow::Close() { closed_ = true; }

void BatchWindow::OnCommand(int id) {
  switch (id) {
    case kEditId:
      runner_.Edit(BatchName());
      return;
    case kExplorerId:
      runner_.Explore();
      return;
    case kDebugId:
      runner_.ToggleDebug();
      // The button's check is set from the runner's state after the toggle.
      SendMessageW(debug_, BM_SETCHECK, runner_.Debug() ? BST_CHECKED : BST_UNCHECKED, 0);
      return;
    case IDCANCEL:
      // The close box arrives here too, through WM_CLOSE; while a run has the window disabled, the
      // request is ignored.
      if (IsWindowEnabled(Handle())) Close();
      return;
  }
}

void BatchWindow::esyDrop(HDROP drop) {
  std::vector<std::string> paths = DroppedPaths(drop);
  // Released before the run, which may wait for the CAD a long while.
  DragFinish(drop);
  // A drop that arrives while a run waits for its CAD starts no second run.
  if (acceptsDrops_ && IsWindowEnabled(Handle()) && !paths.empty()) {
    runner_.Run(BatchName(), paths);
  }
}

LRESULT BatchWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam));
      return 0;
    case WM_CLOSE:
      OnCommand(IDCANCEL);
      return 0;
    case WM_DROPFILES:
      esyDrop(reinterpret_cast<HDROP>(wParam));
      return 0;
    case WM_ERASEBKGND: {
      RECT client = {};
      GetClientRect(Handle(), &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client,
               acceptsDrops_ ? dropBrush_ : GetSysColorBrush(COLOR_BTNFACE));
      // Nonzero tells the system the background is erased.
      return 1;
    }
    case WM_CTLCOLORSTATIC: {
      auto context = reinterpret_cast<HDC>(wParam);
      // The label's text background matches the window's, so no grey box shows on the white drop
      // area.
      SetBkColor(context, acceptsDrops_ ? kDropBackground : GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(acceptsDrops_ ? dropBrush_
                                                     : GetSysColorBrush(COLOR_BTNFACE));
    }
    default:
      return MessageWindow::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace tolvane
