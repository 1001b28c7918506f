// Record and replay: a session driven in the window with keys, knob, slider, check box and a
// receiver's bytes is replayed by efis-headless to the same last frame and the same named state;
// a script played in the window shows the frames the headless host snaps for it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "../test_dir.h"
#include "../tool_run.h"
#include "host/host_state.h"
#include "host/qt/main_window.h"
#include "host/session_recorder.h"
#include "host/unit.h"
#include "platform/keys.h"
#include "platform/state_registry.h"
#include "platform/time_base.h"

namespace fs = std::filesystem;

namespace {

const std::string headless = EFIS_BINARY_DIR "/efis-headless";

// A fresh copy of the sample card under the scratch folder.
std::string freshCard(const std::string& name) {
    fs::path card = fs::path(testDir()) / name;
    fs::remove_all(card);
    fs::copy(fs::path(EFIS_SOURCE_DIR) / "card", card, fs::copy_options::recursive);
    return card.string();
}

// Every named value of the unit, NAME=VALUE a line, as the headless host prints them.
std::map<std::string, std::string> windowState() {
    std::map<std::string, std::string> state;
    for (int32_t i = 0; i < stateEntryCount(); i++) {
        const char* name = stateEntryAt(i)->name;
        char text[4096];
        if (formatState(name, text, sizeof text)) state[name] = text;
    }
    return state;
}

std::string printAllLine() {
    std::string line = "print";
    for (int32_t i = 0; i < stateEntryCount(); i++) line += std::string(" ") + stateEntryAt(i)->name;
    return line;
}

std::map<std::string, std::string> printedState(const std::string& out) {
    std::map<std::string, std::string> state;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        size_t eq = line.find('=');
        if (eq != std::string::npos) state[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return state;
}

// The recording with a snap and a print of every named value after its last line, replayed by
// efis-headless on its own fresh card.
ToolRun replay(const std::string& recording, const std::string& name) {
    std::string script = testDir() + "/" + name + ".script";
    const std::string recorded = readText(recording);
    std::ofstream(script) << recorded << "snap " << testDir() << "/" << name << ".png\n" << printAllLine() << "\n";
    std::string card = freshCard("card-" + name);
    return runTool(headless, "--card \"" + card + "\" --script \"" + script + "\"", testDir() + "/" + name);
}

// Runs the unit ("&On") while step(frame) is called every 5 ms with the frames since power-on;
// "&Off" once it returns false or after twenty seconds.
void runUnitWhile(TfrmMain& w, const std::function<bool(uint32_t)>& step) {
    uint32_t first = frameCount;
    QTimer poll;
    int polls = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (unitRunning && (!step(frameCount - first) || ++polls > 4000))
            QTest::mouseClick(w.findChild<QPushButton*>("Button2"), Qt::LeftButton);
    });
    poll.start(5);
    QTest::mouseClick(w.findChild<QPushButton*>("Button1"), Qt::LeftButton);
}

struct Session : ::testing::Test {
    void SetUp() override {
        // The tick's counters as at program start, as in a fresh efis-headless.
        tickCount = 0;
        fastBlinkCounter = fastBlink = slowTickCounter = slowBlinkCounter = slowBlink = 0;
        registerAllState();
        fs::current_path(freshCard("card-window"));
        prepareUnit();
    }
};

