#include "host/qt/main_window.h"
#include "host/qt/sim_link_panel.h"

#include <QAbstractSpinBox>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSerialPort>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <time.h>

#include "gfx/palette.h"
#include "host/controls.h"
#include "host/gps_link.h"
#include "host/gps_sim.h"
#include "host/headless/png_writer.h"
#include "host/keys.h"
#include "host/nav_diagnostics.h"
#include "host/presenter.h"
#include "host/session_recorder.h"
#include "host/sim_plans.h"
#include "host/startup_screens.h"
#include "host/tick.h"
#include "host/unit.h"
#include "links/altitude_encoder.h"
#include "links/bus_panel.h"
#include "nav/nmea_link.h"
#include "platform/card_files.h"
#include "records/records.h"

constexpr int textWindowLines = 5000;  // newest lines kept in Memo1 and Memo2
constexpr int faceWidth = 550, faceHeight = 477;  // the unit's face (Image1) at scale 1
constexpr int panelWidth = 513, panelHeight = 473;  // PageControl1
constexpr int statusHeight = 19;
constexpr int wheelStep = 120;  // one notch of a mouse wheel, in eighths of a degree

// Remembered between runs.
static const char* const scaleKey = "window/scale";
static const char* const positionKey = "window/position";
static const char* const gpsPortKey = "gps/port";
static const char* const tabKey = "panel/tab";

static int64_t monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
static int64_t monotonicMs() { return monotonicNs() / 1000000; }

// CPU time of the calling thread: the frame loop's, when the window's own thread asks.
static int64_t threadCpuNs() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return (int64_t)t.tv_sec * nsPerSecond + t.tv_nsec;
}

// A Qt key by the name the shared keyboard table gives it; nullptr for one it does not hold.
static const char* keyName(int key) {
    switch (key) {
        case Qt::Key_F1: return "F1";
        case Qt::Key_F2: return "F2";
        case Qt::Key_F3: return "F3";
        case Qt::Key_F4: return "F4";
        case Qt::Key_F5: return "F5";
        case Qt::Key_Return:
        case Qt::Key_Enter: return "Enter";
        case Qt::Key_Space: return "Space";
        case Qt::Key_Right: return "ArrowRight";
        case Qt::Key_Up: return "ArrowUp";
        case Qt::Key_Left: return "ArrowLeft";
        case Qt::Key_Down: return "ArrowDown";
        case Qt::Key_Plus: return "+";
        case Qt::Key_Minus: return "-";
        default: return nullptr;
    }
}

// What Help / Keys lists.
static const char* const keysHelp[][2] = {
    {"F1 to F5", "soft keys 1 to 5, left to right"},
    {"Enter or Space", "push the knob"},
    {"Right, Up or +", "turn the knob clockwise"},
    {"Left, Down or -", "turn the knob anticlockwise"},
    {"Mouse wheel over the screen or the knob", "turn the knob (up: clockwise)"},
    {"Ctrl+S", "save a picture of the screen"},
    {"Ctrl+1 to Ctrl+4", "show the unit 1 to 4 times larger"},
};

// Widgets whose keys are their own: text fields, where typing belongs, and the menu bar while it
// is walked with the keyboard. The unit's keys leave them alone.
static bool keepsItsKeys(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)) return true;
    if (qobject_cast<const QMenuBar*>(w)) return true;
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return !e->isReadOnly();
    if (auto* e = qobject_cast<const QTextEdit*>(w)) return !e->isReadOnly();
    return false;
}

DisplayPanel::DisplayPanel(QWidget* parent)
    : QWidget(parent), image(screenWidth, screenHeight, QImage::Format_RGB32) {
    image.fill(Qt::black);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DisplayPanel::showFrame(const uint8_t* frame, int32_t scale) {
    if (image.width() != screenWidth * scale) image = QImage(screenWidth * scale, screenHeight * scale, QImage::Format_RGB32);
    frameToArgbScaled(frame, reinterpret_cast<uint32_t*>(image.bits()), scale);
    update();
}

void DisplayPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image);  // whole pixels only: no smoothing at any scale
    // The panel's last row (273 against the frame's 272) and anything else the image leaves.
    p.fillRect(QRect(0, image.height(), width(), height() - image.height()), Qt::black);
    p.fillRect(QRect(image.width(), 0, width() - image.width(), image.height()), Qt::black);
}

AlarmLamp::AlarmLamp(QWidget* parent) : QWidget(parent) {}

void AlarmLamp::setLit(bool on) {
    if (on == lit) return;
    lit = on;
    update();
}

void AlarmLamp::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(lit ? QColor(255, 0, 0) : QColor(128, 0, 0));
    p.drawEllipse(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
}

ClickArea::ClickArea(QWidget* parent, void (*h)()) : QWidget(parent), handler(h) {
    setCursor(Qt::PointingHandCursor);
}

void ClickArea::mousePressEvent(QMouseEvent*) { handler(); }

QPixmap drawBezel(int32_t scale, qreal devicePixelRatio) {
    // Drawn at the size it is shown, so that it stays sharp at every scale.
    QPixmap pm(QSize(faceWidth, faceHeight) * scale * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(QColor(40, 40, 44));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    // Unit face with a soft edge.
    QLinearGradient face(0, 0, 0, 477);
    face.setColorAt(0, QColor(58, 58, 64));
    face.setColorAt(1, QColor(30, 30, 34));
    p.setBrush(face);
    p.setPen(QPen(QColor(90, 90, 96), 2));
    p.drawRoundedRect(QRectF(6, 50, 538, 420), 18, 18);
    // Screen recess around Panel1 (34, 65, 480 x 273).
    p.setBrush(QColor(10, 10, 12));
    p.setPen(QPen(QColor(20, 20, 22), 3));
    p.drawRoundedRect(QRectF(27, 58, 494, 287), 6, 6);
    // Five soft keys under the screen, at the click areas.
    const int keyX[5] = {24, 104, 184, 264, 344};
    for (int i = 0; i < 5; i++) {
        QRadialGradient g(keyX[i] + 16, 428, 26);
        g.setColorAt(0, QColor(120, 120, 128));
        g.setColorAt(1, QColor(60, 60, 66));
        p.setBrush(g);
        p.setPen(QPen(QColor(15, 15, 18), 2));
        p.drawEllipse(QRectF(keyX[i] + 2, 418, 37, 37));
    }
    // The knob over the push area (464, 400, 49 x 49).
    QRadialGradient k(482, 418, 34);
    k.setColorAt(0, QColor(150, 150, 156));
    k.setColorAt(1, QColor(50, 50, 56));
    p.setBrush(k);
    p.setPen(QPen(QColor(15, 15, 18), 2));
    p.drawEllipse(QRectF(464, 400, 49, 49));
    p.setPen(QPen(QColor(30, 30, 34), 1));
    for (int a = 0; a < 360; a += 20) {
        QLineF rib = QLineF::fromPolar(22, a);
        rib.translate(488.5, 424.5);
        p.drawLine(QLineF(rib.pointAt(0.75), rib.p2()));
    }
    p.setPen(QColor(160, 160, 166));
    QFont f = p.font();
    f.setPointSize(9);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(34, 352, 480, 20), Qt::AlignCenter, "TALVOR  EFIS");
    return pm;
}

