// frmEditorSelect "VBScriptエディタ選択": the program that opens script files for editing.
#pragma once

#include "dialogs/editor_select.h"
#include "win32/modal_dialog.h"

namespace tolvane {

struct App;

class EditorSelectWindow : public ModalDialog, public FileChooser {
 public:
  explicit EditorSelectWindow(App& app);

  // Shows the dialog modally over `owner` (on the CAD's monitor when there is none); IDOK once the
  // path was stored.
  int Run(HWND owner, HWND cadWindow) { return RunModal(owner, cadWindow); }

  std::optional<std::string> ChooseFile(const FileRequest& request) override;

 private:
  void OnCommand(int id, int notification) override;

  EditorSelect select_;
  HWND txtFileName_ = nullptr;
};

}  // namespace tolvane
