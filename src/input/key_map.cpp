#include "input/key_map.h"

#include "base/number.h"
#include "base/text.h"
#include "core/app.h"

namespace tolvane {

const std::array<LearntKey, 25> kLearntKeys = {{
    {"SC_MINUS", "-", "="},         {"SC_CARET", "^", "~"},       {"SC_EN", "\\", "|"},
    {"SC_ATMARK", "@", "`"},        {"SC_ADD", ";", "+"},         {"SC_MULTIPLY", ":", "*"},
    {"SC_COMMA", ",", "<"},         {"SC_DOT", ".", ">"},         {"SC_DEVIDE", "/", "?"},
    {"SC_UBAR", "\\", "_"},         {"SC_DIVIDE_NUM", "/", "/"},  {"SC_MULTIPLY_NUM", "*", "*"},
    {"SC_MINUS_NUM", "-", "-"},     {"SC_ADD_NUM", "+", "+"},     {"SC_DOT_NUM", ".", "."},
    {"SC_NUM0", "0", "0"},          {"SC_NUM1", "1", "1"},        {"SC_NUM2", "2", "2"},
    {"SC_NUM3", "3", "3"},          {"SC_NUM4", "4", "4"},        {"SC_NUM5", "5", "5"},
    {"SC_NUM6", "6", "6"},          {"SC_NUM7", "7", "7"},        {"SC_NUM8", "8", "8"},
    {"SC_NUM9", "9", "9"},
}};

namespace {

constexpr char kDigitShifted[10][2] = {"", "!", "\"", "#", "$", "%", "&", "'", "(", ")"};
constexpr int kFirstLearnt = 36;  // entries 37.. (0-based 36..)
constexpr int kFirstPadDigit = 15;  // index in kLearntKeys of "SC_NUM0"
// Virtual keys and scan codes are single bytes.
constexpr std::int64_t kLargestCode = 255;

std::int16_t ToCode(const std::string& field) {
  auto value = ParseWholeNumber(field, 0, kLargestCode);
  if (!value) throw std::invalid_argument("not a code: " + field);
  return static_cast<std::int16_t>(*value);
}

// The code of the first of `count` keys in a row; 0, which matches no key, when it is missing or
// would run the row past the last code.
std::int16_t FirstCode(App& app, const char* name, int count) {
  std::string text;
  app.ini.ReadIni(kKeyMapSection, name, text, app.LocalIniPath);
  return static_cast<std::int16_t>(ParseWholeNumber(text, 1, kLargestCode - count + 1).value_or(0));
}

// A row of keys whose codes follow `first`; all 0 without a first code.
std::int16_t CodeInRow(std::int16_t first, int index) {
  return first == 0 ? 0 : static_cast<std::int16_t>(first + index);
}

void FillFixedEntries(KeyMap& map, std::int16_t zero, std::int16_t letterA) {
  for (int digit = 0; digit <= 9; ++digit) {
    KeyMapEntry& entry = map[digit];
    entry = {};
    entry.MatchCode = entry.VirtualKey = CodeInRow(zero, digit);
    entry.Plain = std::string(1, static_cast<char>('0' + digit));
    entry.Shifted = kDigitShifted[digit];
    entry.SurgeRow = static_cast<std::int16_t>(digit + 1);
  }
  for (int letter = 0; letter < 26; ++letter) {
    KeyMapEntry& entry = map[10 + letter];
    entry = {};
    entry.MatchCode = entry.VirtualKey = CodeInRow(letterA, letter);
    entry.Plain = entry.Shifted = std::string(1, static_cast<char>('A' + letter));
    entry.SurgeRow = static_cast<std::int16_t>(11 + letter);
  }
}

// Throws when the row is missing, short, or holds a code that is not a number.
KeyMapEntry LearntEntry(App& app, int index) {
  const LearntKey& key = kLearntKeys[index];
  std::string row;
  app.ini.ReadIni(kKeyMapSection, key.name, row, app.LocalIniPath);
  std::vector<std::string> fields = Split(row, "|");
  if (fields.size() < 3) throw std::invalid_argument(std::string("row missing: ") + key.name);
  KeyMapEntry entry;
  entry.MatchCode = ToCode(fields[0]);
  entry.VirtualKey = ToCode(fields[1]);
  entry.KeyName = fields[2];
  entry.Plain = key.plain;
  entry.Shifted = key.shifted;
  entry.MatchByName = true;
  if (index >= kFirstPadDigit) entry.SurgeRow = static_cast<std::int16_t>(index - kFirstPadDigit + 1);
  return entry;
}

}  // namespace

void BuildKeyMap(App& app) {
  FillFixedEntries(app.keyMap, FirstCode(app, "VK_0", 10), FirstCode(app, "VK_A", 26));
  try {
    for (int index = 0; index < static_cast<int>(kLearntKeys.size()); ++index) {
      app.keyMap[kFirstLearnt + index] = LearntEntry(app, index);
    }
  } catch (const std::invalid_argument&) {
    // A local file that could not be read has been told as such; learning anew would not help.
    if (app.ini.CouldNotRead(app.LocalIniPath)) return;
    app.host.ui.MessageBox(
        "キーマップを作成出来ませんでした。\r\n設定画面を開いてキーマッピングをやり直して下さい。",
        app.AppTitle, mb::kExclamation);
  }
}

}  // namespace tolvane