namespace {

// Where the rows of one sheet or group box go: captions, bars and value labels in columns.
struct RowPlace {
    QWidget* parent;
    int x, y;          // top-left of the first row
    int captionWidth;
    int barWidth;
    int labelWidth;
    int rowHeight;
};

// The EMS groups in two columns: the thermocouples on the right, the rest on the left.
struct GroupPlace {
    const char* group;
    int column;
};
constexpr GroupPlace emsGroups[] = {{"Miscellaneous", 0}, {"Power", 0},          {"Fuel", 0},
                                    {"Analog Inputs", 0}, {"Thermocouples", 1}};

}  // namespace

// Every control of the shared table on its sheet. Ranges, positions and label texts are set
// here while no signal is connected, so that building the window runs no handler; the handlers
// are connected last.
void TfrmMain::buildSensorPanel(QWidget* const* sheet) {
    QFont small = font();
    small.setPointSize(8);
    auto addRow = [this](const HostControl& hc, RowPlace& at) {
        QLabel* caption = new QLabel(hc.caption, at.parent);
        caption->setGeometry(at.x, at.y, at.captionWidth, at.rowHeight - 2);
        QScrollBar* bar = new QScrollBar(Qt::Horizontal, at.parent);
        bar->setObjectName(hc.name);
        bar->setRange(hc.minimum, hc.maximum);
        if (hc.step > 0) {
            bar->setSingleStep(hc.step);
            bar->setPageStep(hc.step);
        }
        bar->setValue(hc.initial);
        bar->setGeometry(at.x + at.captionWidth, at.y + 1, at.barWidth, at.rowHeight - 4);
        controls.insert(hc.name, bar);
        QLabel* value = new QLabel(at.parent);
        value->setObjectName(hc.label);
        char text[16];
        controlLabelText(hc, hc.initial, text, sizeof text);
        value->setText(QString::fromLatin1(text));
        value->setGeometry(at.x + at.captionWidth + at.barWidth + 6, at.y, at.labelWidth, at.rowHeight - 2);
        controls.insert(hc.label, value);
        at.y += at.rowHeight;
    };
    auto addCheckBox = [this](const HostControl& hc, QWidget* parent, int x, int y) {
        QCheckBox* box = new QCheckBox(hc.caption, parent);
        box->setObjectName(hc.name);
        box->setChecked(hc.initial != 0);
        box->setGeometry(x, y, 160, 20);
        controls.insert(hc.name, box);
    };

    // AHRS&Compass and Flight Instruments/GPS: one wide row per scroll bar.
    RowPlace wide[2] = {{sheet[sheetAhrs], 10, 14, 100, 300, 80, 30}, {sheet[sheetFlight], 10, 14, 100, 300, 80, 30}};
    int boxCount = 0;
    for (int32_t i = 0; i < hostControlCount; i++) {
        const HostControl& hc = hostControls[i];
        if (hc.sheet > sheetFlight) continue;
        if (hc.kind == ControlKind::ScrollBar && !hc.group) addRow(hc, wide[hc.sheet]);
    }
    for (int32_t i = 0; i < hostControlCount; i++) {
        const HostControl& hc = hostControls[i];
        if (hc.sheet == sheetAhrs && hc.kind == ControlKind::CheckBox) {
            addCheckBox(hc, sheet[sheetAhrs], 10 + (boxCount % 2) * 200, wide[0].y + 16 + (boxCount / 2) * 26);
            boxCount++;
        }
    }
    // What the unit would put on the autopilot's servo bus, under the check boxes: the unit
    // renews these labels itself (nothing is sent on a bus).
    QGroupBox* apBus = new QGroupBox("Autopilot bus", sheet[sheetAhrs]);
    apBus->setGeometry(4, wide[0].y + 16 + ((boxCount + 1) / 2) * 26 + 6, 500, 3 * 20 + 26);
    const char* const apBusLabels[] = {bankServoLabel, pitchServoLabel, busCommandLabel};
    for (int i = 0; i < 3; i++) {
        QLabel* label = new QLabel(apBus);
        label->setObjectName(apBusLabels[i]);
        label->setGeometry(8, 20 + i * 20, 480, 18);
        controls.insert(apBusLabels[i], label);
    }
    showBusPanel();

    // The simulated GPS receiver in its own box under the air data.
    QGroupBox* gps = new QGroupBox("GPS", sheet[sheetFlight]);
    gps->setGeometry(4, wide[1].y + 10, 500, 5 * 30 + 30);
    RowPlace gpsRows = {gps, 6, 22, 100, 290, 80, 30};
    for (int32_t i = 0; i < hostControlCount; i++) {
        const HostControl& hc = hostControls[i];
        if (hc.sheet == sheetFlight && hc.group) addRow(hc, gpsRows);
    }

    // EMS: group boxes in two columns.
    int columnY[2] = {4, 4};
    const int columnX[2] = {4, 256};
    for (const GroupPlace& g : emsGroups) {
        int rows = 0;
        for (int32_t i = 0; i < hostControlCount; i++)
            if (hostControls[i].group && std::strcmp(hostControls[i].group, g.group) == 0) rows++;
        QGroupBox* frame = new QGroupBox(g.group, sheet[sheetEms]);
        frame->setFont(small);
        int height = 18 + rows * 21 + 4;
        frame->setGeometry(columnX[g.column], columnY[g.column], 250, height);
        columnY[g.column] += height + 4;
        RowPlace at = {frame, 6, 18, 86, 108, 44, 21};
        for (int32_t i = 0; i < hostControlCount; i++) {
            const HostControl& hc = hostControls[i];
            if (hc.group && std::strcmp(hc.group, g.group) == 0) addRow(hc, at);
        }
    }
    for (int32_t i = 0; i < hostControlCount; i++) {
        const HostControl& hc = hostControls[i];
        if (hc.sheet == sheetEms && hc.kind == ControlKind::CheckBox) {
            addCheckBox(hc, sheet[sheetEms], columnX[1] + 6, columnY[1] + 4);
            columnY[1] += 24;
        }
    }

    // Only now may a position change reach the unit; a recording notes each change first.
    for (int32_t i = 0; i < hostControlCount; i++) {
        const HostControl& hc = hostControls[i];
        std::string name = hc.name;
        if (auto* box = qobject_cast<QCheckBox*>(control(hc.name)))
            connect(box, &QCheckBox::toggled, this, [name](bool on) { recordLine("check " + name + (on ? " on" : " off")); });
        if (auto* bar = qobject_cast<QScrollBar*>(control(hc.name)))
            connect(bar, &QScrollBar::valueChanged, this, [name](int v) { recordLine("set " + name + " " + std::to_string(v)); });
        if (hc.kind != ControlKind::ScrollBar || !hc.onChange) continue;
        QScrollBar* bar = qobject_cast<QScrollBar*>(control(hc.name));
        if (!bar) continue;
        void (*handler)() = hc.onChange;
        connect(bar, &QScrollBar::valueChanged, this, [handler](int) { handler(); });
    }
}

