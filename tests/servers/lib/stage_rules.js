'use strict';
// What the game server reads from the client's tables bundle: each stage's mode, opening hand sizes and the
// second mover's extra card, the card stats of that card, and the mulligan time of the battle settings.
const { readTable, splitCsvLine } = require('./bundle_tables');

// A settings value is written "{30}".
function settingValue(rows, key) {
  const row = rows.find((entry) => Object.values(entry)[1] === key);
  return row ? Number(String(Object.values(row)[2]).replace(/[{}]/g, '')) : undefined;
}

class StageRules {
  constructor() {
    this.stages = new Map(readTable('stage.csv').map((row) => [Number(row.index), {
      index: Number(row.index),
      mode: row.stageMode,
      startingCard: Number(row.startingCard),
      startingCardLater: Number(row.startingCardLater),
      startExtraCard: Number(row.startExtraCard),
    }]));
    this.cards = new Map(readTable('card.csv').map((row) => [Number(row.index),
      { index: Number(row.index), atk: Number(row.atk), hp: Number(row.hp) }]));
    this.mulliganSeconds = settingValue(readTable('config_BE.csv'), 'mulliganTime') || 30;
  }

  stage(index) {
    return this.stages.get(index);
  }

  // The second mover's extra card as a deck entry (it has no serial), or null when the stage gives none.
  extraCard(stageIndex) {
    const stage = this.stage(stageIndex);
    const card = stage && stage.startExtraCard > 0 ? this.cards.get(stage.startExtraCard) : undefined;
    if (!card) {
      return null;
    }
    return { mCardSN: 0, mIndex: card.index, mAtk: card.atk, mHP: card.hp, mNFT: false, mPrice: 0, mLimitedTime: 0,
      mCardLock: false, mOnSale: false };
  }

  // How many cards of the deck's head form the opening hand that the mulligan shows.
  handSize(stageIndex, movesFirst) {
    const stage = this.stage(stageIndex);
    if (!stage) {
      return 0;
    }
    return movesFirst ? stage.startingCard : stage.startingCardLater;
  }
}

let shared = null;
function stageRules() {
  shared = shared || new StageRules();
  return shared;
}

module.exports = { stageRules, splitCsvLine };
