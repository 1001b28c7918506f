// The window's Record, Play and Lessons: a recording writes every input the window gives the unit
// (host/session_recorder.h); Play runs a script at the window's frame pace with the unit's time
// taken from the script's ticks, so that a recording played back shows what was recorded.
#include <QCheckBox>
#include <QFile>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>
#include <functional>

#include "host/controls.h"
#include "host/gps_link.h"
#include "host/gps_sim.h"
#include "host/gps_sim_command.h"
#include "host/host_state.h"
#include "host/qt/main_window.h"
#include "host/qt/sim_link_panel.h"
#include "host/script_text.h"
#include "host/session_recorder.h"
#include "host/startup_screens.h"
#include "host/tick.h"
#include "host/unit.h"
#include "platform/keys.h"
#include "platform/state_registry.h"

// Bytes that reach the serial port between two frames while a script plays: as in the headless
// host, a 9600-baud line at 30 frames a second.
constexpr int serialBytesPerFrame = 32;
constexpr int64_t playCountLimit = 1000000;  // largest frames or tick count of one line in the window

// Runs one unit tick: Timer1Timer first, then the session clock and the recorder's tick, then the
// GPS source for this mode. While a script plays, the GPS simulator's bytes go into play.line,
// which playFrameBoundary drains a frame at a time. Otherwise the simulated receiver ticks. The
// script's "tick N" calls this directly, N times.
void TfrmMain::unitTick() {
    Timer1Timer();
    // The session clock moves only while it is non-negative, so ticks leave it alone when neither
    // a recording nor a script has turned it on.
    if (sessionClockMs >= 0) sessionClockMs += tickPeriodMs;
    recordTick();
    if (play.active) {
        // The receiver a script started sends down the script's line, as in the headless host.
        gpsSimAdvance(tickPeriodMs, [](const char* bytes, size_t count, void* context) {
            QByteArray& line = *static_cast<QByteArray*>(context);
            // Once play.line holds 1 << 20 (1,048,576) bytes, further output is dropped. A chunk
            // that arrives just under the limit is still appended whole, so the line can end a
            // little past it.
            if (line.size() < (1 << 20)) line.append(bytes, (qsizetype)count);
        }, &play.line);
    } else {
        simulatedReceiverTick();
    }
}

void TfrmMain::buildSessionMenu(QMenu* file) {
    QAction* record = file->addAction("&Record Session...");
    record->setObjectName("RecordAction");
    QAction* stopRecord = file->addAction("Stop Re&cording");
    stopRecord->setObjectName("StopRecordAction");
    QAction* playAction = file->addAction("P&lay Script...");
    playAction->setObjectName("PlayAction");
    QAction* stopPlay = file->addAction("S&top Script");
    stopPlay->setObjectName("StopPlayAction");
    QMenu* lessons = file->addMenu("L&essons");
    lessons->setObjectName("LessonsMenu");
    // The enabled states are worked out again each time the File menu opens, so no other code has
    // to keep them in step with recording and playing.
    connect(file, &QMenu::aboutToShow, this, [this, record, stopRecord, stopPlay] {
        record->setEnabled(!sessionRecording());
        stopRecord->setEnabled(sessionRecording());
        stopPlay->setEnabled(play.active);
    });
    // The dialogs are not modal: the unit's frames go on while they are up.
    auto askFile = [this](const char* name, const QString& title, bool save, std::function<void(const QString&)> done) {
        // The dialog starts in options.baseDir and frees itself once closed. open() returns at
        // once, so the event loop and the unit's timers keep running.
        QFileDialog* dialog = new QFileDialog(this, title, QString::fromStdString(options.baseDir));
        dialog->setObjectName(name);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog->setNameFilter("Scripts (*.script);;All files (*)");
        if (save) dialog->setDefaultSuffix("script");
        // fileSelected fires only when the user accepts, so cancelling runs nothing.
        connect(dialog, &QFileDialog::fileSelected, this, done);
        dialog->open();
    };
    connect(record, &QAction::triggered, this, [this, askFile] {
        // A recording is refused while the unit runs; the user has to switch it off, then choose
        // Record.
        if (unitRunning) {
            StatusBar1->showMessage("Switch the unit off first: a recording starts before its power-on");
            return;
        }
        // The dialog asks before it replaces a file.
        askFile("RecordDialog", "Record Session", true, [this](const QString& path) { startSessionRecording(path, true); });
    });
    connect(stopRecord, &QAction::triggered, this, [this] { stopSessionRecording(); });
    connect(playAction, &QAction::triggered, this, [this, askFile] {
        askFile("PlayDialog", "Play Script", false, [this](const QString& path) { startPlaying(path); });
    });
    connect(stopPlay, &QAction::triggered, this, [this] { stopPlaying("Script stopped"); });
    // The list is built again on each opening from baseDir/lessons, holding the *.script files
    // sorted by name. "intro.v2.script" is shown as "intro.v2". An empty folder gives one disabled
    // entry naming the folder.
    connect(lessons, &QMenu::aboutToShow, this, [this, lessons] {
        lessons->clear();
        QDir dir(QDir(QString::fromStdString(options.baseDir)).filePath("lessons"));
        const QStringList names = dir.entryList({"*.script"}, QDir::Files, QDir::Name);
        if (names.isEmpty()) lessons->addAction("(no lessons in " + QDir::toNativeSeparators(dir.path()) + ")")->setEnabled(false);
        for (const QString& n : names) {
            QString path = dir.filePath(n);
            connect(lessons->addAction(QFileInfo(n).completeBaseName()), &QAction::triggered, this,
                    [this, path] { startPlaying(path); });
        }
    });
}

