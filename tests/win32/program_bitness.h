// The Windows programs of either bitness as the tests find them: those of this test's own
// bitness beside it, the x86 build's in x86/ below the build's folder (src/win32/x86_build.cmake).
#pragma once

#include <string>

namespace tolvane::test {

enum class Bitness { X86, X64 };

// This test's own.
constexpr Bitness kOwnBitness = sizeof(void*) == 8 ? Bitness::X64 : Bitness::X86;

// With its trailing backslash.
std::wstring ProgramFolder(Bitness bitness);

// "x86" or "x64", for test names.
const char* BitnessName(Bitness bitness);

}  // namespace tolvane::test
