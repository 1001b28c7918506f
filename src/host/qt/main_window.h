// TfrmMain: the simulator window with the unit's bezel, screen, keys, power buttons and panel.
#pragma once
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <QTimer>

#include <string>
#include <vector>

#include "gfx/primitives.h"
#include "host/frame_pacing.h"
#include "host/options.h"
#include "platform/platform.h"

class QAction;
class QFileDialog;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSerialPort;
class QStatusBar;
class QTabWidget;
class SimLinkPanel;

// Panel1: shows the presented frame at its top-left corner, each frame pixel a scale x scale block.
class DisplayPanel : public QWidget {
    Q_OBJECT
  public:
    explicit DisplayPanel(QWidget* parent);
    // Shows frame (palette indices) scale times larger from now on.
    void showFrame(const uint8_t* frame, int32_t scale);
    QImage image;  // the last presented frame, 480 x 272 times the scale
  protected:
    void paintEvent(QPaintEvent*) override;
};

// Shape1: the round alarm lamp.
class AlarmLamp : public QWidget {
    Q_OBJECT
  public:
    explicit AlarmLamp(QWidget* parent);
    void setLit(bool lit);
    bool lit = false;
  protected:
    void paintEvent(QPaintEvent*) override;
};

// An invisible click area over a key of the bezel picture.
class ClickArea : public QWidget {
    Q_OBJECT
  public:
    ClickArea(QWidget* parent, void (*handler)());
  protected:
    void mousePressEvent(QMouseEvent*) override;
  private:
    void (*handler)();
};

class TfrmMain : public QMainWindow, public Platform {
    Q_OBJECT
  public:
    explicit TfrmMain(const HostOptions& options);
    ~TfrmMain() override;

    // Platform
    void presentFrame() override;
    void processHostEvents() override;
    void messageBox(const char* text) override;
    void appendLine(TextWindow window, const char* line) override;
    void clearLines(TextWindow window) override;
    void setAlarmLamp(bool lit) override;
    int32_t readControl(const char* name) override;
    void setLabel(const char* name, const char* text) override;
    int64_t utcNow() override;
    bool serialOpen() override;
    void serialClose() override;
    bool serialConnected() override;
    void serialSetBaud(int32_t baud) override;
    int32_t serialRead(uint8_t* buffer, int32_t maxBytes) override;
    void encoderSend(const uint8_t* bytes, int32_t count, int32_t baud) override;

    DisplayPanel* Panel1;
    AlarmLamp* Shape1;
    QTabWidget* PageControl1;
    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
    QStatusBar* StatusBar1;
    QSerialPort* ComPort1;
    QLabel* GpsPortLabel = nullptr;  // the GPS port's device, state and rate, on the GPS sheet
    QSerialPort* EncoderPort = nullptr;  // --encoder-port: the altitude encoder's lines go out here
    QLabel* EncoderPortLabel = nullptr;  // the encoder port's device, state and rate, on the GPS sheet
    QLabel* SimGpsLabel = nullptr;  // the simulated receiver's position and leg, in the status bar
    SimLinkPanel* simLinkPanel = nullptr;  // the "Sim link" tab: FlightGear over UDP
    QLabel* FrameRateLabel;  // frames per second and the frame loop's CPU load, in the status bar
    QTimer Timer1;
    QPlainTextEdit* LessonPane = nullptr;  // a lesson's say texts, on the Lesson sheet
    QLabel* LessonWaitLabel = nullptr;     // what the lesson waits for, under its texts
    QLabel* PlayLabel = nullptr;           // the script being played: its name, line and progress
    QPushButton* StopPlayButton = nullptr; // ends the script at once
    QLabel* RecordLabel = nullptr;         // the file being recorded into

    // Record: every input from now on into path (see host/session_recorder.h); an existing file
    // is replaced only with replace. False with the reason in the status bar.
    bool startSessionRecording(const QString& path, bool replace);
    void stopSessionRecording();
    // Play: runs the script at the window's frame pace from now on; false with the reason in the
    // status bar when it cannot be read.
    bool startPlaying(const QString& path);
    // Ends the script at once (reason, when given, in the status bar); the window's timer resumes.
    void stopPlaying(const QString& reason = QString());
    bool playing() const { return play.active; }