void TfrmMain::buildLessonSheet(QWidget* sheet) {
    LessonPane = new QPlainTextEdit(sheet);
    LessonPane->setObjectName("LessonPane");
    LessonPane->setReadOnly(true);
    LessonPane->setGeometry(8, 8, 490, 380);
    QFont big = LessonPane->font();
    big.setPointSize(big.pointSize() + 2);
    LessonPane->setFont(big);
    LessonWaitLabel = new QLabel(sheet);
    LessonWaitLabel->setObjectName("LessonWaitLabel");
    LessonWaitLabel->setGeometry(8, 394, 490, 40);
    LessonWaitLabel->setWordWrap(true);
    QFont bold = LessonWaitLabel->font();
    bold.setBold(true);
    LessonWaitLabel->setFont(bold);

    // The play and record labels and the Stop button sit permanently at the right of the status
    // bar. Stop is shown only while a script plays.
    PlayLabel = new QLabel(StatusBar1);
    PlayLabel->setObjectName("PlayLabel");
    StatusBar1->addPermanentWidget(PlayLabel);
    StopPlayButton = new QPushButton("Stop", StatusBar1);
    StopPlayButton->setObjectName("StopPlayButton");
    StopPlayButton->setVisible(false);
    StatusBar1->addPermanentWidget(StopPlayButton);
    connect(StopPlayButton, &QPushButton::clicked, this, [this] { stopPlaying("Script stopped"); });
    RecordLabel = new QLabel(StatusBar1);
    RecordLabel->setObjectName("RecordLabel");
    StatusBar1->addPermanentWidget(RecordLabel);

    // Every 15 ms, but only while the unit is off and no runPlayLines call is under way. While the
    // unit runs, playFrameBoundary moves the script on instead. With the unit off, this timer also
    // checks a pending wait-for.
    playTimer.setInterval(15);
    connect(&playTimer, &QTimer::timeout, this, [this] {
        if (unitRunning || playDepth > 0) return;
        if (play.waiting && waitSatisfied()) endWait();
        runPlayLines();
    });
}

