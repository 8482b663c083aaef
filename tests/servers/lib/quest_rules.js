'use strict';
// What the web stand-in reads from the client's tables bundle to judge an achievement claim: the steps of
// every chain, the tiers' lower points and the placement games before a player counts as ranked.
const { readTable } = require('./bundle_tables');

const ONCE = 'Once';

// A settings value is written "{5}".
function settingValue(rows, key) {
  const row = rows.find((entry) => Object.values(entry)[1] === key);
  return row ? Number(String(Object.values(row)[2]).replace(/[{}]/g, '')) : undefined;
}

class QuestRules {
  constructor() {
    this.steps = new Map(readTable('quest.csv').filter((row) => row.type === ONCE).map((row) => [Number(row.index), {
      index: Number(row.index),
      next: Number(row.next),
      step: Number(row.step),
      group: Number(row.group),
      require: Number(row.require),
      tier: Number(row.tier),
      rewardId: Number(row.rewardId),
      rewardcount: Number(row.rewardcount),
    }]));
    this.tierMin = new Map(readTable('tier.csv').map((row) => [Number(row.index), Number(row.wpMin)]));
    this.placementGames = settingValue(readTable('config_FE.csv'), 'seasonStartGames') || 0;
  }

  // The step a chain's record is at: the next of its last claimed step, its first step without a claim,
  // none once the chain is finished.
  currentStep(record) {
    if (record.mQuestCompleteIndex >= 1) {
      const done = this.steps.get(record.mQuestCompleteIndex);
      return done && done.next >= 1 ? this.steps.get(done.next) : undefined;
    }
    return [...this.steps.values()].find((step) => step.group === record.mQuestGroupKey && step.step === 1);
  }

  // The tier point of the arena record, 0 while the placement games are not all played.
  tierPoint(arena) {
    const played = arena.mWinCount + arena.mLoseCount + arena.mDrawCount;
    return played < this.placementGames ? 0 : arena.mCurrentTierPoint;
  }

  // The step the record may claim now, or none: its progress reached and the tier it asks for held.
  claimableStep(record, arena) {
    const step = this.currentStep(record);
    if (!step || record.mQuestValue < step.require || !this.tierMin.has(step.tier)) {
      return undefined;
    }
    return this.tierPoint(arena) >= this.tierMin.get(step.tier) ? step : undefined;
  }
}

let shared = null;
function questRules() {
  shared = shared || new QuestRules();
  return shared;
}

module.exports = { questRules };
