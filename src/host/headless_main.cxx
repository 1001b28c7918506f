// efis-headless: the unit under a script, without a window.
#include <cstdio>
#include <filesystem>

#include "host/headless/headless_host.h"
#include "host/options.h"

int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    bool parsed = parseHostOptions(argc, argv, options, error);
    // Help is honoured only when the whole command line parsed, so a malformed line reports its
    // error even when --help is present.
    if (parsed && options.help) {
        std::fputs(hostHelp, stdout);
        return 0;
    }
    // A parse failure and a missing script both exit with status 2; when parsing left no error
    // text, the message says --script is needed.
    if (!parsed || options.script.empty()) {
        std::fprintf(stderr, "efis-headless: %s\n%s", error.empty() ? "--script FILE is needed" : error.c_str(), hostUsage);
        return 2;
    }
    // The script path is made absolute before enterCardFolder runs, so a relative path keeps the
    // meaning it had on the command line even if that call changes the working directory.
    std::string scriptPath = std::filesystem::absolute(options.script).string();
    if (!enterCardFolder(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    return runHeadlessScript(scriptPath.c_str(), options.baseDir.c_str(),
                             options.encoderPort.empty() ? nullptr : options.encoderPort.c_str(),
                             options.simListen.empty() ? nullptr : options.simListen.c_str());
}
