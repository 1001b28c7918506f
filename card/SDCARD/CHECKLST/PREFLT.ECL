PREFLIGHT
Documents - on board
Fuel quantity - checked, caps secure
Oil - checked, 4-5 l
Control surfaces - free and correct
Flaps - 0° to 30° and back
Tyres and brakes - checked
Pitot cover - removed
Master switch - ON, lights checked
Master switch - OFF
Seat belts - fastened
Doors - closed and locked
