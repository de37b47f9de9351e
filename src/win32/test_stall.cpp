/*
 * Enabled only by exactly "1": a longer value overflows the two-character buffer and the call then
 * returns not 1. Each stall is capped.
 */
#include "win32/test_stall.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr WPARAM kLongestStallMs = 10000;

}  // namespace

UINT TestStallMessage() {
  wchar_t value[2] = {};
  if (GetEnvironmentVariableW(kTestStallVariable, value, 2) != 1 || value[0] != L'1') return 0;
  return RegisterWindowMessageW(kTestStallMessage);
}

void Stall(WPARAM milliseconds) {
  Sleep(static_cast<DWORD>(std::min(milliseconds, kLongestStallMs)));
}

}  // namespace tolvane
