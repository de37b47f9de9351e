#include "win32/win_later_parts.h"

#include "win32/key_map_window.h"

namespace tolvane {

void WinLaterParts::RunKeyMapLearning(App& app) {
  KeyMapWindow window(app);
  window.RunModal(nullptr);
}

}  // namespace tolvane
