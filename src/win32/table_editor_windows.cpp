/*
 * Gives each of the three windows its class name, its size at 96 DPI and a factory;
 * TableEditorWindow calls the factory to build the matching editor with the window itself as its
 * view.
 */
#include "win32/table_editor_windows.h"

#include "tables/popup_editor.h"
#include "tables/short_cmd_editor.h"
#include "tables/surge_key_editor.h"

namespace tolvane {
namespace {

template <typename Editor>
std::unique_ptr<TableEditor> Make(App& app, TableEditorView& view) {
  return std::make_unique<Editor>(app, view);
}

}  // namespace

SurgeKeyEditorWindow::SurgeKeyEditorWindow(App& app)
    : TableEditorWindow(app, L"Tolvane.frmSurgeKey", 800, 640, Make<SurgeKeyEditor>) {}

ShortCmdEditorWindow::ShortCmdEditorWindow(App& app)
    : TableEditorWindow(app, L"Tolvane.frmShortCmd", 640, 480, Make<ShortCmdEditor>) {}

PopupEditorWindow::PopupEditorWindow(App& app)
    : TableEditorWindow(app, L"Tolvane.frmPopMenu", 800, 600, Make<PopupEditor>) {}

}  // namespace tolvane
