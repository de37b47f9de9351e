// The screen menu's lines, any text: one line's cell string per input line (its caption before a
// tab), on a page beside a second one. Fields split from a cell join to a string that splits to
// the same fields; the entry dialog and the entry editor's menu of lines open on any of them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/menu_model.h"
#include "base/text.h"
#include "batch/batch_file.h"
#include "fuzz_machine.h"
#include "tables/key_edit_menus.h"
#include "toolbox/screen_menu.h"
#include "toolbox/screen_menu_entry.h"

namespace {

class ClosedEntryView : public tolvane::ScreenMenuEntryView {
 public:
  std::optional<std::string> ChooseFile() override { return std::nullopt; }
  void Hide() override {}
  void Show() override {}
  void FocusName() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tolvane;
  const std::string input(reinterpret_cast<const char*>(data), size);
  GridModel grid = ScreenMenu::InitialGrid();
  grid.SetColumns(kFirstMenuColumn + 2);
  grid.SetText(0, kFirstMenuColumn + 1, "メニュー2");
  grid.SetColumnKey(kFirstMenuColumn + 1, "メニュー2");
  int row = 1;
  for (const std::string& line : TextLines(input)) {
    if (row >= kScreenMenuRows) break;
    std::vector<std::string> parts = Split(line, "\t");
    grid.SetText(row, kFirstMenuColumn, parts.size() > 1 ? parts[0] : "");
    grid.SetData(row, kFirstMenuColumn, parts.empty() ? "" : parts.back());
    ++row;
  }

  ClosedEntryView view;
  for (int line = 1; line < row; ++line) {
    MenuCellFields fields = SmenuSplitCellData(grid, line, kFirstMenuColumn);
    GridModel joined(1, 1);
    joined.SetData(0, 0, SmenuCatCellData(fields));
    if (SmenuSplitCellData(joined, 0, 0) != fields) __builtin_trap();

    ScreenMenuEntry entry(fuzz::Machine().Program(), grid, line, kFirstMenuColumn, view);
    const ScreenMenuEntryFields& shown = entry.Fields();
    if (shown.jumpEntry < 0 || shown.jumpEntry >= static_cast<int>(shown.jumpList.size())) {
      __builtin_trap();
    }
  }
  MenuBar bar;
  FillScreenMenuMenu(grid, bar);
  return 0;
}
