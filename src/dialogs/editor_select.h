// The editor selection "VBScriptエディタ選択" (frmEditorSelect): the program that opens script
// files for editing, kept as TvEditorPath in the local settings file; empty means the system's
// standard editor.
#pragma once

#include <string>

#include "dialogs/file_request.h"

namespace tolvane {

struct App;

// The explanation below the path, on how the shell's own association relates to this choice.
std::string EditorSelectExplanation();

class EditorSelect {
 public:
  // Opens with the editor held in memory.
  EditorSelect(App& app, FileChooser& chooser);

  // The path box; the window keeps it in step.
  std::string& FileName() { return fileName_; }

  // A chosen program replaces the path; a cancelled choice leaves it.
  void Browse();
  // The trimmed path into memory and the local settings file.
  void Ok();

 private:
  App& app_;
  FileChooser& chooser_;
  std::string fileName_;
};

}  // namespace tolvane
