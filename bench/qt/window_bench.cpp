// The window's side of a frame: the presenter (frame to pixels, panel paint) at scales 1 and 2,
// and the frame loop under the default cap, with the frames per second it achieves and its load.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise (xcb under Xvfb shows the
// cost of reaching an X server too). EFIS_BENCH_SECONDS sets how long the loop runs (default 5).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <sys/resource.h>
#include <time.h>

#include "flight_scene.h"
#include "host/qt/main_window.h"
#include "qt/window_fixture.h"

namespace {

double threadCpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

// CPU time of the whole process, every thread of Qt's included.
double processCpuSeconds() {
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return (double)u.ru_utime.tv_sec + (double)u.ru_stime.tv_sec + (double)(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Argument: the scale. One EFIS frame in a climbing turn, presented and painted again and again.
void BM_WindowPresenter(benchmark::State& state) {
    HostOptions options;
    options.scale = (int32_t)state.range(0);
    options.gpsPort = defaultGpsPort;
    TfrmMain w(options);
    w.show();
    instrumentsAtRest();
    layoutFieldsQuiet();
    showMainScreen();
    fly(climbingTurnOffNorth);
    mainScreenPage();
    for (auto _ : state) {
        w.presentFrame();
        w.Panel1->repaint();  // the paint the next event pass would do, done at once
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WindowPresenter)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Argument: the frame-rate cap (60 is the default, 0 the unit's own uncapped loop). The unit running
// in the window: frames per second achieved and the share of one core the frame loop's thread (and
// the whole process) used, start-up screens skipped.
void BM_WindowFrameLoop(benchmark::State& state) {
    const char* env = std::getenv("EFIS_BENCH_SECONDS");
    const double seconds = env ? std::atof(env) : 5.0;
    for (auto _ : state) {
        HostOptions options;
        options.scale = 1;
        options.fps = (int32_t)state.range(0);
        options.gpsPort = defaultGpsPort;
        TfrmMain w(options);
        w.show();
        int keys = 0;
        uint32_t frames0 = 0;
        double wall0 = 0, cpu0 = 0, process0 = 0;
        double fps = 0, cpu = 0, process = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!startupScreensSkipped(w, keys)) return;
            if (wall0 == 0) {
                frames0 = frameCount;
                wall0 = wallSeconds();
                cpu0 = threadCpuSeconds();
                process0 = processCpuSeconds();
                return;
            }
            double wall = wallSeconds() - wall0;
            if (wall < seconds) return;
            fps = (frameCount - frames0) / wall;
            cpu = (threadCpuSeconds() - cpu0) / wall;
            process = (processCpuSeconds() - process0) / wall;
            QTest::mouseClick(w.findChild<QPushButton*>("Button2"), Qt::LeftButton);
        });
        poll.start(10);
        QTest::mouseClick(w.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        state.counters["fps"] = fps;
        state.counters["loopCpuPercent"] = cpu * 100;
        state.counters["processCpuPercent"] = process * 100;
    }
}
BENCHMARK(BM_WindowFrameLoop)->ArgName("fps")->Arg(defaultFps)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);  // never the user's remembered window settings
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
