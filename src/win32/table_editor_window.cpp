/*
 * Hosts a table editor in a resizable modal dialog, with a row of buttons for the editor's tools
 * above a report-style list view of the editor's rows. The editor made by the factory owns the
 * data. Each tool runs on the editor, and FillGrid then rebuilds the whole list from it. The
 * list's notifications reach OnNotify through a subclass of the dialog window; OnNotify passes
 * selection, tick and arrow-key changes to the editor. Custom drawing paints the current cell and
 * locked cells from the editor's state. Closing asks the editor to store, and Run returns what it
 * reported.
 */
#include "win32/table_editor_window.h"

#include <algorithm>

#include "core/app.h"
#include "core/guard.h"
#include "win32/child_controls.h"
#include "win32/key_edit_window.h"
#include "win32/table_printer.h"
#include "win32/wide_text.h"
#include "win32/win_handle.h"

namespace tolvane {
namespace {

// The controls, by the names the window's layout gives them.
constexpr int flxMain = 100;
// Tool button i gets id 200 + i, so OnCommand turns an id back into an index into Tools().
constexpr int kFirstToolId = 200;
constexpr int kToolTop = 6;
constexpr int kToolWidth = 84;
constexpr int kToolHeight = 26;
// The grid starts 6 below the buttons: 6 + 26 + 6 = 38, before scaling.
constexpr int kGridTop = kToolTop + kToolHeight + 6;
constexpr int kMinimumWidth = 400;
constexpr int kMinimumHeight = 300;
constexpr int kHeaderPadding = 24;
constexpr COLORREF kLockedShade = RGB(224, 224, 224);
// The mark printed for a ticked check column.
constexpr char kTicked[] = "○";

// The check box's state image: 1 unticked, 2 ticked.
bool TickedState(UINT state) { return (state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2); }

}  // namespace

TableEditorWindow::TableEditorWindow(App& app, const wchar_t* className, int width, int height,
                                     EditorFactory makeEditor)
    : ModalDialog(className, "", kMinimumWidth, kMinimumHeight),
      app_(app),
      editor_(makeEditor(app, *this)) {
  SetText(Handle(), editor_->Caption());
  // Registers the list-view class, which must happen before the list is created below.
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  const std::vector<EditorTool>& tools = editor_->Tools();
  for (size_t index = 0; index < tools.size(); ++index) {
    // Buttons are 84 wide with 4 between them, so the third (index 2) starts at 6 + 2 * 88 = 182.
    int left = 6 + static_cast<int>(index) * (kToolWidth + 4);
    actMain_.push_back(AddControl(L"BUTTON", tools[index].caption, BS_PUSHBUTTON, left,
                                  kToolTop, kToolWidth, kToolHeight,
                                  kFirstToolId + static_cast<int>(index)));
  }
  flxMain_ = AddControl(WC_LISTVIEWW, "",
                        LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
                        0, kGridTop, kMinimumWidth, kMinimumHeight - kGridTop, flxMain);
  DWORD extended = LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES;
  // Check boxes appear only for editors with a check column; their state images are 1 for unticked
  // and 2 for ticked.
  if (editor_->HasCheckColumn()) extended |= LVS_EX_CHECKBOXES;
  SendMessageW(flxMain_, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
  AddColumns();
  FillGrid();
  // From here on, the frame's WM_SIZE, WM_GETMINMAXINFO and WM_NOTIFY go to FrameProcedure, with
  // this window as its reference data.
  SetWindowSubclass(Handle(), FrameProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
  // A dialog whose grid grows with it.
  SetWindowLongPtrW(Handle(), GWL_STYLE,
                    GetWindowLongPtrW(Handle(), GWL_STYLE) | WS_THICKFRAME | WS_MAXIMIZEBOX);
  // SWP_FRAMECHANGED makes the added frame styles take effect; the requested size is scaled to the
  // window's DPI.
  SetWindowPos(Handle(), nullptr, 0, 0, Scaled(width), Scaled(height),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  LayOut();
}

TableEditorWindow::~TableEditorWindow() {
  // The list's last notifications must not reach an editor that is gone.
  RemoveWindowSubclass(Handle(), FrameProcedure, 0);
}

bool TableEditorWindow::Run() {
  RunModal(nullptr, ToHwnd(app_.CadMainWindow));
  // stored_ is set only when the dialog closes through IDCANCEL, so it is false unless Close
  // reported true.
  return stored_;
}

void TableEditorWindow::AddColumns() {
  const std::vector<EditorColumn>& columns = editor_->Columns();
  for (size_t index = 0; index < columns.size(); ++index) {
    std::wstring caption = Utf8ToWide(columns[index].caption);
    LVCOLUMNW column = {};
    column.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
    column.fmt = columns[index].centred ? LVCFMT_CENTER : LVCFMT_LEFT;
    // A placeholder width: FitColumns sets the real widths after filling.
    column.cx = 100;
    column.pszText = caption.data();
    SendMessageW(flxMain_, LVM_INSERTCOLUMNW, index, reinterpret_cast<LPARAM>(&column));
  }
}

void TableEditorWindow::FillGrid() {
  // While filling_ is set, OnNotify ignores the item-change notifications that inserting and
  // setting states raise, so the editor's selection and ticks are not rewritten from a half-built
  // list.
  filling_ = true;
  SendMessageW(flxMain_, WM_SETREDRAW, FALSE, 0);
  SendMessageW(flxMain_, LVM_DELETEALLITEMS, 0, 0);
  int columns = static_cast<int>(editor_->Columns().size());
  // The check box stands for the first column's value.
  int firstText = editor_->HasCheckColumn() ? 1 : 0;
  for (int row = 0; row < editor_->Rows(); ++row) {
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    std::wstring first = firstText == 0 ? Utf8ToWide(editor_->Text(row, 0)) : std::wstring();
    item.pszText = first.data();
    SendMessageW(flxMain_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    // Sub-items start at column 1; column 0 is the item's text, set when the item is inserted.
    for (int column = 1; column < columns; ++column) {
      std::wstring text = Utf8ToWide(editor_->Text(row, column));
      LVITEMW cell = {};
      cell.iSubItem = column;
      cell.pszText = text.data();
      SendMessageW(flxMain_, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&cell));
    }
    if (editor_->HasCheckColumn()) {
      LVITEMW check = {};
      check.stateMask = LVIS_STATEIMAGEMASK;
      check.state = INDEXTOSTATEIMAGEMASK(editor_->Checked(row) ? 2 : 1);
      SendMessageW(flxMain_, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&check));
    }
  }
  FitColumns();
  // A negative Row() means no current row; otherwise that row is selected, focused and scrolled
  // into view.
  if (editor_->Row() >= 0) {
    LVITEMW current = {};
    current.stateMask = current.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(flxMain_, LVM_SETITEMSTATE, editor_->Row(), reinterpret_cast<LPARAM>(&current));
    SendMessageW(flxMain_, LVM_ENSUREVISIBLE, editor_->Row(), FALSE);
  }
  SendMessageW(flxMain_, WM_SETREDRAW, TRUE, 0);
  // Repainted in full, since drawing was off during the rebuild.
  InvalidateRect(flxMain_, nullptr, TRUE);
  filling_ = false;
}

// Each column as wide as its widest cell or its header, whichever is wider.
void TableEditorWindow::FitColumns() {
  const std::vector<EditorColumn>& columns = editor_->Columns();
  for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
    // LVSCW_AUTOSIZE fits the cells only, so the header text is measured separately and padded by
    // 24 scaled pixels. For example, cells of 60 and a header of 50 at 100% give max(60, 74) = 74.
    SendMessageW(flxMain_, LVM_SETCOLUMNWIDTH, column, LVSCW_AUTOSIZE);
    int cells = static_cast<int>(SendMessageW(flxMain_, LVM_GETCOLUMNWIDTH, column, 0));
    std::wstring caption = Utf8ToWide(columns[column].caption);
    int header = static_cast<int>(
        SendMessageW(flxMain_, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(caption.c_str())));
    SendMessageW(flxMain_, LVM_SETCOLUMNWIDTH, column,
                 std::max(cells, header + Scaled(kHeaderPadding)));
  }
}

void TableEditorWindow::LayOut() {
  RECT client = {};
  GetClientRect(Handle(), &client);
  int gridTop = Scaled(kGridTop);
  // Full client width; the height is what lies below the buttons, clamped to 0 when the window is
  // shorter.
  PlaceChild(flxMain_, 0, gridTop, client.right,
             std::max(0, static_cast<int>(client.bottom) - gridTop));
}

// Pixel widths change with the DPI, so the columns are fitted again along with the layout.
void TableEditorWindow::OnDpiChanged() {
  FitColumns();
  LayOut();
}

void TableEditorWindow::RunTool(std::string_view tool) {
  editor_->OnTool(tool);
  // A tool may change any rows, so the whole grid is rebuilt, and the focus then returns to the
  // list.
  FillGrid();
  SetFocus(flxMain_);
}

void TableEditorWindow::OnCommand(int id, int notification) {
  int tool = id - kFirstToolId;
  if (tool >= 0 && tool < static_cast<int>(actMain_.size())) {
    RunTool(editor_->Tools()[tool].name);
    return;
  }
  switch (id) {
    case IDOK:  // Enter
      // Enter runs the tool named Edit rather than closing the dialog.
      RunTool("Edit");
      return;
    case IDCANCEL:
      // Closed whatever storing did: a window that cannot close would hold the tray menu.
      RunGuarded([&] { stored_ = editor_->Close(); });
      // A break, so the base class then handles IDCANCEL after storing.
      break;
  }
  ModalDialog::OnCommand(id, notification);
}

LRESULT TableEditorWindow::OnNotify(NMHDR& header) {
  // Only the list's notifications are handled, and none while FillGrid rebuilds it.
  if (header.hwndFrom != flxMain_ || filling_) return 0;
  switch (header.code) {
    case LVN_ITEMCHANGED: {
      auto& change = reinterpret_cast<NMLISTVIEW&>(header);
      if (!(change.uChanged & LVIF_STATE) || change.iItem < 0) return 0;
      // Only a newly gained selection moves the editor, and the editor's current column is kept.
      if ((change.uNewState & ~change.uOldState) & LVIS_SELECTED) {
        editor_->Select(change.iItem, editor_->Column());
      }
      // A change of state image between 1 and 2 is a tick the user toggled.
      if (editor_->HasCheckColumn() &&
          TickedState(change.uNewState) != TickedState(change.uOldState)) {
        editor_->SetChecked(change.iItem, TickedState(change.uNewState));
      }
      return 0;
    }
    case NM_CLICK:
    case NM_DBLCLK: {
      auto& click = reinterpret_cast<NMITEMACTIVATE&>(header);
      if (click.iItem < 0) return 0;
      // A click picks a cell, not only a row, because iSubItem is the clicked column. The list is
      // repainted since OnCustomDraw draws the current cell.
      editor_->Select(click.iItem, click.iSubItem);
      InvalidateRect(flxMain_, nullptr, FALSE);
      if (header.code == NM_DBLCLK) RunTool("Edit");
      return 0;
    }
    case LVN_KEYDOWN: {
      auto& key = reinterpret_cast<NMLVKEYDOWN&>(header);
      // Left and right move the current column only in editors that edit cells. The editor
      // receives Column() plus or minus 1 even at an edge.
      if (!editor_->EditsCells() || (key.wVKey != VK_LEFT && key.wVKey != VK_RIGHT)) return 0;
      editor_->Select(editor_->Row(), editor_->Column() + (key.wVKey == VK_LEFT ? -1 : 1));
      InvalidateRect(flxMain_, nullptr, FALSE);
      return 0;
    }
    case NM_CUSTOMDRAW:
      return OnCustomDraw(reinterpret_cast<NMLVCUSTOMDRAW&>(header));
  }
  return 0;
}

// The selection drawn here rather than by the list, so that where cells are edited only the
// current cell shows it; locked cells shaded.
LRESULT TableEditorWindow::OnCustomDraw(NMLVCUSTOMDRAW& draw) {
  switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
      // Asks for per-item notifications, and the next stage asks for per-sub-item ones, so each
      // cell is painted on its own.
      return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
      return CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
      int row = static_cast<int>(draw.nmcd.dwItemSpec);
      int column = draw.iSubItem;
      // Clears the list's own selection drawing, so only the colours set below mark the current
      // cell.
      draw.nmcd.uItemState &= ~(CDIS_SELECTED | CDIS_FOCUS);
      // The whole row counts as current when the editor does not edit cells; otherwise only the
      // cell at Column() does.
      bool current =
          row == editor_->Row() && (!editor_->EditsCells() || column == editor_->Column());
      // Rows() is checked first, so Locked is never asked about a row the editor does not have.
      bool locked = row < editor_->Rows() && editor_->Locked(row, column);
      if (current) {
        // The highlight colour is used while the list has the focus, and the button-face colour
        // otherwise.
        bool focused = GetFocus() == flxMain_;
        draw.clrTextBk = GetSysColor(focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
        draw.clrText = GetSysColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
      } else {
        draw.clrTextBk = locked ? kLockedShade : GetSysColor(COLOR_WINDOW);
        draw.clrText = GetSysColor(COLOR_WINDOWTEXT);
      }
      return CDRF_DODEFAULT;
    }
  }
  return CDRF_DODEFAULT;
}

LRESULT CALLBACK TableEditorWindow::FrameProcedure(HWND window, UINT message, WPARAM wParam,
                                                   LPARAM lParam, UINT_PTR, DWORD_PTR self) {
  auto* editorWindow = reinterpret_cast<TableEditorWindow*>(self);
  switch (message) {
    case WM_SIZE:
      editorWindow->LayOut();
      break;
    case WM_GETMINMAXINFO: {
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      limits->ptMinTrackSize = {editorWindow->Scaled(kMinimumWidth),
                                editorWindow->Scaled(kMinimumHeight)};
      // Returns here rather than passing the message on, so the scaled 400 by 300 stays the
      // smallest tracking size.
      return 0;
    }
    case WM_NOTIFY: {
      LRESULT result = 0;
      // Guarded, so a failure in the editor during a notification does not escape the window
      // procedure.
      RunGuarded([&] { result = editorWindow->OnNotify(*reinterpret_cast<NMHDR*>(lParam)); });
      return result;
    }
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

bool TableEditorWindow::EditEntry(KeyEditMode mode, KeyEditValues& values) {
  KeyEditWindow dialog(app_, mode, values);
  // When the dialog is cancelled, `values` is left unchanged; only OK replaces it with the
  // dialog's values.
  if (!dialog.Run(Handle())) return false;
  values = dialog.Values();
  return true;
}

void TableEditorWindow::Hide() { ShowWindow(Handle(), SW_HIDE); }

void TableEditorWindow::Show() { ShowWindow(Handle(), SW_SHOW); }

void TableEditorWindow::PrintGrid(const std::string& title) {
  PrintedTable table{title, editor_->Columns(), {}};
  for (int row = 0; row < editor_->Rows(); ++row) {
    std::vector<std::string>& texts = table.rows.emplace_back();
    for (int column = 0; column < static_cast<int>(table.columns.size()); ++column) {
      bool checkColumn = column == 0 && editor_->HasCheckColumn();
      // The check column has no text, so it prints the mark when ticked and an empty cell
      // otherwise.
      texts.push_back(checkColumn ? (editor_->Checked(row) ? kTicked : "")
                                  : editor_->Text(row, column));
    }
  }
  PrintTable(Handle(), table);
}

}  // namespace tolvane
