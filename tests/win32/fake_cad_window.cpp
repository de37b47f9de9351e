#include "tests/win32/fake_cad_window.h"

#include <future>
#include <stdexcept>

#include "standin/standin_client.h"

namespace tolvane::testing {

FakeCadWindow::FakeCadWindow(Answer answer) : answer_(std::move(answer)) {
  std::promise<HWND> created;
  std::future<HWND> window = created.get_future();
  // `created` is captured by reference; it stays alive because the constructor waits on the future
  // before returning.
  thread_ = std::thread([this, &created] {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = standin::kCadWindowClass;
    RegisterClassExW(&windowClass);  // already there for a second fake
    HWND made = CreateWindowExW(0, standin::kCadWindowClass, L"", WS_OVERLAPPEDWINDOW, 0, 0, 200,
                                100, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    // The handle is passed on before the pump starts, and a null one as well, so the constructor
    // never waits forever; on null the thread ends, is joined, and the constructor throws.
    created.set_value(made);
    if (!made) return;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  });
  window_ = window.get();
  if (!window_) {
    thread_.join();
    throw std::runtime_error("the fake CAD window could not be created");
  }
  threadId_ = GetWindowThreadProcessId(window_, nullptr);
}

FakeCadWindow::~FakeCadWindow() {
  PostMessageW(window_, WM_CLOSE, 0, 0);
  thread_.join();
}

std::vector<CadRequest> FakeCadWindow::Requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

LRESULT FakeCadWindow::Handle(HWND replyWindow, const COPYDATASTRUCT& copy) {
  CadRequest request{static_cast<standin::Request>(copy.dwData),
                     standin::SplitFields(std::string_view(
                         static_cast<const char*>(copy.lpData), copy.cbData))};
  {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(request);
  }
  std::optional<std::vector<std::string>> reply = answer_(request);
  // With no reply the request is recorded but nothing is sent back, and the message returns 0.
  if (!reply) return 0;
  std::string data = standin::JoinFields(*reply);
  COPYDATASTRUCT answer = {standin::kReply, static_cast<DWORD>(data.size()), data.data()};
  // Bounded, as the CAD's must be: a caller that gave up is not waiting for it any more.
  SendMessageTimeoutW(replyWindow, WM_COPYDATA, reinterpret_cast<WPARAM>(window_),
                      reinterpret_cast<LPARAM>(&answer), SMTO_NORMAL, 500, nullptr);
  return 1;
}

LRESULT CALLBACK FakeCadWindow::Procedure(HWND window, UINT message, WPARAM wParam,
                                          LPARAM lParam) {
  // WM_NCCREATE comes before the other messages that need `self`; earlier messages find a null
  // pointer but reach only DefWindowProcW.
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<FakeCadWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_COPYDATA:
      return self->Handle(reinterpret_cast<HWND>(wParam),
                          *reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace tolvane::testing