// The session clock is turned on before startRecording, so the recording's start time is
// sessionClockMs / 1000. The file also notes the script being played, if any, and the current
// directory. On failure the clock is turned off again, unless a playing script still needs it.
bool TfrmMain::startSessionRecording(const QString& path, bool replace) {
    std::string reason;
    const std::string playing = play.active ? play.name.toStdString() : std::string();
    useSessionClock(true);
    if (!startRecording(QFile::encodeName(path).constData(), replace, playing.c_str(), QDir::currentPath().toLocal8Bit().constData(),
                        sessionClockMs / 1000, reason)) {
        if (!play.active) useSessionClock(false);
        StatusBar1->showMessage("Cannot record: " + QString::fromLocal8Bit(reason.c_str()));
        return false;
    }
    // The panel as it stands where the replay's starts from its first positions.
    for (int32_t i = 0; i < hostControlCount; i++) {
        const HostControl& c = hostControls[i];
        int32_t now = readControl(c.name);
        if (now == c.initial) continue;
        if (c.kind == ControlKind::CheckBox) recordLine(std::string("check ") + c.name + (now ? " on" : " off"));
        else recordLine(std::string("set ") + c.name + " " + std::to_string(now));
    }
    RecordLabel->setText("Recording " + QFileInfo(path).fileName());
    StatusBar1->showMessage("Recording into " + QDir::toNativeSeparators(path));
    return true;
}

// Does nothing when no recording is open. The path is read before stopRecording so the message can
// name the saved file. The session clock stays on while a script still plays.
void TfrmMain::stopSessionRecording() {
    if (!sessionRecording()) return;
    QString path = QString::fromLocal8Bit(recordingPath());
    stopRecording();
    if (!play.active) useSessionClock(false);
    RecordLabel->setText("");
    StatusBar1->showMessage("Recording saved: " + QDir::toNativeSeparators(path));
}

// The whole file is read first, so a file that cannot be read leaves any script already playing
// untouched. Playing the file being recorded is refused.
bool TfrmMain::startPlaying(const QString& path) {
    std::vector<std::string> lines;
    std::string reason;
    if (!readScriptLines(QFile::encodeName(path).constData(), lines, reason)) {
        StatusBar1->showMessage(QString("Cannot play %1: %2").arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(reason.c_str())));
        return false;
    }
    if (sessionRecording() && QFileInfo(path) == QFileInfo(QString::fromLocal8Bit(recordingPath()))) {
        StatusBar1->showMessage("Cannot play the file being recorded");
        return false;
    }
    // Resetting the whole Play clears the line counter, waits, pending frames and presses. A
    // script started while another plays replaces it.
    play = Play{};
    play.active = true;
    play.lines = std::move(lines);
    play.name = path;
    gpsSimStop();
    useSessionClock(true);
    // With Timer1 stopped, the unit advances only through the script's "tick" lines, or through
    // Timer1 again while a wait-for is pending.
    Timer1.stop();  // the script's ticks are the unit's time
    LessonPane->clear();
    LessonWaitLabel->setText("");
    StopPlayButton->setVisible(true);
    playTimer.start();
    showPlayStatus();
    return true;
}

// Calling this twice is harmless. The session clock stays on if a recording is open, and Timer1
// comes back so the unit keeps its own time again. An empty reason leaves the status bar message
// as it was.
void TfrmMain::stopPlaying(const QString& reason) {
    if (!play.active) return;
    play.active = false;
    play.lines.clear();
    play.line.clear();
    playTimer.stop();
    if (!sessionRecording()) useSessionClock(false);
    if (!Timer1.isActive()) Timer1.start(tickPeriodMs);
    LessonWaitLabel->setText("");
    StopPlayButton->setVisible(false);
    PlayLabel->setText("");
    if (!reason.isEmpty()) StatusBar1->showMessage(reason);
}

// play.next has already moved past the failing line, so it is that line's 1-based number. A
// failure on lines[4] reads "demo.script:5: ...". Returning false lets callers write "return
// playFail(...)".
bool TfrmMain::playFail(const QString& reason) {
    QString where = QString("%1:%2: ").arg(QFileInfo(play.name).fileName()).arg(play.next);
    stopPlaying(where + reason);
    return false;
}

