'use strict';
// The player's cards and decks: the owned-card list.
const { onSignedIn, ok } = require('./support/lobby');

// The signed-in account's cards and decks as they stand in this run. The collections came with the login
// and are left out, so the client keeps the ones it has.
function allCardList({ account }) {
  return ok({ cards: account.cards, decks: account.decks });
}

module.exports = function registerCardHandlers(router) {
  onSignedIn(router, 'RQGetAllCardListPacketBody', 'RSGetAllCardListPacketBody', { userKey: 'long' }, allCardList);
};
