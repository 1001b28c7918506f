/*
 * Holds the sender curves built into the unit as constant point arrays, each wrapped by makeCurve
 * into a CalibrationTable, and the lookups that pick one by sender or model number. Every lookup
 * clamps a number past its table to a fixed fallback curve, so no number can index outside an
 * array. Temperature readings fall as the value rises, and pressure readings rise with it. The UMA
 * lookups go through one model-to-curve table, which both the curve and its unit are read from.
 */
#include "ems/sender_curves.h"

#include "ems/interpolation.h"

// Temperature senders, degrees C.
static constexpr CurvePoint vdo120Points[] = {
    {-30, 3406}, {-20, 3073}, {-10, 2648}, {0, 2166}, {10, 1693}, {20, 1267}, {30, 926},
    {40, 667},   {50, 477},   {60, 337},   {70, 250}, {80, 183},  {90, 135},  {100, 101},
    {110, 77},   {120, 59},   {130, 45},   {140, 37}, {150, 29}};
// Index 1 of temperatureCurves: the fallback for an unknown temperature sender and the curve
// ntcProbeCurve returns.
static constexpr CurvePoint vdo150Points[] = {
    {-20, 3468}, {-10, 3152}, {0, 2734},  {10, 2252}, {20, 1773}, {30, 1345},  {40, 994},
    {50, 724},   {60, 528},   {70, 385},  {80, 286},  {90, 216},  {100, 163},  {110, 125},
    {120, 99},   {130, 77},   {140, 61},  {150, 51},  {160, 40},  {170, 32},   {180, 26}};
static constexpr CurvePoint qelNtcPoints[] = {
    {10, 1912}, {20, 1452}, {30, 1069}, {40, 773}, {50, 556}, {55, 473},  {60, 401},
    {65, 342},  {70, 293},  {75, 250},  {80, 213}, {85, 183}, {90, 158},  {95, 137},
    {100, 119}, {105, 104}, {110, 91},  {115, 80}, {120, 69}};
static constexpr CurvePoint westachPoints[] = {
    {-9, 3618}, {0, 3436},  {10, 3177}, {21, 2813}, {35, 2279}, {43, 1950}, {54, 1539}, {60, 1351}, {71, 1032},
    {82, 772},  {88, 676},  {93, 588},  {99, 505},  {104, 436}, {121, 288}, {149, 150}, {204, 43}};

// The order here sets the sender numbers: 0 VDO 120, 1 VDO 150, 2 QEL NTC, 3 WESTACH.
static constexpr CalibrationTable temperatureCurves[4] = {makeCurve(vdo120Points), makeCurve(vdo150Points),
                                                          makeCurve(qelNtcPoints), makeCurve(westachPoints)};

// Sender 3 reads westachPoints, and sender 7 fails the < 4 test and reads index 1, the VDO 150
// curve.
const CalibrationTable& temperatureSenderCurve(uint8_t sender) { return temperatureCurves[sender < 4 ? sender : 1]; }

const CalibrationTable& ntcProbeCurve() { return temperatureCurves[1]; }

// VDO pressure senders, tenths of a bar: the oil pressure input, then the other inputs.
static constexpr CurvePoint vdoOil2Bar[] = {{0, 41}, {5, 211}, {10, 368}, {15, 510}, {20, 629}};
static constexpr CurvePoint vdoOil5Bar[] = {{0, 41}, {10, 186}, {20, 307}, {30, 420}, {40, 531}, {50, 629}};
static constexpr CurvePoint vdoOil10Bar[] = {{0, 41}, {20, 200}, {40, 334}, {60, 446}, {80, 546}, {100, 629}};
static constexpr CurvePoint vdo2Bar[] = {{0, 26}, {5, 145}, {10, 257}, {15, 360}, {20, 449}};
static constexpr CurvePoint vdo5Bar[] = {{0, 26}, {10, 127}, {20, 213}, {30, 295}, {40, 376}, {50, 449}};
static constexpr CurvePoint vdo10Bar[] = {{0, 26}, {20, 137}, {40, 232}, {60, 314}, {80, 387}, {100, 449}};

