/*
 * Turns the players of a wire message into the records a match keeps, converting each deck card by
 * card in the order received.
 */
#include "net/GameUserInfo.h"

#include <utility>

void GameUserInfo::CopyValue(const WebGameUserInfo& web) {
    usn = web.usn;
    nick = web.nick;
    lv = web.lv;
    team = web.team;
    clistcnt = web.clistcnt;
    arenaPoint = web.arenaPoint;
    totalplaycount = web.totalplaycount;
    for (const WebCardData& wire : web.cardlist) {
        CardData card;
        card.CopyValue(&wire);
        cardlist.push_back(std::move(card));
    }
}

std::vector<GameUserInfo> GameUserInfo::FromWire(const std::vector<WebGameUserInfo>& list) {
    std::vector<GameUserInfo> users;
    users.reserve(list.size());
    for (const WebGameUserInfo& web : list) {
        // Each element starts new, with no cards, so the appending in CopyValue leaves just the
        // wire's deck.
        users.emplace_back().CopyValue(web);
    }
    return users;
}
