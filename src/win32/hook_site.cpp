#include "win32/hook_site.h"

#include "win32/hook_helper_site.h"
#include "win32/hook_library.h"

namespace tolvane {
namespace {

// A process that cannot be asked counts as of this program's bitness: hooking it here fails as
// it would have anyway.
bool OfThisBitness(DWORD process) {
  BOOL thisUnderWow64 = FALSE;
  BOOL otherUnderWow64 = FALSE;
  IsWow64Process(GetCurrentProcess(), &thisUnderWow64);
  HANDLE other = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
  if (!other) return true;
  BOOL asked = IsWow64Process(other, &otherUnderWow64);
  CloseHandle(other);
  return !asked || thisUnderWow64 == otherUnderWow64;
}

}  // namespace

DWORD ProcessOfThread(DWORD threadId) {
  HANDLE thread = OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, threadId);
  if (!thread) return 0;
  DWORD process = GetProcessIdOfThread(thread);
  CloseHandle(thread);
  return process;
}

HookSite& HookSiteFor(DWORD threadId) {
  DWORD process = ProcessOfThread(threadId);
  if (process != 0 && !OfThisBitness(process)) {
    static HookHelperSite helper;
    return helper;
  }
  static HookLibrary library;
  return library;
}

}  // namespace tolvane