void TfrmMain::showPlayStatus() {
    if (!play.active) return;
    size_t total = play.lines.empty() ? 1 : play.lines.size();
    QString text = QString("Playing %1: line %2 of %3 (%4 %)")
                       .arg(QFileInfo(play.name).fileName())
                       .arg(play.next)
                       .arg(play.lines.size())
                       .arg(play.next * 100 / total);
    if (play.waiting) text += ", waiting";
    PlayLabel->setText(text);
}

bool TfrmMain::waitSatisfied() {
    // A key wait ends once the key's press counter differs from the count taken when wait-for ran.
    // Any press after that moment counts, even one made outside the script.
    if (play.waitKey) return hostKeyPresses[play.waitKey] != play.waitKeyPresses;
    char value[4096];
    // A named state is formatted into text and compared with the expected value. A name
    // formatState cannot format counts as not yet reached.
    return formatState(play.waitName.c_str(), value, sizeof value) && sameValue(value, play.waitValue);
}

// Stops the Timer1 that wait-for started, because while a script plays the unit's time comes from
// the script again.
void TfrmMain::endWait() {
    play.waiting = false;
    Timer1.stop();
    LessonWaitLabel->setText("");
}

// At each frame boundary, as in the headless host: the serial line's share of bytes, then the
// frames counted down, the presses, and the next lines.
void TfrmMain::playFrameBoundary() {
    if (!play.active) return;
    if (!play.line.isEmpty()) {
        // The queued serial text is delivered serialBytesPerFrame bytes at a time. A 70-byte line
        // takes three frames: 32, 32, then 6 bytes.
        int n = std::min<int>(serialBytesPerFrame, (int)play.line.size());
        simArrived.append(play.line.constData(), n);
        play.line.remove(0, n);
    }
    if (!simArrived.isEmpty()) ComPort1RxChar();
    if (play.waiting) {
        // While the wait is unmet, the frame ends here: serial bytes still flow, but nothing else
        // in the script moves.
        if (!waitSatisfied()) return;
        endWait();
    }
    // "frames 3" sets framesLeft to 3, which the next two boundaries count down to 2 and 1 and
    // return. The third boundary reaches 0 and goes on.
    if (play.framesLeft > 0 && --play.framesLeft > 0) return;
    // "press plus 3" presses once at once and leaves pressesLeft 2 with framesLeft 1. The next two
    // boundaries press again, and lines resume at the third. Repeats stop if the unit is off or a
    // power-off is pending.
    if (play.pressesLeft > 0 && unitRunning && !powerOffRequest) {
        play.pressesLeft--;
        hostKey(play.pressKey);
        play.framesLeft = 1;
        return;
    }
    play.pressesLeft = 0;
    runPlayLines();
}

void TfrmMain::runPlayLines() {
    // playDepth marks a run under way, so playTimer does not start a second one from inside a
    // command that gives events their turn.
    playDepth++;
    // Lines run until the script ends or stops, a wait begins, or a command sets frames to let
    // pass.
    while (play.active && !play.waiting && play.framesLeft == 0) {
        if (play.next >= play.lines.size()) {
            // The early return skips the decrement at the bottom, so it is done here.
            playDepth--;
            stopPlaying(QString("Script played: %1").arg(QFileInfo(play.name).fileName()));
            return;
        }
        // This is a copy, so it stays valid even when the command stops the script and clears
        // play.lines.
        const std::string line = play.lines[play.next++];
        std::vector<std::string> words = splitWords(line);
        // Blank lines are skipped without any effect.
        if (words.empty()) continue;
        bool wasRunning = unitRunning;
        if (!playCommand(words, line)) break;
        if (wasRunning && powerOffRequest) break;  // let the frame loop end
    }
    playDepth--;
    showPlayStatus();
}

