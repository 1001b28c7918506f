// The developer buttons: created hidden beside Memo1, shown by --developer, writing into Memo1.
#include <gtest/gtest.h>

#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>

#include "host/qt/main_window.h"

namespace {

// Object names and captions paired by index.
const char* const buttons[5] = {"BitBtn1", "Button6", "Button7", "Button8", "Button9"};
const char* const captions[5] = {"Icons", "All", "In Long", "Internal Memory", "Search"};

// isVisible holds only when the widget and all its parents are shown, so the window is shown and
// tab 3 made current before the buttons are checked.
TEST(DeveloperButtons, HiddenUnlessAsked) {
    for (bool developer : {false, true}) {
        HostOptions options;
        options.developer = developer;
        TfrmMain w(options);
        w.show();
        w.PageControl1->setCurrentIndex(3);
        for (int i = 0; i < 5; i++) {
            QPushButton* b = w.findChild<QPushButton*>(buttons[i]);
            ASSERT_NE(b, nullptr) << buttons[i];
            EXPECT_EQ(b->text(), captions[i]);
            EXPECT_EQ(b->isVisible(), developer) << buttons[i];
        }
        if (!developer) continue;
        // Internal Memory starts Memo1 afresh; with no database copy it gives the count alone.
        QPlainTextEdit* memo = w.findChild<QPlainTextEdit*>("Memo1");
        // A line put in first, so the check proves Button8 clears Memo1 instead of adding to it.
        memo->appendPlainText("old line");
        QTest::mouseClick(w.findChild<QPushButton*>("Button8"), Qt::LeftButton);
        EXPECT_EQ(memo->toPlainText(), "0");
        QPixmap picture = w.grab();
        EXPECT_TRUE(picture.save("window-developer.png", "PNG"));
        // The picture always goes to the working folder; the copy in the source tree only when
        // EFIS_WRITE_SCREENS is set.
        if (std::getenv("EFIS_WRITE_SCREENS")) {
            EXPECT_TRUE(picture.save(EFIS_SOURCE_DIR "/docs/screens/window-developer.png", "PNG"));
        }
    }
}

}  // namespace
