// The NMEA framing of the GPS serial link: frames the receiver's byte stream into checksum-
// verified sentences and leaves RMC and GGA bodies in one-sentence mailboxes and GSA and GSV
// bodies in queues for the frame loop, which hands them to their decoders. Sentences of the
// talkers GP, GN, GL, GA, GB and BD are taken; a receiver of several constellations sends a GSA
// and a GSV cycle per constellation in every epoch, which is why those two queue.
#pragma once
#include <cstdint>

constexpr int32_t nmeaBodyMax = 200;       // longest body kept, characters between "$" and "*"
constexpr int32_t nmeaMailboxSize = 201;   // a body and its terminator
constexpr int32_t nmeaQueueSize = 16;      // GSA or GSV bodies that wait for one decode step

extern uint8_t nmeaRxState;               // framing state 0..5
extern char nmeaBody[nmeaMailboxSize];    // body of the sentence being received
extern uint16_t nmeaBodyLength;           // characters in nmeaBody, 0..200
extern char nmeaChecksumText[3];          // the two characters after "*"
extern char rmcSentence[nmeaMailboxSize]; // mailbox texts: accepted bodies, NUL-terminated,
extern char ggaSentence[nmeaMailboxSize]; // zero behind the terminator
extern char gsaSentence[nmeaQueueSize][nmeaMailboxSize]; // queued bodies in arrival order
extern char gsvSentence[nmeaQueueSize][nmeaMailboxSize];
extern uint8_t gsaStartsList[nmeaQueueSize]; // 1: the GSA was the first after an RMC or GGA
extern uint8_t gsaQueueLength; // bodies waiting, 0..nmeaQueueSize
extern uint8_t gsvQueueLength;
extern uint8_t rmcPending; // 1 while the mailbox holds an undecoded sentence
extern uint8_t ggaPending;
extern uint8_t gsaPending; // 1 while a GSA (GSV) waits in its queue
extern uint8_t gsvPending;
extern uint8_t gsaAddsToList; // 1 once a GSA was queued since the last RMC or GGA
extern uint8_t gpsDataReceived; // 1 once any sentence was accepted (or the panel fix says so)

constexpr int32_t gpsPortDesignBaud = 19200; // the GPS port's rate before anything sets it
extern int32_t gpsPortBaud;                  // the rate the unit last gave the GPS port, baud
constexpr int32_t baudRateCount = 10;        // GPS BAUD RATE and NMEA BAUD RATE choices
extern const int32_t baudRates[baudRateCount]; // 1200 .. 115200
// GPS BAUD RATE in baud; a value beyond the table (a recalled image) is the default, 9600.
int32_t gpsBaudRateValue();
// Sets the GPS port's rate (open or not) and notes it in gpsPortBaud.
void setGpsPortBaud(int32_t baud);

// Value of the hexadecimal number at the start of text: blanks and tabs skipped, then 0-9, A-F,
// a-f accumulated up to the first other character; 0 when there are no digits.
uint16_t parseHexChecksum(const char* text);

// One step of the framing state machine per byte, in order.
void nmeaReceiveBytes(const uint8_t* bytes, int32_t count);

// Frame-loop step: hands the pending RMC and GGA, then every queued GSA and every queued GSV in
// arrival order to their decoders, and empties the mailboxes and queues.
void decodePendingSentences();
