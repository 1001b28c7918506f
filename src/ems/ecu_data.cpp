#include "ems/ecu_data.h"

#include "records/records.h"

EcuLaneData ecuLaneA;
EcuLaneData ecuLaneB;
EcuRelayData ecuRelayData;
uint8_t ulPowerDataValid;
uint8_t ulPowerLinkOk;
uint8_t ecuLinkAlive;
uint8_t laneAValid;
uint8_t laneBValid;

bool ecuIsSource() { return unitSettings.ecuType == 1 && unitSettings.ecuConnect == 1; }

const EcuLaneData& selectedEcuLane() { return unitSettings.ecuLane == 1 ? ecuLaneB : ecuLaneA; }
