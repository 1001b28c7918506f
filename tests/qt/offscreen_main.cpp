// The main of every Qt test program: gtest over a QApplication.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <unistd.h>

namespace {

// Every test starts without remembered window settings.
struct FreshSettings : ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { QSettings().clear(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // No display is needed: the window runs on the offscreen platform unless told otherwise.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The window's remembered settings go to a file of this process's own in the test folder, never
    // to the user's, and test programs running side by side do not share them.
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setOrganizationName("efis-tests");
    QApplication::setApplicationName(QString("window-%1").arg(getpid()));
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings);
    int result = RUN_ALL_TESTS();
    QString file = QSettings().fileName();
    QFile::remove(file);
    return result;
}
