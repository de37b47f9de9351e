#include "win32/win_tray.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "win32/resources/resource_ids.h"
#include "win32/wide_text.h"

namespace tolvane {
namespace {

// The small icon size of the system, as the notification area shows it.
HICON LoadTrayIcon(int id) {
  HICON icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id),
                                             IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                             GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  if (!icon) throw std::runtime_error("the tray icon resource is missing");
  return icon;
}

}  // namespace

WinTray::WinTray()
    : imgTv_(LoadTrayIcon(IDI_TRAY_NOT_LINKED)),
      imgLT_(LoadTrayIcon(IDI_TRAY_LINKED)),
      taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {
  // Top-level though never shown: a message-only window would miss the broadcast.
  Create(L"Tolvane.Tray", L"", WS_POPUP, WS_EX_TOOLWINDOW, 0, 0, nullptr);
}

WinTray::~WinTray() {
  Remove();
  DestroyIcon(imgTv_);
  DestroyIcon(imgLT_);
}

NOTIFYICONDATAW WinTray::Record() const {
  NOTIFYICONDATAW record = {};
  record.cbSize = sizeof record;
  record.hWnd = Handle();
  record.uID = kIconId;
  record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  record.uCallbackMessage = kCallbackMessage;
  record.hIcon = picture_ == TrayPicture::Linked ? imgLT_ : imgTv_;
  // Cut to the field, which keeps its closing NUL.
  std::size_t length = std::min(tip_.size(), std::size(record.szTip) - 1);
  std::copy_n(tip_.begin(), length, record.szTip);
  return record;
}

void WinTray::AddToShell() {
  NOTIFYICONDATAW record = Record();
  Shell_NotifyIconW(NIM_ADD, &record);
}

void WinTray::Add(TrayPicture picture, const std::string& tip,
                  std::function<void(std::uint32_t mouseMessage)> onMessage) {
  picture_ = picture;
  tip_ = Utf8ToWide(tip);
  onMessage_ = std::move(onMessage);
  wanted_ = true;
  AddToShell();
}

void WinTray::Modify(TrayPicture picture) {
  picture_ = picture;
  if (!wanted_) return;
  NOTIFYICONDATAW record = Record();
  Shell_NotifyIconW(NIM_MODIFY, &record);
}

void WinTray::Remove() {
  if (!wanted_) return;
  wanted_ = false;
  onMessage_ = nullptr;
  NOTIFYICONDATAW record = Record();
  Shell_NotifyIconW(NIM_DELETE, &record);
}

void WinTray::sbcTray(std::uint32_t mouseMessage) {
  // A copy: the handler may remove the icon (Quit) while it runs. The window's procedure runs
  // this through the guard.
  std::function<void(std::uint32_t)> onMessage = onMessage_;
  if (onMessage) onMessage(mouseMessage);
}

LRESULT WinTray::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kCallbackMessage) {
    sbcTray(LOWORD(lParam));
    return 0;
  }
  if (message == taskbarCreated_ && taskbarCreated_ != 0 && wanted_) {
    AddToShell();
    return 0;
  }
  return MessageWindow::HandleMessage(message, wParam, lParam);
}

}  // namespace tolvane
