/*
 * Turns keystrokes, posted scripts and clicks into command-line behaviour. Characters collect in
 * typed_, and Enter starts a command when idle, starts a transparent one for text that begins with
 * an apostrophe, or hands the text to the running command as its answer. Commands are coroutines
 * kept in a stack of frames: Ask sets the top frame's prompts, await_suspend stores the waiting
 * handle, and Answer fills in the frame's answer and resumes it. After every start or resume,
 * SettleFinished pops the finished frames. Each entered line is echoed into the history after the
 * prompt it answered.
 */
#include "sim/sim_cad_engine.h"

#include <algorithm>

#include "base/text.h"
#include "sim/sim_cad_commands.h"
#include "sim/sim_cad_wording.h"

namespace tolvane::sim {
namespace {

const std::string kNoCommand;
constexpr char kCancelled[] = "*キャンセル*";
constexpr char kTransparentPrefix[] = ">>";

// The command name as typed, in upper case, without the English-name prefix.
std::string CommandName(const std::string& text) {
  std::string name = UCase(Trim(text));
  // Trims and upper-cases the text, then drops a leading underscore: "_line " becomes "LINE".
  return Left(name, 1) == "_" ? Mid(name, 2) : name;
}

}  // namespace

void CadEngine::SetRelease(CadRelease release) {
  release_ = release;
  // The idle prompt depends on the release, so it is refreshed together with it.
  idlePrompt_ = IdlePromptOf(release);
}

const std::string& CadEngine::Prompt() const {
  // The prompt belongs to the command on top of the stack, the only one that can be waiting.
  return running_.empty() ? idlePrompt_ : running_.back()->linePrompt;
}

const std::string& CadEngine::HistoryPrompt() const {
  return running_.empty() ? idlePrompt_ : running_.back()->historyPrompt;
}

const std::string& CadEngine::RunningCommand() const {
  // Returned by reference, so the idle case needs a string that outlives the call.
  return running_.empty() ? kNoCommand : running_.back()->name;
}

void CadEngine::Type(const std::string& characters) {
  for (char32_t character : CodePoints(characters)) TypeCharacter(CharOf(character));
}

void CadEngine::TypeCharacter(const std::string& character) {
  // Control characters arrive as the keys that make them.
  if (character == "\r" || character == "\n" || character == std::string(1, '\0') ||
      character == " ") {
    Enter();
  } else if (character == "\b") {
    Backspace();
  } else if (character == "\x1b" || character == "\x03") {
    Escape();
  } else {
    typed_ += character;
  }
}

void CadEngine::Backspace() { typed_ = Left(typed_, Len(typed_) - 1); }

void CadEngine::Enter() {
  // The text is taken and the buffer cleared before the echo. The echo uses the top frame's
  // prompt, so the history pairs the text with the question it answers.
  std::string text = std::exchange(typed_, "");
  RecordLine(text);
  if (Idle()) {
    RunCommandLine(text);
  } else if (Left(text, 1) == "'" && Len(text) > 1) {
    StartCommand(Mid(text, 2), true);
  } else {
    Answer({text, std::nullopt});
  }
}

void CadEngine::Escape() {
  RecordLine(std::exchange(typed_, ""));
  Message(kCancelled);
  // The pre-selection is cleared only when no command runs; every running frame is then dropped.
  if (Idle()) drawing_.SetPreSelection({});
  CancelAll();
}

void CadEngine::Post(const std::string& text) {
  // Walked once: a script may post thousands of layer names at a time.
  std::u32string characters = CodePoints(text);
  for (size_t at = 0; at < characters.size(); ++at) {
    // "^C" acts as Escape and "^M" as Enter; a caret at the end or before any other character is
    // typed literally, so "LA^M" types L and A, then presses Enter.
    bool caret = characters[at] == U'^' && at + 1 < characters.size();
    if (caret && (characters[at + 1] == U'C' || characters[at + 1] == U'M')) {
      // The pre-increment steps past the C or M so that it is not typed as well.
      characters[++at] == U'C' ? Escape() : Enter();
    } else {
      TypeCharacter(CharOf(characters[at]));
    }
  }
}

void CadEngine::Click(CadPoint point) {
  // A click during a command throws away the typed text and answers the question with the point.
  if (!Idle()) {
    typed_.clear();
    RecordLine("");
    Answer({"", point});
    return;
  }
  // When idle, a click only adds to the pre-selection with PICKFIRST on, and an object already
  // there is not added twice.
  if (!drawing_.PickFirst()) return;
  std::optional<int> picked = drawing_.PickObject(point);
  if (!picked) return;
  std::vector<int> selection = drawing_.PreSelection();
  if (std::find(selection.begin(), selection.end(), *picked) == selection.end()) {
    selection.push_back(*picked);
  }
  drawing_.SetPreSelection(std::move(selection));
}

std::string CadEngine::GetVar(const std::string& name) const {
  std::string key = UCase(name);
  if (key == "CMDNAMES") {
    std::vector<std::string> names;
    for (const auto& frame : running_) names.push_back(frame->name);
    // The running commands are listed bottom to top and joined by apostrophes, for example
    // "LINE'ZOOM".
    return Join(names, "'");
  }
  if (key == "CMDACTIVE") {
    // Bit 1: a command runs; bit 2: a transparent one runs on top of it.
    int active = running_.empty() ? 0 : 1;
    // LINE interrupted by a transparent ZOOM gives 1 | 2 = 3.
    if (!running_.empty() && running_.back()->transparent) active |= 2;
    return std::to_string(active);
  }
  return drawing_.GetVar(name);
}

void CadEngine::Launch(const std::string& name, CadTask task) {
  // Escape empties the stack, so the launched command becomes the only one running.
  if (!Idle()) Escape();
  Run(name, std::move(task), false);
}

CadEngine::Question CadEngine::Ask(std::string_view prompt) {
  // Only the command on top of the stack runs, so the question is its own.
  RunningFrame& frame = *running_.back();
  std::string printed = PromptAsPrinted(release_, prompt);
  // A transparent command's history prompt carries ">>" in front of the printed prompt.
  frame.historyPrompt = frame.transparent ? kTransparentPrefix + printed : printed;
  // A current release names the command before its prompt on the command line, but not a
  // transparent one, whose ">>" says whose prompt it is.
  bool named = release_ == CadRelease::Current && !frame.transparent;
  frame.linePrompt = named ? frame.name + " " + printed : frame.historyPrompt;
  return Question(*this);
}

void CadEngine::Question::await_suspend(std::coroutine_handle<> waiting) {
  // The handle is kept in the top frame, where Answer finds it to resume the command.
  engine_.running_.back()->waiting = waiting;
}

CadInput CadEngine::Question::await_resume() {
  // The answer is moved out, leaving the frame's copy emptied for the next question.
  return std::move(engine_.running_.back()->answer);
}

void CadEngine::RecordLine(const std::string& entered) {
  // An empty entry records just the prompt, as pressing Enter on nothing shows.
  Message(entered.empty() ? HistoryPrompt() : HistoryPrompt() + " " + entered);
}

void CadEngine::RunCommandLine(std::string text) {
  // Enter on nothing repeats the last command.
  if (text.empty()) text = lastCommand_;
  if (text.empty()) return;
  // A leading apostrophe typed when idle is dropped, and the command runs as an ordinary one.
  if (Left(text, 1) == "'") text = Mid(text, 2);
  StartCommand(text, false);
}

void CadEngine::StartCommand(const std::string& text, bool transparent) {
  std::string name = CommandOfAlias(CommandName(text));
  std::optional<CadCommand> command = FindCadCommand(name);
  if (!command) {
    Message("不明なコマンド \"" + name + "\"。F1 キーを押してヘルプを参照してください。");
    return;
  }
  if (transparent && !command->transparent) {
    Message("このコマンドは透過的に使用できません。");
    return;
  }
  // A transparent start comes only from Enter while a command runs, so running_ has a top frame
  // here.
  if (transparent && running_.back()->transparent) {
    Message("透過コマンドはネストできません。");
    return;
  }
  // Only ordinary commands are remembered, so Enter on nothing repeats the outer command rather
  // than a transparent one.
  if (!transparent) lastCommand_ = name;
  Run(name, command->run(*this), transparent);
}

void CadEngine::Run(const std::string& name, CadTask task, bool transparent) {
  // Frames sit behind unique_ptr so that each one keeps its address while running_ grows.
  auto frame = std::make_unique<RunningFrame>(std::move(task));
  frame->name = name;
  frame->transparent = transparent;
  running_.push_back(std::move(frame));
  // Start runs the command until its first Ask or its end; a command that ends at once, such as
  // LAYERP, is popped straight away by SettleFinished.
  running_.back()->task.Start();
  SettleFinished();
}

void CadEngine::Answer(CadInput input) {
  RunningFrame& frame = *running_.back();
  frame.answer = std::move(input);
  // The stored handle is cleared before resuming, so a frame never keeps a handle it has already
  // used.
  std::exchange(frame.waiting, {}).resume();
  SettleFinished();
}

void CadEngine::SettleFinished() {
  // Several frames can be popped in one pass; only a finished transparent command announces that
  // the command beneath it resumes, and that command stays waiting on its own question.
  while (!running_.empty() && running_.back()->task.Done()) {
    bool transparent = running_.back()->transparent;
    running_.pop_back();
    if (transparent && !running_.empty()) {
      Message(running_.back()->name + " コマンドを再開します。");
    }
  }
}

void CadEngine::CancelAll() {
  while (!running_.empty()) running_.pop_back();
}

}  // namespace tolvane::sim
