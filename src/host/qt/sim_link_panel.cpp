/*
 * Feeds FlightGear's UDP packets, and lines from played scripts, into the sim link that drives the
 * window's scroll bars and the GPS line. The constructor builds the tab, binds the socket and
 * starts a 100 ms poll. readDatagrams and inject both pass bytes to simLinkReceive with two
 * callbacks: setScrollBar moves a bar through the file-scope livePanel, and appendNmea adds to the
 * caller's nmeaLine. After each event, showState copies the link's globals (active, lost, rate,
 * sender, ignored count) into the tab and the status bar.
 */
#include "host/qt/sim_link_panel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QUdpSocket>

#include "host/sim_link.h"

namespace {

// This sits at file scope because setScrollBar is a plain function with no context of its own. The
// latest panel constructed takes it over.
QWidget* livePanel;  // the widget whose scroll bars the link moves

// The link moves a scroll bar without its valueChanged handler: the link runs the handler itself.
void setScrollBar(const char* name, int32_t position) {
    if (!livePanel) return;
    QScrollBar* bar = livePanel->findChild<QScrollBar*>(name);
    if (!bar) return;
    // QSignalBlocker silences valueChanged until the end of this function.
    QSignalBlocker quiet(bar);
    bar->setValue(position);
}

void appendNmea(const char* bytes, size_t count, void* context) {
    QByteArray& line = *static_cast<QByteArray*>(context);
    // Once the line holds 16384 bytes or more, further chunks are dropped whole.
    if (line.size() < 16384) line.append(bytes, (qsizetype)count);  // a line far behind drops epochs
}

}  // namespace

SimLinkPanel::SimLinkPanel(QWidget* sheet, QWidget* panel, QStatusBar* statusBar, QByteArray* nmeaLine,
                           const std::string& listenAt)
    : QObject(sheet), panel(panel), statusBar(statusBar), nmeaLine(nmeaLine) {
    // The link's state is reset before its clock starts, so every timestamp is counted from this
    // panel's start.
    livePanel = panel;
    simLinkReset();
    clock.start();
    socket = new QUdpSocket(this);
    socket->setObjectName("SimLinkSocket");

    QGroupBox* box = new QGroupBox("Flight simulator", sheet);
    box->setObjectName("SimLinkBox");
    box->setGeometry(8, 4, 488, 170);
    QLabel* sourceCaption = new QLabel("Source", box);
    sourceCaption->setGeometry(8, 24, 80, 24);
    QComboBox* source = new QComboBox(box);
    source->setObjectName("SimLinkSource");
    source->addItem("FlightGear");
    source->setGeometry(96, 24, 160, 24);
    QLabel* addressCaption = new QLabel("Listen on", box);
    addressCaption->setGeometry(8, 56, 80, 24);
    address = new QLineEdit(box);
    address->setObjectName("SimLinkAddress");
    address->setText(listenAt.empty() ? QString("%1:%2").arg(simLinkDefaultAddress).arg(simLinkDefaultPort)
                                      : QString::fromStdString(listenAt));
    address->setToolTip("ADDR:PORT; 0.0.0.0 takes a simulator on another computer");
    address->setGeometry(96, 56, 160, 24);
    connectButton = new QPushButton("Connect", box);
    connectButton->setObjectName("SimLinkConnect");
    connectButton->setGeometry(264, 56, 100, 25);
    disconnectButton = new QPushButton("Disconnect", box);
    disconnectButton->setObjectName("SimLinkDisconnect");
    disconnectButton->setGeometry(372, 56, 100, 25);
    stateLabel = new QLabel(box);
    stateLabel->setObjectName("SimLinkState");
    stateLabel->setGeometry(8, 90, 470, 22);
    rateLabel = new QLabel(box);
    rateLabel->setObjectName("SimLinkRate");
    rateLabel->setGeometry(8, 114, 470, 22);
    hint = new QLabel(box);
    hint->setObjectName("SimLinkCommand");
    hint->setTextInteractionFlags(Qt::TextSelectableByMouse);
    hint->setGeometry(8, 138, 470, 22);

    statusLabel = new QLabel(statusBar);
    statusLabel->setObjectName("SimLinkLabel");
    statusBar->addPermanentWidget(statusLabel);

    connect(connectButton, &QPushButton::clicked, this, [this] { listen(); });
    connect(disconnectButton, &QPushButton::clicked, this, [this] { stopListening(); });
    connect(socket, &QUdpSocket::readyRead, this, [this] { readDatagrams(); });
    connect(&pollTimer, &QTimer::timeout, this, [this] { poll(); });
    // Polling every 100 ms lets silence be noticed even when no packets arrive.
    pollTimer.start(100);
    // The window listens from the start; a default address that is taken (a second window) is
    // only noted on the tab, one given with --sim-listen in the status bar too.
    listen(!listenAt.empty());
    showState();
}