// The menus: File (screen picture, exit), View (scale) and Help (keys, about).
void TfrmMain::buildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    QAction* picture = file->addAction("Save Screen &Picture...");
    picture->setObjectName("SavePictureAction");
    picture->setShortcut(QKeySequence::Save);
    connect(picture, &QAction::triggered, this, [this] { askForScreenPicture(); });
    file->addSeparator();
    buildSessionMenu(file);
    file->addSeparator();
    QAction* exitAction = file->addAction("&Exit");
    connect(exitAction, &QAction::triggered, this, [this] {
        Exit1Click();
        close();
        QApplication::quit();
    });

    QMenu* view = menuBar()->addMenu("&View");
    QActionGroup* scales = new QActionGroup(this);
    for (int32_t n = 1; n <= maxScale; n++) {
        QAction* a = view->addAction(QString("&%1x").arg(n));
        a->setObjectName(QString("Scale%1Action").arg(n));
        a->setCheckable(true);
        a->setShortcut(QKeySequence(QString("Ctrl+%1").arg(n)));
        scales->addAction(a);
        scaleActions[n - 1] = a;
        connect(a, &QAction::triggered, this, [this, n] {
            setScale(n);
            QSettings().setValue(scaleKey, n);
        });
    }

    QMenu* help = menuBar()->addMenu("&Help");
    // Not modal, so that the unit's frames go on while a box is up.
    auto showBox = [this](const char* name, const QString& title, const QString& text) {
        QMessageBox* box = findChild<QMessageBox*>(name);
        if (!box) {
            box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, this);
            box->setObjectName(name);
            box->setModal(false);
        }
        box->show();
        box->raise();
    };
    QAction* keys = help->addAction("&Keys");
    keys->setObjectName("KeysAction");
    connect(keys, &QAction::triggered, this, [showBox] {
        QString rows;
        for (const auto& k : keysHelp)
            rows += QString("<tr><td><b>%1</b></td><td>&nbsp;&nbsp;%2</td></tr>").arg(k[0], k[1]);
        showBox("KeysBox", "Keys",
                "<p>The keys work whatever has the focus, except a text field.</p><table>" + rows + "</table>");
    });
    QAction* about = help->addAction("&About");
    connect(about, &QAction::triggered, this, [this, showBox] {
        showBox("AboutBox", "About",
                QString("<p><b>%1</b></p><p>Firmware version %2</p><p>A desktop simulator of the unit's display "
                        "logic: flight instruments, engine monitoring, GPS navigation and setup pages.</p>")
                    .arg(windowTitle())
                    .arg((double)firmwareVersion, 0, 'f', 2));
    });
}

// The unit's face: bezel, screen, key areas, knob buttons, power buttons and lamp, each kept with
// its place at scale 1 so that setScale can place it at any scale.
void TfrmMain::buildFace(QWidget* parent) {
    auto place = [this](QWidget* w, QRect at, qreal fontPoints = 0) {
        w->setGeometry(at);
        faceParts.push_back({w, at, fontPoints});
    };
    Image1 = new QLabel(parent);
    Image1->setObjectName("Image1");
    Image1->setScaledContents(true);
    place(Image1, {0, 0, faceWidth, faceHeight});

    Panel1 = new DisplayPanel(parent);
    Panel1->setObjectName("Panel1");
    place(Panel1, {34, 65, 480, 273});

    struct Area {
        const char* name;
        int x, y, w, h;
        void (*handler)();
    };
    const Area areas[6] = {{"Image2", 24, 416, 41, 41, Image2Click},  {"Image3", 104, 416, 41, 41, Image3Click},
                           {"Image4", 184, 416, 41, 41, Image4Click},  {"Image5", 264, 416, 41, 41, Image5Click},
                           {"Image7", 344, 416, 41, 41, Image7Click},  {"Image8", 464, 400, 49, 49, Image8Click}};
    for (const Area& a : areas) {
        ClickArea* c = new ClickArea(parent, a.handler);
        c->setObjectName(a.name);
        place(c, {a.x, a.y, a.w, a.h});
        if (a.handler == Image8Click) knobArea = c;
    }

    QFont bold = font();
    bold.setBold(true);
    const qreal points = bold.pointSizeF();
    QPushButton* plus = new QPushButton("+", parent);
    plus->setObjectName("Button3");
    plus->setFont(bold);
    place(plus, {456, 448, 25, 25}, points);
    connect(plus, &QPushButton::clicked, this, [] { Button3Click(); });
    QPushButton* minus = new QPushButton("-", parent);
    minus->setObjectName("Button4");
    minus->setFont(bold);
    place(minus, {496, 448, 27, 25}, points);
    connect(minus, &QPushButton::clicked, this, [] { Button4Click(); });
    QPushButton* on = new QPushButton("&On", parent);
    on->setObjectName("Button1");
    place(on, {344, 16, 75, 25}, font().pointSizeF());
    connect(on, &QPushButton::clicked, this, [] {
        if (!unitRunning) recordLine("power on");
        Button1Click();
    });
    QPushButton* off = new QPushButton("&Off", parent);
    off->setObjectName("Button2");
    place(off, {440, 16, 75, 25}, font().pointSizeF());
    connect(off, &QPushButton::clicked, this, [] {
        recordLine("power off");
        Button2Click();
    });

    Shape1 = new AlarmLamp(parent);
    Shape1->setObjectName("Shape1");
    place(Shape1, {48, 16, 25, 25});
}

