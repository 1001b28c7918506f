// One pass of the unit's loop, the whole frame (panel inputs, engine channels, the page, clock,
// GPS and navigation), on each layout that soft key 1 steps to from power-on, with the panel at
// its initial positions. bench/web/frame-time.js takes the same steps in Chromium and prints its
// figures beside these.
#include <benchmark/benchmark.h>

#include "fake_platform.h"
#include "host/host_state.h"
#include "host/keys.h"
#include "host/unit.h"
#include "platform/state_registry.h"

namespace {

// The unit on, past its start-up screens (soft key 1 ends each), and soft key 1 pressed presses
// times more, each key taken by a pass.
void powerOnAndPress(int64_t presses) {
    static FakePlatform* fake = nullptr;
    if (!fake) {
        fake = new FakePlatform;
        registerAllState();
        prepareUnit();
    }
    Button2Click();
    while (unitStep()) {
    }
    powerOnStepped();
    unitStep();
    for (int64_t i = 0; i < 3 + presses; i++) {
        Image2Click();
        unitStep();
    }
}

void BM_UnitPass(benchmark::State& state) {
    powerOnAndPress(state.range(0));
    char layout[32];
    if (formatState("displayPage", layout, sizeof layout)) state.SetLabel(std::string("displayPage ") + layout);
    for (auto _ : state) {
        unitStep();
        benchmark::DoNotOptimize(frameBuffer);
    }
    Button2Click();
    unitStep();
}
BENCHMARK(BM_UnitPass)->ArgName("presses")->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

}  // namespace
