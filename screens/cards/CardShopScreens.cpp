#include "screens/cards/CardScreens.h"

void RegisterCardShopScreens() {}