    // The unit, bezel, keys and screen, shown scale (1..maxScale) times larger; the window keeps
    // its fixed size at each.
    int32_t scale() const { return unitScale; }
    void setScale(int32_t scale);
    // Writes the unit's screen as last presented to path as a 480 x 272 PNG in the palette's
    // colours and names the file in the status bar; false, with the reason there, when it cannot.
    bool saveScreenPicture(const QString& path);
    // Renews FrameRateLabel from the frames and CPU time since its last renewal (once a second).
    void showFrameRate();
    // Renews SimGpsLabel: the simulated receiver's position, altitude, speed, leg and faults.
    void showSimulatedReceiver();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenus();
    void buildSessionMenu(class QMenu* file);
    void buildLessonSheet(QWidget* sheet);
    void unitTick();                 // one tick of the unit's time: timer, clock, receiver
    void playFrameBoundary();        // the script's part of a frame boundary
    void runPlayLines();             // runs lines until one asks for frames or a wait
    bool playCommand(const std::vector<std::string>& words, const std::string& line);
    bool playFail(const QString& reason);
    bool waitSatisfied();
    void endWait();
    void showPlayStatus();
    void useSessionClock(bool on);   // the unit's time from ticks (recording, playing) or the wall
    void buildFace(QWidget* client);
    void restoreSettings();
    void rememberWindow();
    void askForScreenPicture();
    bool writeScreenPicture(const QString& path, const uint8_t* frame);
    void buildSensorPanel(QWidget* const* sheet);
    void buildGpsControls(QWidget* sheet);
    void buildSimulatedReceiver(QWidget* sheet);
    void startSimulatedReceiver();
    void simulatedReceiverTick();
    void gpsBytesWaiting();
    void showGpsPort();
    QString gpsDevice() const;  // as given with --gps-port
    // A port that cannot be used: the reason in the status bar and in a box that is not modal (the
    // unit's frames go on), one box per port at a time.
    void showPortMessage(const char* boxName, const QString& reason);
    void openEncoderPort();
    void closeEncoderPort(const QString& reason);
    void showEncoderPort();
    QString encoderPortState;  // why the encoder port is not open ("not given" ...)

    HostOptions options;
    // Check boxes, scroll bars and labels by name. Keyed by bytes so that a lookup from the frame
    // loop wraps the caller's name without copying it (no allocation per frame).
    QHash<QByteArray, QWidget*> controls;
    QWidget* control(const char* name) const;

    // A control of the unit's face, with its place at scale 1 and its font size (0: left as is).
    struct FacePart {
        QWidget* widget;
        QRect place;
        qreal fontPoints;
    };
    std::vector<FacePart> faceParts;
    QWidget* client = nullptr;
    QLabel* Image1 = nullptr;
    QWidget* knobArea = nullptr;   // Image8
    QAction* scaleActions[maxScale] = {};
    int32_t unitScale = 1;

    uint8_t presented[frameBufferSize] = {};  // the frame the panel shows, as palette indices
    uint8_t pictureFrame[frameBufferSize] = {};  // the frame being saved while the file dialog is up
    QFileDialog* pictureDialog = nullptr;

    FramePacer pacer;        // holds each frame to its slot of the frame-rate cap
    QTimer pacingTimer;      // wakes the wait for the next slot
    FrameRateMeter meter;
    QTimer frameRateTimer;   // renews FrameRateLabel once a second
    // The simulated receiver's bytes: those sent and still on the line at the port's byte rate,
    // and those arrived and waiting to be read like a port's.
    QByteArray simLine;
    QByteArray simArrived;
    double simLineBudget = 0;  // bytes the line may carry and has not yet, at the port's rate
    // The script being played, run like the headless host runs it.
    struct Play {
        bool active = false;
        std::vector<std::string> lines;
        QString name;                // the file's name, for the status line
        size_t next = 0;             // index of the next line to run
        int32_t framesLeft = 0;      // frames still to run before the next line
        int32_t pressesLeft = 0;     // presses of pressKey still to come, each followed by a frame
        uint8_t pressKey = 0;
        bool waiting = false;        // a wait-for holds the script
        uint8_t waitKey = 0;         // wait-for key: its code, and its presses when the wait began
        uint32_t waitKeyPresses = 0;
        std::string waitName, waitValue;  // wait-for page / NAME VALUE
        QByteArray line;             // bytes on their way down the serial line (serial-text, gps-sim)
    } play;
    QTimer playTimer;                // runs the script's lines while the unit is off
    int playDepth = 0;               // runPlayLines calls on the stack ("power on" runs frames inside one)
    int64_t sessionClockMs = -1;     // the unit's clock while recording or playing; -1 the wall clock
    int wheelTurn = 0;       // wheel angle not yet turned into a knob step, in eighths of a degree
};

// The bezel picture of Image1, drawn by the program: 550 x 477 times scale, for a screen of
// devicePixelRatio device pixels per window pixel.
QPixmap drawBezel(int32_t scale, qreal devicePixelRatio);
