// The window's "Autopilot bus" group on the AHRS sheet: one label per servo and one for the last
// bus command, which the unit renews as it hands commands to the bus.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <cstdlib>

#include "host/controls.h"
#include "host/qt/main_window.h"
#include "links/autopilot.h"
#include "links/bus_panel.h"
#include "links/servo_bus.h"
#include "platform/platform.h"
#include "records/records.h"

namespace {

TEST(AutopilotBusWindow, LabelsFollowTheCommands) {
    HostOptions options;
    TfrmMain w(options);
    platform = &w;
    QWidget* sheet = w.PageControl1->widget(sheetAhrs);
    QGroupBox* group = nullptr;
    for (QGroupBox* g : sheet->findChildren<QGroupBox*>())
        if (g->title() == "Autopilot bus") group = g;
    ASSERT_TRUE(group);
    QLabel* bank = group->findChild<QLabel*>(bankServoLabel);
    QLabel* last = group->findChild<QLabel*>(busCommandLabel);
    ASSERT_TRUE(bank);
    ASSERT_TRUE(last);
    ASSERT_TRUE(group->findChild<QLabel*>(pitchServoLabel));

    applySettingsDefaults();
    unitSettings.apBankServoInstalled = 1;
    unitSettings.apBankTorque = 30;
    selectedServo = servoBank;
    commandServo(2048);
    EXPECT_EQ(bank->text(), "BANK: DRIVE 2048, TORQUE 30% (LEVEL 4)");
    EXPECT_TRUE(last->text().startsWith("LAST: CODE 17, 08004101 00000000 ("));
    releaseServos();
    EXPECT_EQ(bank->text(), "BANK: RELEASED");
    realignAhrs();
    EXPECT_TRUE(last->text().startsWith("LAST: CODE 19, 00000000 00000000 ("));
    // The sheet as the pilot sees it, for a look (written in the working folder).
    w.PageControl1->setCurrentIndex(sheetAhrs);
    w.show();
    sheet->grab().save("autopilot-bus-sheet.png");
    platform = nullptr;
}

}  // namespace
