#include "tests/win32/standin_cad_process.h"

#include <stdexcept>

#include "standin/release_choice.h"
#include "standin/standin_client.h"
#include "tests/win32/message_pump.h"
#include "tests/win32/process_window.h"

namespace tolvane::test {
namespace {

constexpr wchar_t kExecutable[] = L"standin_cad.exe";
constexpr DWORD kStartTimeoutMs = 10000;
constexpr UINT kRequestTimeoutMs = 5000;

}  // namespace

StandInCadProcess::StandInCadProcess(std::optional<sim::CadRelease> release, Bitness bitness) {
  // The reply window must exist before the startup wait, because the requests sent there pass
  // Handle() as the place to reply.
  Create(L"Tolvane.StandInObserver", L"", 0, 0, 0, 0, HWND_MESSAGE);
  std::wstring executable = ProgramFolder(bitness) + kExecutable;
  std::wstring commandLine = L"\"" + executable + L"\"";
  if (release) {
    commandLine +=
        std::wstring(L" ") + standin::kReleaseSwitch + L" " + standin::ReleaseWord(*release);
  }
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  // CreateProcessW may write into the command line buffer, hence the non-const data() of a local
  // string.
  if (!CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process_)) {
    throw std::runtime_error("standin_cad.exe could not be started");
  }
  // Ready once its main window answers: the window is found while it is still being built.
  bool up = PumpUntil(
      [&] {
        mainWindow_ = TopLevelWindowOf(process_.dwProcessId, standin::kCadWindowClass);
        return mainWindow_ && Request(standin::kGetPrompt).has_value();
      },
      kStartTimeoutMs);
  // A throwing constructor gets no destructor call, so the process and its handles are ended here.
  if (!up) {
    TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
    throw std::runtime_error("standin_cad.exe did not come up");
  }
}

StandInCadProcess::~StandInCadProcess() {
  Close();
  if (!WaitForExit(3000)) TerminateProcess(process_.hProcess, 1);
  WaitForSingleObject(process_.hProcess, 3000);
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

HWND StandInCadProcess::View() const {
  // Null at any missing step: no MDI client, no drawing under it, or no view under the drawing.
  HWND mdiClient = FindWindowExW(mainWindow_, nullptr, L"MDIClient", nullptr);
  HWND drawing = mdiClient ? GetWindow(mdiClient, GW_CHILD) : nullptr;
  return drawing ? GetWindow(drawing, GW_CHILD) : nullptr;
}

std::optional<std::vector<std::string>> StandInCadProcess::Request(
    standin::Request request, const std::vector<std::string>& fields) {
  std::string text = standin::JoinFields(fields);
  COPYDATASTRUCT data = {};
  data.dwData = request;
  data.cbData = static_cast<DWORD>(text.size());
  data.lpData = text.data();
  // Cleared before each send, so a reply left from an earlier request is never returned for this
  // one.
  reply_.reset();
  DWORD_PTR answered = 0;
  if (!SendMessageTimeoutW(mainWindow_, WM_COPYDATA, reinterpret_cast<WPARAM>(Handle()),
                           reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, kRequestTimeoutMs,
                           &answered) ||
      answered != 1) {
    return std::nullopt;
  }
  return reply_;
}

std::string StandInCadProcess::Line() {
  std::optional<std::vector<std::string>> line = Request(standin::kGetPrompt);
  // The prompt must come as exactly one field. Anything else, including no answer, reads as "".
  return line && line->size() == 1 ? line->front() : std::string();
}

bool StandInCadProcess::WaitForLine(const std::string& line, DWORD timeoutMs) {
  return PumpUntil([&] { return Line() == line; }, timeoutMs);
}

void StandInCadProcess::Close() const {
  if (IsWindow(mainWindow_)) PostMessageW(mainWindow_, WM_CLOSE, 0, 0);
}

bool StandInCadProcess::WaitForExit(DWORD timeoutMs) const {
  return WaitForSingleObject(process_.hProcess, timeoutMs) == WAIT_OBJECT_0;
}

LRESULT StandInCadProcess::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_COPYDATA) return MessageWindow::HandleMessage(message, wParam, lParam);
  const auto& data = *reinterpret_cast<const COPYDATASTRUCT*>(lParam);
  // Only reply messages are taken; any other kind of WM_COPYDATA is answered 0.
  if (data.dwData != standin::kReply) return 0;
  reply_ = standin::SplitFields({static_cast<const char*>(data.lpData), data.cbData});
  return 1;
}

}  // namespace tolvane::test
