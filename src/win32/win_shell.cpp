/*
 * Wraps the Windows shell and process calls, converting UTF-8 text to CP932 for the ANSI functions
 * and results back to UTF-8. RunProcessToEnd uses the wide functions instead. Execute first asks
 * ScriptHostFor whether a script host should run the file, passing whether the process runs under
 * WOW64 and the system Windows folder. When a host is chosen, its program and parameters replace
 * the file and parameters handed to ShellExecuteA. StartProcess launches a process and lets it
 * run, while RunProcessToEnd waits for the process and keeps the thread's messages flowing.
 */
#include "win32/win_shell.h"

#include "win32/windows_api.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "base/codepage.h"
#include "base/path.h"
#include "win32/script_host_choice.h"
#include "win32/pending_messages.h"
#include "win32/wide_text.h"
#include "win32/win_handle.h"

namespace tolvane {
namespace {

// FindExecutable writes up to MAX_PATH characters whatever it is told; this leaves room to spare.
constexpr DWORD kExecutableBufferSize = 516;

}  // namespace

long WinShell::Execute(WindowHandle owner, const std::string& verb, const std::string& file,
                       const std::string& parameters, const std::string& directory,
                       int showCommand) {
  BOOL underWow64 = FALSE;
  // If IsWow64Process fails, underWow64 stays FALSE.
  IsWow64Process(GetCurrentProcess(), &underWow64);
  wchar_t systemFolder[MAX_PATH] = {};
  // The buffer starts zeroed, so a failed call leaves an empty folder, which is then passed on
  // with a trailing backslash.
  GetSystemWindowsDirectoryW(systemFolder, MAX_PATH);
  std::optional<ScriptHostStart> scriptHost =
      ScriptHostFor(verb, file, parameters, underWow64 != FALSE,
                    EnsureTrailingBackslash(WideToUtf8(systemFolder)));
  std::string ansiVerb = Utf8ToCp932(verb);
  // An empty verb becomes nullptr, so the shell uses the file's default verb.
  HINSTANCE result = ShellExecuteA(
      ToHwnd(owner), ansiVerb.empty() ? nullptr : ansiVerb.c_str(),
      Utf8ToCp932(scriptHost ? scriptHost->program : file).c_str(),
      Utf8ToCp932(scriptHost ? scriptHost->parameters : parameters).c_str(),
      Utf8ToCp932(directory).c_str(), showCommand);
  // The HINSTANCE is only a status number: values above 32 mean success and 32 or less are error
  // codes, returned as they are.
  return static_cast<long>(reinterpret_cast<INT_PTR>(result));
}

std::string WinShell::ShortPathName(const std::string& path, long size) {
  // The system writes nothing into a buffer that is too small, so the text is then empty.
  DWORD bufferSize = static_cast<DWORD>(std::max(size, 0L));
  // The buffer has one byte more than the system is told, so a NUL always ends it, and c_str()
  // cuts at the first NUL. A size of 0, or a negative size clamped to 0, gives a one-byte buffer
  // and an empty result.
  std::string buffer(bufferSize + 1, '\0');
  GetShortPathNameA(Utf8ToCp932(path).c_str(), buffer.data(), bufferSize);
  return Cp932ToUtf8(buffer.c_str());
}

long WinShell::FindExecutable(const std::string& file, const std::string& directory,
                              std::string& executable) {
  // The buffer is zeroed so that a failed call yields empty text.
  char buffer[kExecutableBufferSize] = {};
  HINSTANCE result =
      FindExecutableA(Utf8ToCp932(file).c_str(), Utf8ToCp932(directory).c_str(), buffer);
  executable = Cp932ToUtf8(buffer);
  return static_cast<long>(reinterpret_cast<INT_PTR>(result));
}

WindowHandle WinShell::DesktopWindow() { return ToWindowHandle(GetDesktopWindow()); }

bool WinShell::StartProcess(const std::string& commandLine) {
  // CreateProcess may write into the command line, so it gets a copy of its own.
  std::string mutableLine = Utf8ToCp932(commandLine);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, mutableLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  // Both handles are closed at once and the process is not waited for, so true means only that the
  // process started.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

bool WinShell::RunProcessToEnd(const std::string& commandLine, int showCommand,
                               const std::function<void()>& started) {
  std::wstring mutableLine = Utf8ToWide(commandLine);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(showCommand);
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(nullptr, mutableLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  // Closes the process handle on every return after this point, including when started throws.
  std::unique_ptr<void, decltype(&CloseHandle)> owned(process.hProcess, &CloseHandle);
  // The callback runs once the process exists, before any waiting.
  started();
  DWORD exitCode = 0;
  // A process whose state cannot be read is not waited for.
  if (!GetExitCodeProcess(process.hProcess, &exitCode)) return true;
  // The wait returns WAIT_OBJECT_0 when the process ends, which ends the loop, and WAIT_OBJECT_0 +
  // 1 when input arrives, which is dispatched before waiting again. A failed wait, or
  // DispatchPendingMessages returning false, also stops the loop. Every started process yields
  // true.
  while (MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, INFINITE, QS_ALLINPUT) ==
             WAIT_OBJECT_0 + 1 &&
         DispatchPendingMessages()) {
  }
  return true;
}

}  // namespace tolvane
