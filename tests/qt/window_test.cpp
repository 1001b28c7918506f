// The Qt window under the offscreen platform: its controls, the key paths (mouse, keyboard,
// wheel) at every scale, power control, screen pictures and the settings it remembers.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../test_dir.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "host/headless/headless_host.h"
#include "host/presenter.h"
#include "host/qt/main_window.h"
#include "host/unit.h"
#include "records/alarm_words.h"
#include "ui/kit/page.h"
#include "window_fixture.h"

namespace {

std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// The unit's key areas and knob buttons, at scale 1, with the code each gives.
struct KeyPlace {
    const char* name;
    QRect place;
    uint8_t code;
};
const KeyPlace keyPlaces[] = {
    {"Image2", {24, 416, 41, 41}, 1},  {"Image3", {104, 416, 41, 41}, 2}, {"Image4", {184, 416, 41, 41}, 3},
    {"Image5", {264, 416, 41, 41}, 4}, {"Image7", {344, 416, 41, 41}, 5}, {"Image8", {464, 400, 49, 49}, 6},
    {"Button3", {456, 448, 25, 25}, 7}, {"Button4", {496, 448, 27, 25}, 8},
};

void sendWheel(QWidget* w, int angle) {
    QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(w, &e);
}

TEST(Window, HasTheUnitsControlsAtTheirPlaces) {
    HostOptions options;
    TfrmMain w(options);
    EXPECT_EQ(w.windowTitle(), "Talvor EFIS Generation 3 Simulator");
    EXPECT_EQ(w.scale(), 1);
    EXPECT_EQ(w.centralWidget()->size(), QSize(1070, 496));
    EXPECT_EQ(w.Panel1->geometry(), QRect(34, 65, 480, 273));
    EXPECT_EQ(w.PageControl1->geometry(), QRect(552, 0, 513, 473));
    EXPECT_EQ(w.StatusBar1->geometry(), QRect(0, 477, 1070, 19));
    EXPECT_EQ(w.PageControl1->count(), 6);
    EXPECT_EQ(w.PageControl1->tabText(0), "AHRS&&Compass");
    EXPECT_EQ(w.PageControl1->tabText(4), "Sim link");
    EXPECT_EQ(w.PageControl1->tabText(5), "Lesson");  // a played lesson's texts
    struct {
        const char* name;
        QRect place;
    } places[] = {{"Button1", {344, 16, 75, 25}}, {"Button2", {440, 16, 75, 25}}, {"Shape1", {48, 16, 25, 25}},
                  {"Image1", {0, 0, 550, 477}}};
    for (auto& p : places) {
        QWidget* c = w.findChild<QWidget*>(p.name);
        ASSERT_TRUE(c) << p.name;
        EXPECT_EQ(c->geometry(), p.place) << p.name;
    }
    for (const KeyPlace& k : keyPlaces) EXPECT_EQ(w.findChild<QWidget*>(k.name)->geometry(), k.place) << k.name;
}

// A click in the middle of each key's place, found by position in the window as the pilot's
// pointer would, gives that key's code; a second click while it is pending is dropped.
TEST(Window, EveryKeyClickedAtScalesOneAndThreeGivesItsCode) {
    for (int32_t scale : {1, 3}) {
        HostOptions options;
        options.scale = scale;
        TfrmMain w(options);
        w.show();
        QWidget* client = w.centralWidget();
        EXPECT_EQ(client->size(), QSize(550 * scale + 520, 477 * scale + 19));
        EXPECT_EQ(w.minimumSize(), w.maximumSize());  // fixed size
        EXPECT_EQ(w.Panel1->geometry(), QRect(34 * scale, 65 * scale, 480 * scale, 273 * scale));
        for (const KeyPlace& k : keyPlaces) {
            QPoint at = k.place.center() * scale;
            QWidget* hit = client->childAt(at);
            ASSERT_TRUE(hit) << k.name << " at scale " << scale;
            EXPECT_EQ(hit->objectName(), k.name) << "scale " << scale;
            keyCode = 0;
            QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(client, at));
            EXPECT_EQ(keyCode, k.code) << k.name << " at scale " << scale;
            QTest::mouseClick(w.findChild<QWidget*>(k.code == 1 ? "Image3" : "Image2"), Qt::LeftButton);
            EXPECT_EQ(keyCode, k.code) << "dropped while pending";
        }
        keyCode = 0;
    }
}