// One line of the script; false when it stopped the script.
bool TfrmMain::playCommand(const std::vector<std::string>& w, const std::string& line) {
    // Dispatches on the first word. Each branch returns true, or playFail's false, which has
    // already stopped the script.
    const std::string& c = w[0];
    int64_t n = 0;
    if (c == "power") {
        if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return playFail("usage: power on|off");
        // "power off" is always recorded and sent. "power on" does nothing while the unit already
        // runs.
        if (w[1] == "off") {
            recordLine("power off");
            Button2Click();
        } else if (!unitRunning) {
            recordLine("power on");
            Button1Click();  // "&On": the frame loop runs the script's next lines between its frames
        }
        return true;
    }
    if (c == "frames" || c == "tick") {
        // For example, "tick 1000001" fails because it is over playCountLimit.
        if (w.size() != 2 || !parseInt(w[1], n) || n < 0 || n > playCountLimit)
            return playFail(QString("usage: %1 N (0 to %2 in the window)").arg(c.c_str()).arg(playCountLimit));
        if (c == "tick") {
            // Ticks run back to back within this call, stopping early if one of them ends the
            // script.
            for (int64_t i = 0; i < n && play.active; i++) unitTick();
        } else if (unitRunning) {
            play.framesLeft = (int32_t)n;
        }
        return true;
    }
    if (c == "clock") {
        int64_t seconds;
        if (w.size() != 2 || !parseClock(w[1], seconds)) return playFail("usage: clock YYYY-MM-DDTHH:MM:SSZ");
        // The clock is set directly to the parsed time in milliseconds. Later ticks add to it from
        // there.
        sessionClockMs = seconds * 1000;
        return true;
    }
    if (c == "key" || c == "press") {
        uint8_t code = w.size() >= 2 ? keyCodeByName(w[1].c_str()) : 0;
        // "key" takes exactly a name. "press" takes a name and an optional count from 1 to 100000.
        if (code == 0 || w.size() > (c == "key" ? 2u : 3u) ||
            (w.size() == 3 && (!parseInt(w[2], n) || n < 1 || n > 100000)))
            return playFail(QString("usage: %1 1..8|soft1..soft5|push|plus|minus%2").arg(c.c_str(), c == "press" ? " [N]" : ""));
        hostKey(code);
        // The first press has already gone. With the unit off, "press NAME N" gives only that one
        // press.
        if (c == "press" && unitRunning) {
            play.pressKey = code;
            play.pressesLeft = w.size() == 3 ? (int32_t)n - 1 : 0;
            play.framesLeft = 1;
        }
        return true;
    }
    if (c == "set" || c == "check") {
        // Both forms need exactly three words and a control of the matching kind.
        const HostControl* hc = w.size() == 3 ? findHostControl(w[1].c_str()) : nullptr;
        if (c == "set") {
            auto* bar = hc && hc->kind == ControlKind::ScrollBar ? qobject_cast<QScrollBar*>(control(hc->name)) : nullptr;
            if (!bar || !parseInt(w[2], n)) return playFail("usage: set SCROLLBAR VALUE");
            // The value is clamped to the control's range before it is set.
            bar->setValue(clampToControl(*hc, n));  // its handler runs only when the position changes
        } else {
            auto* box = hc && hc->kind == ControlKind::CheckBox ? qobject_cast<QCheckBox*>(control(hc->name)) : nullptr;
            if (!box || (w[2] != "on" && w[2] != "off")) return playFail("usage: check CHECKBOX on|off");
            box->setChecked(w[2] == "on");
        }
        return true;
    }
    if (c == "serial-hex" || c == "serial-text") {
        if (c == "serial-hex") {
            std::vector<uint8_t> bytes;
            if (!parseHexBytes(w, 1, bytes)) return playFail("usage: serial-hex HEX... (two hex digits a byte, at most 4096 bytes)");
            // Hex bytes reach the unit all at once, without the serial pacing.
            simArrived.append(reinterpret_cast<const char*>(bytes.data()), (qsizetype)bytes.size());
            ComPort1RxChar();
        } else {
            std::string text = restOfLine(line, 1);
            if (text.empty()) return playFail("usage: serial-text TEXT");
            // Text is queued with CR LF appended and goes out serialBytesPerFrame bytes per frame.
            play.line.append(text.data(), (qsizetype)text.size());
            play.line.append("\r\n");
        }
        return true;
    }
    if (c == "gps-sim") {
        std::string error;
        // The simulator command gets the session clock in whole seconds.
        if (gpsSimCommand(w, sessionClockMs / 1000, options.baseDir, error) != 0) return playFail(QString::fromLocal8Bit(error.c_str()));
        return true;
    }
    if (c == "sim-packet") {
        if (w.size() < 2) return playFail("usage: sim-packet TEXT");
        std::string text = restOfLine(line, 1);
        // The rest of the line goes to the sim link as a packet from the sender "script".
        simLinkPanel->inject(text.data(), text.size());
        return true;
    }
    if (c == "setting") {
        char error[160];
        if (w.size() < 3) return playFail("usage: setting NAME VALUE");
        if (!writeScriptSetting(w[1].c_str(), restOfLine(line, 2).c_str(), error, sizeof error))
            return playFail(QString("setting: %1").arg(error));
        return true;
    }
    if (c == "say") {
        LessonPane->appendPlainText(QString::fromUtf8(restOfLine(line, 1).c_str()));
        // Each "say" also brings the lesson tab to the front.
        PageControl1->setCurrentWidget(LessonPane->parentWidget());
        return true;
    }
    if (c == "wait-for") {
        if (w.size() < 3) return playFail("usage: wait-for key NAME | wait-for page NAME | wait-for NAME VALUE");
        // Clearing waitKey first means a name wait is not mistaken for a key wait left over from
        // an earlier line.
        play.waitKey = 0;
        QString what;
        if (w[1] == "key") {
            play.waitKey = w.size() == 3 ? keyCodeByName(w[2].c_str()) : 0;
            if (!play.waitKey) return playFail("usage: wait-for key 1..8|soft1..soft5|push|plus|minus");
            // The press count is taken now, so only a press made after this line ends the wait.
            play.waitKeyPresses = hostKeyPresses[play.waitKey];
            // Indexed by play.waitKey; entry 0 is empty.
            static const char* const keys[9] = {"", "soft key 1 (F1)", "soft key 2 (F2)", "soft key 3 (F3)",
                                                "soft key 4 (F4)", "soft key 5 (F5)", "a push on the knob (Enter)",
                                                "the knob turned clockwise (+)", "the knob turned anticlockwise (-)"};
            what = keys[play.waitKey];
        } else {
            // "wait-for page X" waits on the state name currentPage.
            play.waitName = w[1] == "page" ? "currentPage" : w[1];
            play.waitValue = restOfLine(line, 2);
            char value[4096];
            // An unknown name fails at once rather than leaving the script waiting forever.
            if (!formatState(play.waitName.c_str(), value, sizeof value))
                return playFail(QString("wait-for: unknown name '%1'").arg(QString::fromStdString(shownWord(play.waitName))));
            what = w[1] == "page" ? QString("the page %1").arg(play.waitValue.c_str())
                                  : QString("%1 = %2").arg(play.waitName.c_str(), play.waitValue.c_str());
        }
        // A condition that already holds does not stop the script; it goes straight on to the next
        // line.
        if (!waitSatisfied()) {
            play.waiting = true;
            LessonWaitLabel->setText("Waiting for " + what);
            if (!Timer1.isActive()) Timer1.start(tickPeriodMs);  // the unit's time goes on while the pilot acts
        }
        return true;
    }
    // What only checks or pictures the unit belongs to the headless host's tests: passed over.
    if (c == "print" || c == "expect" || c == "snap" || c == "memo") return true;
    // Commands other than those above stop the script. A few are named as belonging to
    // efis-headless; the rest are reported as not commands.
    return playFail(QString("'%1' %2").arg(QString::fromStdString(shownWord(c)),
                                           c == "serial" || c == "card" || c == "open" || c == "servo" || c == "click"
                                               ? "works only in efis-headless"
                                               : "is not a command"));
}
