// The batch window "連続処理": the user picks a batch file and drops drawings on the window; the
// script written for them is opened for editing (debug) or run by a fresh CAD, whose end the
// window waits for before it closes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tolvane {

struct App;
struct BatchFile;

// The window as the runner needs it.
class BatchView {
 public:
  virtual ~BatchView() = default;
  // The batch names of the "File" combo and the entry selected (-1: none).
  virtual void ShowBatchNames(const std::vector<std::string>& names, int selected) = 0;
  // lblInfo, centred in the window.
  virtual void SetInfo(const std::string& text) = 0;
  // Takes dropped files, with a white background, or neither.
  virtual void AcceptDrops(bool accept) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  // The folder browser "出力先フォルダを選択", file-system folders only; nothing when cancelled.
  virtual std::optional<std::string> ChooseOutputFolder() = 0;
  virtual void Close() = 0;
};

inline constexpr char kBatchDropHere[] = "ここにファイルをドロップ";
inline constexpr char kBatchNoFiles[] = "バッチファイルがありません";
inline constexpr char kBatchStartingCad[] = "AutoCAD起動中...";

class BatchRunner {
 public:
  BatchRunner(App& app, BatchView& view);

  // Lists the batch files, the last one used selected, and says whether drops are taken.
  void Open();
  // The tool "Edit": the batch file named in the "File" combo, opened as its type opens.
  void Edit(const std::string& name);
  // The tool "Explorer": the batch folder opened; the window closes.
  void Explore();
  // The tool "Debug": the script is then opened for editing instead of being run.
  void ToggleDebug() { debug_ = !debug_; }
  bool Debug() const { return debug_; }

  // Files dropped on the window: the batch `name` applied to them. The window is disabled
  // meanwhile, and closes once a started CAD has ended.
  void Run(const std::string& name, const std::vector<std::string>& drawings);
  // True once a run has started the CAD and seen it end.
  bool Completed() const { return completed_; }

 private:
  enum class RunEnd { Idle, CloseWindow };

  RunEnd RunSteps(const std::string& name, const std::vector<std::string>& drawings);
  // False when the user would rather stop than close the running CADs.
  bool RunningCadsClosed();
  // Writes CP932 text; false, said to the user, when it could not be written.
  bool WriteText(const std::string& path, const std::string& text);
  RunEnd StartCad(const BatchFile& batch);
  void Warn(const std::string& text);
  std::string BatchFolder() const;

  App& app_;
  BatchView& view_;
  bool debug_ = false;
  bool completed_ = false;
};

}  // namespace tolvane
