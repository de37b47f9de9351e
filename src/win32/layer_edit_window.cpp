/*
 * Edits one layer-palette slot of a GridModel, picked by row and column, in a modal dialog. The
 * constructor lays out the controls, then loads the fields that OpenLayerEdit reads from the slot.
 * On OK, OnCommand passes the controls' texts and the plot check to ApplyLayerEdit and closes;
 * every other command goes to ModalDialog.
 */
#include "win32/layer_edit_window.h"

#include "toolbox/layer_edit.h"
#include "win32/child_controls.h"
#include "win32/wide_text.h"

namespace tolvane {
namespace {

constexpr int kLabelWidth = 90;
constexpr int kBoxLeft = 104;
constexpr int kBoxWidth = 170;
constexpr int kLine = 30;
constexpr int kListHeight = 240;  // the dropped list of a combo box
constexpr DWORD kTabStop = WS_TABSTOP;

// std::string(entry) lets the range hold any type convertible to a string. The wide temporary
// lives until the statement ends, so its pointer stays valid for the send.
void FillList(HWND box, const auto& entries) {
  for (const auto& entry : entries) {
    SendMessageW(box, CB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(Utf8ToWide(std::string(entry)).c_str()));
  }
}

}  // namespace

LayerEditWindow::LayerEditWindow(GridModel& grid, int row, int column)
    : ModalDialog(L"Tolvane.frmLayerEdit", "画層編集", 290, 6 * kLine + 20),
      grid_(grid),
      row_(row),
      column_(column) {
  int y = 10;
  auto label = [&](const char* text) {
    AddControl(L"STATIC", text, SS_LEFT, 10, y + 3, kLabelWidth, 20);
  };
  label("名前");
  txtLName_ = AddControl(L"EDIT", "", WS_BORDER | ES_AUTOHSCROLL | kTabStop, kBoxLeft, y,
                         kBoxWidth, 22);
  y += kLine;
  label("色");
  cmbLColor_ = AddControl(L"COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | kTabStop, kBoxLeft,
                          y, kBoxWidth, kListHeight);
  y += kLine;
  label("線種");
  // Editable, unlike the other two lists, so a linetype outside the list can be typed; this is why
  // it is loaded by text, not by position.
  cmbLType_ = AddControl(L"COMBOBOX", "", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | kTabStop,
                         kBoxLeft, y, kBoxWidth, kListHeight);
  y += kLine;
  label("線の太さ(mm)");
  cmbLWeight_ = AddControl(L"COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | kTabStop, kBoxLeft,
                           y, kBoxWidth, kListHeight);
  y += kLine;
  label("印刷");
  optLPrint_[0] = AddControl(L"BUTTON", "する", BS_AUTORADIOBUTTON | WS_GROUP | kTabStop, kBoxLeft,
                             y, 70, 22);
  optLPrint_[1] = AddControl(L"BUTTON", "しない", BS_AUTORADIOBUTTON, kBoxLeft + 80, y, 80, 22);
  y += kLine + 4;
  AddControl(L"BUTTON", "OK", BS_DEFPUSHBUTTON | WS_GROUP | kTabStop, 104, y, 80, 26, IDOK);
  AddControl(L"BUTTON", "キャンセル", BS_PUSHBUTTON | kTabStop, 194, y, 86, 26, IDCANCEL);

  LayerEditFields fields = OpenLayerEdit(grid_, row_, column_);
  SetText(txtLName_, fields.name);
  FillList(cmbLColor_, LayerColourEntries());
  // The position indexes the entries just added, so the list must be filled first.
  SendMessageW(cmbLColor_, CB_SETCURSEL, fields.colourEntry, 0);
  FillList(cmbLType_, kLayerLinetypes);
  SetText(cmbLType_, fields.linetype);
  FillList(cmbLWeight_, kLayerLineweights);
  SendMessageW(cmbLWeight_, CB_SETCURSEL, fields.lineweightEntry, 0);
  SendMessageW(optLPrint_[fields.plot ? 0 : 1], BM_SETCHECK, BST_CHECKED, 0);
}

void LayerEditWindow::OnCommand(int id, int notification) {
  if (id != IDOK) {
    ModalDialog::OnCommand(id, notification);
    return;
  }
  // Colour and lineweight go back as the chosen entry's text, though they were loaded by position.
  ApplyLayerEdit(grid_, row_, column_, WindowText(txtLName_), WindowText(cmbLColor_),
                 WindowText(cmbLType_), WindowText(cmbLWeight_),
                 SendMessageW(optLPrint_[0], BM_GETCHECK, 0, 0) == BST_CHECKED);
  EndDialog(IDOK);
}

}  // namespace tolvane