TfrmMain::TfrmMain(const HostOptions& opts) : options(opts) {
    setWindowTitle("Talvor EFIS Generation 3 Simulator");
    buildMenus();

    client = new QWidget(this);
    setCentralWidget(client);
    buildFace(client);

    StatusBar1 = new QStatusBar(client);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    SimGpsLabel = new QLabel(StatusBar1);
    SimGpsLabel->setObjectName("SimGpsLabel");
    StatusBar1->addPermanentWidget(SimGpsLabel);
    FrameRateLabel = new QLabel(StatusBar1);
    FrameRateLabel->setObjectName("FrameRateLabel");
    StatusBar1->addPermanentWidget(FrameRateLabel);

    PageControl1 = new QTabWidget(client);
    PageControl1->setObjectName("PageControl1");
    const char* sheets[6] = {"AHRS&&Compass", "Flight Instruments/GPS", "EMS", "GPS", "Sim link", "Lesson"};
    QWidget* sheet[6];
    for (int i = 0; i < 6; i++) {
        sheet[i] = new QWidget();
        PageControl1->addTab(sheet[i], sheets[i]);
    }
    buildSensorPanel(sheet);
    buildLessonSheet(sheet[5]);
    // The unit's two serial outputs, each in a text window under its caption.
    struct TextWindowPlace {
        QPlainTextEdit** memo;
        const char* name;
        const char* caption;
        int x;
    };
    const TextWindowPlace windows[2] = {{&Memo1, "Memo1", "Attitude out (while the port is open)", 8},
                                        {&Memo2, "Memo2", "Altitude encoder out", 256}};
    for (const TextWindowPlace& t : windows) {
        QLabel* caption = new QLabel(t.caption, sheet[3]);
        caption->setGeometry(t.x, 200, 240, 16);
        QPlainTextEdit* memo = new QPlainTextEdit(sheet[3]);
        memo->setObjectName(t.name);
        memo->setReadOnly(true);
        memo->setMaximumBlockCount(textWindowLines);
        // The developer buttons, when shown, take the bottom rows.
        memo->setGeometry(t.x, 218, 240, options.developer ? 186 : 218);
        *t.memo = memo;
    }
    // The developer buttons under the text windows: created hidden, shown by --developer.
    struct DeveloperButton {
        const char* name;
        const char* caption;
        void (*click)();
        int x, width;
    };
    static const DeveloperButton developerButtons[5] = {{"BitBtn1", "Icons", BitBtn1Click, 8, 80},
                                                        {"Button6", "All", Button6Click, 92, 70},
                                                        {"Button7", "In Long", Button7Click, 166, 90},
                                                        {"Button8", "Internal Memory", Button8Click, 260, 140},
                                                        {"Button9", "Search", Button9Click, 404, 84}};
    for (const DeveloperButton& b : developerButtons) {
        QPushButton* button = new QPushButton(b.caption, sheet[3]);
        button->setObjectName(b.name);
        button->setGeometry(b.x, 410, b.width, 26);
        button->setVisible(options.developer);
        connect(button, &QPushButton::clicked, this, [click = b.click] { click(); });
    }

    restoreSettings();  // before the GPS port is named and the unit's face is scaled
    ComPort1 = new QSerialPort(this);
    ComPort1->setObjectName("ComPort1");
    buildGpsControls(sheet[3]);
    buildSimulatedReceiver(sheet[3]);
    // The flight simulator's receiver shares the simulated receiver's line to the GPS port.
    simLinkPanel = new SimLinkPanel(sheet[4], PageControl1, StatusBar1, &simLine, options.simListen);
    openEncoderPort();

    setScale(options.scale);
    // Centred on the screen at start, unless a remembered place is still on a screen.
    QSettings settings;
    QPoint at = settings.value(positionKey).toPoint();
    if (settings.contains(positionKey) && QGuiApplication::screenAt(at + QPoint(40, 40))) {
        move(at);
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }

    // The simulated receiver runs on the unit's ticks, like everything the tick counts.
    connect(&Timer1, &QTimer::timeout, this, [this] { unitTick(); });
    Timer1.start(tickPeriodMs);

    startPacing(pacer, options.fps);
    pacingTimer.setSingleShot(true);
    pacingTimer.setTimerType(Qt::PreciseTimer);
    readFrameRate(meter, monotonicNs(), threadCpuNs());
    connect(&frameRateTimer, &QTimer::timeout, this, [this] {
        showFrameRate();
        showSimulatedReceiver();
    });
    frameRateTimer.start(1000);
    showFrameRate();
    showSimulatedReceiver();

    startupScreenClockMs = monotonicMs;
    if (!options.record.empty()) startSessionRecording(QString::fromStdString(options.record), true);
    if (!options.play.empty()) startPlaying(QString::fromStdString(options.play));
    // The unit's keys from whatever widget of this window has the focus: they are taken before it.
    qApp->installEventFilter(this);
    platform = this;
}

