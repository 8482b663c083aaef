/*
 * Registers five groups of progression templates in one call; the steps take no arguments, pass
 * nothing to each other and report no result.
 */
#include "screens/progression/ProgressionScreens.h"

#include "screens/progression/MailWindowTemplates.h"
#include "screens/progression/PotWindowTemplates.h"
#include "screens/progression/QuestWindowTemplates.h"
#include "screens/progression/ProfileWindowTemplates.h"
#include "screens/progression/RankWindowTemplates.h"

void RegisterProgressionScreens() {
    RegisterRankWindowTemplates();
    RegisterPotWindowTemplates();
    RegisterMailWindowTemplates();
    RegisterQuestWindowTemplates();
    RegisterProfileWindowTemplates();
}
