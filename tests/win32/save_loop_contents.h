// save_loop.exe and the interrupted-save test that kills it: the files it saves, and the two
// contents it saves them with in turn.
#pragma once

#include <string>

#include "base/grid_model.h"

namespace tolvane::test {

inline constexpr wchar_t kSaveLoopExecutable[] = L"save_loop.exe";
inline constexpr char kSavedGridName[] = "Layer.bin";
inline constexpr char kSavedIniName[] = "CommonSettings.ini";
inline constexpr char kSavedSection[] = "Key1";
inline constexpr char kSavedKey[] = "L";
inline constexpr int kVariants = 2;

// A layer palette of forty groups, every slot named; the variants differ in every cell.
inline GridModel SavedGrid(int variant) {
  constexpr int kRows = 17;
  constexpr int kFirstGroup = 3;
  constexpr int kGroups = 40;
  GridModel grid(kRows, kFirstGroup + kGroups);
  for (int column = kFirstGroup; column < grid.Columns(); ++column) {
    std::string name = "グループ" + std::to_string(column - kFirstGroup + 1);
    grid.SetText(0, column, name);
    grid.SetColumnKey(column, name);
    for (int row = 1; row < kRows; ++row) {
      grid.SetText(row, column, std::string(1, static_cast<char>('A' + variant)) + "-壁-" +
                                    std::to_string(column) + "-" + std::to_string(row));
      grid.SetData(row, column, std::to_string(row + variant) + "|Continuous|0.25|P||");
    }
  }
  return grid;
}

// The value of the saved key; the variants differ in length, so half a write shows.
inline std::string SavedValue(int variant) {
  return std::string(200 + 300 * variant, static_cast<char>('A' + variant)) + "_";
}

// The settings file around the saved key: sections and keys as a shared file holds them.
inline std::string SettingsAround() {
  std::string text = "[Properties]\r\nTvUseSurgeKey=1\r\nTvSearchAcadInterval=1000\r\n";
  for (char state = '1'; state <= '4'; ++state) {
    text.append("[Key").append(1, state).append("]\r\n");
    for (char key = 'A'; key <= 'Z'; ++key) {
      text.append(1, key).append("=_COMMAND").append(1, state).append(1, key).append("_\r\n");
    }
  }
  text += "[ShortCmd]\r\n";
  for (int row = 1; row <= 99; ++row) {
    std::string number = std::to_string(row);
    text.append(number.size() < 2 ? "0" : "").append(number).append("=S").append(number);
    text.append("|_LINE_|線分を描く\r\n");
  }
  return text;
}

}  // namespace tolvane::test
