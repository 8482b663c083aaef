/*
 * Registers the shop's atlas, then the templates of popups, pack shop and library.
 */
#include "screens/cards/CardScreens.h"
#include "screens/cards/CardShopTemplateParts.h"
#include "screens/cards/CardShopTemplates.h"

void RegisterCardShopScreens() {
    CardShopTemplateParts::RegisterAtlas();
    RegisterCardPopupTemplates();
    RegisterGachaTemplates();
    RegisterLibraryTemplates();
}
