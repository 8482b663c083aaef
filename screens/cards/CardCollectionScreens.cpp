#include "screens/cards/CardScreens.h"

void RegisterCardCollectionScreens() {}
