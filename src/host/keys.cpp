#include "host/keys.h"

#include "host/session_recorder.h"

void Image2Click() { hostKey(1); }
void Image3Click() { hostKey(2); }
void Image4Click() { hostKey(3); }
void Image5Click() { hostKey(4); }
void Image7Click() { hostKey(5); }
void Image8Click() { hostKey(6); }
void Button3Click() { hostKey(7); }
void Button4Click() { hostKey(8); }
