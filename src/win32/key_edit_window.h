// frmKey: the entry edit dialog of the table editors, its three labelled boxes in the mode's
// layout, OK, キャンセル and the two assist buttons with their menus.
#pragma once

#include "tables/key_edit.h"
#include "win32/modal_dialog.h"

namespace tolvane {

struct App;

class KeyEditWindow : public ModalDialog, public KeyEditView {
 public:
  KeyEditWindow(App& app, KeyEditMode mode, const KeyEditValues& values);
  ~KeyEditWindow() override;

  // Modal over `owner`; true when confirmed, Values() then holding what the table stores.
  bool Run(HWND owner);
  const KeyEditValues& Values() const { return edit_.Values(); }

  void FocusBox(KeyEditBox box) override;

 private:
  void OnCommand(int id, int notification) override;
  void CollectFields();
  void ShowCommand();
  // The assist buttons work on the command box only.
  void EnableAssist(bool enabled);
  HWND BoxOf(KeyEditBox box) const;

  static LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self);
  static LRESULT CALLBACK BoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR self);

  KeyEdit edit_;
  HWND txtKey_ = nullptr;
  HWND txtCmd_ = nullptr;
  HWND txtCmt_ = nullptr;
  HWND cmdCtrlChar_ = nullptr;
  HWND cmdScript_ = nullptr;
  // The shade of the boxes a mode does not use.
  HBRUSH grey_ = nullptr;
};

}  // namespace tolvane
