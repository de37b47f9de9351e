// The three table editors' windows: frmSurgeKey, frmShortCmd and frmPopMenu.
#pragma once

#include "win32/table_editor_window.h"

namespace tolvane {

class SurgeKeyEditorWindow : public TableEditorWindow {
 public:
  explicit SurgeKeyEditorWindow(App& app);
};

class ShortCmdEditorWindow : public TableEditorWindow {
 public:
  explicit ShortCmdEditorWindow(App& app);
};

class PopupEditorWindow : public TableEditorWindow {
 public:
  explicit PopupEditorWindow(App& app);
};

}  // namespace tolvane
