/*
 * Lets the user choose which CadLayerRecords to keep, in a multi-select list box of their names
 * that starts fully selected. Four buttons select or unselect every entry, or only those from the
 * caret down, and the count label is refreshed after each change. OK asks for confirmation through
 * Ui, then empties the Name of each record whose entry is unselected and stores the count.
 * Cancelling leaves the records alone and the count at 0. Entry i is record i, since the names are
 * added in order to a list without LBS_SORT.
 */
#include "win32/layer_select_window.h"

#include <algorithm>

#include "platform/ui.h"
#include "win32/child_controls.h"
#include "win32/wide_text.h"

namespace tolvane {
namespace {

// The controls, by the names the window's layout gives them.
constexpr int lstMain = 100;
constexpr int cmdSelAll = 101;
constexpr int cmdUnSelAll = 102;
constexpr int cmdSelDown = 103;
constexpr int cmdUnSelDown = 104;
constexpr int cmdCancel = IDCANCEL;
// The buttons stand to the right of the list, which ends at 10 + 220 = 230.
constexpr int kButtonLeft = 240;
constexpr int kButtonWidth = 220;
// Room beside an entry's text, so the end of the longest name shows whole.
constexpr int kEntryMargins = 8;

}  // namespace

LayerSelectWindow::LayerSelectWindow(std::vector<CadLayerRecord>& records, Ui& ui,
                                     const std::string& title)
    : ModalDialog(L"Tolvane.frmLayerSelect", "画層選択", 470, 360),
      records_(records),
      ui_(ui),
      title_(title) {
  // The busy pointer covers the filling of a possibly long list and is reset at the end of the
  // constructor.
  ui_.SetBusyPointer(true);
  AddControl(L"STATIC", "取り込む画層を選択して下さい", SS_LEFT, 10, 10, 450, 20);
  lstMain_ = AddControl(L"LISTBOX", "",
                        WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_MULTIPLESEL | LBS_NOTIFY |
                            LBS_NOINTEGRALHEIGHT | WS_TABSTOP,
                        10, 36, 220, 270, lstMain);
  AddControl(L"BUTTON", "すべて選択", BS_PUSHBUTTON | WS_TABSTOP, kButtonLeft, 36, kButtonWidth,
             26, cmdSelAll);
  AddControl(L"BUTTON", "すべて選択解除", BS_PUSHBUTTON | WS_TABSTOP, kButtonLeft, 68,
             kButtonWidth, 26, cmdUnSelAll);
  AddControl(L"BUTTON", "カーソルから下をすべて選択", BS_PUSHBUTTON | WS_TABSTOP, kButtonLeft,
             100, kButtonWidth, 26, cmdSelDown);
  AddControl(L"BUTTON", "カーソルから下をすべて選択解除", BS_PUSHBUTTON | WS_TABSTOP,
             kButtonLeft, 132, kButtonWidth, 26, cmdUnSelDown);
  HWND lblListCount = AddControl(L"STATIC", "", SS_LEFT, kButtonLeft, 180, kButtonWidth, 20);
  lblSelCount_ = AddControl(L"STATIC", "", SS_LEFT, kButtonLeft, 206, kButtonWidth, 20);
  AddControl(L"BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 284, 322, 80, 26, IDOK);
  AddControl(L"BUTTON", "キャンセル", BS_PUSHBUTTON | WS_TABSTOP, 374, 322, 86, 26, cmdCancel);

  FillList();
  // With the caret on the first entry, the "from the cursor down" buttons at first cover the whole
  // list.
  SendMessageW(lstMain_, LB_SETCARETINDEX, 0, FALSE);
  SetText(lblListCount, std::to_string(records_.size()) + "個の画層を取得しました。");
  ShowSelectedCount();
  ui_.SetBusyPointer(false);
}

void LayerSelectWindow::FillList() {
  std::vector<std::wstring> names;
  names.reserve(records_.size());
  size_t characters = 0;
  for (const CadLayerRecord& record : records_) {
    names.push_back(Utf8ToWide(record.Name));
    // Each name is counted with its terminator: names "0" and "A1" give 2 + 3 = 5 characters,
    // which is 10 bytes for LB_INITSTORAGE.
    characters += names.back().size() + 1;
  }
  // A drawing may list thousands of layers: the list takes them undrawn, its room made at once.
  SendMessageW(lstMain_, WM_SETREDRAW, FALSE, 0);
  SendMessageW(lstMain_, LB_INITSTORAGE, names.size(), characters * sizeof(wchar_t));
  HDC context = GetDC(lstMain_);
  // Measured in the list's own font, so the extent fits the drawn text.
  auto font = reinterpret_cast<HFONT>(SendMessageW(lstMain_, WM_GETFONT, 0, 0));
  HGDIOBJ oldFont = SelectObject(context, font);
  int widest = 0;
  for (const std::wstring& name : names) {
    SendMessageW(lstMain_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    SIZE size = {};
    GetTextExtentPoint32W(context, name.c_str(), static_cast<int>(name.size()), &size);
    widest = std::max(widest, static_cast<int>(size.cx));
  }
  SelectObject(context, oldFont);
  ReleaseDC(lstMain_, context);
  SendMessageW(lstMain_, LB_SETHORIZONTALEXTENT, widest + kEntryMargins, 0);
  SelectFrom(0, true);
  SendMessageW(lstMain_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(lstMain_, nullptr, TRUE);
}

void LayerSelectWindow::SelectFrom(int first, bool select) {
  // An empty list gives last -1, so a first of 0 returns at once.
  int last = static_cast<int>(SendMessageW(lstMain_, LB_GETCOUNT, 0, 0)) - 1;
  if (first > last) return;
  // One range, not one message per entry: the list may be long. The range message unselects
  // when its ends are given the other way round, and selects a single entry.
  if (select) {
    // For first 3 and last 9 this selects entries 3 to 9; unselecting sends 9, 3.
    SendMessageW(lstMain_, LB_SELITEMRANGEEX, first, last);
  } else if (first == last) {
    SendMessageW(lstMain_, LB_SETSEL, FALSE, first);
  } else {
    SendMessageW(lstMain_, LB_SELITEMRANGEEX, last, first);
  }
}

int LayerSelectWindow::CountSelected() {
  return static_cast<int>(SendMessageW(lstMain_, LB_GETSELCOUNT, 0, 0));
}

void LayerSelectWindow::ShowSelectedCount() {
  SetText(lblSelCount_, "現在の選択数：" + std::to_string(CountSelected()) + "個");
}

void LayerSelectWindow::Accept() {
  if (ui_.MessageBox("画層一覧の取り込みを実行してもよろしいですか？", title_,
                     mb::kExclamation | mb::kOkCancel | mb::kDefaultSecond) != mb::kOk) {
    return;
  }
  for (size_t index = 0; index < records_.size(); ++index) {
    // A negative LB_GETSEL result, an error, counts as unselected, so that record's name is
    // cleared too.
    if (SendMessageW(lstMain_, LB_GETSEL, index, 0) <= 0) records_[index].Name.clear();
  }
  // The count is read from the list after the loop; SelectedCount reports this value.
  selected_ = CountSelected();
  EndDialog(IDOK);
}

void LayerSelectWindow::OnCommand(int id, int notification) {
  // A negative caret is taken as 0 below.
  int cursor = static_cast<int>(SendMessageW(lstMain_, LB_GETCARETINDEX, 0, 0));
  switch (id) {
    case lstMain:
      // Other list notices leave the count label as it is.
      if (notification != LBN_SELCHANGE) return;
      break;
    case cmdSelAll:
    case cmdUnSelAll:
      SelectFrom(0, id == cmdSelAll);
      break;
    case cmdSelDown:
    case cmdUnSelDown:
      SelectFrom(cursor < 0 ? 0 : cursor, id == cmdSelDown);
      break;
    case IDOK:
      Accept();
      return;
    default:
      // cmdCancel, Esc or the close box: nothing is taken in.
      selected_ = 0;
      ModalDialog::OnCommand(id, notification);
      return;
  }
  ShowSelectedCount();
}

}  // namespace tolvane
