#include "standin/standin_client.h"

#include <optional>

#include "base/text.h"

namespace tolvane::standin {
namespace {

constexpr wchar_t kReplyWindowClass[] = L"TolvaneStandInReply";

// The module this code is linked into: the component's library or a test executable.
HINSTANCE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&ThisModule), &module);
  return module;
}

// The reply window's user data points at the reply awaited by the innermost request in flight.
// A request can be nested inside another: the CAD may send to the caller's thread (its window
// hook) while the caller waits for it, and the caller may ask the CAD again from there.
LRESULT CALLBACK ReplyProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_COPYDATA) return DefWindowProcW(window, message, wParam, lParam);
  const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
  auto* awaited =
      reinterpret_cast<std::optional<std::string>*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (copy->dwData != kReply || !awaited) return FALSE;
  // The last reply wins: one to an earlier request that timed out arrives before this one's.
  awaited->emplace(static_cast<const char*>(copy->lpData), copy->cbData);
  return TRUE;
}

}  // namespace

std::string JoinFields(const std::vector<std::string>& fields) {
  return Join(fields, std::string_view(&kFieldSeparator, 1));
}

std::vector<std::string> SplitFields(std::string_view data) {
  return Split(data, std::string_view(&kFieldSeparator, 1));
}

CadClient::~CadClient() {
  if (!replyWindow_) return;
  DestroyWindow(replyWindow_);
  // Fails while other clients keep a window; the last one leaves no class pointing into a
  // library that may be unloaded next.
  UnregisterClassW(kReplyWindowClass, ThisModule());
}

HWND CadClient::CadWindow() { return FindWindowW(kCadWindowClass, nullptr); }

HWND CadClient::ReplyWindow() {
  if (replyWindow_) return replyWindow_;
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = ReplyProcedure;
  windowClass.hInstance = ThisModule();
  windowClass.lpszClassName = kReplyWindowClass;
  RegisterClassExW(&windowClass);  // already there for a second client
  replyWindow_ = CreateWindowExW(0, kReplyWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 ThisModule(), nullptr);
  return replyWindow_;
}

CadReply CadClient::Ask(Request request, const std::vector<std::string>& fields) {
  HWND cad = CadWindow();
  HWND reply = cad ? ReplyWindow() : nullptr;
  if (!reply) return {CadReply::kNoCad, {}};
  std::string data = JoinFields(fields);
  COPYDATASTRUCT copy = {request, static_cast<DWORD>(data.size()), data.data()};
  std::optional<std::string> answer;
  LONG_PTR outer = SetWindowLongPtrW(reply, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&answer));
  DWORD_PTR known = 0;
  // SMTO_NORMAL: the reply is itself a message sent to this thread and must get through.
  LRESULT delivered = SendMessageTimeoutW(cad, WM_COPYDATA, reinterpret_cast<WPARAM>(reply),
                                          reinterpret_cast<LPARAM>(&copy), SMTO_NORMAL,
                                          timeoutMs_, &known);
  SetWindowLongPtrW(reply, GWLP_USERDATA, outer);
  if (!delivered) return {CadReply::kNoAnswer, {}};
  if (!known) return {CadReply::kRefused, {}};
  if (!answer) return {CadReply::kNoAnswer, {}};
  return {CadReply::kAnswered, SplitFields(*answer)};
}

}  // namespace tolvane::standin
