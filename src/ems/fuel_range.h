// How far and how long the fuel lasts, and what is left at the active waypoint: the fuel
// computations fill these each frame, the flight and engine screens show them.
#pragma once
#include <cstdint>

constexpr uint16_t fuelUnknown = 0xFFFF;  // fuelRange and fuelEnduranceMinutes while the flow is 0
constexpr uint16_t fuelRangeLimit = 0xFFFE;  // range and endurance stop here, below fuelUnknown

extern uint16_t fuelEnduranceMinutes;  // minutes the fuel for range lasts, or fuelUnknown
extern uint16_t fuelRange;             // distance it lasts, in the distance unit of fuelUnit, or fuelUnknown
extern int32_t fuelAtWaypoint;         // fuel left on arrival at the active waypoint, level units

// Every frame, after the flows and tank levels: the fuel for range and the flow that uses it, by
// the fuel arrangement and ADD TO RANGE; then range and endurance at the true airspeed or (SPEED
// GPS-GROUND SPEED, with a position) the GPS ground speed, and on a leg the fuel at the waypoint.
// No fuel gives 0, no flow fuelUnknown.
void computeFuelRange();

// Whole kilometres in the distance unit of fuelUnit: statute miles, nautical miles or kilometres.
uint32_t kmToFuelDistance(uint32_t km);
