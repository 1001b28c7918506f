// The window's GPS port end to end: NMEA written into one end of a pseudo-terminal pair reaches
// the GPS state through the serial port, its receive event and the running unit's frames.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSerialPort>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <memory>
#include <pty.h>
#include <string>
#include <unistd.h>

#include "host/gps_link.h"
#include "host/qt/main_window.h"
#include "pty_pair.h"
#include "window_fixture.h"
#include "host/unit.h"
#include "nav/gps_setup_page.h"
#include "nav/gps_state.h"
#include "nav/nmea_link.h"
#include "records/records.h"
#include "ui/kit/page.h"

namespace {

std::string nmeaLine(const std::string& body) {
    unsigned sum = 0;
    for (char c : body)
        sum ^= (unsigned char)c;
    char check[8];
    std::snprintf(check, sizeof check, "*%02X\r\n", sum);
    return "$" + body + check;
}

QPushButton* button(TfrmMain& w, const char* name) { return w.findChild<QPushButton*>(name); }

// The window with its GPS port on one end of a pseudo-terminal pair, the unit as at start.
class GpsPortOnPty : public ::testing::Test {
  protected:
    PtyPair pty;
    std::unique_ptr<TfrmMain> window;
    void SetUp() override {
        ASSERT_FALSE(pty.name.empty()) << "openpty failed";
        HostOptions options;
        options.gpsPort = pty.name;
        prepareUnit();
        window = std::make_unique<TfrmMain>(options);
        window->show();
    }
};

TEST_F(GpsPortOnPty, SentencesOnThePortMoveTheGpsState) {
    TfrmMain& w = *window;
    QLabel* label = w.findChild<QLabel*>("GpsPortLabel");
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->text().contains(QString::fromStdString(pty.name)));
    EXPECT_TRUE(label->text().contains("not connected"));
    ASSERT_TRUE(button(w, "Button5") && button(w, "Button12"));
    // Shown on the GPS sheet (the unit's own layout hides them).
    EXPECT_FALSE(button(w, "Button5")->isHidden());
    EXPECT_TRUE(w.PageControl1->widget(3)->isAncestorOf(button(w, "Button5")));

    QTest::mouseClick(button(w, "Button5"), Qt::LeftButton);
    ASSERT_TRUE(w.ComPort1->isOpen()) << w.ComPort1->errorString().toStdString();
    EXPECT_EQ(w.ComPort1->baudRate(), 9600);
    EXPECT_TRUE(label->text().contains("connected, 9600 baud"));

    gpsPositionValid = 0;
    gpsLatitude = gpsLongitude = 0;
    // Many sentences in one write: one readyRead for all of them, more than one read of the port
    // when the filler is large.
    std::string burst = std::string(3000, ' ') +
                        nmeaLine("GPGSA,A,3,05,06,07,10,16,21,23,24,30,31,,,1.7,1.1,1.2") +
                        nmeaLine("GPRMC,143748.77,A,4806.3731,N,00138.6217,W,85.0,266.5,121007,2.6,W,A") +
                        nmeaLine("GPGGA,143748.77,4806.3731,N,00138.6217,W,1,10,1.1,42.2,M,48.5,M,,");
    bool written = false;
    runUnitUntil(w, [&] {
        if (!written) {
            pty.write(burst);
            written = true;
        }
        return gpsPositionValid == 1 && gpsAltitudeMetres == 42 && gpsLatitude != 0;
    });
    EXPECT_EQ(unitRunning, 0);
    EXPECT_EQ(gpsFixMode, 3);
    EXPECT_NEAR(gpsLatitude, 48.106218, 2e-5);
    EXPECT_NEAR(gpsLongitude, -1.643695, 2e-5);
    EXPECT_EQ(gpsSpeedMph, 97);
    EXPECT_EQ(gpsTrackTrue, 266);
    EXPECT_EQ(gpsAltitudeMetres, 42);

    QTest::mouseClick(button(w, "Button12"), Qt::LeftButton);
    EXPECT_FALSE(w.ComPort1->isOpen());
    EXPECT_TRUE(label->text().contains("not connected"));

    // The next run without --gps-port opens the port of the last connection; --gps-port still wins.
    for (const char* given : {"", "/dev/ttyACM7"}) {
        HostOptions next;
        next.gpsPort = given;
        TfrmMain again(next);
        QString want = *given ? QString(given) : QString::fromStdString(pty.name);
        EXPECT_TRUE(again.GpsPortLabel->text().contains(want + " (")) << again.GpsPortLabel->text().toStdString();
    }
}

// "&GPS Connect" opens the port at GPS BAUD RATE, and a new rate on GPS SETUP reaches the open
// port at once; the tab says which.
TEST_F(GpsPortOnPty, ThePortFollowsGpsBaudRate) {
    TfrmMain& w = *window;
    unitSettings.gpsBaudRate = 2;  // 4800
    QTest::mouseClick(button(w, "Button5"), Qt::LeftButton);
    ASSERT_TRUE(w.ComPort1->isOpen()) << w.ComPort1->errorString().toStdString();
    EXPECT_EQ(w.ComPort1->baudRate(), 4800);
    EXPECT_TRUE(w.GpsPortLabel->text().contains("connected, 4800 baud")) << w.GpsPortLabel->text().toStdString();

    // GPS SETUP with an external GPS on COM1, its GPS BAUD RATE row one step up: 9600.
    unitSettings.gpsSource = 1;
    keyCode = 0;  // a click the last run left pending
    openGpsSetup();
    currentPage();
    for (uint8_t key : {7, 7, 7, 7, 6, 7}) {
        keyCode = key;
        currentPage();
    }
    EXPECT_EQ(+unitSettings.gpsBaudRate, 3);
    EXPECT_TRUE(w.ComPort1->isOpen());
    EXPECT_EQ(w.ComPort1->baudRate(), 9600);
    EXPECT_TRUE(w.GpsPortLabel->text().contains("connected, 9600 baud")) << w.GpsPortLabel->text().toStdString();
    QTest::mouseClick(button(w, "Button12"), Qt::LeftButton);
    applySettingsDefaults();
}

TEST(GpsPort, AMissingPortIsReportedAndTheUnitRunsOn) {
    HostOptions options;
    options.gpsPort = "/dev/efis-no-such-port";
    TfrmMain w(options);
    w.show();
    uint32_t framesAfterClick = 0;
    bool clicked = false;
    runUnitUntil(w, [&] {
        if (!clicked) {
            QTest::mouseClick(button(w, "Button5"), Qt::LeftButton);
            clicked = true;
            framesAfterClick = frameCount;
        }
        return clicked && frameCount > framesAfterClick + 100;
    });
    ASSERT_TRUE(clicked);
    EXPECT_GT(frameCount, framesAfterClick + 100);
    EXPECT_FALSE(w.ComPort1->isOpen());
    EXPECT_TRUE(w.StatusBar1->currentMessage().contains("Cannot open the GPS port /dev/efis-no-such-port"));
    QMessageBox* box = w.findChild<QMessageBox*>("GpsPortMessage");
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->text().contains("/dev/efis-no-such-port"));

    // A port that never opened is not remembered.
    HostOptions next;
    TfrmMain again(next);
    EXPECT_TRUE(again.GpsPortLabel->text().contains(QString(defaultGpsPort) + " ("));
}

} // namespace
