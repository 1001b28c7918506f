// The whole window as the pilot sees it, at 1x and 2x, in a climbing right turn on the EFIS
// layout: written as window-1x.png and window-2x.png into the working folder, and the 2x picture
// into docs/screens when EFIS_WRITE_SCREENS is set (run it under a real display for the README).
#include <gtest/gtest.h>

#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "host/qt/main_window.h"
#include "host/unit.h"
#include "ui/kit/page.h"
#include "window_fixture.h"

namespace {

// Pitch 5 up, bank 15 right, 4520 ft, 120 mph, climbing 700 ft/min, heading 087, a 3D fix.
void flyTheTurn(TfrmMain& w) {
    auto set = [&](const char* name, int value) { w.findChild<QScrollBar*>(name)->setValue(value); };
    for (int i = 0; i < 12; i++) set("ScrollBar5", 86 + i % 2);  // the compass filter averages
    set("ScrollBar1", 5);
    set("ScrollBar2", 15);
    set("ScrollBar3", 20);
    set("ScrollBar4", 10);
    set("ScrollBar6", 13);
    set("ScrollBar7", 4520);
    set("ScrollBar8", 120);
    set("ScrollBar9", 700);
    set("ScrollBar35", 3);
    set("ScrollBar36", 5000);
    set("ScrollBar37", 9500000);
}

TEST(WindowScreens, OneAndTwoTimes) {
    for (int32_t scale : {1, 2}) {
        HostOptions options;
        options.scale = scale;
        TfrmMain w(options);
        w.show();
        w.PageControl1->setCurrentIndex(1);
        QPixmap picture;
        int keysPressed = 0;
        uint32_t oatSetAt = 0, flownAt = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!startupScreensSkipped(w, keysPressed)) return;
            // 15 degrees C outside first: the altitude step works out the density altitude from it.
            if (oatSetAt == 0) {
                w.findChild<QScrollBar*>("ScrollBar11")->setValue(1787);
                w.findChild<QScrollBar*>("ScrollBar10")->setValue(1600);
                oatSetAt = frameCount;
            }
            if (flownAt == 0 && frameCount > oatSetAt + 5) {
                flyTheTurn(w);
                flownAt = frameCount;
            }
            // A second and a half of frames, so that the status bar shows a whole second's rate.
            if (flownAt != 0 && frameCount > flownAt + 90) {
                picture = w.grab();
                QTest::mouseClick(w.findChild<QPushButton*>("Button2"), Qt::LeftButton);
            }
        });
        poll.start(10);
        QTest::mouseClick(w.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), w.size());
        QString name = QString("window-%1x.png").arg(scale);
        EXPECT_TRUE(picture.save(name, "PNG"));
        if (scale == 2 && std::getenv("EFIS_WRITE_SCREENS")) {
            EXPECT_TRUE(picture.save(QString(EFIS_SOURCE_DIR "/docs/screens/") + name, "PNG"));
        }
    }
}

}  // namespace
