// The sensor panel in the Qt window: every control on its sheet with caption, range, initial
// position and label; building the window runs no handler; moving a bar runs its handler.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <cstring>

#include "airdata/airdata.h"
#include "airdata/internal_gps.h"
#include "ems/engine_speed.h"
#include "host/controls.h"
#include "host/qt/main_window.h"
#include "host/sensor_panel.h"
#include "nav/gps_state.h"

namespace {

// Only the labels that are direct children of the control's parent are searched, and the text must
// match exactly. A caption inside a nested widget does not count.
bool hasCaptionBeside(QWidget* control, const char* caption) {
    for (QLabel* l : control->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (l->text() == QString::fromLatin1(caption)) return true;
    return false;
}

// Sentinel values are stored before the window is built. Any handler run while the window sets the
// initial bar positions would overwrite them, and these checks would fail.
TEST(SensorPanelWindow, BuildingTheWindowRunsNoHandler) {
    std::memset(&sensorInputs, 0, sizeof sensorInputs);
    rpm2 = -1;
    simPitch = 77;
    altitudeFeet = 12345;
    HostOptions options;
    TfrmMain w(options);
    EXPECT_EQ(sensorInputs.rpm1Raw, 0);  // the RPM bar starts at 31000
    EXPECT_EQ(sensorInputs.cjcRaw, 0);   // the CJC bar starts at 2240
    EXPECT_EQ(rpm2, -1);
    EXPECT_EQ(simPitch, 77);
    EXPECT_EQ(altitudeFeet, 12345);
}

// The loop walks the hostControls table. It finds each control on the sheet whose index is
// hc.sheet. Check boxes are checked for caption, checked state and readControl, then skip the
// scroll-bar checks.
TEST(SensorPanelWindow, EveryControlOnItsSheetWithCaptionRangeAndLabel) {
    HostOptions options;
    TfrmMain w(options);
    for (int32_t i = 0; i < hostControlCount; i++) {
        const HostControl& hc = hostControls[i];
        QWidget* sheet = w.PageControl1->widget(hc.sheet);
        ASSERT_TRUE(sheet) << hc.name;
        if (hc.kind == ControlKind::CheckBox) {
            QCheckBox* box = sheet->findChild<QCheckBox*>(hc.name);
            ASSERT_TRUE(box) << hc.name;
            EXPECT_EQ(box->text(), QString::fromLatin1(hc.caption));
            EXPECT_EQ(box->isChecked(), hc.initial != 0) << hc.name;
            EXPECT_EQ(w.readControl(hc.name), hc.initial) << hc.name;
            continue;
        }
        QScrollBar* bar = sheet->findChild<QScrollBar*>(hc.name);
        ASSERT_TRUE(bar) << hc.name;
        EXPECT_EQ(bar->minimum(), hc.minimum) << hc.name;
        EXPECT_EQ(bar->maximum(), hc.maximum) << hc.name;
        EXPECT_EQ(bar->value(), hc.initial) << hc.name;
        EXPECT_EQ(bar->orientation(), Qt::Horizontal) << hc.name;
        // A step of 0 skips the step checks. A non-zero step must be both the single step and the
        // page step.
        if (hc.step) {
            EXPECT_EQ(bar->singleStep(), hc.step) << hc.name;
            EXPECT_EQ(bar->pageStep(), hc.step) << hc.name;
        }
        EXPECT_TRUE(hasCaptionBeside(bar, hc.caption)) << hc.name << " " << hc.caption;
        QLabel* label = sheet->findChild<QLabel*>(hc.label);
        ASSERT_TRUE(label) << hc.label;
        // The expected label text comes from controlLabelText with the initial position, so the
        // check follows that formatter instead of fixed strings.
        char text[16];
        controlLabelText(hc, hc.initial, text, sizeof text);
        EXPECT_EQ(label->text(), QString::fromLatin1(text)) << hc.label;
    }
    EXPECT_EQ(w.PageControl1->tabText(sheetFlight), "Flight Instruments/GPS");
    EXPECT_EQ(w.PageControl1->tabText(sheetEms), "EMS");
}

// Each global is read right after setValue or setChecked, with no event processing in between. The
// handler must therefore run within the call.
TEST(SensorPanelWindow, MovingABarRunsItsHandlerAndSetsItsLabel) {
    HostOptions options;
    TfrmMain w(options);
    QScrollBar* altitudeBar = w.findChild<QScrollBar*>("ScrollBar7");
    ASSERT_TRUE(altitudeBar);
    altitudeBar->setValue(1234);
    EXPECT_EQ(altitudeFeet, 1234);
    EXPECT_EQ(w.findChild<QLabel*>("Label20")->text(), "1234");
    // QScrollBar clamps 99999 to the bar's maximum, so the handler sees that maximum and
    // altitudeFeet becomes 30000.
    altitudeBar->setValue(99999);  // the bar keeps its own range
    EXPECT_EQ(altitudeFeet, 30000);

    // 36000000 in units of 1e-5 is 360 degrees. headingE5 gets that value unchanged, while Label74
    // shows 0.
    QScrollBar* track = w.findChild<QScrollBar*>("ScrollBar37");
    track->setValue(36000000);
    EXPECT_EQ(w.findChild<QLabel*>("Label74")->text(), "0");
    EXPECT_EQ(internalVelocity.headingE5, 36000000);

    // The CJC bar writes its raw position into sensorInputs.cjcRaw, and its label shows the same
    // number.
    w.findChild<QScrollBar*>("ScrollBar38")->setValue(100);
    EXPECT_EQ(sensorInputs.cjcRaw, 100);
    EXPECT_EQ(w.findChild<QLabel*>("Label75")->text(), "100");

    // readControl reports a checked box as 1.
    w.findChild<QCheckBox*>("CheckBox7")->setChecked(true);
    EXPECT_EQ(w.readControl("CheckBox7"), 1);
}

}  // namespace
