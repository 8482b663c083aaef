#pragma once

// The card views' templates for the cards of the loaded card table, registered at the first use after the
// table is loaded (again after a new table loads), so screens outside a battle can draw cards.
class CardViewTemplates {
public:
    static void Ensure();
};
