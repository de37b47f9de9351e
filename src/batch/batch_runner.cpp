/*
 * Drives the batch window. Open lists the batch files of the common Batch folder and preselects
 * the last used one. Run reads the chosen batch, writes a script composed for the dropped drawings
 * into the temporary folder and starts the CAD on it. RunSteps reports whether the window closes
 * or stays, and Run re-enables the view on every path that keeps it, a thrown exception included.
 */
#include "batch/batch_runner.h"

#include <memory>

#include "base/codepage.h"
#include "base/path.h"
#include "base/text.h"
#include "batch/batch_file.h"
#include "batch/batch_script.h"
#include "cadlink/cad_watch.h"
#include "core/app.h"
#include "core/file_troubles.h"
#include "core/messages.h"
#include "macro/shell_runner.h"

namespace tolvane {
namespace {

constexpr char kScriptFile[] = "Tolvane.scr";
constexpr char kVbScriptFile[] = "Tolvane.vbs";
constexpr char kCloseRunningCads[] =
    "このタイプの連続処理は実行する前に起動中のAutoCADをすべて終了させる必要があります。\r\n"
    "起動中のAutoCADを終了させてから「OK」をクリックして下さい。";

}  // namespace

BatchRunner::BatchRunner(App& app, BatchView& view) : app_(app), view_(view) {}

std::string BatchRunner::BatchFolder() const { return app_.CommonFolder + "Batch\\"; }

void BatchRunner::Warn(const std::string& text) {
  app_.host.ui.MessageBox(text, app_.AppTitle, mb::kExclamation);
}

void BatchRunner::Open() {
  std::string& lastUsed = app_.settings.TvLastUsedBatch;
  app_.ini.ReadIni(kPropertiesSection, "TvLastUsedBatch", lastUsed);
  // The batch files, and their names as the "File" combo lists them.
  std::vector<std::string> filBat = app_.host.files.List(BatchFolder(), "*.TXT");
  std::vector<std::string> names;
  for (const std::string& file : filBat) {
    long dot = InStrRev(file, ".");
    // Names drop everything from the last dot on and are upper-cased, so "plot.a.txt" lists as
    // "PLOT.A".
    names.push_back(UCase(dot > 0 ? Left(file, dot - 1) : file));
  }
  names = SortedAsListBox(std::move(names), app_.host.desktop);
  // Preselects the first name when the last used batch is not listed, and -1 when there are no
  // names.
  int selected = names.empty() ? -1 : 0;
  for (std::size_t index = 0; index < names.size(); ++index) {
    if (names[index] == UCase(lastUsed)) {
      selected = static_cast<int>(index);
      break;
    }
  }
  view_.ShowBatchNames(names, selected);
  view_.SetInfo(names.empty() ? kBatchNoFiles : kBatchDropHere);
  view_.AcceptDrops(!names.empty());
}

void BatchRunner::Edit(const std::string& name) {
  if (name.empty()) return;
  ShellOpenFile(app_, BatchFolder() + name + ".TXT", kShowNormal, "open");
}

void BatchRunner::Explore() {
  ShellOpenFile(app_, BatchFolder(), kShowNormal, "open");
  view_.Close();
}

void BatchRunner::Run(const std::string& name, const std::vector<std::string>& drawings) {
  view_.SetEnabled(false);
  RunEnd end = RunEnd::Idle;
  try {
    end = RunSteps(name, drawings);
  } catch (...) {
    // A failing component call abandons the run, and the window takes drops again.
    view_.SetEnabled(true);
    throw;
  }
  if (end == RunEnd::CloseWindow) {
    view_.Close();
  } else {
    view_.SetEnabled(true);
  }
}

BatchRunner::RunEnd BatchRunner::RunSteps(const std::string& name,
                                          const std::vector<std::string>& drawings) {
  // Saves the choice before the file is read, so a batch that fails to read is still preselected
  // next time.
  app_.settings.TvLastUsedBatch = name;
  app_.ini.WriteIni(kPropertiesSection, "TvLastUsedBatch", name);
  std::optional<BatchFile> batch = ReadBatchFile(app_.host.files, BatchFolder() + name + ".TXT");
  if (!batch) {
    Warn("バッチファイル「" + name + "」を読み込めません。");
    return RunEnd::Idle;
  }
  std::string outputFolder;
  if (NeedsOutputFolder(*batch)) {
    std::optional<std::string> chosen = view_.ChooseOutputFolder();
    if (!chosen) return RunEnd::Idle;
    outputFolder = EnsureTrailingBackslash(*chosen);
  }
  // Debug mode skips the running-CAD check because it only opens the composed script for editing
  // and starts nothing.
  if (batch->vbscript && !debug_ && !RunningCadsClosed()) return RunEnd::CloseWindow;

  // A VBScript batch starts the CAD with an empty script; its own script drives the CAD.
  std::string script = app_.TempFolder + kScriptFile;
  std::string output = batch->vbscript ? app_.TempFolder + kVbScriptFile : script;
  // Empties the .scr the CAD is started with, so a VBScript run does not replay an earlier
  // script's commands.
  if (batch->vbscript && !WriteText(script, "")) return RunEnd::Idle;
  // The dropped files in the order of the sorted list.
  std::vector<std::string> lstSort = SortedAsListBox(drawings, app_.host.desktop);
  if (!WriteText(output, ComposeBatchScript(*batch, lstSort, outputFolder))) return RunEnd::Idle;
  if (debug_) {
    ShellOpenFile(app_, output, kShowNormal, "edit");
    return RunEnd::Idle;
  }
  return StartCad(*batch);
}

bool BatchRunner::RunningCadsClosed() {
  // Letting go of the CAD the user is about to close must not end the program with it.
  DetachCad(app_);
  std::unique_ptr<RemoteBody> probe = app_.host.remoteBodies.Create(messages::kComponentProgId);
  // A successful Connect means a CAD still answers; the user is asked again until none does, and
  // Cancel makes RunSteps close the window.
  while (probe->Connect(false)) {
    int answer =
        app_.host.ui.MessageBox(kCloseRunningCads, app_.AppTitle, mb::kOkCancel | mb::kExclamation);
    if (answer != mb::kOk) return false;
  }
  return true;
}

bool BatchRunner::WriteText(const std::string& path, const std::string& text) {
  FileError error = app_.host.files.Write(path, Utf8ToCp932(text));
  if (error == FileError::None) return true;
  // Left as it was, the previous run's script would be run on the wrong drawings.
  Warn(CannotWriteFileText(path, error));
  return false;
}

BatchRunner::RunEnd BatchRunner::StartCad(const BatchFile& batch) {
  view_.SetInfo(kBatchStartingCad);
  Shell& shell = app_.host.shell;
  std::string executable = CadExecutable(app_);
  // The CAD gets quoted short paths, with the .scr after /b.
  std::string commandLine = Quoted(GetShortPath(shell, executable)) + " /b " +
                            Quoted(GetShortPath(shell, app_.TempFolder + kScriptFile));
  bool started = shell.RunProcessToEnd(commandLine, kShowMaximized, [&] {
    if (batch.vbscript) ShellOpenFile(app_, app_.TempFolder + kVbScriptFile, kShowNormal, "open");
  });
  // A failed start warns and still closes the window; only a successful start sets completed_.
  if (!started) {
    Warn("AutoCAD「" + executable + "」を起動できません。");
    return RunEnd::CloseWindow;
  }
  completed_ = true;
  return RunEnd::CloseWindow;
}

}  // namespace tolvane
