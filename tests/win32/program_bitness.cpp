#include "tests/win32/program_bitness.h"

#include "win32/wide_text.h"
#include "win32/win_process.h"

namespace tolvane::test {

std::wstring ProgramFolder(Bitness bitness) {
  std::wstring here = Utf8ToWide(WinProcess().ExecutableFolder());
  // The tests are built in <build>\src\win32\ by the x64 build only.
  return bitness == kOwnBitness ? here : here + L"..\\..\\x86\\src\\win32\\";
}

const char* BitnessName(Bitness bitness) { return bitness == Bitness::X86 ? "x86" : "x64"; }

}  // namespace tolvane::test
