/*
 * Converts the surge-key and short-command tables between memory and their INI keys: row and state
 * numbers become key and section names, and command strings are encoded on writing and decoded on
 * reading.
 */
#include "tables/command_tables.h"

#include "base/number.h"
#include "base/text.h"
#include "core/ini.h"

namespace tolvane {
namespace {

constexpr char kFullWidthBar[] = "｜";

std::string Field(const std::vector<std::string>& fields, size_t index) {
  return index < fields.size() ? fields[index] : std::string();
}

}  // namespace

std::string SurgeRowKey(int row) {
  // Rows 1 to 10 give "0" to "9", rows 11 to 36 give "A" to "Z": row 11 is 'A' + 0 and row 36 is
  // 'A' + 25, "Z".
  return row <= 10 ? std::string(1, static_cast<char>('0' + row - 1))
                   : std::string(1, static_cast<char>('A' + row - 11));
}

std::string SurgeSection(int state) { return "Key" + std::to_string(state); }

std::string ListRowKey(int row) { return Digits(row, 2); }

std::string DecodeRowCommand(const std::string& stored) {
  // Bars are turned back before the underscores are decoded, the reverse of EncodeRowCommand's
  // order.
  return DecodeTrailingUnderscores(Replace(stored, kFullWidthBar, "|"));
}

std::string EncodeRowCommand(const std::string& command) {
  return Replace(EncodeTrailingSpaces(command), "|", kFullWidthBar);
}

void WriteListSection(Ini& ini, const std::string& section, const std::vector<std::string>& rows) {
  int row = 1;
  for (const std::string& value : rows) ini.WriteIni(section, ListRowKey(row++), value);
  // The empty key after the last row is written only while there is room: after 99 rows there is
  // none.
  if (row <= kMaxListRows) ini.WriteIni(section, ListRowKey(row), "");
}

void WriteSurgeKey(Ini& ini, int row, int state, const std::string& command) {
  ini.WriteIni(SurgeSection(state), SurgeRowKey(row), EncodeTrailingSpaces(command));
}

std::string ShortCommandRow(const ShortCommand& command) {
  return command.ShortKey + "|" + EncodeRowCommand(command.Command) + "|" + command.Description;
}

SurgeKeyTable LoadSurgeKeys(Ini& ini) {
  SurgeKeyTable table;
  for (int state = 1; state <= kPromptStates; ++state) {
    // State 1 reads all 36 rows; states 2 to 4 start at row 11, so their digit-row cells stay
    // empty.
    int firstRow = state == 1 ? 1 : 11;
    for (int row = firstRow; row <= kSurgeRows; ++row) {
      std::string& cell = table[row - 1][state - 1];
      ini.ReadIni(SurgeSection(state), SurgeRowKey(row), cell);
      cell = DecodeTrailingUnderscores(cell);
    }
  }
  return table;
}

std::vector<ShortCommand> LoadShortCommands(Ini& ini) {
  std::vector<ShortCommand> list;
  list.reserve(kMaxListRows);
  for (int row = 1; row <= kMaxListRows; ++row) {
    std::string value;
    // A zero from ReadIni ends the list, which also catches the empty key WriteListSection leaves
    // after its last row.
    if (ini.ReadIni(kShortCmdSection, ListRowKey(row), value) == 0) break;
    // Splitting on the ASCII bar keeps a command's own bars in one field, since rows store them as
    // "｜"; fields a row lacks read as "".
    std::vector<std::string> fields = Split(value, "|");
    list.push_back({Field(fields, 0), DecodeRowCommand(Field(fields, 1)), Field(fields, 2)});
  }
  return list;
}

}  // namespace tolvane