TEST(Window, KeyboardKeysGiveTheirCodesWhateverHasTheFocus) {
    HostOptions options;
    TfrmMain w(options);
    w.show();
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        uint8_t code;
    } cases[] = {
        {Qt::Key_F1, {}, 1},     {Qt::Key_F2, {}, 2},   {Qt::Key_F3, {}, 3},    {Qt::Key_F4, {}, 4},
        {Qt::Key_F5, {}, 5},     {Qt::Key_Return, {}, 6}, {Qt::Key_Enter, Qt::KeypadModifier, 6},
        {Qt::Key_Space, {}, 6},  {Qt::Key_Right, {}, 7}, {Qt::Key_Up, {}, 7},   {Qt::Key_Plus, Qt::ShiftModifier, 7},
        {Qt::Key_Plus, Qt::KeypadModifier, 7}, {Qt::Key_Left, {}, 8}, {Qt::Key_Down, {}, 8},
        {Qt::Key_Minus, {}, 8},  {Qt::Key_Minus, Qt::KeypadModifier, 8},
        {Qt::Key_Right, Qt::ControlModifier, 0}, {Qt::Key_F1, Qt::AltModifier, 0}, {Qt::Key_A, {}, 0},
    };
    // A scroll bar of the sensor panel, the knob's own "+" button and a text window: none of them
    // gets the key (the bar does not move, the button is not clicked).
    QScrollBar* bar = w.findChild<QScrollBar*>("ScrollBar7");
    QWidget* targets[] = {bar, w.findChild<QPushButton*>("Button3"), w.Memo1, w.PageControl1};
    for (QWidget* target : targets) {
        for (const Case& c : cases) {
            keyCode = 0;
            int barBefore = bar->value();
            QTest::keyClick(target, (Qt::Key)c.key, c.modifiers);
            EXPECT_EQ(keyCode, c.code) << target->objectName().toStdString() << " key " << std::hex << c.key;
            if (c.code == 0) continue;
            EXPECT_EQ(bar->value(), barBefore);
            QTest::keyClick(target, c.code == 1 ? Qt::Key_F2 : Qt::Key_F1);
            EXPECT_EQ(keyCode, c.code) << "dropped while pending";
        }
    }
    // Held down: the knob turns on, a soft key acts once.
    for (auto [key, code] : {std::pair{Qt::Key_Right, 7}, std::pair{Qt::Key_F3, 0}}) {
        keyCode = 0;
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(bar, &repeat);
        EXPECT_EQ(keyCode, code);
    }
    // A text field keeps its keys.
    w.PageControl1->setCurrentIndex(3);
    QLineEdit* field = new QLineEdit(w.PageControl1->widget(3));
    field->show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    field->setFocus();
    keyCode = 0;
    QTest::keyClick(field, Qt::Key_F1);
    QTest::keyClicks(field, "+-");
    EXPECT_EQ(keyCode, 0);
    EXPECT_EQ(field->text(), "+-");
    keyCode = 0;
}

TEST(Window, WheelOverTheScreenOrTheKnobTurnsTheKnob) {
    HostOptions options;
    TfrmMain w(options);
    w.show();
    QWidget* knob = w.findChild<QWidget*>("Image8");
    struct Case {
        QWidget* over;
        std::vector<int> angles;
        uint8_t code;
    } cases[] = {
        {w.Panel1, {120}, 7},
        {w.Panel1, {-120}, 8},
        {knob, {120}, 7},
        {knob, {-240}, 8},
        {w.Panel1, {60}, 0},      // half a notch: nothing yet
        {w.Panel1, {60, 60}, 7},  // a fine wheel adds up to a notch
        {w.findChild<QWidget*>("Image1"), {120}, 0},  // the bezel beside the knob
        {w.findChild<QWidget*>("Image2"), {120}, 0},  // a soft key
    };
    for (const Case& c : cases) {
        keyCode = 0;
        for (int a : c.angles) sendWheel(c.over, a);
        EXPECT_EQ(keyCode, c.code) << c.over->objectName().toStdString() << " " << c.angles[0];
        if (c.code == 0) {
            sendWheel(w.Panel1, -60);  // back to a whole notch
            continue;
        }
        sendWheel(c.over, c.code == 7 ? -120 : 120);
        EXPECT_EQ(keyCode, c.code) << "dropped while pending";
    }
    keyCode = 0;
}

