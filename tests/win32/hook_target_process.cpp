/*
 * Starts hook_target.exe with the handle of this object's message-only window on its command line.
 * It then pumps messages until the target posts kTargetReady with its window. Every
 * kTargetReceived post afterwards is kept as an arrival: the packed message and the target's
 * counter. The counter that Post returns and an arrival's counter go to MillisecondsBetween to
 * give a delivery time.
 */
#include "tests/win32/hook_target_process.h"

#include <stdexcept>
#include <string>

#include "tests/win32/hook_target_protocol.h"
#include "tests/win32/message_pump.h"
#include "win32/wide_text.h"
#include "win32/win_process.h"

namespace tolvane::test {

HookTargetProcess::HookTargetProcess() {
  // HWND_MESSAGE makes this a message-only window: it only receives the target's posts.
  Create(L"Tolvane.HookTargetObserver", L"", 0, 0, 0, 0, HWND_MESSAGE);
  std::wstring executable = Utf8ToWide(WinProcess().ExecutableFolder()) + kHookTargetExecutable;
  // The handle is written in decimal, the base the target reads it with.
  std::wstring commandLine = L"\"" + executable + L"\" " +
                             std::to_wstring(reinterpret_cast<std::uintptr_t>(Handle()));
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  // commandLine.data() gives a writable buffer, which CreateProcessW requires for its command
  // line.
  if (!CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process_)) {
    throw std::runtime_error("hook_target.exe could not be started");
  }
  // targetWindow_ is set by HandleMessage while PumpUntil dispatches the target's kTargetReady.
  if (!PumpUntil([&] { return targetWindow_ != nullptr; }, 10000)) {
    TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
    throw std::runtime_error("hook_target.exe showed no window");
  }
}

HookTargetProcess::~HookTargetProcess() {
  Close();
  // The target gets three seconds to exit after WM_CLOSE before it is terminated; the second wait
  // lets the termination finish before the handles are closed.
  if (!WaitForExit(3000)) TerminateProcess(process_.hProcess, 1);
  WaitForSingleObject(process_.hProcess, 3000);
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

std::int64_t HookTargetProcess::Post(UINT message, WPARAM wParam, LPARAM lParam) const {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  PostMessageW(targetWindow_, message, wParam, lParam);
  return now.QuadPart;
}

std::optional<std::int64_t> HookTargetProcess::ArrivalOf(UINT message, WPARAM wParam) const {
  WPARAM packed = PackReceived(message, wParam);
  // The first recorded arrival of the packed message and wParam wins.
  for (const Arrival& arrival : arrivals_) {
    if (arrival.packed == packed) return arrival.counter;
  }
  return std::nullopt;
}

bool HookTargetProcess::WaitForArrival(UINT message, WPARAM wParam, DWORD timeoutMs) {
  return PumpUntil([&] { return ArrivalOf(message, wParam).has_value(); }, timeoutMs);
}

void HookTargetProcess::Close() const {
  if (targetWindow_) PostMessageW(targetWindow_, WM_CLOSE, 0, 0);
}

bool HookTargetProcess::WaitForExit(DWORD timeoutMs) const {
  return WaitForSingleObject(process_.hProcess, timeoutMs) == WAIT_OBJECT_0;
}

LRESULT HookTargetProcess::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kTargetReady) {
    targetWindow_ = reinterpret_cast<HWND>(wParam);
  } else if (message == kTargetReceived) {
    // lParam carries the target's performance counter at the moment its window handled the
    // message.
    arrivals_.push_back({wParam, static_cast<std::int64_t>(lParam)});
  } else {
    return MessageWindow::HandleMessage(message, wParam, lParam);
  }
  return 0;
}

double MillisecondsBetween(std::int64_t from, std::int64_t to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  // The counter difference divided by counts per second, times 1000, gives milliseconds.
  return static_cast<double>(to - from) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

}  // namespace tolvane::test
