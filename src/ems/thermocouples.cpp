#include "ems/thermocouples.h"

#include "ems/ecu_data.h"
#include "ems/engine_scan.h"
#include "ems/interpolation.h"
#include "ems/sender_curves.h"
#include "records/alarm_words.h"
#include "records/numeric.h"
#include "records/persistence.h"
#include "records/records.h"
#include "records/sensor_inputs.h"

int16_t cjcTemperature;
int16_t tcTemperature[thermocoupleChannels];
int16_t leanReference[thermocoupleChannels];
int16_t leanDelta[thermocoupleChannels];
int16_t leanPeakOrder[thermocoupleChannels];
uint8_t leanNextOrder;

// Reference tables: microvolts at every 10 degrees C from the first temperature upward.
static const int32_t typeKMicrovolts[] = {
    -6458, -6441, -6404, -6344, -6262, -6158, -6035, -5891, -5730, -5550, -5354, -5141,
    -4912, -4669, -4410, -4138, -3852, -3553, -3242, -2920, -2586, -2243, -1889, -1527,
    -1156, -777, -392, 0, 397, 798, 1203, 1611, 2022, 2436, 2850, 3266,
    3681, 4095, 4508, 4919, 5327, 5733, 6137, 6539, 6939, 7338, 7737, 8137,
    8537, 8938, 9341, 9745, 10151, 10560, 10969, 11381, 11793, 12207, 12623, 13039,
    13456, 13874, 14292, 14712, 15132, 15552, 15974, 16395, 16818, 17241, 17664, 18088,
    18513, 18938, 19363, 19788, 20214, 20640, 21066, 21493, 21919, 22346, 22772, 23198,
    23624, 24050, 24476, 24902, 25327, 25751, 26176, 26599, 27022, 27445, 27867, 28288,
    28709, 29128, 29547, 29965, 30383, 30799, 31214, 31629, 32042, 32455, 32866, 33277,
    33686, 34095, 34502, 34909, 35314, 35718, 36121, 36524, 36925, 37325, 37724, 38122,
    38519, 38915, 39310, 39703, 40096, 40488, 40879, 41269, 41657, 42045, 42432, 42817,
    43202, 43585, 43968, 44349, 44729, 45108, 45486, 45863, 46238, 46612, 46985, 47356,
    47726, 48095, 48462, 48828, 49192, 49555, 49916, 50276, 50633, 50990, 51344, 51697,
    52049, 52398, 52747, 53093, 53439, 53782, 54125, 54466, 54807,
};
static const int32_t typeJMicrovolts[] = {
    -8096, -7890, -7659, -7402, -7122, -6821, -6499, -6159, -5801, -5426, -5036, -4632,
    -4215, -3785, -3344, -2892, -2431, -1960, -1481, -995, -501, 0, 507, 1019,
    1536, 2058, 2585, 3115, 3649, 4186, 4725, 5268, 5812, 6359, 6907, 7457,
    8008, 8560, 9113, 9667, 10222, 10777, 11332, 11887, 12442, 12998, 13553, 14108,
    14663, 15217, 15771, 16325, 16879, 17432, 17984, 18537, 19089, 19640, 20192, 20743,
    21295, 21846, 22397, 22949, 23501, 24054, 24607, 25161, 25716, 26272, 26829, 27388,
    27949, 28511, 29075, 29642, 30210, 30782, 31356, 31933, 32513, 33096, 33683, 34273,
    34867, 35464, 36066, 36671, 37280, 37893, 38510, 39130, 39754, 40382, 41013, 41647,
    42283, 42922, 43563, 44207, 44852, 45498, 46144, 46790, 47434, 48076, 48716, 49354,
    49989, 50621, 51249, 51875, 52496, 53115, 53729, 54341, 54948, 55553, 56155, 56753,
    57349, 57942, 58533, 59121, 59708, 60293, 60876, 61459, 62039, 62619, 63199, 63777,
    64355, 64933, 65510, 66087, 66664, 67240, 67815, 68390, 68964, 69536,
};
static const int32_t typeEMicrovolts[] = {
    -9835, -9797, -9719, -9604, -9455, -9274, -9063, -8824, -8561, -8273, -7963, -7631,
    -7279, -6907, -6516, -6107, -5680, -5237, -4777, -4301, -3811, -3306, -2787, -2254,
    -1709, -1151, -581, 0, 591, 1192, 1801, 2419, 3047, 3683, 4329, 4983,
    5646, 6317, 6996, 7683, 8377, 9078, 9787, 10501, 11222, 11949, 12681, 13419,
    14161, 14909, 15661, 16417, 17178, 17942, 18710, 19481, 20256, 21033, 21814, 22597,
    23383, 24171, 24961, 25754, 26549, 27345, 28143, 28943, 29744, 30546, 31350, 32155,
    32960, 33767, 34574, 35382, 36190, 36999, 37808, 38617, 39426, 40236, 41045, 41853,
    42662, 43470, 44278, 45085, 45891, 46697, 47502, 48306, 49109, 49911, 50713, 51513,
    52312, 53110, 53907, 54703, 55498, 56291, 57083, 57873, 58663, 59451, 60237, 61022,
    61806, 62588, 63368, 64147, 64924, 65700, 66473, 67245, 68015, 68783, 69549, 70313,
    71075, 71835, 72593, 73350, 74104, 74857, 75608, 76358,
};

