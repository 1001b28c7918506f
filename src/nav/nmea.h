// Decoders of the four NMEA sentences the unit uses. Each takes a mailbox text: the sentence body
// from the talker ("GP", "GN", ...) on, without "$" and checksum, NUL-terminated. A decoder never
// reads past the terminator, and a field it cannot read leaves its part of the GPS state as it was.
// RMC and GGA read the same whatever the talker; GSA and GSV note the constellation it names.
#pragma once
#include <cstdint>

void decodeRmc(const char* sentence);  // position, ground speed, track; the clock when it follows GPS
void decodeGga(const char* sentence);  // satellites used, altitude
// Fix mode, PRNs in the solution with their constellations, dilutions of precision. The first GSA
// of an epoch (startsList 1) starts the used list and sets the fix mode and the DOPs; a further
// one (a receiver sends one per constellation) adds its PRNs, up to 12 in all, and may raise the
// fix mode but never lowers it.
void decodeGsa(const char* sentence, uint8_t startsList = 1);
// Satellites in view: fills the talker's own table, then composes satellites and
// satellitesInView from all the tables.
void decodeGsv(const char* sentence);

// The constellation of a talker's satellites ("GP" GPS, "GL" GLONASS, "GA" Galileo, "GB" and
// "BD" BeiDou); for the combined talker "GN" and any other, -1: it is told per satellite.
int32_t talkerSystem(const char* sentence);
// The constellation of a PRN where nothing else tells it: 65..96 GLONASS, otherwise GPS.
uint8_t systemOfPrn(int32_t prn);

// A signed NMEA angle ddmm.mmmm (or dddmm.mmmm) in decimal degrees.
double nmeaToDegrees(double x);
