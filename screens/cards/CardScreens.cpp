/*
 * Registers the collection screens first, then the shop screens.
 */
#include "screens/cards/CardScreens.h"

void RegisterCardScreens() {
    RegisterCardCollectionScreens();
    RegisterCardShopScreens();
}