struct ThermocoupleTable {
    const int32_t* microvolts;
    int32_t first;      // degrees C of microvolts[0]
    int32_t intervals;  // n: the table holds n + 1 values
};
static constexpr int32_t tableStep = 10;  // degrees C between values

static const ThermocoupleTable thermocoupleTables[3] = {
    {typeKMicrovolts, -270, 164},
    {typeJMicrovolts, -210, 141},
    {typeEMicrovolts, -270, 127},
};
static_assert(sizeof typeKMicrovolts / sizeof typeKMicrovolts[0] == 165);
static_assert(sizeof typeJMicrovolts / sizeof typeJMicrovolts[0] == 142);
static_assert(sizeof typeEMicrovolts / sizeof typeEMicrovolts[0] == 128);

static const ThermocoupleTable& tableOf(uint8_t type) {
    return thermocoupleTables[type == thermocoupleJ || type == thermocoupleE ? type : (uint8_t)thermocoupleK];
}

int32_t thermocoupleMicrovolts(int32_t celsius, uint8_t type) {
    const ThermocoupleTable& t = tableOf(type);
    // The interval that holds the temperature (the lower one on a table point); below the table
    // the first, from the next-to-last table point upward the next-to-last interval.
    int64_t k = 0;
    if (celsius > t.first) k = ((int64_t)celsius - t.first - 1) / tableStep;
    if (k > t.intervals - 2) k = t.intervals - 2;
    float t1 = (float)(t.first + (k + 1) * tableStep);
    float e0 = (float)t.microvolts[k];
    float e1 = (float)t.microvolts[k + 1];
    float slope = (e1 - e0) / (float)tableStep;
    return truncateToInt32((float)celsius * slope + (e1 - slope * t1));
}

int32_t thermocoupleTemperature(int32_t microvolts, uint8_t type) {
    const ThermocoupleTable& t = tableOf(type);
    int64_t v = (int64_t)microvolts + thermocoupleMicrovolts(cjcTemperature, type);
    // The interval holding v, each closed below and open above; the line used is the one of the
    // interval above it. Beyond the table: intervals (1, 2) below, (n - 2, n - 1) above.
    int32_t k = -1;
    for (int32_t i = 0; i <= t.intervals - 2 && k < 0; i++)
        if (t.microvolts[i] <= v && v < t.microvolts[i + 1]) k = i;
    if (k < 0) k = v < 0 ? 0 : t.intervals - 3;
    float t1 = (float)(t.first + (k + 1) * tableStep);
    float t2 = (float)(t.first + (k + 2) * tableStep);
    float e1 = (float)t.microvolts[k + 1];
    float e2 = (float)t.microvolts[k + 2];
    float slope = (e2 - e1) / (t2 - t1);
    float intercept = e2 - slope * t2;
    return truncateToInt32(((float)v - intercept) / slope * 10.0f);
}

uint8_t egtCount() {
    uint8_t egt = unitSettings.egtChannels;
    return egt < thermocoupleChannels ? egt : thermocoupleChannels;
}

uint8_t chtCount() {
    uint8_t room = (uint8_t)(thermocoupleChannels - egtCount());
    uint8_t cht = unitSettings.chtChannels;
    return cht < room ? cht : room;
}

