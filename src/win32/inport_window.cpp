#include "win32/inport_window.h"

namespace tolvane {
namespace {

// The controls, by the names the window's layout gives them.
constexpr int lblVersion = 101;
constexpr int cmdOK = IDOK;
constexpr int cmdCancel = IDCANCEL;

constexpr DWORD kTabStop = WS_TABSTOP;

bool Checked(HWND button) { return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

}  // namespace

InportWindow::InportWindow(App& app)
    : ModalDialog(L"Tolvane.frmInport", "設定ファイルのインポート", 340, 168), app_(app) {
  chkSurgeKey_ = AddControl(L"BUTTON", "サージキーをインポートする", BS_AUTOCHECKBOX | kTabStop,
                            16, 14, 310, 22);
  chkShortCmd_ = AddControl(L"BUTTON", "短縮コマンドをインポートする", BS_AUTOCHECKBOX | kTabStop,
                            16, 40, 310, 22);
  chkPopupMenu_ = AddControl(L"BUTTON", "ポップアップメニューをインポートする",
                             BS_AUTOCHECKBOX | kTabStop, 16, 66, 310, 22);
  AddControl(L"STATIC", "※DIESELマクロを含むコマンドはインポートされません。", SS_LEFT, 16, 100,
             316, 18, lblVersion);
  AddControl(L"BUTTON", "OK", BS_DEFPUSHBUTTON | kTabStop, 154, 130, 80, 26, cmdOK);
  AddControl(L"BUTTON", "キャンセル", BS_PUSHBUTTON | kTabStop, 242, 130, 86, 26, cmdCancel);
}

std::optional<ImportChoice> InportWindow::Run(HWND owner) {
  RunModal(owner);
  return Chosen();
}

std::optional<ImportChoice> InportWindow::Chosen() const {
  if (Result() != IDOK) return std::nullopt;
  return choice_;
}

void InportWindow::OnCommand(int id, int notification) {
  if (id != cmdOK) {
    ModalDialog::OnCommand(id, notification);
    return;
  }
  ImportChoice choice{Checked(chkSurgeKey_), Checked(chkShortCmd_), Checked(chkPopupMenu_)};
  if (!AcceptImportChoice(app_, choice)) return;
  choice_ = choice;
  EndDialog(IDOK);
}

}  // namespace tolvane