SimLinkPanel::~SimLinkPanel() {
    // The pointer is cleared only if no later panel has taken it over.
    if (livePanel == panel) livePanel = nullptr;
}

bool SimLinkPanel::listen(bool report) {
    // Closing first means Connect rebinds to the new address. It also clears the old failure
    // before a new one is set.
    stopListening();
    // 16 bytes hold a dotted IPv4 address of up to 15 characters plus its terminator.
    char host[16];
    uint16_t port = 0;
    QByteArray text = address->text().trimmed().toLatin1();
    if (!parseSimListen(text.constData(), host, sizeof host, port))
        failure = QString("%1 is not ADDR:PORT (an IPv4 address and a port 1 to 65535)").arg(address->text());
    else if (!socket->bind(QHostAddress(QString::fromLatin1(host)), port))
        failure = QString("cannot listen on %1: %2").arg(address->text(), socket->errorString());
    else
        failure.clear();
    // The reason always reaches the tab through showState; the status bar gets it only when report
    // is set.
    if (!failure.isEmpty() && report) statusBar->showMessage("Sim link: " + failure);
    showState();
    return failure.isEmpty();
}

void SimLinkPanel::stopListening() {
    // Closing, resetting the link and polling at once turns the tab to "Not listening" and lets
    // the link's state show a restart.
    socket->close();
    failure.clear();
    simLinkReset();
    poll();
}

void SimLinkPanel::readDatagrams() {
    const SimLinkHost host{setScrollBar, appendNmea, nmeaLine};
    // Bounded per event: a flood is served by the next one.
    for (int n = 0; n < 1000 && socket->hasPendingDatagrams(); n++) {
        // Asking for one byte more than simPacketMax lets the link tell a datagram that is too
        // long from one that just fits.
        QNetworkDatagram d = socket->receiveDatagram((qint64)simPacketMax + 1);
        QByteArray sender = QString("%1:%2").arg(d.senderAddress().toString()).arg(d.senderPort()).toLatin1();
        QByteArray bytes = d.data();
        // The sender is passed as "ADDR:PORT", with the time in milliseconds since the panel
        // started.
        simLinkReceive(host, sender.constData(), bytes.constData(), (size_t)bytes.size(), clock.elapsed());
    }
    showState();
}

void SimLinkPanel::inject(const char* text, size_t length) {
    const SimLinkHost host{setScrollBar, appendNmea, nmeaLine};
    // A script line is stamped with the same clock as a network packet.
    simLinkReceive(host, "script", text, length, clock.elapsed());
    showState();
}

void SimLinkPanel::poll() {
    simLinkPoll(clock.elapsed());
    showState();
}

void SimLinkPanel::showState() {
    char status[40];
    simLinkStatus(status, sizeof status);
    statusLabel->setText(QString::fromLatin1(status));
    // The sliders follow the link and rest while it drives them; they come back when it is lost.
    if (simLinkActive != wasActive) {
        for (int32_t i = 0; i < simLinkControlCount; i++)
            if (QScrollBar* bar = panel->findChild<QScrollBar*>(simLinkControls[i])) bar->setEnabled(!simLinkActive);
        wasActive = simLinkActive;
    }
    bool open = socket->state() == QAbstractSocket::BoundState;
    connectButton->setEnabled(!open);
    disconnectButton->setEnabled(open);
    // The command line to give FlightGear follows the port listened on, so it can be copied as it stands.
    uint16_t port = open ? socket->localPort() : simLinkDefaultPort;
    // For a loopback bind, or when closed, the hint reads 127.0.0.1. Otherwise it shows
    // THIS-COMPUTER for the user to replace with this machine's address.
    QString to = !open || socket->localAddress().isLoopback() ? QString("127.0.0.1") : QString("THIS-COMPUTER");
    hint->setText(QString("fgfs --generic=socket,out,30,%1,%2,udp,efis-sim").arg(to).arg(port));
    stateLabel->setText(open ? QString("Listening on %1:%2").arg(socket->localAddress().toString()).arg(socket->localPort())
                             : failure.isEmpty() ? QString("Not listening") : "Not listening: " + failure);
    QString rate;
    // The age of the last packet is shown in seconds with one decimal: 2350 ms gives 2.3.
    if (simLinkActive)
        rate = QString("%1 packets/s, last packet %2 s ago, from %3")
                   .arg(simLinkRate)
                   .arg((double)(clock.elapsed() - simLinkLastMs) / 1000.0, 0, 'f', 1)
                   .arg(QString::fromLatin1(simLinkSender));
    else if (simLinkLost)
        rate = QString("Silent since %1 s").arg((double)(clock.elapsed() - simLinkLastMs) / 1000.0, 0, 'f', 1);
    else
        rate = "No packets yet";
    // A null last error shows as empty parentheses.
    if (simLinkIgnored > 0)
        rate += QString("; %1 ignored (%2)").arg(simLinkIgnored).arg(QString::fromLatin1(simLinkLastError ? simLinkLastError : ""));
    rateLabel->setText(rate);
}
