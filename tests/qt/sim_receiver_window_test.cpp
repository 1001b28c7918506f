// "Simulated receiver" on the window's GPS sheet: a circuit started there reaches the running
// unit through the serial path at the port's rate, a GPX route flies its first leg, the status bar
// follows the aircraft, a fault button loses the fix, Stop ends it, and a plan that cannot be
// flown is named in the status bar.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <cmath>
#include <fstream>
#include <memory>

#include "host/gps_sim.h"
#include "host/qt/main_window.h"
#include "host/unit.h"
#include "nav/gps_state.h"
#include "window_fixture.h"

namespace {

class SimulatedReceiver : public ::testing::Test {
  protected:
    std::unique_ptr<TfrmMain> window;
    void SetUp() override {
        prepareUnit();
        window = std::make_unique<TfrmMain>(HostOptions{});
        window->show();
        window->PageControl1->setCurrentIndex(3);
        gpsPositionValid = 0;
        gpsLatitude = gpsLongitude = 0;
    }
    void TearDown() override { gpsSimStop(); }
    template <typename T>
    T* find(const char* name) {
        T* w = window->findChild<T*>(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
    void plan(int kind, const QString& text) {
        find<QComboBox>("SimGpsPlanKind")->setCurrentIndex(kind);
        find<QLineEdit>("SimGpsPlan")->setText(text);
    }
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
};

TEST_F(SimulatedReceiver, ACircuitReachesTheUnitAndCanLoseItsFix) {
    plan(2, "47.45,8.56,5");
    find<QDoubleSpinBox>("SimGpsSpeed")->setValue(100);
    find<QDoubleSpinBox>("SimGpsAltitude")->setValue(3000);
    find<QCheckBox>("SimGpsGlonass")->setChecked(true);
    click("SimGpsStart");
    ASSERT_EQ(gpsSimMode, GpsSimMode::circuit);
    runUnitUntil(*window, [] { return gpsPositionValid == 1 && satellitesInView >= 14; });
    EXPECT_EQ(gpsFixMode, 3);
    EXPECT_NEAR(gpsLatitude, 47.45 - 5 / 60.0, 0.01);  // south of the centre at the start
    EXPECT_NEAR(gpsLongitude, 8.56, 0.01);
    EXPECT_NEAR(gpsAltitudeFeet, 3000, 1);
    QLabel* status = find<QLabel>("SimGpsLabel");
    window->showSimulatedReceiver();
    EXPECT_TRUE(status->text().contains("circuit")) << status->text().toStdString();
    EXPECT_TRUE(status->text().contains("3000 ft 100 kt")) << status->text().toStdString();
    if (const char* out = std::getenv("EFIS_WINDOW_PICTURE")) window->grab().save(out);

    click("SimGpsFixLost");
    runUnitUntil(*window, [] { return gpsFixMode == 1; });
    EXPECT_EQ(gpsPositionValid, 0);
    click("SimGpsStop");
    EXPECT_EQ(gpsSimMode, GpsSimMode::off);
    EXPECT_EQ(status->text(), "");
}

TEST_F(SimulatedReceiver, AGpxRouteAndAPlanThatCannotBeFlown) {
    QString gpx = QDir::temp().filePath(QString("sim_receiver_%1.gpx").arg(getpid()));
    std::ofstream(gpx.toStdString()) << "<gpx><rte><rtept lat='48.1103' lon='16.5697'/>"
                                        "<rtept lat='48.2332' lon='14.1875'/></rte></gpx>";
    plan(1, gpx);
    click("SimGpsStart");
    ASSERT_EQ(gpsSimMode, GpsSimMode::plan);
    runUnitUntil(*window, [] { return gpsPositionValid == 1 && gpsLatitude > 48; });
    EXPECT_NEAR(gpsLongitude, 16.5697, 0.01);
    window->showSimulatedReceiver();
    EXPECT_TRUE(find<QLabel>("SimGpsLabel")->text().contains("leg 1/1"));
    QFile::remove(gpx);

    plan(2, "95,8,5");
    click("SimGpsStart");
    EXPECT_TRUE(window->StatusBar1->currentMessage().contains("the centre lies beyond the globe"))
        << window->StatusBar1->currentMessage().toStdString();
    EXPECT_EQ(gpsSimMode, GpsSimMode::plan);  // the route flies on
}

}  // namespace