// Row 0 holds the other inputs and row 1 the oil pressure input; columns are models 0..2 (2, 5 and
// 10 bar).
static constexpr CalibrationTable vdoCurves[2][3] = {
    {makeCurve(vdo2Bar), makeCurve(vdo5Bar), makeCurve(vdo10Bar)},
    {makeCurve(vdoOil2Bar), makeCurve(vdoOil5Bar), makeCurve(vdoOil10Bar)}};

const CalibrationTable& vdoPressureCurve(uint8_t model, bool oilPressureInput) {
    // Model 5 on the oil input gives row 1, column 2: vdoOil10Bar.
    return vdoCurves[oilPressureInput ? 1 : 0][model < 3 ? model : 2];
}

// UMA pressure senders, each curve shared by two models.
static constexpr CurvePoint uma07[] = {{0, 163},   {10, 671},  {20, 1180}, {30, 1688},
                                       {40, 2196}, {50, 2705}, {60, 3214}, {70, 3722}};  // tenths of psi
static constexpr CurvePoint uma35[] = {{0, 163},   {5, 679},   {10, 1204}, {15, 1729},
                                       {20, 2246}, {25, 2771}, {30, 3279}, {35, 3812}};  // psi
static constexpr CurvePoint uma100[] = {{0, 163},   {10, 524},  {20, 893},  {30, 1253}, {40, 1614}, {50, 1983},
                                        {60, 2344}, {70, 2705}, {80, 3074}, {90, 3435}, {100, 3796}};  // psi
static constexpr CurvePoint uma70[] = {{0, 162},   {10, 670},  {20, 1178}, {30, 1687},
                                       {40, 2195}, {50, 2704}, {60, 3213}, {70, 3720}};  // psi
static constexpr CurvePoint uma150[] = {{0, 162},    {20, 670},   {40, 1179},  {60, 1687},
                                        {80, 2196},  {100, 2704}, {120, 3212}, {150, 3868}};  // psi
static constexpr CurvePoint uma70A[] = {{0, 0},     {5, 113},   {10, 391},  {15, 670},  {20, 941},
                                        {25, 1220}, {30, 1498}, {35, 1777}, {40, 2056}, {45, 2335},
                                        {50, 2614}, {55, 2893}, {60, 3172}};  // inHg

// The indices 0..5 here are what umaCurveOfModel and umaUnitOfCurve both hold, so reordering this
// array means changing both tables to match.
static constexpr CalibrationTable umaCurves[6] = {makeCurve(uma07),  makeCurve(uma35),  makeCurve(uma100),
                                                  makeCurve(uma70),  makeCurve(uma150), makeCurve(uma70A)};
// Model to curve: N1EU07, N1EU35, N1EU100, T1EU07, T1EU35, T1EU100, T1EU70, T1EU70A, T1EU150,
// N1EU70, N1EU70A, N1EU150.
static constexpr uint8_t umaCurveOfModel[12] = {0, 1, 2, 0, 1, 2, 3, 5, 4, 3, 5, 4};
// The unit of each curve by the same index: only curve 0 (uma07) counts tenths of psi, and only
// curve 5 (uma70A) counts inHg.
static constexpr UmaUnit umaUnitOfCurve[6] = {UmaUnit::tenthsPsi, UmaUnit::psi, UmaUnit::psi,
                                              UmaUnit::psi,       UmaUnit::psi, UmaUnit::inHg};

// Model 7 (T1EU70A) maps to curve 5, and model 12 or beyond reads as model 0, curve 0.
static uint8_t umaCurveIndex(uint8_t model) { return umaCurveOfModel[model < 12 ? model : 0]; }

const CalibrationTable& umaPressureCurve(uint8_t model) { return umaCurves[umaCurveIndex(model)]; }

UmaUnit umaCurveUnit(uint8_t model) { return umaUnitOfCurve[umaCurveIndex(model)]; }