TEST(Window, ViewMenuScalesTheUnitWithWholePixels) {
    HostOptions options;
    TfrmMain w(options);
    w.show();
    for (int i = 0; i < frameBufferSize; i++) frameBuffer[i] = (uint8_t)(i * 7 + i / 480);
    w.presentFrame();
    for (int32_t scale : {2, 4, 1}) {
        QAction* action = w.findChild<QAction*>(QString("Scale%1Action").arg(scale));
        ASSERT_TRUE(action);
        action->trigger();
        EXPECT_TRUE(action->isChecked());
        EXPECT_EQ(w.scale(), scale);
        EXPECT_EQ(w.minimumSize(), w.maximumSize());
        EXPECT_EQ(w.size(), w.minimumSize());
        EXPECT_EQ(w.centralWidget()->size(), QSize(550 * scale + 520, 477 * scale + 19));
        EXPECT_EQ(w.findChild<QWidget*>("Image1")->size(), QSize(550, 477) * scale);
        // The frame shown again at once, each pixel a scale x scale block.
        ASSERT_EQ(w.Panel1->image.size(), QSize(480, 272) * scale);
        for (QPoint p : {QPoint(0, 0), QPoint(479, 271), QPoint(123, 45)}) {
            uint32_t want = presenterArgb(paletteRgb[frameBuffer[p.y() * 480 + p.x()]]);
            for (int dy = 0; dy < scale; dy++)
                for (int dx = 0; dx < scale; dx++)
                    ASSERT_EQ(w.Panel1->image.pixel(p.x() * scale + dx, p.y() * scale + dy), want) << scale;
        }
    }
}

TEST(Window, OnRunsFramesIntoThePanelAndOffEndsTheLoop) {
    HostOptions options;
    TfrmMain w(options);
    w.show();
    uint32_t before = frameCount;
    runUnitUntil(w, [&] { return frameCount > before + 10; });
    EXPECT_EQ(unitRunning, 0);
    EXPECT_GT(frameCount, before + 10);
    // The presented frame reached the panel's image in the palette's colours.
    EXPECT_EQ(w.Panel1->image.pixel(0, 0), presenterArgb(paletteRgb[frameBuffer[0]]));
    w.showFrameRate();
    EXPECT_TRUE(w.FrameRateLabel->text().contains(" fps, CPU ")) << w.FrameRateLabel->text().toStdString();
}

// Shape1 turns red while the unit shows an alarm (the default settings at rest raise several)
// and maroon in the frames after "Alarms Active" is cleared; no key is pressed after the
// start-up screens, so none is acknowledged.
TEST(Window, TheLampIsRedWhileAnAlarmShows) {
    HostOptions options;
    TfrmMain w(options);
    w.show();
    auto* alarms = w.findChild<QCheckBox*>("CheckBox7");
    ASSERT_TRUE(alarms);
    alarms->setChecked(true);
    auto lampColour = [&] { return w.Shape1->grab().toImage().pixelColor(12, 12); };
    int keysPressed = 0, phase = 0;
    QColor lit, out;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        bool done = clock.elapsed() > 20000;
        if (startupScreensSkipped(w, keysPressed)) {
            if (phase == 0 && w.Shape1->lit) {
                lit = lampColour();
                alarms->setChecked(false);
                phase = 1;
            } else if (phase == 1 && !w.Shape1->lit) {
                out = lampColour();
                phase = 2;
                done = true;
            }
        }
        if (done) QTest::mouseClick(w.findChild<QPushButton*>("Button2"), Qt::LeftButton);
    });
    poll.start(10);
    QTest::mouseClick(w.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_EQ(phase, 2);
    EXPECT_EQ(lit, QColor(255, 0, 0));
    EXPECT_EQ(out, QColor(128, 0, 0));
    EXPECT_EQ(alarmAcknowledged, 0u);
}

