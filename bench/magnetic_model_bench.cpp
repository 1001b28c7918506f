// One evaluation of the magnetic model, as the unit runs it at most once a second with a valid
// position; the positions vary so that no call repeats the last.
#include <benchmark/benchmark.h>

#include "nav/magnetic_model.h"

namespace {

void BM_MagneticModelEvaluation(benchmark::State& state) {
    double latitude = -60.0;
    MagneticField field;
    for (auto _ : state) {
        latitude = latitude > 70.0 ? -60.0 : latitude + 0.37;
        evaluateMagneticModel(latitude, latitude * 2.5, 3.0, 2026.5, field);
        benchmark::DoNotOptimize(field);
    }
}
BENCHMARK(BM_MagneticModelEvaluation);

}  // namespace
