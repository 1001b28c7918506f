#include "host/keys.h"

void Image2Click() { keyClick(1); }
void Image3Click() { keyClick(2); }
void Image4Click() { keyClick(3); }
void Image5Click() { keyClick(4); }
void Image7Click() { keyClick(5); }
void Image8Click() { keyClick(6); }
void Button3Click() { keyClick(7); }
void Button4Click() { keyClick(8); }
