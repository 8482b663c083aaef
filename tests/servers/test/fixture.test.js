'use strict';
// The account fixture must stay playable against the sample card table: every deck a legal battle deck.
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { it } = require('node:test');

const CARD_TABLE = path.join(__dirname, '..', '..', '..', 'data', 'bundles', 'tables', 'card.csv');
const DECK_SIZE = 30;
const SAME_CARD_LIMIT = 3;

const fixture = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'fixtures', 'accounts.json'), 'utf8'));

it('owns only cards of the card table, each under a serial of its own', () => {
  const tableIndexes = new Set(fs.readFileSync(CARD_TABLE, 'utf8').trim().split('\n').slice(1)
    .map((line) => Number(line.split(',')[0])));
  const serials = fixture.accounts.flatMap((account) => account.cards.map((card) => card.mCardSN));
  assert.equal(new Set(serials).size, serials.length, 'a serial is used twice');
  for (const account of fixture.accounts) {
    const unknown = account.cards.filter((card) => !tableIndexes.has(card.mIndex)).map((card) => card.mIndex);
    assert.deepEqual(unknown, [], `${account.accountId} owns cards the table lacks`);
  }
});

it('gives every account a first deck of 30 owned cards within the copy limit', () => {
  for (const account of fixture.accounts) {
    const owned = new Map(account.cards.map((card) => [card.mCardSN, card]));
    const deck = account.decks.find((candidate) => candidate.mDeckKey === 1);
    assert.equal(deck.mDeckCardList.length, DECK_SIZE, account.accountId);
    assert.equal(new Set(deck.mDeckCardList).size, DECK_SIZE, `${account.accountId} lists a serial twice`);
    const copies = new Map();
    for (const serial of deck.mDeckCardList) {
      assert.ok(owned.has(serial), `${account.accountId} does not own serial ${serial}`);
      const index = owned.get(serial).mIndex;
      copies.set(index, (copies.get(index) || 0) + 1);
    }
    assert.ok(Math.max(...copies.values()) <= SAME_CARD_LIMIT, `${account.accountId} breaks the copy limit`);
  }
});
