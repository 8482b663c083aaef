#pragma once

#include <cstdint>

// The page an owned-card grid is placed on; the template sets it.
enum class CardListType : int32_t {
    MyCardList_Page = 0,
    CardGradeUp_Page = 1,
    Awaken_Page = 2,
    Battlelog_UserInfoPopup = 3,
};
