// The in-memory surge-key and short-command tables and how their rows are stored.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tolvane {

class Ini;

// 36 rows ("0"-"9", then "A"-"Z") by 4 prompt states; the digit rows have state 1 only.
inline constexpr int kSurgeRows = 36;
inline constexpr int kPromptStates = 4;
using SurgeKeyTable = std::array<std::array<std::string, kPromptStates>, kSurgeRows>;

inline constexpr int kMaxListRows = 99;
inline constexpr char kShortCmdSection[] = "ShortCmd";
inline constexpr char kInCommandSection[] = "InCommand";

struct ShortCommand {
  std::string ShortKey;
  std::string Command;
  std::string Description;
};

// The key character of a surge row, 1-based: "0" for row 1, "A" for row 11.
std::string SurgeRowKey(int row);
// The section of a prompt state: "Key1" ... "Key4".
std::string SurgeSection(int state);
// The INI key of a list row: "01" ... "99".
std::string ListRowKey(int row);

// A command field as stored in a "ShortCmd" or "InCommand" row, back to the command string:
// "｜" turned back into "|", then the trailing underscores decoded.
std::string DecodeRowCommand(const std::string& stored);
// The command string as such a row stores it: trailing blanks encoded, "|" as "｜".
std::string EncodeRowCommand(const std::string& command);

// Writes a list section ("ShortCmd", "InCommand") from "01" on, and after the last row an empty
// key, so that readers stop there whatever a longer list left behind.
void WriteListSection(Ini& ini, const std::string& section, const std::vector<std::string>& rows);

// One cell of the surge-key table written to its key, trailing blanks encoded.
void WriteSurgeKey(Ini& ini, int row, int state, const std::string& command);
// A short command as its "ShortCmd" row stores it: key | encoded command | description.
std::string ShortCommandRow(const ShortCommand& command);

SurgeKeyTable LoadSurgeKeys(Ini& ini);
// Rows "01", "02" ... up to the first missing or empty key.
std::vector<ShortCommand> LoadShortCommands(Ini& ini);

}  // namespace tolvane
