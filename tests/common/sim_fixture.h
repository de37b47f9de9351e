// A simulated machine with the program's folders beside its executable and both settings files.
#pragma once

#include <memory>
#include <string>

#include "base/codepage.h"
#include "common/temp_folder.h"
#include "core/app.h"
#include "sim/sim_host.h"

namespace tolvane::testing {

inline constexpr char kLocalIni[] = "C:\\Tolvane\\LocalFiles\\LocalSettings.ini";
inline constexpr char kCommonIni[] = "C:\\Tolvane\\CommonFiles\\CommonSettings.ini";

// The learnt keys of a Japanese keyboard, as the delivered local settings carry them.
inline constexpr char kKeyMapRows[] =
    "[KeyMap]\r\nVK_0=48\r\nVK_A=65\r\n"
    "SC_MINUS=12|189|-\r\nSC_CARET=13|222|^\r\nSC_EN=125|220|\\\r\nSC_ATMARK=26|192|@\r\n"
    "SC_ADD=39|187|;\r\nSC_MULTIPLY=40|186|:\r\nSC_COMMA=51|188|,\r\nSC_DOT=52|190|.\r\n"
    "SC_DEVIDE=53|191|/\r\nSC_UBAR=115|226|\\\r\nSC_DIVIDE_NUM=53|111|Num /\r\n"
    "SC_MULTIPLY_NUM=55|106|Num *\r\nSC_MINUS_NUM=74|109|Num -\r\nSC_ADD_NUM=78|107|Num +\r\n"
    "SC_DOT_NUM=83|110|Num Del\r\nSC_NUM0=82|96|Num 0\r\nSC_NUM1=79|97|Num 1\r\n"
    "SC_NUM2=80|98|Num 2\r\nSC_NUM3=81|99|Num 3\r\nSC_NUM4=75|100|Num 4\r\n"
    "SC_NUM5=76|101|Num 5\r\nSC_NUM6=77|102|Num 6\r\nSC_NUM7=71|103|Num 7\r\n"
    "SC_NUM8=72|104|Num 8\r\nSC_NUM9=73|105|Num 9\r\n";

class SimMachine {
 public:
  SimMachine() : marker_(std::make_shared<sim::InstanceMarker>()) {
    sim::SimFiles files(folder_.Path());
    for (const char* path : {"C:", "C:\\Tolvane", "C:\\Tolvane\\LocalFiles",
                             "C:\\Tolvane\\CommonFiles"}) {
      files.CreateFolder(path);
    }
  }

  // A host as one start of the program sees the machine.
  std::unique_ptr<sim::SimHost> Start(const std::string& commandLine = "") {
    return std::make_unique<sim::SimHost>(folder_.Path(), commandLine, marker_);
  }

  // Writes a file of the machine from UTF-8 text, stored in CP932.
  void WriteText(const std::string& path, const std::string& utf8) {
    sim::SimFiles(folder_.Path()).WriteBytes(path, Utf8ToCp932(utf8));
  }
  std::string ReadText(const std::string& path) {
    return Cp932ToUtf8(sim::SimFiles(folder_.Path()).ReadBytes(path).value_or(""));
  }

 private:
  TempFolder folder_;
  std::shared_ptr<sim::InstanceMarker> marker_;
};

}  // namespace tolvane::testing
