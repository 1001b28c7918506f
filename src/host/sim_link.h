// The flight-simulator link: FlightGear sends one text line per packet (the generic protocol of
// tools/flightgear/efis-sim.xml); the link turns each line into what the sensor panel's scroll
// bars would write, through their own handlers, and into a GPS receiver's NMEA sentences. The
// unit never knows the link is there. Sockets belong to the front ends: they hand every datagram
// with its sender and the time to simLinkReceive, and call simLinkPoll now and then.
#pragma once
#include <cstddef>
#include <cstdint>

#include "host/gps_sim.h"

constexpr size_t simPacketMax = 1500;          // longest line taken (bytes); longer ones are ignored
constexpr int32_t simPacketFields = 24;        // fields of a line, in the order of efis-sim.xml
constexpr int64_t simLinkSilenceMs = 2000;     // a sender silent this long has lost the link
constexpr uint16_t simLinkDefaultPort = 5500;  // FlightGear's --generic=socket,out,30,127.0.0.1,5500,udp,efis-sim
constexpr const char* simLinkDefaultAddress = "127.0.0.1";
constexpr size_t simSenderMax = 64;            // characters of a sender's name kept, NUL included

// One packet in the simulator's units.
struct SimPacket {
    double pitch;          // degrees, nose up positive
    double roll;           // degrees, right wing down positive
    double heading;        // magnetic, degrees
    double slip;           // slip-skid ball, ball widths, right positive
    double turnRate;       // degrees per second, right positive
    double loadFactor;     // normal load factor, g
    double airspeed;       // indicated, knots
    double altitude;       // indicated, feet
    double verticalSpeed;  // feet per minute
    double oat;            // outside air, degrees C
    double rpm;            // engine, revolutions per minute
    double manifold;       // manifold pressure, inHg
    double egt;            // degrees F
    double cht;            // degrees F
    double fuelFlow;       // US gallons per hour
    double tank[2];        // first two tanks, US gallons
    double volts;          // bus, volts
    double latitude;       // degrees, north positive
    double longitude;      // degrees, east positive
    double gpsAltitude;    // feet above mean sea level
    double groundSpeed;    // knots
    double track;          // true, degrees
    int64_t utcSeconds;    // the simulation's UTC, seconds since 1970-01-01 00:00
};

// Parses one line (a trailing CR LF is allowed). nullptr when it is a packet, else why it is
// ignored: empty, too long, too few or too many fields, a field that is not a plain decimal number
// (text, NaN, infinite, exponent) or a time that is not YYYY-MM-DDTHH:MM:SS. Values are not
// bounded here; applying them clamps each into its input's range.
const char* parseSimPacket(const char* bytes, size_t count, SimPacket& out);

// The front end's hand on the panel: moves a scroll bar to a position (already within its range)
// without running its handler; the link runs the handler itself.
using SimLinkSetControl = void (*)(const char* name, int32_t position);

struct SimLinkHost {
    SimLinkSetControl setControl;
    GpsSimSink sendNmea;  // the receiver's bytes, onto the GPS input
    void* nmeaContext;
};

// The link's state, for status lines and scripts.
extern uint8_t simLinkActive;            // 1 while a sender drives the unit
extern char simLinkSender[simSenderMax];  // the sender that drives it (or last drove it)
extern int64_t simLinkLastMs;            // host time of the last packet taken, ms
extern int32_t simLinkRate;              // packets taken per second, over the last whole second
extern uint32_t simLinkPackets;          // packets taken since the reset
extern uint32_t simLinkIgnored;          // lines ignored: bad, or from a second sender
extern uint8_t simLinkLost;              // 1 when the sender fell silent; 0 again with the next packet
extern const char* simLinkLastError;     // why the last ignored line was ignored

// Forgets the sender and the counts (Connect and Disconnect do this).
void simLinkReset();
// One datagram from sender at host time nowMs: taken and applied, or ignored (bad, or a second
// sender while the first is active). True when it was applied.
bool simLinkReceive(const SimLinkHost& host, const char* sender, const char* bytes, size_t count, int64_t nowMs);
// Ends the link when the sender has been silent for simLinkSilenceMs and renews the rate. True
// when the link was lost just now.
bool simLinkPoll(int64_t nowMs);
// The status line: "FlightGear 30 Hz", "FlightGear link lost", or "" before the first packet.
void simLinkStatus(char* out, size_t size);

// The scroll bars the link moves; a window disables them while the link drives the unit.
extern const char* const simLinkControls[];
extern const int32_t simLinkControlCount;

// Applies a packet as the sensor panel and a GPS receiver would deliver it (exposed for tests).
void applySimPacket(const SimLinkHost& host, const SimPacket& packet);

// The raw inputs of the engine values with the unit's present sender settings, each the inverse
// of the unit's conversion, clamped to its scroll bar's range.
int32_t rpmToPulses(double rpm);
int32_t manifoldToCounts(double inHg);
int32_t oatToCounts(double celsius);
int32_t voltsToCounts(double volts);
int32_t flowToPulses(double gallonsPerHour);
// A thermocouple channel's reading (degrees above the cold junction) for a temperature in degrees F.
int32_t temperatureToThermocouple(uint8_t channel, double fahrenheit);
// A sender tank's ADC counts for its contents in US gallons; -1 when the tank has no sender.
int32_t tankToCounts(uint8_t tank, double gallons);

// "ADDR:PORT" with a dotted IPv4 address and a port 1..65535 (as --sim-listen and the window's
// field give it); false for anything else.
bool parseSimListen(const char* text, char* address, size_t addressSize, uint16_t& port);
