// A table editor's grid on paper: the printer dialog, then the title and the grid's rows page by
// page, the header repeated on each page.
#pragma once

#include "win32/windows_api.h"

#include <string>
#include <vector>

#include "tables/table_editor.h"

namespace tolvane {

struct PrintedTable {
  std::string title;
  std::vector<EditorColumn> columns;
  std::vector<std::vector<std::string>> rows;
};

// False when the dialog was cancelled or the printer refused the document.
bool PrintTable(HWND owner, const PrintedTable& table);

}  // namespace tolvane