TEST(Window, ClosingTheWindowWhileRunningEndsTheLoop) {
    HostOptions options;
    TfrmMain w(options);
    w.show();
    QTimer::singleShot(200, [&] { w.close(); });
    QTest::mouseClick(w.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_EQ(unitRunning, 0);
    EXPECT_FALSE(w.isVisible());
    hostClosing = 0;
}

// The window's picture of a frame is the headless host's snap of it, byte for byte.
TEST(Window, ScreenPictureIsTheHeadlessSnap) {
    const std::string dir = testDir();
    const std::string script = dir + "/picture.script";
    std::ofstream(script) << "clock 2026-05-01T12:00:00Z\npower on\nkey soft1\nframes 1\nkey soft1\nframes 1\n"
                             "key soft1\nframes 1\nframes 30\nkey soft5\nframes 2\nsnap picture-headless.png\n";
    ASSERT_EQ(runHeadlessScript(script.c_str(), dir.c_str()), 0);
    const std::vector<uint8_t> snap = fileBytes(dir + "/picture-headless.png");
    ASSERT_GT(snap.size(), 1000u);

    HostOptions options;
    TfrmMain w(options);
    w.show();
    w.presentFrame();  // the frame the script snapped, still in the frame buffer
    const std::string path = dir + "/picture-window.png";
    ASSERT_TRUE(w.saveScreenPicture(QString::fromStdString(path)));
    EXPECT_EQ(fileBytes(path), snap);
    EXPECT_TRUE(w.StatusBar1->currentMessage().contains(QString::fromStdString(path)));

    // Ctrl+S keeps the frame of the moment while the file is chosen and the unit runs on.
    QAction* save = w.findChild<QAction*>("SavePictureAction");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->shortcut(), QKeySequence("Ctrl+S"));
    save->trigger();
    QFileDialog* dialog = w.findChild<QFileDialog*>("SavePictureDialog");
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    fillScreen(colourRed);
    w.presentFrame();
    const std::string chosen = dir + "/picture-chosen.png";
    emit dialog->fileSelected(QString::fromStdString(chosen));
    dialog->close();
    EXPECT_EQ(fileBytes(chosen), snap);

    // A folder that is not there: reported, nothing left behind.
    const std::string missing = dir + "/no-such-folder/picture.png";
    EXPECT_FALSE(w.saveScreenPicture(QString::fromStdString(missing)));
    EXPECT_TRUE(w.StatusBar1->currentMessage().startsWith("Cannot save the screen picture"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/no-such-folder"));
}

TEST(Window, RemembersScalePositionAndTabOptionsWin) {
    {
        HostOptions options;
        TfrmMain w(options);
        w.show();
        w.findChild<QAction*>("Scale2Action")->trigger();
        w.move(120, 80);
        w.PageControl1->setCurrentIndex(2);
        w.close();
        hostClosing = 0;
    }
    struct Case {
        int32_t scale;  // as given on the command line, 0 none
        bool reset;
        int32_t wantScale;
        int wantTab;
    } cases[] = {{0, false, 2, 2}, {3, false, 3, 2}, {0, true, 1, 0}};
    for (const Case& c : cases) {
        HostOptions options;
        options.scale = c.scale;
        options.resetWindow = c.reset;
        TfrmMain w(options);
        EXPECT_EQ(w.scale(), c.wantScale) << c.scale << c.reset;
        EXPECT_EQ(w.PageControl1->currentIndex(), c.wantTab) << c.scale << c.reset;
        if (!c.reset) {
            EXPECT_EQ(w.pos(), QPoint(120, 80));
        }
    }
    // Anything at all in the settings file.
    QSettings settings;
    settings.setValue("window/scale", 9);
    settings.setValue("panel/tab", -3);
    settings.setValue("window/position", "nowhere");
    settings.sync();
    HostOptions options;
    TfrmMain w(options);
    EXPECT_EQ(w.scale(), 4);
    EXPECT_EQ(w.PageControl1->currentIndex(), 0);
}

TEST(Window, HelpListsTheKeys) {
    HostOptions options;
    TfrmMain w(options);
    w.show();
    QAction* keys = w.findChild<QAction*>("KeysAction");
    ASSERT_TRUE(keys);
    keys->trigger();
    QMessageBox* box = w.findChild<QMessageBox*>("KeysBox");
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal());  // the unit runs on behind it
    for (const char* k : {"F1 to F5", "Enter or Space", "Right, Up or +", "Left, Down or -", "wheel", "Ctrl+S"})
        EXPECT_TRUE(box->text().contains(k)) << k;
    box->close();
}

}  // namespace
