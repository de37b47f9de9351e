// The hook callback runs on every key and mouse message of the CAD; these measure the program's
// own work per message against the simulated component: a mouse move that fires nothing, a key
// that fires a surge key, and the whole road of a key press to the posted command.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "cadlink/cad_watch.h"
#include "common/fake_command_box.h"
#include "common/sim_fixture.h"
#include "core/app.h"
#include "core/startup.h"
#include "input/hook_dispatch.h"
#include "sim/sim_host.h"
#include "sim/sim_keyboard.h"

namespace tolvane {
namespace {

constexpr char kSettings[] =
    "[Properties]\r\nTvSearchAcadInterval=1000\r\nTvUseSurgeKey=1\r\nTvUseMouseGesture=1\r\n"
    "TvMouseGestureSensitive=8\r\nTvMouseGestureTime=500\r\nTvUseDragGesture=1\r\n"
    "TvDragGestureSensitive=20\r\nTvUseExplicitOrtho=1\r\nTvUseShortCmd=1\r\nTvUsePopupMenu=1\r\n"
    "[Key1]\r\nL=_LINE_\r\n";

// The program linked to the simulated CAD, its hook left to the benchmark to call.
struct Linked {
  Linked() : sim(machine.Start()), app(sim->host, subsystemWindows) {
    machine.WriteText(testing::kCommonIni, kSettings);
    machine.WriteText(testing::kLocalIni,
                      std::string("[System]\r\nTvShowHello=1\r\n") + testing::kKeyMapRows);
    Startup(app, commandBox);
    sim->cad.Start();
    sim->scheduler.Advance(1);
  }

  testing::SimMachine machine;
  std::unique_ptr<sim::SimHost> sim;
  SubsystemWindows subsystemWindows;
  App app;
  testing::FakeCommandBox commandBox;
};

void BM_MouseMoveThatFiresNothing(benchmark::State& state) {
  Linked linked;
  HookMessage move{linked.sim->cad.View(), 512, 0, 0};
  int x = 0;
  for (auto _ : state) {
    // Small steps inside the dead zone: the common case of a moving mouse.
    linked.sim->desktop.SetCursor({300 + (x++ & 3), 300});
    HookMessage message = move;
    OnHookMessage(linked.app, message);
    benchmark::DoNotOptimize(message.message);
  }
}
BENCHMARK(BM_MouseMoveThatFiresNothing);

void BM_KeyThatFiresASurgeKey(benchmark::State& state) {
  Linked linked;
  const sim::SimKey& key = *sim::KeyByVirtualKey('L');
  HookMessage down{linked.sim->cad.View(), 256, 'L', sim::KeyLParam(key, false)};
  for (auto _ : state) {
    HookMessage message = down;
    OnHookMessage(linked.app, message);
    benchmark::DoNotOptimize(message.message);
    linked.app.timPostCommand->SetEnabled(false);
  }
}
BENCHMARK(BM_KeyThatFiresASurgeKey);

void BM_KeyPressToPostedCommand(benchmark::State& state) {
  Linked linked;
  const sim::SimKey& key = *sim::KeyByVirtualKey('L');
  HookMessage down{linked.sim->cad.View(), 256, 'L', sim::KeyLParam(key, false)};
  for (auto _ : state) {
    HookMessage message = down;
    OnHookMessage(linked.app, message);
    linked.sim->scheduler.Advance(1);
    state.PauseTiming();
    linked.sim->cad.Cad().Post("^C");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_KeyPressToPostedCommand);

}  // namespace
}  // namespace tolvane
