// The "Sim link" tab over a real loopback UDP socket: FlightGear's packets at 30 Hz move the
// attitude and tapes, the sliders follow and rest, the receiver gives a fix; silence shows the
// lost link and gives the sliders back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QUdpSocket>
#include <cstdlib>
#include <memory>

#include "airdata/airdata.h"
#include "host/qt/main_window.h"
#include "host/qt/sim_link_panel.h"
#include "host/sim_link.h"
#include "host/unit.h"
#include "nav/gps_state.h"
#include "window_fixture.h"

namespace {

const char* packet =
    "7.00,15.00,120.0,0.100,3.00,1.10,95.0,5200,650,5.0,2450,24.00,1320,360,9.00,20.00,18.00,14.1,"
    "48.200000,16.500000,5210,100.0,124.0,2026-06-01T10:00:00\n";

TEST(SimLinkWindow, PacketsDriveTheUnitAndSilenceLosesTheLink) {
    prepareUnit();
    HostOptions options;
    // A port of its own per run, so that parallel test runs do not meet.
    quint16 port = (quint16)(40000 + QCoreApplication::applicationPid() % 20000);
    options.simListen = "127.0.0.1:" + std::to_string(port);
    auto window = std::make_unique<TfrmMain>(options);
    window->show();
    QLabel* status = window->findChild<QLabel*>("SimLinkLabel");
    QScrollBar* pitchBar = window->findChild<QScrollBar*>("ScrollBar1");
    ASSERT_TRUE(status && pitchBar);
    ASSERT_EQ(window->findChild<QLabel*>("SimLinkState")->text(), QString("Listening on 127.0.0.1:%1").arg(port));
    // The command shown for FlightGear names the port actually listened on.
    EXPECT_EQ(window->findChild<QLabel*>("SimLinkCommand")->text(),
              QString("fgfs --generic=socket,out,30,127.0.0.1,%1,udp,efis-sim").arg(port));

    QUdpSocket sender;
    QTimer sending;
    int sent = 0;
    QObject::connect(&sending, &QTimer::timeout, [&] {
        sender.writeDatagram(packet, (qint64)std::strlen(packet), QHostAddress::LocalHost, port);
        sent++;
    });
    sending.start(33);
    bool sawRate = false, sawDisabled = false;
    window->PageControl1->setCurrentIndex(4);
    QPixmap picture;
    runUnitUntil(*window, [&] {
        // About 30; a loaded machine (the sanitizer build beside other tests) may slip far.
        static const QRegularExpression rate("^FlightGear [1-9][0-9]* Hz$");
        sawRate = sawRate || rate.match(status->text()).hasMatch();
        sawDisabled = sawDisabled || !pitchBar->isEnabled();
        bool done = sawRate && pitchAngle == 7 && altitude == 5200 && gpsFixMode == 3;
        // The fixture's soft key 1 steps the layouts; the picture waits for the attitude layout.
        if (done && displayPage == 0) picture = window->grab();
        return done && !picture.isNull();
    });
    // The README's picture of the tab while FlightGear flies the unit (under a real display).
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save("window-sim-link.png", "PNG"));
    if (std::getenv("EFIS_WRITE_SCREENS")) {
        EXPECT_TRUE(picture.save(EFIS_SOURCE_DIR "/docs/screens/window-sim-link.png", "PNG"));
    }
    sending.stop();
    EXPECT_TRUE(sawRate) << status->text().toStdString();
    EXPECT_TRUE(sawDisabled);
    EXPECT_EQ(pitchAngle, 7);
    EXPECT_EQ(bankAngle, -15);  // 15 degrees right wing down
    EXPECT_EQ(altitude, 5200);
    EXPECT_EQ(verticalSpeedFpm, 650);
    EXPECT_EQ(gpsFixMode, 3);
    EXPECT_EQ(pitchBar->value(), 7);  // the slider follows
    EXPECT_EQ(window->findChild<QLabel*>("Label3")->text(), "7");

    // Silence: two seconds later the link is lost, the inputs stay and the sliders come back.
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QString("FlightGear link lost"), 5000);
    EXPECT_TRUE(pitchBar->isEnabled());
    EXPECT_EQ(pitchBar->value(), 7);
    EXPECT_EQ(simLinkActive, 0);

    // Disconnect closes the socket.
    QTest::mouseClick(window->findChild<QPushButton*>("SimLinkDisconnect"), Qt::LeftButton);
    EXPECT_EQ(window->findChild<QLabel*>("SimLinkState")->text(), QString("Not listening"));
    EXPECT_EQ(status->text(), QString(""));
}

TEST(SimLinkWindow, ListensByDefaultAndNamesAnAddressThatIsNotOne) {
    prepareUnit();
    auto window = std::make_unique<TfrmMain>(HostOptions{});
    // The window listens on the default address from the start (unless another program holds it).
    QString state = window->findChild<QLabel*>("SimLinkState")->text();
    EXPECT_TRUE(state == "Listening on 127.0.0.1:5500" || state.startsWith("Not listening: cannot listen on 127.0.0.1:5500"))
        << state.toStdString();
    QTest::mouseClick(window->findChild<QPushButton*>("SimLinkDisconnect"), Qt::LeftButton);
    window->findChild<QLineEdit*>("SimLinkAddress")->setText("localhost");
    QTest::mouseClick(window->findChild<QPushButton*>("SimLinkConnect"), Qt::LeftButton);
    EXPECT_TRUE(window->StatusBar1->currentMessage().contains("not ADDR:PORT"));
    EXPECT_TRUE(window->findChild<QLabel*>("SimLinkState")->text().startsWith("Not listening: localhost is not"));
}

}  // namespace
