// The stand-in CAD as the component's tests need it: a window of the CAD's class on a thread of
// its own, as the CAD's window is in a process of its own, answering each request as the test
// says and keeping what it was asked.
#pragma once

#include "win32/windows_api.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "standin/standin_protocol.h"

namespace tolvane::testing {

struct CadRequest {
  standin::Request request;
  std::vector<std::string> fields;
  bool operator==(const CadRequest&) const = default;
};

class FakeCadWindow {
 public:
  // The reply's fields; nothing for a request the CAD does not know. Runs on the CAD's thread.
  using Answer = std::function<std::optional<std::vector<std::string>>(const CadRequest&)>;

  explicit FakeCadWindow(Answer answer);
  ~FakeCadWindow();
  FakeCadWindow(const FakeCadWindow&) = delete;
  FakeCadWindow& operator=(const FakeCadWindow&) = delete;

  HWND Handle() const { return window_; }
  DWORD ThreadId() const { return threadId_; }
  std::vector<CadRequest> Requests() const;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(HWND replyWindow, const COPYDATASTRUCT& copy);

  Answer answer_;
  HWND window_ = nullptr;
  DWORD threadId_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<CadRequest> requests_;
};

}  // namespace tolvane::testing
