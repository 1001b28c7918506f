// efis-sim: the simulator window, or with --headless the scripted host.
#include <QApplication>
#include <cstdio>
#include <filesystem>

#include "host/headless/headless_host.h"
#include "host/host_state.h"
#include "host/options.h"
#include "host/qt/main_window.h"
#include "host/unit.h"
#include "platform/state_registry.h"

int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    if (!parseHostOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "efis-sim: %s\n%s", error.c_str(), hostUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(hostHelp, stdout);
        return 0;
    }
    std::string scriptPath = options.script.empty() ? "" : std::filesystem::absolute(options.script).string();
    if (!enterCardFolder(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    // The window asks before it replaces a file; the command line refuses unless told.
    std::error_code ec;
    if (!options.headless && !options.record.empty() && !options.force && std::filesystem::exists(options.record, ec)) {
        std::fprintf(stderr, "efis-sim: --record %s: the file exists (replace it with --force)\n", options.record.c_str());
        return 2;
    }
    if (options.headless) return runHeadlessScript(scriptPath.c_str(), options.baseDir.c_str(),
                             options.encoderPort.empty() ? nullptr : options.encoderPort.c_str(),
                             options.simListen.empty() ? nullptr : options.simListen.c_str());

    // Whole device pixels per window pixel, so that the unit's screen stays crisp on high-density
    // screens whose scale factor is fractional.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Talvor");
    QApplication::setOrganizationName("Talvor");  // where the window's remembered settings live
    registerAllState();
    prepareUnit();
    TfrmMain window(options);
    window.show();
    return app.exec();
}
