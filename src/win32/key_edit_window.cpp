#include "win32/key_edit_window.h"

#include <commctrl.h>

#include "core/app.h"
#include "win32/child_controls.h"
#include "win32/force_foreground.h"

namespace tolvane {
namespace {

// The controls, by the names the window's layout gives them.
constexpr int txtKey = 101;
constexpr int txtCmd = 102;
constexpr int txtCmt = 103;
constexpr int cmdCtrlChar = 104;
constexpr int cmdScript = 105;
constexpr int cmdOK = IDOK;
constexpr int cmdCancel = IDCANCEL;

constexpr int kClientWidth = 520;
constexpr int kClientHeight = 150;
constexpr int kLabelLeft = 12;
constexpr int kBoxLeft = 100;
constexpr int kBoxWidth = kClientWidth - kBoxLeft - 12;
constexpr int kBoxHeight = 22;
constexpr int kLine = 30;
constexpr int kButtonTop = 112;
constexpr int kButtonHeight = 26;
constexpr COLORREF kGrey = RGB(224, 224, 224);
constexpr DWORD kBoxStyle = WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP;

}  // namespace

KeyEditWindow::KeyEditWindow(App& app, KeyEditMode mode, const KeyEditValues& values)
    : ModalDialog(L"Tolvane.frmKey", KeyEditLayoutOf(mode).caption, kClientWidth, kClientHeight),
      edit_(app, mode, values, *this),
      grey_(CreateSolidBrush(kGrey)) {
  KeyEditLayout layout = edit_.Layout();
  int y = 12;
  auto box = [&](const char* label, const std::string& text, bool enabled, int id) {
    AddControl(L"STATIC", label, SS_LEFT, kLabelLeft, y + 3, kBoxLeft - kLabelLeft - 4, 20);
    HWND control = AddControl(L"EDIT", text, kBoxStyle, kBoxLeft, y, kBoxWidth, kBoxHeight, id);
    EnableWindow(control, enabled);
    SetWindowSubclass(control, BoxProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
    y += kLine;
    return control;
  };
  txtKey_ = box(layout.keyLabel, values.key, layout.keyEnabled, txtKey);
  txtCmd_ = box(kCommandLabel, values.command, true, txtCmd);
  txtCmt_ = box(kDescriptionLabel, values.description, layout.descriptionEnabled, txtCmt);
  cmdCtrlChar_ = AddControl(L"BUTTON", "制御文字", BS_PUSHBUTTON | WS_TABSTOP, kBoxLeft,
                            kButtonTop, 96, kButtonHeight, cmdCtrlChar);
  cmdScript_ = AddControl(L"BUTTON", "スクリーンメニュー", BS_PUSHBUTTON | WS_TABSTOP,
                          kBoxLeft + 102, kButtonTop, 136, kButtonHeight, cmdScript);
  AddControl(L"BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, kClientWidth - 190, kButtonTop, 84,
             kButtonHeight, cmdOK);
  AddControl(L"BUTTON", "キャンセル", BS_PUSHBUTTON | WS_TABSTOP, kClientWidth - 100, kButtonTop,
             88, kButtonHeight, cmdCancel);
  EnableAssist(false);
  SetWindowSubclass(Handle(), FrameProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

KeyEditWindow::~KeyEditWindow() {
  RemoveWindowSubclass(Handle(), FrameProcedure, 0);
  for (HWND box : {txtKey_, txtCmd_, txtCmt_}) RemoveWindowSubclass(box, BoxProcedure, 0);
  DeleteObject(grey_);
}

bool KeyEditWindow::Run(HWND owner) {
  RunModal(owner);
  return edit_.Result() == kKeyEditConfirmed;
}

HWND KeyEditWindow::BoxOf(KeyEditBox box) const {
  switch (box) {
    case KeyEditBox::Key:
      return txtKey_;
    case KeyEditBox::Command:
      return txtCmd_;
    case KeyEditBox::Description:
      break;
  }
  return txtCmt_;
}

void KeyEditWindow::FocusBox(KeyEditBox box) {
  // A popup menu of the program may have taken the activation from the dialog.
  ForceForeground(Handle());
  SetFocus(BoxOf(box));
}

void KeyEditWindow::EnableAssist(bool enabled) {
  EnableWindow(cmdCtrlChar_, enabled);
  EnableWindow(cmdScript_, enabled);
}

void KeyEditWindow::CollectFields() {
  KeyEditValues& fields = edit_.Fields();
  fields.key = WindowText(txtKey_);
  fields.command = WindowText(txtCmd_);
  fields.description = WindowText(txtCmt_);
}

void KeyEditWindow::ShowCommand() {
  SetText(txtCmd_, edit_.Fields().command);
  int end = GetWindowTextLengthW(txtCmd_);
  SendMessageW(txtCmd_, EM_SETSEL, end, end);
}

void KeyEditWindow::OnCommand(int id, int notification) {
  switch (id) {
    case txtKey:
    case txtCmd:
    case txtCmt:
      if (notification == EN_SETFOCUS) {
        HWND box = GetDlgItem(Handle(), id);
        int end = GetWindowTextLengthW(box);
        SendMessageW(box, EM_SETSEL, end, end);
        EnableAssist(id == txtCmd);
      }
      return;
    case cmdCtrlChar:
    case cmdScript:
      CollectFields();
      if (id == cmdCtrlChar) {
        edit_.ControlCharButton();
      } else {
        edit_.ScriptButton();
      }
      ShowCommand();
      return;
    case cmdOK:
      CollectFields();
      if (edit_.Ok()) EndDialog(IDOK);
      return;
    default:
      ModalDialog::OnCommand(id, notification);
  }
}

// The boxes a mode leaves unused are shaded.
LRESULT CALLBACK KeyEditWindow::FrameProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam, UINT_PTR, DWORD_PTR self) {
  auto* dialog = reinterpret_cast<KeyEditWindow*>(self);
  if (message == WM_CTLCOLORSTATIC) {
    HWND control = reinterpret_cast<HWND>(lParam);
    if ((control == dialog->txtKey_ || control == dialog->txtCmt_) && !IsWindowEnabled(control)) {
      SetBkColor(reinterpret_cast<HDC>(wParam), kGrey);
      return reinterpret_cast<LRESULT>(dialog->grey_);
    }
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

// Enter moves on to the next control instead of pressing OK; a short-command key takes no blank;
// focusing a box leaves the caret at the end rather than selecting the text.
LRESULT CALLBACK KeyEditWindow::BoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam,
                                             UINT_PTR, DWORD_PTR self) {
  auto* dialog = reinterpret_cast<KeyEditWindow*>(self);
  switch (message) {
    case WM_GETDLGCODE: {
      LRESULT code = DefSubclassProc(box, message, wParam, lParam) & ~DLGC_HASSETSEL;
      auto* key = reinterpret_cast<const MSG*>(lParam);
      if (key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN) code |= DLGC_WANTALLKEYS;
      return code;
    }
    case WM_KEYDOWN:
      if (wParam != VK_RETURN) break;
      SetFocus(GetNextDlgTabItem(GetParent(box), box, FALSE));
      return 0;
    case WM_CHAR:
      if (wParam == L'\r') return 0;
      if (wParam == L' ' && box == dialog->txtKey_ && dialog->edit_.Layout().keyRefusesBlanks) {
        return 0;
      }
      break;
  }
  return DefSubclassProc(box, message, wParam, lParam);
}

}  // namespace tolvane
