// frmInport "設定ファイルのインポート": which of the three command tables to take over from an
// old settings file; OK is refused while none is ticked.
#pragma once

#include <optional>

#include "dialogs/settings_import.h"
#include "win32/modal_dialog.h"

namespace tolvane {

struct App;

class InportWindow : public ModalDialog {
 public:
  explicit InportWindow(App& app);

  // Shows the dialog modally over `owner`: the tables ticked, or nothing when cancelled.
  std::optional<ImportChoice> Run(HWND owner);
  // What the dialog ended with.
  std::optional<ImportChoice> Chosen() const;

 private:
  void OnCommand(int id, int notification) override;

  App& app_;
  HWND chkSurgeKey_ = nullptr;
  HWND chkShortCmd_ = nullptr;
  HWND chkPopupMenu_ = nullptr;
  ImportChoice choice_;
};

}  // namespace tolvane
