#include "win32/layer_select_window.h"

#include "platform/ui.h"
#include "win32/child_controls.h"
#include "win32/wide_text.h"

namespace tolvane {
namespace {

constexpr int kList = 100;
constexpr int kSelectAll = 101;
constexpr int kUnselectAll = 102;
constexpr int kSelectDown = 103;
constexpr int kUnselectDown = 104;
constexpr int kButtonLeft = 240;
constexpr int kButtonWidth = 220;

}  // namespace

LayerSelectWindow::LayerSelectWindow(std::vector<CadLayerRecord>& records, Ui& ui,
                                     const std::string& title)
    : ModalDialog(L"Tolvane.frmLayerSelect", "画層選択", 470, 360),
      records_(records),
      ui_(ui),
      title_(title) {
  ui_.SetBusyPointer(true);
  AddControl(L"STATIC", "取り込む画層を選択して下さい", SS_LEFT, 10, 10, 450, 20);
  list_ = AddControl(L"LISTBOX", "",
                     WS_BORDER | WS_VSCROLL | LBS_MULTIPLESEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                         WS_TABSTOP,
                     10, 36, 220, 270, kList);
  AddControl(L"BUTTON", "すべて選択", BS_PUSHBUTTON | WS_TABSTOP, kButtonLeft, 36, kButtonWidth,
             26, kSelectAll);
  AddControl(L"BUTTON", "すべて選択解除", BS_PUSHBUTTON | WS_TABSTOP, kButtonLeft, 68,
             kButtonWidth, 26, kUnselectAll);
  AddControl(L"BUTTON", "カーソルから下をすべて選択", BS_PUSHBUTTON | WS_TABSTOP, kButtonLeft,
             100, kButtonWidth, 26, kSelectDown);
  AddControl(L"BUTTON", "カーソルから下をすべて選択解除", BS_PUSHBUTTON | WS_TABSTOP,
             kButtonLeft, 132, kButtonWidth, 26, kUnselectDown);
  HWND listCount = AddControl(L"STATIC", "", SS_LEFT, kButtonLeft, 180, kButtonWidth, 20);
  selectedLabel_ = AddControl(L"STATIC", "", SS_LEFT, kButtonLeft, 206, kButtonWidth, 20);
  AddControl(L"BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 284, 322, 80, 26, IDOK);
  AddControl(L"BUTTON", "キャンセル", BS_PUSHBUTTON | WS_TABSTOP, 374, 322, 86, 26, IDCANCEL);

  for (const CadLayerRecord& record : records_) {
    SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToWide(record.Name).c_str()));
  }
  SelectFrom(0, true);
  SendMessageW(list_, LB_SETCARETINDEX, 0, FALSE);
  SetText(listCount, std::to_string(records_.size()) + "個の画層を取得しました。");
  ShowSelectedCount();
  ui_.SetBusyPointer(false);
}

void LayerSelectWindow::SelectFrom(int first, bool select) {
  int count = static_cast<int>(SendMessageW(list_, LB_GETCOUNT, 0, 0));
  for (int index = first; index < count; ++index) {
    SendMessageW(list_, LB_SETSEL, select, index);
  }
}

int LayerSelectWindow::CountSelected() {
  return static_cast<int>(SendMessageW(list_, LB_GETSELCOUNT, 0, 0));
}

void LayerSelectWindow::ShowSelectedCount() {
  SetText(selectedLabel_, "現在の選択数：" + std::to_string(CountSelected()) + "個");
}

void LayerSelectWindow::Accept() {
  if (ui_.MessageBox("画層一覧の取り込みを実行してもよろしいですか？", title_,
                     mb::kExclamation | mb::kOkCancel | mb::kDefaultSecond) != mb::kOk) {
    return;
  }
  for (size_t index = 0; index < records_.size(); ++index) {
    if (SendMessageW(list_, LB_GETSEL, index, 0) <= 0) records_[index].Name.clear();
  }
  selected_ = CountSelected();
  EndDialog(IDOK);
}

void LayerSelectWindow::OnCommand(int id, int notification) {
  int cursor = static_cast<int>(SendMessageW(list_, LB_GETCARETINDEX, 0, 0));
  switch (id) {
    case kList:
      if (notification != LBN_SELCHANGE) return;
      break;
    case kSelectAll:
    case kUnselectAll:
      SelectFrom(0, id == kSelectAll);
      break;
    case kSelectDown:
    case kUnselectDown:
      SelectFrom(cursor < 0 ? 0 : cursor, id == kSelectDown);
      break;
    case IDOK:
      Accept();
      return;
    default:
      // キャンセル: nothing is taken in.
      selected_ = 0;
      ModalDialog::OnCommand(id, notification);
      return;
  }
  ShowSelectedCount();
}

}  // namespace tolvane
