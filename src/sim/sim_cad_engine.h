// The simulated CAD's command line: the prompt, the typed text and the history, the keyboard and
// the component's command notation, and the stack of running commands (a transparent command runs
// on top of the one it interrupted). Commands ask their questions through Ask().
#pragma once

#include <coroutine>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sim/sim_cad_drawing.h"
#include "sim/sim_cad_task.h"

namespace tolvane::sim {

class CadEngine {
 public:
  CadDrawing& Drawing() { return drawing_; }

  CadRelease Release() const { return release_; }
  void SetRelease(CadRelease release);

  // As the command line shows it.
  const std::string& Prompt() const;
  const std::string& Typed() const { return typed_; }
  bool Idle() const { return running_.empty(); }
  const std::string& RunningCommand() const;
  const std::vector<std::string>& History() const { return history_; }

  void Type(const std::string& characters);
  void Backspace();
  void Enter();
  void Escape();
  void Post(const std::string& text);
  void Click(CadPoint point);

  // The drawing's variables and those of the command line (CMDNAMES, CMDACTIVE).
  std::string GetVar(const std::string& name) const;

  // Runs a command from outside the command line, as the component does; a running command is
  // cancelled first.
  void Launch(const std::string& name, CadTask task);

  // For commands: `co_await cad.Ask(prompt)` shows the prompt and gives the answer. The prompt
  // is taken at once, and nothing the await keeps alive across the suspension needs destroying:
  // temporaries there are where the compiler's coroutine support is least sound.
  class Question {
   public:
    explicit Question(CadEngine& engine) : engine_(engine) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting);
    CadInput await_resume();

   private:
    CadEngine& engine_;
  };
  Question Ask(std::string_view prompt);
  // A line the CAD writes into its history.
  void Message(std::string line) { history_.push_back(std::move(line)); }

 private:
  struct RunningFrame {
    explicit RunningFrame(CadTask command) : task(std::move(command)) {}
    std::string name;
    bool transparent = false;
    CadTask task;
    // The prompt as the text window records it, and as the command line shows it.
    std::string historyPrompt;
    std::string linePrompt;
    std::coroutine_handle<> waiting;
    CadInput answer;
  };

  const std::string& HistoryPrompt() const;
  void TypeCharacter(const std::string& character);
  void RecordLine(const std::string& entered);
  void RunCommandLine(std::string text);
  void StartCommand(const std::string& text, bool transparent);
  void Run(const std::string& name, CadTask task, bool transparent);
  void Answer(CadInput input);
  void SettleFinished();
  void CancelAll();

  CadDrawing drawing_;
  CadRelease release_ = CadRelease::Older;
  std::string idlePrompt_ = kIdlePrompt;
  std::string typed_;
  std::vector<std::string> history_;
  std::vector<std::unique_ptr<RunningFrame>> running_;
  std::string lastCommand_;
};

}  // namespace tolvane::sim
