ENGINE FAILURE IN FLIGHT
Airspeed - best glide 70 kt
Field - select, into wind
Fuel selector - other tank
Fuel pump - ON
Mixture - RICH
Carb heat - ON
Magnetos - BOTH, try L and R
Restart fails:
Mayday - 121.5 MHz, squawk 7700
Fuel selector - OFF
Magnetos - OFF
Flaps - as needed on final
Master switch - OFF before touchdown
