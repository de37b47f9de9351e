// A table editor's window: a row of its tools above a report-style list of its grid that follows
// the window's size. Enter or a double click edits the current row (the current cell where the
// column matters), Esc or the close box closes. Entries are typed in frmKey, modal over it.
#pragma once

#include "win32/windows_api.h"

#include <commctrl.h>

#include <memory>
#include <string_view>
#include <vector>

#include "tables/table_editor.h"
#include "win32/modal_dialog.h"

namespace tolvane {

struct App;

class TableEditorWindow : public ModalDialog, public TableEditorView {
 public:
  using EditorFactory = std::unique_ptr<TableEditor> (*)(App&, TableEditorView&);

  ~TableEditorWindow() override;

  // Modal until closed: true when the table was stored on closing and must be read again.
  bool Run();
  TableEditor& Editor() { return *editor_; }
  HWND Grid() const { return flxMain_; }

  bool EditEntry(KeyEditMode mode, KeyEditValues& values) override;
  void Hide() override;
  void Show() override;
  void PrintGrid(const std::string& title) override;

 protected:
  // The whole window `width` by `height` pixels at 96 DPI.
  TableEditorWindow(App& app, const wchar_t* className, int width, int height,
                    EditorFactory makeEditor);

 private:
  void OnCommand(int id, int notification) override;
  void RunTool(std::string_view tool);
  void AddColumns();
  // The list rebuilt from the editor's rows, its current row selected and in view.
  void FillGrid();
  void FitColumns();
  void LayOut();
  void OnDpiChanged() override;
  LRESULT OnNotify(NMHDR& header);
  LRESULT OnCustomDraw(NMLVCUSTOMDRAW& draw);

  static LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self);

  App& app_;
  std::unique_ptr<TableEditor> editor_;
  // The tools' buttons in a row, and the grid below them.
  std::vector<HWND> actMain_;
  HWND flxMain_ = nullptr;
  // Set while the list is rebuilt: its notifications then are the program's, not the user's.
  bool filling_ = false;
  bool stored_ = false;
};

}  // namespace tolvane
