#include "nav/nmea_link.h"

#include <cstring>

#include "nav/nmea.h"
#include "platform/platform.h"
#include "records/records.h"

uint8_t nmeaRxState;
char nmeaBody[nmeaMailboxSize];
uint16_t nmeaBodyLength;
char nmeaChecksumText[3];
char rmcSentence[nmeaMailboxSize];
char ggaSentence[nmeaMailboxSize];
char gsaSentence[nmeaQueueSize][nmeaMailboxSize];
char gsvSentence[nmeaQueueSize][nmeaMailboxSize];
uint8_t gsaStartsList[nmeaQueueSize];
uint8_t gsaQueueLength;
uint8_t gsvQueueLength;
uint8_t rmcPending;
uint8_t ggaPending;
uint8_t gsaPending;
uint8_t gsvPending;
uint8_t gsaAddsToList;
uint8_t gpsDataReceived;

int32_t gpsPortBaud = gpsPortDesignBaud;
const int32_t baudRates[baudRateCount] = {1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400, 57600, 115200};

int32_t gpsBaudRateValue() {
    uint8_t index = unitSettings.gpsBaudRate;
    return baudRates[index < baudRateCount ? index : 3];
}

void setGpsPortBaud(int32_t baud) {
    gpsPortBaud = baud;
    if (platform) platform->serialSetBaud(baud);
}

uint16_t parseHexChecksum(const char* text) {
    uint16_t value = 0;
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        p++;
    for (;; p++) {
        int digit;
        if (*p >= '0' && *p <= '9')
            digit = *p - '0';
        else if (*p >= 'A' && *p <= 'F')
            digit = *p - 'A' + 10;
        else if (*p >= 'a' && *p <= 'f')
            digit = *p - 'a' + 10;
        else
            break;
        value = (uint16_t)(value * 16 + digit);
    }
    return value;
}

// Copies the accepted body into a mailbox. Behind the terminator the mailbox is cleared, so no
// byte of an older, longer sentence stays in it.
static void copyBody(char* mailbox) {
    std::memcpy(mailbox, nmeaBody, (size_t)nmeaBodyLength + 1);
    std::memset(mailbox + nmeaBodyLength + 1, 0, (size_t)(nmeaMailboxSize - nmeaBodyLength - 1));
}

// The full mailbox is kept: it always holds the oldest undecoded sentence of its type.
static void post(char* mailbox, uint8_t& pending) {
    if (pending) return;
    copyBody(mailbox);
    pending = 1;
}

// Joins the queue; a full queue drops the newest. Returns the place taken, -1 when dropped.
static int32_t enqueue(char (*queue)[nmeaMailboxSize], uint8_t& length, uint8_t& pending) {
    if (length >= nmeaQueueSize) return -1;
    copyBody(queue[length]);
    pending = 1;
    return length++;
}

// GPS, GLONASS, Galileo, BeiDou (two talkers) and the combined talker of a receiver that uses
// several of them; anything else (QZSS, proprietary sentences) is not for the unit.
static bool acceptedTalker(const char* body) {
    static const char talkers[][3] = {"GP", "GN", "GL", "GA", "GB", "BD"};
    for (const char* talker : talkers)
        if (body[0] == talker[0] && body[1] == talker[1]) return true;
    return false;
}

static void acceptOrReject() {
    uint8_t sum = 0;
    for (int32_t i = 0; i < nmeaBodyLength; i++)
        sum ^= (uint8_t)nmeaBody[i];
    nmeaChecksumText[2] = 0;
    if (parseHexChecksum(nmeaChecksumText) != sum) return;
    nmeaBody[nmeaBodyLength] = 0;
    gpsDataReceived = 1;
    if (nmeaBodyLength < 5 || !acceptedTalker(nmeaBody)) return;
    const char* name = nmeaBody + 2;
    if (std::memcmp(name, "RMC", 3) == 0) {
        post(rmcSentence, rmcPending);
        gsaAddsToList = 0; // a new epoch: its first GSA starts the used list afresh
    } else if (std::memcmp(name, "GGA", 3) == 0) {
        post(ggaSentence, ggaPending);
        gsaAddsToList = 0;
    } else if (std::memcmp(name, "GSA", 3) == 0) {
        // Marked now, since the decode step sees the GSAs apart from the RMC and GGA around them.
        int32_t at = enqueue(gsaSentence, gsaQueueLength, gsaPending);
        if (at >= 0) {
            gsaStartsList[at] = gsaAddsToList ? 0 : 1;
            gsaAddsToList = 1;
        }
    } else if (std::memcmp(name, "GSV", 3) == 0) {
        enqueue(gsvSentence, gsvQueueLength, gsvPending);
    }
}

static void receiveByte(uint8_t c) {
    switch (nmeaRxState) {
    case 0:
        if (c == '$') {
            nmeaBodyLength = 0;
            nmeaRxState = 1;
        }
        break;
    case 1:
        if (c == '*') {
            nmeaRxState = 2;
        } else if (nmeaBodyLength < nmeaBodyMax) {
            nmeaBody[nmeaBodyLength++] = (char)c;
        } else {
            nmeaRxState = 0; // over-long body
        }
        break;
    case 2:
        nmeaChecksumText[0] = (char)c;
        nmeaRxState = 3;
        break;
    case 3:
        nmeaChecksumText[1] = (char)c;
        nmeaRxState = 4;
        break;
    case 4:
        nmeaRxState = c == '\r' ? 5 : 0;
        break;
    case 5:
        if (c == '\n') acceptOrReject();
        nmeaRxState = 0;
        break;
    default:
        nmeaRxState = 0;
        break;
    }
}

void nmeaReceiveBytes(const uint8_t* bytes, int32_t count) {
    for (int32_t i = 0; i < count; i++)
        receiveByte(bytes[i]);
}

void decodePendingSentences() {
    if (rmcPending == 1) {
        decodeRmc(rmcSentence);
        rmcPending = 0;
    }
    if (ggaPending == 1) {
        decodeGga(ggaSentence);
        ggaPending = 0;
    }
    // The queues are bounded by their size whatever their length field says.
    for (int32_t i = 0; i < gsaQueueLength && i < nmeaQueueSize; i++)
        decodeGsa(gsaSentence[i], gsaStartsList[i]);
    gsaQueueLength = 0;
    gsaPending = 0;
    for (int32_t i = 0; i < gsvQueueLength && i < nmeaQueueSize; i++)
        decodeGsv(gsvSentence[i]);
    gsvQueueLength = 0;
    gsvPending = 0;
}
