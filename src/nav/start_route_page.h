// START ROUTE: the direction to fly the route chosen from the list (activeRoutePath); a push
// starts its first leg, or its last in REVERSE.
#pragma once

void startRoutePage();
