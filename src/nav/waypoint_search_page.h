// SEARCH WAYPOINTS: the pilot spells the first letters of a name with the knob; the database
// records whose names begin with them are listed, nine at most.
#pragma once

// Opens the page on the key "A", editing its first letter, with a search pending.
void openWaypointSearch();
void waypointSearchPage();
