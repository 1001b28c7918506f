// The window's altitude encoder port end to end: the lines the running unit builds arrive byte
// for byte at the other end of a pseudo-terminal pair, at the rate of the protocol set; a device
// that cannot be opened gives one message and the unit goes on.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSerialPort>
#include <QStatusBar>
#include <fcntl.h>
#include <memory>
#include <string>
#include <termios.h>

#include "airdata/airdata.h"
#include "host/qt/main_window.h"
#include "host/unit.h"
#include "pty_pair.h"
#include "records/records.h"
#include "ui/kit/page.h"
#include "ui/main_screen.h"
#include "window_fixture.h"

namespace {

// The output speed of the pseudo-terminal as the window set it.
speed_t outputSpeed(int fd) {
    termios t{};
    if (tcgetattr(fd, &t) != 0) return 0;
    return cfgetospeed(&t);
}

TEST(EncoderPort, LinesReachTheDeviceAtTheirProtocolsRate) {
    PtyPair pty;
    ASSERT_FALSE(pty.name.empty()) << "openpty failed";
    fcntl(pty.controller, F_SETFL, fcntl(pty.controller, F_GETFL) | O_NONBLOCK);
    HostOptions options;
    options.encoderPort = pty.name;
    prepareUnit();
    TfrmMain w(options);
    w.show();
    ASSERT_TRUE(w.EncoderPort && w.EncoderPort->isOpen());
    QLabel* label = w.findChild<QLabel*>("EncoderPortLabel");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text().toStdString(), "Encoder port: " + pty.name + " (open, 1200 baud)");

    const std::string garmin = "#AL +01234T+25DB\r";
    const std::string trimble = "ALT 01234\r";
    std::string received;
    speed_t garminSpeed = 0;
    bool switched = false;
    runUnitUntil(w, [&] {
        if (currentPage != mainScreenPage) return false;
        unitSettings.altEncoderOutput = 1;
        altitudeFeet = 1234;
        char buffer[256];
        ssize_t n;
        while ((n = ::read(pty.controller, buffer, sizeof buffer)) > 0) received.append(buffer, (size_t)n);
        if (!switched && received.find(garmin) != std::string::npos) {
            garminSpeed = outputSpeed(pty.device);
            unitSettings.altEncoderProtocol = 3;
            switched = true;
        }
        return switched && received.find(trimble) != std::string::npos;
    });
    // Nothing but whole lines of the two protocols: the first line (empty) wrote nothing.
    ASSERT_EQ(received.rfind(garmin, 0), 0u) << received;
    std::string rest = received;
    while (rest.rfind(garmin, 0) == 0) rest.erase(0, garmin.size());
    while (rest.rfind(trimble, 0) == 0) rest.erase(0, trimble.size());
    EXPECT_EQ(rest, "") << received;
    EXPECT_EQ(garminSpeed, (speed_t)B1200);
    EXPECT_EQ(outputSpeed(pty.device), (speed_t)B9600);
    EXPECT_TRUE(label->text().contains("open, 9600 baud"));
    EXPECT_EQ(w.Memo2->toPlainText().split('\n').last().toStdString(), "ALT 01234");
    // The GPS tab with the port and the text window, to look at.
    w.PageControl1->setCurrentIndex(3);
    EXPECT_TRUE(w.grab().save("encoder-port-window.png", "PNG"));
}

TEST(EncoderPort, AMissingDeviceIsReportedAndTheUnitGoesOn) {
    HostOptions options;
    options.encoderPort = "/dev/no-such-encoder";
    prepareUnit();
    TfrmMain w(options);
    w.show();
    QMessageBox* box = w.findChild<QMessageBox*>("EncoderPortMessage");
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->isModal());
    EXPECT_TRUE(box->text().contains("/dev/no-such-encoder"));
    EXPECT_TRUE(w.StatusBar1->currentMessage().contains("/dev/no-such-encoder"));
    QLabel* label = w.findChild<QLabel*>("EncoderPortLabel");
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->text().startsWith("Encoder port: /dev/no-such-encoder ("));
    EXPECT_FALSE(label->text().contains("open,"));

    // The unit runs on and the text window gets its lines.
    runUnitUntil(w, [&] {
        if (currentPage != mainScreenPage) return false;
        unitSettings.altEncoderOutput = 1;
        altitudeFeet = 0;
        return w.Memo2->toPlainText().contains("#AL +00000");
    });
    EXPECT_TRUE(w.Memo2->toPlainText().contains("#AL +00000T+25D1")) << w.Memo2->toPlainText().toStdString();
}

}  // namespace
