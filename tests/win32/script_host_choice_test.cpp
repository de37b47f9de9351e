// Scripts opened by an x86 Tolvane on a 64-bit system go to the 32-bit Script Host, whose scripts
// create the 32-bit component that the x86 Tolvane's user has.
#include "win32/script_host_choice.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(ScriptHostFor, OnlyAScriptOpenedUnderWow64GoesToThe32BitScriptHost) {
  struct Case {
    const char* verb;
    const char* file;
    const char* parameters;
    bool underWow64;
    std::optional<ScriptHostStart> expected;
  };
  const ScriptHostStart host{"C:\\Windows\\SysWOW64\\wscript.exe",
                             "\"C:\\PROGRA~2\\Tolvane\\TEMPOR~1\\EMBBED~1.VBS\""};
  const Case cases[] = {
      {"open", "\"C:\\PROGRA~2\\Tolvane\\TEMPOR~1\\EMBBED~1.VBS\"", "", true, host},
      {"OPEN", "C:\\PROGRA~2\\Tolvane\\TEMPOR~1\\EMBBED~1.VBS", "", true, host},
      {"open", "\"C:\\a b\\0412.vbs\"", "/x", true,
       ScriptHostStart{host.program, "\"C:\\a b\\0412.vbs\" /x"}},
      {"open", "\"C:\\a\\0412.vbs\"", "", false, std::nullopt},  // the system's own bitness
      {"edit", "\"C:\\a\\0412.vbs\"", "", true, std::nullopt},   // the editor, not a run
      {"open", "\"C:\\a\\note.txt\"", "", true, std::nullopt},
      {"open", "https://www.tolvane.jp/", "", true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.verb) + " " + c.file);
    std::optional<ScriptHostStart> chosen =
        ScriptHostFor(c.verb, c.file, c.parameters, c.underWow64, "C:\\Windows\\");
    ASSERT_EQ(chosen.has_value(), c.expected.has_value());
    if (!chosen) continue;
    EXPECT_EQ(chosen->program, c.expected->program);
    EXPECT_EQ(chosen->parameters, c.expected->parameters);
  }
}

}  // namespace
}  // namespace tolvane