TfrmMain::~TfrmMain() {
    stopRecording();
    if (platform == this) platform = nullptr;
    if (startupScreenClockMs == monotonicMs) startupScreenClockMs = nullptr;
}

// Command-line options win over remembered settings; --reset-window forgets them first. A
// remembered value can be anything (an edited or foreign file): each is bounded here.
void TfrmMain::restoreSettings() {
    QSettings settings;
    if (options.resetWindow) {
        for (const char* key : {scaleKey, positionKey, gpsPortKey, tabKey}) settings.remove(key);
    }
    if (options.scale == 0) options.scale = std::clamp(settings.value(scaleKey, 1).toInt(), 1, (int)maxScale);
    if (options.gpsPort.empty()) options.gpsPort = settings.value(gpsPortKey, defaultGpsPort).toString().toStdString();
    if (options.gpsPort.empty()) options.gpsPort = defaultGpsPort;
    int tab = settings.value(tabKey, 0).toInt();
    if (tab >= 0 && tab < PageControl1->count()) PageControl1->setCurrentIndex(tab);
}

void TfrmMain::rememberWindow() {
    QSettings settings;
    settings.setValue(scaleKey, unitScale);
    settings.setValue(positionKey, pos());
    settings.setValue(tabKey, PageControl1->currentIndex());
}

