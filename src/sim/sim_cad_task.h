// A command of the simulated CAD is a coroutine: it asks for input with co_await and reads the
// answer, so every command reads as the dialogue it is. A command may await another task (the
// object selection several commands share); that task runs as part of it and hands control back
// when it ends. Tasks start only when awaited or started, and destroying one mid-way (a cancel)
// destroys the frames it owns.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "sim/sim_cad.h"

namespace tolvane::sim {

// One answer at a prompt: the text entered (Enter or a blank ended it) or a clicked point.
struct CadInput {
  std::string text;
  std::optional<CadPoint> click;
  bool Empty() const { return !click && text.empty(); }
};

class CadTask {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;

    CadTask get_return_object() {
      return CadTask(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct HandBack {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
          auto next = done.promise().continuation;
          return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return HandBack{};
    }
    void return_void() {}
    // Commands do not throw; a throw is a fault of the simulation itself.
    void unhandled_exception() { std::terminate(); }
  };

  CadTask(CadTask&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  CadTask& operator=(CadTask&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  CadTask(const CadTask&) = delete;
  CadTask& operator=(const CadTask&) = delete;
  ~CadTask() { Destroy(); }

  // Runs the task up to its first question or its end.
  void Start() { handle_.resume(); }
  bool Done() const { return handle_.done(); }

  // Awaiting a task runs it inside the awaiting one.
  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
    handle_.promise().continuation = awaiting;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  explicit CadTask(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  void Destroy() {
    if (handle_) handle_.destroy();
  }

  std::coroutine_handle<promise_type> handle_;
};

}  // namespace tolvane::sim
