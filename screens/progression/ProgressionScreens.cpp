#include "screens/progression/ProgressionScreens.h"

#include "screens/progression/RankWindowTemplates.h"

void RegisterProgressionScreens() {
    RegisterRankWindowTemplates();
}