void processCjc() { cjcTemperature = sensorInputs.cjcRaw; }

enum : uint8_t { probeNtc = 3 };

// Degrees C of a channel from its own input: the NTC probes on the AUX inputs (Input 3 for the
// first CHT channel, Input 4 for the others), else the thermocouple. The panel gives the
// thermocouple as degrees above the cold junction, as a K-type junction produces them; the
// probe setting reads that voltage through its own table.
static int32_t sensorCelsius(uint8_t channel) {
    uint8_t egt = egtCount();
    bool cht = channel >= egt && channel < egt + chtCount();
    if (cht && unitSettings.chtProbe == probeNtc)
        return lookupCurve(ntcProbeCurve(), sensorInputs.analogRaw[channel == egt ? 2 : 3]);
    int32_t hot = (int32_t)sensorInputs.tcRaw[channel] + cjcTemperature;
    int32_t v = thermocoupleMicrovolts(hot, thermocoupleK) - thermocoupleMicrovolts(cjcTemperature, thermocoupleK);
    uint8_t probe = channel < egt ? unitSettings.egtProbe : unitSettings.chtProbe;
    return roundTenth(thermocoupleTemperature(v, probe));
}

// A reading below -100 is an open probe and alarms like an over-temperature.
static bool channelAlarms(uint8_t channel, int16_t limit) {
    int16_t t = tcTemperature[channel];
    return t < -100 || t >= limit;
}

static void judgeEgtChtAlarm() {
    uint8_t egt = egtCount();
    uint8_t end = (uint8_t)(egt + chtCount());
    bool raised = false;
    for (uint8_t k = 0; k < egt; k++)
        if (unitSettings.egtHighAlarmOn == 1 && channelAlarms(k, unitSettings.egtHighAlarm)) raised = true;
    for (uint8_t k = egt; k < end; k++)
        if (unitSettings.chtHighAlarmOn == 1 && channelAlarms(k, unitSettings.chtHighAlarm)) raised = true;
    setAlarm(alarmEgtCht, raised);
}

void processThermocouple(uint8_t channel) {
    if (channel >= thermocoupleChannels) return;
    uint8_t i = channel;
    bool degF = unitSettings.engineTempUnit == 1;
    // A UL POWER link writes the channels itself, in the display unit: they stay as written
    // (converting them again every frame would run them away).
    if (!(unitSettings.ecuType == 2 && ulPowerDataValid == 1)) {
        int32_t celsius = ecuIsSource() ? selectedEcuLane().egtCht[i] : sensorCelsius(i);
        tcTemperature[i] = saturateInt16(degF ? celsiusToFahrenheitWide(celsius) : celsius);
    }
    int32_t margin = degF ? 15 : 10;

    if (tcTemperature[i] > minMax.maxTc[i]) {
        minMax.maxTc[i] = tcTemperature[i];
        saveMinMax();
    }
    judgeEgtChtAlarm();

    int32_t t = tcTemperature[i];
    int32_t reference = leanReference[i];
    if (leanMode == 1 && i < egtCount()) {
        if (t < reference) {
            leanDelta[i] = saturateInt16(t - reference);
            if (t <= reference - margin && leanPeakOrder[i] == 0) leanPeakOrder[i] = leanNextOrder++;
        } else if (leanPeakOrder[i] < 1) {
            leanReference[i] = (int16_t)t;  // still rising towards its peak
            leanDelta[i] = 0;
        } else {
            leanDelta[i] = saturateInt16(t - reference);
        }
    }
    if (cruiseMode == 1) leanDelta[i] = saturateInt16((int32_t)tcTemperature[i] - leanReference[i]);
}

void startLeanMode() {
    for (uint8_t i = 0; i < thermocoupleChannels; i++) {
        leanReference[i] = tcTemperature[i];
        leanDelta[i] = 0;
        leanPeakOrder[i] = 0;
    }
    leanNextOrder = 1;
    cruiseMode = 0;
    leanMode = 1;
}

void startCruiseMode() {
    for (uint8_t i = 0; i < thermocoupleChannels; i++) {
        leanReference[i] = tcTemperature[i];
        leanDelta[i] = 0;
    }
    leanMode = 0;
    cruiseMode = 1;
}