TEST_F(Session, RecordedInTheWindowReplaysToTheSameFrameAndState) {
    const std::string recording = testDir() + "/session.script";
    const std::string killed = testDir() + "/killed.script";
    HostOptions options;
    options.fps = 300;  // a few ticks and receiver epochs fall between the inputs
    TfrmMain w(options);
    w.show();
    QTest::qWait(180);  // the window's timer ticks before the recording starts: the replay starts there too
    ASSERT_GT(tickCount, 0u);
    ASSERT_TRUE(w.startSessionRecording(QString::fromStdString(recording), false));
    EXPECT_TRUE(w.findChild<QLabel*>("RecordLabel")->text().contains("session.script"));

    // The pilot's inputs, one every few frames: the start-up screens ended with soft keys, then
    // the knob, a slider, a check box, more keys, the simulated receiver's bytes.
    auto click = [&](const char* name) { QTest::mouseClick(w.findChild<QWidget*>(name), Qt::LeftButton); };
    auto* bar = w.findChild<QScrollBar*>("ScrollBar2");
    auto* box = w.findChild<QCheckBox*>("CheckBox7");
    const std::vector<std::function<void()>> inputs = {
        [&] { click("Image2"); }, [&] { click("Image2"); }, [&] { click("Image2"); },
        [&] {
            w.findChild<QComboBox*>("SimGpsPlanKind")->setCurrentIndex(2);
            w.findChild<QLineEdit*>("SimGpsPlan")->setText("47.45,8.56,5");
            click("SimGpsStart");
        },
        [&] { bar->setValue(25); }, [&] { click("Button3"); }, [&] { bar->setValue(-40); },
        [&] { box->setChecked(!box->isChecked()); }, [&] { click("Image8"); }, [&] { click("Button4"); },
        [&] { click("Image7"); }, [&] { click("Image7"); }, [&] { click("Image3"); }, [&] { click("Image5"); },
    };
    size_t next = 0;
    uint32_t lastInput = 0;
    runUnitWhile(w, [&](uint32_t frames) {
        if (next < inputs.size() && frames >= lastInput + 15) {
            inputs[next++]();
            lastInput = frames;
            // What a kill midway leaves: the file as written so far.
            if (next == inputs.size() / 2) fs::copy_file(recording, killed, fs::copy_options::overwrite_existing);
        }
        return next < inputs.size() || frames < lastInput + 300;
    });
    ASSERT_FALSE(unitRunning);
    w.stopSessionRecording();
    EXPECT_FALSE(sessionRecording());
    const std::string windowPng = testDir() + "/window.png";
    ASSERT_TRUE(w.saveScreenPicture(QString::fromStdString(windowPng)));
    const std::map<std::string, std::string> windowNamed = windowState();

    const std::string text = readText(recording);
    for (const char* line : {"\nclock ", "\npower on\n", "\nkey soft1\n", "\nkey plus\n", "\nset ScrollBar2 25\n",
                             "\ncheck CheckBox7 ", "\nserial-hex 24 ", "\ntick ", "\nframes ", "\npower off\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(text.rfind("# efis session recording", 0), 0u);

    ToolRun run = replay(recording, "replay");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(readText(testDir() + "/replay.png") == readText(windowPng)) << "the replay's last frame differs";
    const std::map<std::string, std::string> replayed = printedState(run.out);
    ASSERT_EQ(replayed.size(), windowNamed.size());
    // The simulated receiver is the window's, not the unit's: the replay has its bytes only.
    for (const auto& [name, value] : windowNamed)
        if (name.rfind("gpsSim", 0) != 0) {
            EXPECT_EQ(replayed.at(name), value) << name;
        }

    // Killed midway: the file holds whole lines up to an event, and replays to its end.
    const std::string part = readText(killed);
    ASSERT_FALSE(part.empty());
    EXPECT_EQ(part.back(), '\n');
    EXPECT_EQ(text.compare(0, part.size(), part), 0);
    ToolRun partRun = replay(killed, "killed-replay");
    EXPECT_NE(partRun.out.find("currentPage="), std::string::npos);
    EXPECT_EQ(partRun.exitCode, 0) << partRun.err;
}

TEST_F(Session, RecordingNeverReplacesUnasked) {
    const std::string path = testDir() + "/kept.script";
    std::ofstream(path) << "power on\n";
    HostOptions options;
    TfrmMain w(options);
    EXPECT_FALSE(w.startSessionRecording(QString::fromStdString(path), false));
    EXPECT_TRUE(w.StatusBar1->currentMessage().contains("exists"));
    EXPECT_EQ(readText(path), "power on\n");
    // Nor the script being played.
    ASSERT_TRUE(w.startPlaying(QString::fromStdString(path)));
    EXPECT_FALSE(w.startSessionRecording(QString::fromStdString(path), true));
    EXPECT_EQ(readText(path), "power on\n");
    w.stopPlaying();
}

// A script played in the window ends on the frame the headless host snaps at its end.
TEST_F(Session, PlayedInTheWindowShowsTheHeadlessFrames) {
    const std::string script = testDir() + "/play.script";
    std::ofstream(script) << "clock 2026-05-01T12:30:00Z\npower on\npress soft1 3\nframes 10\n"
                             "say The knob, then the slider\nkey plus\nframes 5\nset ScrollBar2 30\ncheck CheckBox7 on\n"
                             "gps-sim circuit 47.45 8.56 5 speed 120\ntick 60\nframes 40\n"
                             "serial-hex 24 47 50 0D 0A\nwait-for page mainScreenPage\nframes 20\n"
                             "snap " + testDir() + "/played.png\npower off\n";
    ToolRun run = runTool(headless, "--card \"" + freshCard("card-played") + "\" --script \"" + script + "\"",
                          testDir() + "/played");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("say: The knob, then the slider"), std::string::npos);

    HostOptions options;
    options.fps = 0;
    TfrmMain w(options);
    w.show();
    ASSERT_TRUE(w.startPlaying(QString::fromStdString(script)));
    EXPECT_TRUE(w.findChild<QLabel*>("PlayLabel")->text().startsWith("Playing play.script"));
    for (int i = 0; i < 2000 && w.playing(); i++) QTest::qWait(5);
    ASSERT_FALSE(w.playing()) << w.StatusBar1->currentMessage().toStdString();
    EXPECT_EQ(w.StatusBar1->currentMessage(), "Script played: play.script");
    EXPECT_EQ(w.findChild<QPlainTextEdit*>("LessonPane")->toPlainText(), "The knob, then the slider");
    const std::string windowPng = testDir() + "/played-window.png";
    ASSERT_TRUE(w.saveScreenPicture(QString::fromStdString(windowPng)));
    EXPECT_TRUE(readText(windowPng) == readText(testDir() + "/played.png")) << "the window's last frame differs";
}

// A script from elsewhere: a clear message with its line, and the window runs on.
TEST_F(Session, BadScriptsStopWithTheirLine) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"clock 2026-05-01T12:30:00Z\nfly away\n", "play.script:2: 'fly' is not a command"},
        {"frames 99999999999\n", "play.script:1: usage: frames N (0 to 1000000 in the window)"},
        {"serial-hex 4G\n", "play.script:1: usage: serial-hex HEX..."},
        {"\n\ncard put a b\n", "play.script:3: 'card' works only in efis-headless"},
        {"wait-for nosuchname 3\n", "play.script:1: wait-for: unknown name 'nosuchname'"},
        {"\x01\xff\xfe garbage\n", "play.script:1: '\\x01\\xff\\xfe' is not a command"},
    };
    HostOptions options;
    TfrmMain w(options);
    const std::string path = testDir() + "/play.script";
    for (const Case& c : cases) {
        std::ofstream(path, std::ios::binary) << c.text;
        ASSERT_TRUE(w.startPlaying(QString::fromStdString(path)));
        for (int i = 0; i < 200 && w.playing(); i++) QTest::qWait(5);
        EXPECT_FALSE(w.playing());
        EXPECT_TRUE(w.StatusBar1->currentMessage().startsWith(c.message)) << w.StatusBar1->currentMessage().toStdString();
    }
    // A line of a megabyte is refused before anything runs.
    std::ofstream(path) << "say " << std::string(1 << 20, 'x') << "\n";
    EXPECT_FALSE(w.startPlaying(QString::fromStdString(path)));
    EXPECT_TRUE(w.StatusBar1->currentMessage().contains("line 1: longer than 65536 characters"));
}

}  // namespace