void TfrmMain::setScale(int32_t n) {
    n = std::clamp(n, 1, maxScale);
    unitScale = n;
    for (const FacePart& part : faceParts) {
        const QRect& r = part.place;
        part.widget->setGeometry(r.x() * n, r.y() * n, r.width() * n, r.height() * n);
        if (part.fontPoints > 0) {
            QFont f = part.widget->font();
            f.setPointSizeF(part.fontPoints * n);
            part.widget->setFont(f);
        }
    }
    Image1->setPixmap(drawBezel(n, devicePixelRatioF()));
    Panel1->showFrame(presented, n);
    // The sensor panel keeps its size, beside the face; the status bar runs under both.
    const int faceW = faceWidth * n, faceH = faceHeight * n;
    const int clientW = faceW + 2 + panelWidth + 5;  // 1070 at scale 1
    const int top = std::max(faceH, panelHeight);
    PageControl1->setGeometry(faceW + 2, 0, panelWidth, panelHeight);
    StatusBar1->setGeometry(0, top, clientW, statusHeight);
    client->setFixedSize(clientW, top + statusHeight);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (layout()) layout()->activate();
    resize(sizeHint());
    setFixedSize(sizeHint());
    scaleActions[n - 1]->setChecked(true);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    stopPlaying();
    FormClose();
    stopSessionRecording();
    rememberWindow();
    event->accept();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // A key a text field leaves unused travels on to the field's parents: the focus tells.
        auto* w = qobject_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        if (!w || w->window() != this || keepsItsKeys(w) || (focus && keepsItsKeys(focus))) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return false;
        const char* name = keyName(key->key());
        const KeyboardBinding* b = name ? findKeyboardBinding(name) : nullptr;
        if (!b) return false;
        if (b->repeats || !key->isAutoRepeat()) b->press();
        return true;
    }
    if (event->type() == QEvent::Wheel && (watched == Panel1 || watched == knobArea)) {
        // A notch is one step; a fine-grained wheel or touch pad adds up to a notch first.
        wheelTurn += static_cast<QWheelEvent*>(event)->angleDelta().y();
        for (; wheelTurn >= wheelStep; wheelTurn -= wheelStep) Button3Click();
        for (; wheelTurn <= -wheelStep; wheelTurn += wheelStep) Button4Click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::presentFrame() {
    std::memcpy(presented, frameBuffer, sizeof presented);
    Panel1->showFrame(presented, unitScale);
    countFrame(meter);
    frameDone(pacer, monotonicNs());
}

// Runs what is pending, then, under a frame-rate cap, goes on serving the window's events until
// the next frame's slot comes: the thread sleeps in the event loop meanwhile instead of spinning.
void TfrmMain::processHostEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    for (int64_t wait; !hostClosing && (wait = frameWaitNs(pacer, monotonicNs())) > 0;) {
        pacingTimer.start((int)((wait + 999999) / 1000000));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    pacingTimer.stop();
    // The script's lines after the pilot's events of this frame, both before the boundary that
    // a recording counts.
    playFrameBoundary();
    recordFrameBoundary();
}

void TfrmMain::useSessionClock(bool on) {
    if (on && sessionClockMs < 0) sessionClockMs = QDateTime::currentSecsSinceEpoch() * 1000;
    if (!on) sessionClockMs = -1;
    startupScreenClockMs = on ? nullptr : monotonicMs;
}

void TfrmMain::showFrameRate() {
    FrameRate rate = readFrameRate(meter, monotonicNs(), threadCpuNs());
    FrameRateLabel->setText(QString("%1 fps, CPU %2 %")
                                .arg((rate.fpsTenths + 5) / 10)
                                .arg(rate.cpuPermille / 10.0, 0, 'f', 1));
}

// Keeps the frame of the moment and asks for the file while the unit runs on.
void TfrmMain::askForScreenPicture() {
    std::memcpy(pictureFrame, presented, sizeof pictureFrame);
    if (!pictureDialog) {
        pictureDialog = new QFileDialog(this, "Save Screen Picture");
        pictureDialog->setObjectName("SavePictureDialog");
        pictureDialog->setAcceptMode(QFileDialog::AcceptSave);
        pictureDialog->setNameFilter("PNG pictures (*.png)");
        pictureDialog->setDefaultSuffix("png");
        connect(pictureDialog, &QFileDialog::fileSelected, this,
                [this](const QString& path) { writeScreenPicture(path, pictureFrame); });
    }
    // Beside where the simulator was started, not on the memory card.
    QString name = QDateTime::currentDateTime().toString("'efis-screen-'yyyyMMdd-HHmmss'.png'");
    pictureDialog->selectFile(QDir(QString::fromStdString(options.baseDir)).filePath(name));
    pictureDialog->open();
}

bool TfrmMain::saveScreenPicture(const QString& path) { return writeScreenPicture(path, presented); }

bool TfrmMain::writeScreenPicture(const QString& path, const uint8_t* frame) {
    // Written beside the target and then renamed over it, so that no half-written file is left.
    const QByteArray file = QFile::encodeName(path);
    const QByteArray part = file + ".part";
    bool ok = writeIndexedPng(part.constData(), frame, screenWidth, screenHeight, paletteRgb.data()) &&
              std::rename(part.constData(), file.constData()) == 0;
    if (!ok) {
        std::remove(part.constData());
        StatusBar1->showMessage(QString("Cannot save the screen picture %1").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    StatusBar1->showMessage(QString("Screen picture saved: %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

void TfrmMain::messageBox(const char* text) { QMessageBox::information(this, windowTitle(), text); }

void TfrmMain::clearLines(TextWindow window) { (window == TextWindow::Memo1 ? Memo1 : Memo2)->clear(); }

void TfrmMain::appendLine(TextWindow window, const char* line) {
    (window == TextWindow::Memo1 ? Memo1 : Memo2)->appendPlainText(QString::fromLatin1(line));
}

void TfrmMain::setAlarmLamp(bool lit) { Shape1->setLit(lit); }

QWidget* TfrmMain::control(const char* name) const {
    return controls.value(QByteArray::fromRawData(name, (qsizetype)std::strlen(name)));
}

int32_t TfrmMain::readControl(const char* name) {
    QWidget* w = control(name);
    if (auto* box = qobject_cast<QCheckBox*>(w)) return box->isChecked() ? 1 : 0;
    if (auto* bar = qobject_cast<QScrollBar*>(w)) return bar->value();
    return 0;
}

void TfrmMain::setLabel(const char* name, const char* text) {
    if (auto* label = qobject_cast<QLabel*>(control(name)))
        label->setText(QString::fromLatin1(text));
}

int64_t TfrmMain::utcNow() {
    return sessionClockMs >= 0 ? sessionClockMs / 1000 : QDateTime::currentSecsSinceEpoch();
}

bool TfrmMain::serialOpen() { return ComPort1->open(QIODevice::ReadOnly); }

void TfrmMain::serialClose() { ComPort1->close(); }

bool TfrmMain::serialConnected() { return ComPort1->isOpen(); }

// GPS SETUP sets the rate while the port may be open: the tab shows it at once.
void TfrmMain::serialSetBaud(int32_t baud) {
    ComPort1->setBaudRate(baud);
    if (GpsPortLabel) showGpsPort();
}

int32_t TfrmMain::serialRead(uint8_t* buffer, int32_t maxBytes) {
    if (!simArrived.isEmpty()) {  // the simulated receiver's bytes come in as a port's do
        int32_t n = std::min<int32_t>(maxBytes, (int32_t)simArrived.size());
        std::memcpy(buffer, simArrived.constData(), (size_t)n);
        simArrived.remove(0, n);
        recordSerialBytes(buffer, n);
        return n;
    }
    if (!ComPort1->isOpen()) return 0;
    qint64 n = ComPort1->read(reinterpret_cast<char*>(buffer), maxBytes);
    if (n > 0) recordSerialBytes(buffer, (int32_t)n);
    return n < 0 ? 0 : (int32_t)n;
}

// The GPS link on the GPS sheet: the port's device, its state, and the two buttons the unit
// itself keeps hidden, shown here so that a receiver can be connected.
void TfrmMain::buildGpsControls(QWidget* sheet) {
    ComPort1->setPortName(QString::fromStdString(options.gpsPort));
    ComPort1->setBaudRate(gpsPortDesignBaud);  // "&GPS Connect" sets GPS BAUD RATE
    ComPort1->setDataBits(QSerialPort::Data8);
    ComPort1->setParity(QSerialPort::NoParity);
    ComPort1->setStopBits(QSerialPort::OneStop);
    ComPort1->setFlowControl(QSerialPort::NoFlowControl);

    GpsPortLabel = new QLabel(sheet);
    GpsPortLabel->setObjectName("GpsPortLabel");
    GpsPortLabel->setGeometry(8, 140, 488, 20);
    QPushButton* connectButton = new QPushButton("&GPS Connect", sheet);
    connectButton->setObjectName("Button5");
    connectButton->setGeometry(8, 166, 100, 25);
    QPushButton* disconnectButton = new QPushButton("&Disconnect", sheet);
    disconnectButton->setObjectName("Button12");
    disconnectButton->setGeometry(116, 166, 100, 25);
    showGpsPort();

    connect(connectButton, &QPushButton::clicked, this, [this] {
        Button5Click();
        if (ComPort1->isOpen()) QSettings().setValue(gpsPortKey, gpsDevice());  // the port of the last connection
        if (!ComPort1->isOpen()) {
            QString reason = QString("Cannot open the GPS port %1: %2").arg(gpsDevice(), ComPort1->errorString());
            showPortMessage("GpsPortMessage", reason);
        }
        showGpsPort();
    });
    connect(disconnectButton, &QPushButton::clicked, this, [this] {
        Button12Click();
        showGpsPort();
    });
    connect(ComPort1, &QSerialPort::readyRead, this, [this] { gpsBytesWaiting(); });
    // A receiver unplugged while connected: close the port rather than poll a dead device.
    connect(ComPort1, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        if (e != QSerialPort::ResourceError || !ComPort1->isOpen()) return;
        StatusBar1->showMessage(QString("GPS port %1 lost: %2").arg(gpsDevice(), ComPort1->errorString()));
        Button12Click();
        showGpsPort();
    });
}

// One readyRead may stand for many bytes, and none follows for bytes left waiting: the receive
// event drains the port, and anything still waiting is taken in a further pass.
void TfrmMain::gpsBytesWaiting() {
    ComPort1RxChar();
    if (ComPort1->isOpen() && ComPort1->bytesAvailable() > 0)
        QTimer::singleShot(0, this, [this] { gpsBytesWaiting(); });
}

void TfrmMain::showGpsPort() {
    QString state = ComPort1->isOpen() ? QString("connected, %1 baud").arg(ComPort1->baudRate()) : "not connected";
    GpsPortLabel->setText(QString("GPS port: %1 (%2)").arg(gpsDevice(), state));
}

QString TfrmMain::gpsDevice() const { return QString::fromStdString(options.gpsPort); }

void TfrmMain::showPortMessage(const char* boxName, const QString& reason) {
    StatusBar1->showMessage(reason);
    QMessageBox* box = findChild<QMessageBox*>(boxName);
    if (!box) {
        box = new QMessageBox(QMessageBox::Warning, windowTitle(), reason, QMessageBox::Ok, this);
        box->setObjectName(boxName);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
    }
    box->setText(reason);
    box->show();
}

// The altitude encoder's port: opened write-only at start, 8N1 without flow control, at the rate
// of the protocol set unless --encoder-baud fixes one.
void TfrmMain::openEncoderPort() {
    EncoderPortLabel = new QLabel(Memo2->parentWidget());
    EncoderPortLabel->setObjectName("EncoderPortLabel");
    EncoderPortLabel->setGeometry(224, 170, 272, 20);
    encoderPortState = "not given";
    if (!options.encoderPort.empty()) {
        QString device = QString::fromStdString(options.encoderPort);
        EncoderPort = new QSerialPort(this);
        EncoderPort->setObjectName("EncoderPort");
        EncoderPort->setPortName(device);
        int32_t baud = options.encoderBaud ? options.encoderBaud : encoderBaudOf(unitSettings.altEncoderProtocol);
        EncoderPort->setBaudRate(baud ? baud : encoderBaudOf(0));
        EncoderPort->setDataBits(QSerialPort::Data8);
        EncoderPort->setParity(QSerialPort::NoParity);
        EncoderPort->setStopBits(QSerialPort::OneStop);
        EncoderPort->setFlowControl(QSerialPort::NoFlowControl);
        if (EncoderPort->open(QIODevice::WriteOnly)) {
            // A device unplugged or failing while open is closed rather than written on.
            connect(EncoderPort, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
                if (!EncoderPort->isOpen()) return;
                if (e == QSerialPort::ResourceError || e == QSerialPort::WriteError) closeEncoderPort(EncoderPort->errorString());
            });
        } else {
            encoderPortState = EncoderPort->errorString();
            showPortMessage("EncoderPortMessage",
                            QString("Cannot open the encoder port %1: %2").arg(device, encoderPortState));
        }
    }
    showEncoderPort();
}

void TfrmMain::closeEncoderPort(const QString& reason) {
    encoderPortState = "lost: " + reason;
    StatusBar1->showMessage(QString("Encoder port %1 lost: %2").arg(QString::fromStdString(options.encoderPort), reason));
    EncoderPort->close();
    showEncoderPort();
}

void TfrmMain::showEncoderPort() {
    QString device = options.encoderPort.empty() ? QString("none") : QString::fromStdString(options.encoderPort);
    QString state = EncoderPort && EncoderPort->isOpen() ? QString("open, %1 baud").arg(EncoderPort->baudRate())
                                                         : encoderPortState;
    EncoderPortLabel->setText(QString("Encoder port: %1 (%2)").arg(device, state));
}

void TfrmMain::encoderSend(const uint8_t* bytes, int32_t count, int32_t baud) {
    if (!EncoderPort || !EncoderPort->isOpen() || count <= 0) return;
    // A change of protocol takes its rate before its first line.
    if (options.encoderBaud == 0 && baud > 0 && EncoderPort->baudRate() != baud) {
        EncoderPort->setBaudRate(baud);
        showEncoderPort();
    }
    if (EncoderPort->write(reinterpret_cast<const char*>(bytes), count) != count) closeEncoderPort(EncoderPort->errorString());
}

// "Simulated receiver" on the GPS sheet: what to fly (a route of the card, a GPX file, a circuit
// given as LAT,LON,RADIUS_NM), its speed and altitude, GLONASS, Start, Pause and Stop, and the
// faults, each for 30 seconds.
void TfrmMain::buildSimulatedReceiver(QWidget* sheet) {
    QGroupBox* box = new QGroupBox("Simulated receiver", sheet);
    box->setObjectName("SimGpsBox");
    box->setGeometry(8, 4, 488, 130);
    QComboBox* kind = new QComboBox(box);
    kind->setObjectName("SimGpsPlanKind");
    kind->addItems({"Route on the card", "GPX file", "Circuit"});
    kind->setGeometry(8, 22, 140, 24);
    QLineEdit* plan = new QLineEdit(box);
    plan->setObjectName("SimGpsPlan");
    plan->setGeometry(154, 22, 290, 24);
    plan->setPlaceholderText("SALZBURG.ERT");
    QPushButton* browse = new QPushButton("...", box);
    browse->setObjectName("SimGpsBrowse");
    browse->setGeometry(450, 22, 30, 24);
    auto placeholder = [plan, browse](int k) {
        plan->setPlaceholderText(k == 0 ? "SALZBURG.ERT" : k == 1 ? "plan.gpx" : "47.45,8.56,5");
        browse->setEnabled(k != 2);
    };
    connect(kind, &QComboBox::currentIndexChanged, this, placeholder);
    connect(browse, &QPushButton::clicked, this, [this, kind, plan] {
        bool route = kind->currentIndex() == 0;
        char folder[cardPathMax] = ".";
        if (route) cardPathToHost("SDCARD", folder, sizeof folder);
        QString file = QFileDialog::getOpenFileName(this, route ? "Route" : "GPX file", QString::fromLocal8Bit(folder),
                                                    route ? "Routes (*.ERT *.ert)" : "GPX (*.gpx);;All files (*)");
        if (!file.isEmpty()) plan->setText(route ? QFileInfo(file).fileName() : file);
    });

    struct Spin {
        const char* name;
        const char* caption;
        double min, max, value;
        int x;
    };
    const Spin spins[] = {{"SimGpsSpeed", "Speed kt", 1, 2000, 120, 8},
                          {"SimGpsAltitude", "Alt ft", -2000, 60000, 3000, 168}};
    for (const Spin& sp : spins) {
        QLabel* caption = new QLabel(sp.caption, box);
        caption->setGeometry(sp.x, 54, 60, 24);
        QDoubleSpinBox* spin = new QDoubleSpinBox(box);
        spin->setObjectName(sp.name);
        spin->setDecimals(0);
        spin->setRange(sp.min, sp.max);
        spin->setValue(sp.value);
        spin->setGeometry(sp.x + 62, 54, 86, 24);
    }
    QCheckBox* glonass = new QCheckBox("GLONASS", box);
    glonass->setObjectName("SimGpsGlonass");
    glonass->setGeometry(330, 54, 100, 24);

    QPushButton* start = new QPushButton("Start", box);
    start->setObjectName("SimGpsStart");
    start->setGeometry(8, 88, 70, 26);
    QPushButton* pause = new QPushButton("Pause", box);
    pause->setObjectName("SimGpsPause");
    pause->setCheckable(true);
    pause->setGeometry(82, 88, 70, 26);
    QPushButton* stop = new QPushButton("Stop", box);
    stop->setObjectName("SimGpsStop");
    stop->setGeometry(156, 88, 70, 26);
    connect(start, &QPushButton::clicked, this, [this, pause] {
        pause->setChecked(false);
        startSimulatedReceiver();
    });
    connect(pause, &QPushButton::toggled, this, [this](bool on) {
        gpsSimPause(on);
        showSimulatedReceiver();
    });
    connect(stop, &QPushButton::clicked, this, [this, pause] {
        gpsSimStop();
        pause->setChecked(false);
        simLine.clear();
        showSimulatedReceiver();
    });
    struct FaultButton {
        const char* name;
        const char* text;
        GpsSimFault fault;
        int x;
    };
    const FaultButton faults[] = {{"SimGpsFixLost", "Fix lost", GpsSimFault::fixLost, 250},
                                  {"SimGps2d", "2D fix", GpsSimFault::fix2d, 328},
                                  {"SimGpsSilent", "Silent", GpsSimFault::silent, 406}};
    for (const FaultButton& f : faults) {
        QPushButton* b = new QPushButton(f.text, box);
        b->setObjectName(f.name);
        b->setToolTip("For 30 seconds");
        b->setGeometry(f.x, 88, 74, 26);
        GpsSimFault fault = f.fault;
        connect(b, &QPushButton::clicked, this, [fault, name = std::string(f.name)] {
            // Its bytes are recorded as they reach the unit; the fault is noted for the reader.
            recordLine("# simulated receiver fault " + name + " for 30 seconds");
            gpsSimAddFault(fault, gpsSimClockMs, 30000);
        });
    }
}

// Start: the plan as the sheet gives it, from now on; a plan that cannot be flown is named in the
// status bar and nothing changes.
void TfrmMain::startSimulatedReceiver() {
    int kind = findChild<QComboBox*>("SimGpsPlanKind")->currentIndex();
    QLineEdit* planEdit = findChild<QLineEdit*>("SimGpsPlan");
    QString plan = planEdit->text().trimmed();
    if (plan.isEmpty()) plan = planEdit->placeholderText();
    GpsSimOptions o;
    o.speedKnots = findChild<QDoubleSpinBox*>("SimGpsSpeed")->value();
    o.altitudeFeet = findChild<QDoubleSpinBox*>("SimGpsAltitude")->value();
    o.glonass = findChild<QCheckBox*>("SimGpsGlonass")->isChecked() ? 1 : 0;
    o.startUtc = utcNow();
    const char* error = nullptr;
    char reason[160] = "";
    std::vector<GpsSimPoint> points;
    if (kind == 2) {
        QStringList parts = plan.split(',');
        bool ok = parts.size() == 3;
        double v[3] = {};
        for (int i = 0; ok && i < 3; i++) v[i] = parts[i].trimmed().toDouble(&ok);
        error = ok ? gpsSimStartCircuit(v[0], v[1], v[2], o) : "give the circuit as LAT,LON,RADIUS_NM";
    } else if (kind == 0) {
        QByteArray path = ("SDCARD\\" + plan).toLocal8Bit();
        FILE* f = cardOpen(path.constData());
        if (!f) error = cardErrorText(cardLastResult);
        else {
            error = readRoutePoints(f, points);
            std::fclose(f);
        }
    } else {
        QFile file(plan);
        if (!file.open(QIODevice::ReadOnly)) error = "cannot open the file";
        else if (file.size() > (qint64)gpxFileLimit) error = "larger than 64 MiB";
        else {
            QByteArray text = file.readAll();
            error = readGpxPoints(text.constData(), (size_t)text.size(), points, reason, sizeof reason);
        }
    }
    if (!error && kind != 2) error = gpsSimStartPlan(points.data(), (int32_t)points.size(), o);
    if (error) {
        StatusBar1->showMessage(QString("Simulated receiver: %1: %2").arg(plan, QString::fromLocal8Bit(error)));
        return;
    }
    simLine.clear();
    simLineBudget = 0;
    // A recording holds the receiver's bytes as they reach the unit; the start is noted for the reader.
    recordLine("# simulated receiver started: " + plan.toStdString());
    showSimulatedReceiver();
}

// Each tick: the receiver's epochs that fall due go onto the line; the line carries them to the
// unit at the port's rate (ten bits a byte), and the receive event takes what has arrived.
void TfrmMain::simulatedReceiverTick() {
    if (gpsSimMode == GpsSimMode::off && simLine.isEmpty()) return;  // the sim link may use the line
    if (gpsSimMode != GpsSimMode::off)
        gpsSimAdvance(tickPeriodMs, [](const char* bytes, size_t count, void* context) {
            QByteArray& line = *static_cast<QByteArray*>(context);
            if (line.size() < 16384) line.append(bytes, (qsizetype)count);  // a line far behind drops epochs
        }, &simLine);
    simLineBudget += (double)gpsPortBaud / 10.0 * tickPeriodMs / 1000.0;
    int32_t n = std::min<int32_t>((int32_t)simLineBudget, (int32_t)simLine.size());
    if (n > 0) {
        simArrived.append(simLine.constData(), n);
        simLine.remove(0, n);
        simLineBudget -= n;
        ComPort1RxChar();
    }
    if (simLine.isEmpty()) simLineBudget = 0;  // an idle line saves up nothing
}

void TfrmMain::showSimulatedReceiver() {
    if (!SimGpsLabel) return;
    char where[160];
    gpsSimStatusText(where, sizeof where);
    SimGpsLabel->setText(QString::fromLatin1(where));
}
