// The window's "Sim link" tab: a UDP socket for FlightGear's packets (source, address and port,
// Connect / Disconnect, packets per second, the last packet's age), the link's state in the status
// bar, and the scroll bars it drives disabled while it drives them.
#pragma once
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QUdpSocket;
class QWidget;

class SimLinkPanel : public QObject {
    Q_OBJECT
  public:
    // sheet: the tab to fill; panel: the widget that holds the scroll bars; nmeaLine: where the
    // receiver's bytes go, to reach the unit at the GPS port's rate; listen: --sim-listen, or empty.
    SimLinkPanel(QWidget* sheet, QWidget* panel, QStatusBar* statusBar, QByteArray* nmeaLine, const std::string& listen);
    ~SimLinkPanel() override;
    // Connect: listens on the address field's ADDR:PORT; false, with the reason on the tab and,
    // when report is set, in the status bar.
    bool listen(bool report = true);
    // Disconnect: closes the socket; the inputs stay as the link left them.
    void stopListening();
    QLabel* statusLabel;  // "FlightGear 30 Hz", in the status bar

    // One FlightGear line from a played script, taken as a packet from the sender "script".
    void inject(const char* text, size_t length);

  private:
    void readDatagrams();
    void poll();
    void showState();
    QWidget* panel;
    QStatusBar* statusBar;
    QByteArray* nmeaLine;
    QUdpSocket* socket;
    QLineEdit* address;
    QPushButton* connectButton;
    QPushButton* disconnectButton;
    QLabel* stateLabel;  // listening or not, and where
    QLabel* rateLabel;   // packets per second, the last packet's age, lines ignored
    QLabel* hint;        // the fgfs command line for the address listened on
    QTimer pollTimer;    // notices silence and renews the tab
    QElapsedTimer clock; // the link's time
    uint8_t wasActive = 0;
    QString failure;     // why the last Connect did not listen; empty when it did
};