namespace {

// The engine alarm lesson in the window: the Lesson sheet shows its texts, the script waits for
// the pilot's acknowledgement while the frames go on, then goes on; Stop ends it and leaves the
// unit running. The window as it waits is the README's picture (window-lesson.png, into
// docs/screens with EFIS_WRITE_SCREENS).
TEST_F(Session, LessonWaitsForThePilot) {
    HostOptions options;
    options.fps = 0;
    TfrmMain w(options);
    w.show();
    ASSERT_TRUE(w.startPlaying(EFIS_SOURCE_DIR "/lessons/02-engine-alarm.script"));
    auto* waitLabel = w.findChild<QLabel*>("LessonWaitLabel");
    auto* pane = w.findChild<QPlainTextEdit*>("LessonPane");
    QPixmap picture;
    uint32_t waitSeenAt = 0, pressedAt = 0;
    bool stopped = false;
    QTimer poll;
    int polls = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!unitRunning) return;
        if (++polls > 4000) QTest::mouseClick(w.findChild<QPushButton*>("Button2"), Qt::LeftButton);
        if (waitSeenAt == 0 && !waitLabel->text().isEmpty()) waitSeenAt = frameCount;
        // Frames go on while it waits; then the pilot's key.
        if (waitSeenAt && !pressedAt && frameCount > waitSeenAt + 30) {
            EXPECT_EQ(waitLabel->text(), "Waiting for soft key 5 (F5)");
            EXPECT_TRUE(w.findChild<QLabel*>("PlayLabel")->text().endsWith("waiting"));
            // The offscreen platform's frame rate and CPU figures mean nothing; keep them out of the picture.
            w.FrameRateLabel->clear();
            picture = w.grab();
            QTest::mouseClick(w.findChild<QWidget*>("Image7"), Qt::LeftButton);
            pressedAt = frameCount;
        }
        if (pressedAt && !stopped && frameCount > pressedAt + 10) {
            EXPECT_TRUE(waitLabel->text().isEmpty());
            EXPECT_TRUE(pane->toPlainText().contains("Acknowledged"));
            QTest::mouseClick(w.findChild<QPushButton*>("StopPlayButton"), Qt::LeftButton);
            stopped = true;
            EXPECT_FALSE(w.playing());
            EXPECT_TRUE(unitRunning);  // the unit is the pilot's now
            QTest::mouseClick(w.findChild<QPushButton*>("Button2"), Qt::LeftButton);
        }
    });
    poll.start(5);
    for (int i = 0; i < 4000 && !stopped; i++) QTest::qWait(5);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(w.StatusBar1->currentMessage(), "Script stopped");
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save("window-lesson.png", "PNG"));
    if (std::getenv("EFIS_WRITE_SCREENS")) {
        EXPECT_TRUE(picture.save(EFIS_SOURCE_DIR "/docs/screens/window-lesson.png", "PNG"));
    }
}

}  // namespace
