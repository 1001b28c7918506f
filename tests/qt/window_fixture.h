// Running the window's unit from a test or benchmark: "&On", the start-up screens skipped with a
// soft key, and "&Off" once a condition holds.
#pragma once
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "host/qt/main_window.h"
#include "ui/kit/page.h"

// For a timer while the unit powers on: a soft key for the splash and for each timer notice
// (power-on zeroes both timers, so both show), one at a time. True once all three are pressed.
inline bool startupScreensSkipped(TfrmMain& w, int& keysPressed) {
    if (keysPressed >= 3) return true;
    if (keyCode == 0) {
        QTest::mouseClick(w.findChild<QWidget*>("Image2"), Qt::LeftButton);
        keysPressed++;
    }
    return false;
}

// Runs the unit ("&On") while `during` is called every 10 ms; "&Off" once it returns true or
// after twenty seconds. A soft key ends each start-up screen, so the frame loop starts at once.
inline void runUnitUntil(TfrmMain& w, const std::function<bool()>& during) {
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (keyCode == 0) QTest::mouseClick(w.findChild<QWidget*>("Image2"), Qt::LeftButton);
        if (during() || clock.elapsed() > 20000)
            QTest::mouseClick(w.findChild<QPushButton*>("Button2"), Qt::LeftButton);
    });
    poll.start(10);
    QTest::mouseClick(w.findChild<QPushButton*>("Button1"), Qt::LeftButton);
}
