'use strict';
// The lobby operations on cards, decks, progression and mail, from the lobby fixture. The state lasts for
// the run: pack buys, upgrades, slot opens, mail opens and claims change it.
const fs = require('fs');
const path = require('path');
const { AccountRecords, GOLD_ITEM, nextDayStart } = require('./support/account_store');
const { onSignedIn, ok, fail } = require('./support/lobby');
const { packShop, PackShop } = require('./support/pack_shop');
const { questRules } = require('../../lib/quest_rules');

const LOBBY_FIXTURE = path.join(__dirname, '..', '..', 'fixtures', 'lobby.json');
const MAIL_EXPIRED = 4000;
const GOLD_NOTENOUGH = 10005;
const NOT_OWNED = 12009011;
const LIMIT_REACHED = 5000;
const NO_NEXT_GRADE = 7000;
const NOT_CLAIMABLE = 12000005;

// The lobby fixture of one server run, and each account's own copy of the mails.
function lobbyOf(state, account) {
  if (!state.lobby) {
    state.lobby = JSON.parse(fs.readFileSync(LOBBY_FIXTURE, 'utf8'));
  }
  if (!account.mails) {
    account.mails = structuredClone(state.lobby.mails);
  }
  return state.lobby;
}

const cardRecord = (card) => ({ mNFT: false, mPrice: 0, mLimitedTime: 0, mCardLock: false, mOnSale: false, ...card });
const owned = (account, serial) => account.cards.find((card) => card.mCardSN === serial);

// A pack's cards without a serial of their own take the run's next serial at every buy; a Metal pack costs
// its shop price in gold, a free pack counts against its limit until the limit's reset day.
function packBuy({ account, body, state }) {
  const lobby = lobbyOf(state, account);
  const pack = lobby.packs.find((entry) => entry.shopID === body.shopID);
  if (!pack) {
    return fail(12000001);
  }
  const shop = packShop();
  const now = state.nowSeconds();
  const price = shop.goldPrice(body.shopID);
  if (account.gold < price) {
    return fail(GOLD_NOTENOUGH);
  }
  if (!shop.allowsBuy(account, body.shopID, now)) {
    return fail(LIMIT_REACHED);
  }
  account.gold -= price;
  lobby.nextPackSerial = lobby.nextPackSerial || lobby.packSerialStart;
  const bought = pack.cards.map((card) =>
    cardRecord(card.mCardSN === undefined ? { ...card, mCardSN: lobby.nextPackSerial++ } : card));
  for (const card of bought) {
    if (card.mCardSN > 0 && !owned(account, card.mCardSN)) {
      account.cards.push(card);
    }
  }
  shop.recordBuy(account, body.shopID, now);
  return ok({ purchaseApiDatas: PackShop.records(account), buyCardDatas: bought });
}

function cardLock({ account, body }) {
  const card = owned(account, body.cardSN);
  if (card) {
    card.mCardLock = body.cardLock;
  }
  return ok({ cardSN: body.cardSN, cardLock: body.cardLock });
}

function deckSlotOpen({ account, body, state }) {
  const cost = lobbyOf(state, account).deckSlotOpenCost;
  if (account.gold < cost) {
    return fail(GOLD_NOTENOUGH);
  }
  account.gold -= cost;
  const deck = { mDeckKey: body.openSlot, mDeckName: '', mDeckCardList: [] };
  account.decks = account.decks.filter((entry) => entry.mDeckKey !== deck.mDeckKey).concat([deck]);
  return ok({ openCardDeckData: deck, userGoldData: AccountRecords.goldInventory(account) });
}

// One path carries both the deck save and the rename; the body tells them apart.
function deckSave({ account, body }) {
  if (body.openCardDeckData) {
    const deck = body.openCardDeckData;
    account.decks = account.decks.filter((entry) => entry.mDeckKey !== deck.mDeckKey).concat([deck]);
    return ok({ openCardDeckData: deck });
  }
  const deck = account.decks.find((entry) => entry.mDeckKey === body.deckSlot);
  if (deck) {
    deck.mDeckName = body.deckName;
  }
  return ok({ deckSlot: body.deckSlot, deckName: body.deckName });
}

// Every serial must be owned and the card must have a next grade, which it turns into; the resources leave
// every deck.
function upgrade({ account, body, state }) {
  const rules = lobbyOf(state, account).upgrade;
  const serials = [body.upgradCardSN, ...body.mResourceCardSNList];
  if (!serials.every((serial) => owned(account, serial))) {
    return fail(NOT_OWNED);
  }
  const base = owned(account, body.upgradCardSN);
  const nextGrade = packShop().nextGrade(base.mIndex);
  if (nextGrade <= 0) {
    return fail(NO_NEXT_GRADE);
  }
  account.gold = Math.max(0, account.gold - rules.cost);
  const result = cardRecord({ ...base, mCardSN: body.upgradCardSN, mIndex: nextGrade });
  const gone = new Set(body.mResourceCardSNList);
  account.cards = account.cards.filter((card) => !gone.has(card.mCardSN)).map((card) =>
    (card.mCardSN === result.mCardSN ? result : card));
  for (const deck of account.decks) {
    deck.mDeckCardList = deck.mDeckCardList.filter((serial) => !gone.has(serial));
  }
  return ok({ result: true, upgradCardSN: body.upgradCardSN, mResourceCardSNList: body.mResourceCardSNList,
    sUpgradeResultCardData: result, lDeckDatas: account.decks, gold: account.gold });
}

function mailList({ account, state }) {
  lobbyOf(state, account);
  return ok({ mails: account.mails.map(({ rewardItems, rewardCard, expired, ...mail }) => mail) });
}

function mailOpen({ account, body, state }) {
  lobbyOf(state, account);
  const mail = account.mails.find((entry) => entry.id === body.mailid);
  if (!mail) {
    return fail(12000002);
  }
  if (mail.expired) {
    return fail(MAIL_EXPIRED, {});
  }
  account.mails = account.mails.filter((entry) => entry !== mail);
  for (const item of mail.rewardItems) {
    if (item.mIndex === GOLD_ITEM) {
      account.gold += item.mCount;
    }
  }
  // A card mail that carries its card hands it over with the answer.
  if (!mail.rewardCard) {
    return ok({ openMailid: mail.id, rewardItems: mail.rewardItems });
  }
  const card = cardRecord(mail.rewardCard);
  if (!owned(account, card.mCardSN)) {
    account.cards.push(card);
  }
  return ok({ openMailid: mail.id, rewardItems: mail.rewardItems, rewardCardData: card });
}

function dailyReward({ account, body, state }) {
  const items = lobbyOf(state, account).dailyRewards[String(body.questIndex)] || [];
  const quest = account.daily.quests.find((entry) => entry.mQuestIndex === body.questIndex);
  if (!quest) {
    return fail(12000003);
  }
  quest.mQuestComplete = true;
  for (const item of items) {
    if (item.mIndex === GOLD_ITEM) {
      account.gold += item.mCount;
    }
  }
  return ok({ dailyQuestDataCompleteData: quest, lRewardItemList: items });
}

// Claims the step each named chain is at (every claimable chain for -1), one step a chain, paying the
// step's reward; a chain with nothing to claim refuses the request.
function achievementReward({ account, body }) {
  const rules = questRules();
  const chains = body.questGroupKey === -1 ? account.achievementQuests
    : account.achievementQuests.filter((quest) => quest.mQuestGroupKey === body.questGroupKey);
  const claims = chains.map((quest) => ({ quest, step: rules.claimableStep(quest, account.arena) }))
    .filter((claim) => claim.step);
  if (claims.length === 0) {
    return fail(NOT_CLAIMABLE);
  }
  const rewards = [];
  for (const { quest, step } of claims) {
    quest.mQuestCompleteIndex = step.index;
    if (step.rewardId === GOLD_ITEM) {
      account.gold += step.rewardcount;
    }
    rewards.push({ mIndex: step.rewardId, mCount: step.rewardcount, mExpire: 0 });
  }
  return ok({ lAchievementQuestDataCompleteData: claims.map((claim) => claim.quest), lRewardItemList: rewards });
}

function badgeNotice({ account, body, state }) {
  return ok({ allData: body.allData, indicateBadgeData: account.badges, totalPotAmount: state.accounts.totalPotAmount });
}

// A reset without a quest list: the day's quests are gone until the next list.
function dailyInit({ account, state }) {
  return ok({ expireTime: 0, dailyBestTierPoint: 0, dailyMyTotalPower: 0, totalPotAmount: state.accounts.totalPotAmount,
    indicateBadgeData: account.badges, arenaData: AccountRecords.arena(account, state.accounts.season), banners: [] });
}

const RANKS_PER_PAGE = 100;

// A season's standings: `count` ranked players, the account at its own place, fixture players at theirs, and
// made-up players elsewhere, their points falling with the rank.
function standings(state, account, bCurrentSeason) {
  const lobby = lobbyOf(state, account);
  const season = bCurrentSeason ? lobby.ranking.current : lobby.ranking.previous;
  const placed = new Map();
  if (bCurrentSeason) {
    placed.set(season.ownRank, account.userKey);
  } else {
    for (const rank of lobby.prevSeasonRanks) {
      placed.set(rank.mRank, rank.mUserKey);
    }
  }
  const rankOf = (place) => {
    const userKey = placed.get(place) ?? 900000 + place;
    const name = userKey === account.userKey ? account.name : `Player ${place}`;
    return { mRank: place, mUserKey: userKey, mName: name, mTierPoint: Math.max(0, lobby.ranking.topPoint - place) };
  };
  return { count: season.count, rankOf };
}

function rankPageOf(state, account, bCurrentSeason, page) {
  const { count, rankOf } = standings(state, account, bCurrentSeason);
  const first = (page - 1) * RANKS_PER_PAGE + 1;
  const ranks = [];
  for (let place = first; place <= Math.min(count, first + RANKS_PER_PAGE - 1); ++place) {
    ranks.push(rankOf(place));
  }
  return ranks;
}

function ownRankOf(state, account, bCurrentSeason) {
  const { count, rankOf } = standings(state, account, bCurrentSeason);
  for (let place = 1; place <= count; ++place) {
    const rank = rankOf(place);
    if (rank.mUserKey === account.userKey) {
      return rank;
    }
  }
  return { mRank: 0, mUserKey: account.userKey, mName: '', mTierPoint: 0 };
}

function rankPage({ account, body, state }) {
  return ok({ bCurrentSeason: body.currentSeason, rankPage: body.rankPage,
    mlRankData: rankPageOf(state, account, body.currentSeason, body.rankPage) });
}

// The completed upgrade of a slot: the slot number stands for the serial of the card in that place.
function upgradeComplete({ account, body }) {
  const card = account.cards[body.completeSlot];
  return card ? ok({ upgradeCard: card }) : fail(NOT_OWNED);
}

function collectionReward({ account, body }) {
  const complete = { mCollectionIndex: body.collectionIndex };
  account.collCompletes.push(complete);
  return ok({ collectionQuestCompleteData: complete });
}

function rankTab({ account, state }) {
  const season = state.accounts.season;
  const { ranking } = lobbyOf(state, account);
  return ok({ sData: { mSeasonID: season.mSeasonID, mSeasonEndTime: season.mSeasonEndTime,
    mSeasonCalculateTime: season.mSeasonCalculateTime, mlRankData: rankPageOf(state, account, true, 1),
    mMyRankData: ownRankOf(state, account, true), mLastRankNumber: ranking.current.count,
    mPrevSeasonID: season.mSeasonID - 1, mlPrevSeasonRankData: rankPageOf(state, account, false, 1),
    mPrevSeasonMyRankData: ownRankOf(state, account, false), mPrevLastRankNumber: ranking.previous.count } });
}

// The player's ranked matches, newest first: the sample's logged ones, the matches this run recorded and
// those a test added, each with both players, their points, the winner and the build that played it.
function battleLogsOf(state, account, context) {
  const sample = lobbyOf(state, account).battleLogs.filter((log) =>
    log.mArenaBattleLogUserDataList.some((player) => player.mUserKey === account.userKey));
  return [...context.matches.battleLogsOf(account.userKey), ...sample];
}

const logRecord = ({ cards, replay, ...log }) => log;

function arenaBattleLog({ account, state, context }) {
  return ok({ lArenaBattleLogData: battleLogsOf(state, account, context).map(logRecord) });
}

// A player's deck in a logged match; the sample's logs list one deck for both sides.
function userDeckBattleLog({ account, body, state, context }) {
  const log = battleLogsOf(state, account, context).find((entry) => entry.mLogSN === body.logSN);
  if (!log) {
    return fail(12000004);
  }
  const cards = Array.isArray(log.cards) ? log.cards : (log.cards || {})[body.userKey];
  return cards ? ok({ lBattleLogCardData: cards }) : fail(12000004);
}

module.exports = function registerLobbyOperationHandlers(router) {
  const on = (name, table, handle) => onSignedIn(router, `RQ${name}`, `RS${name}`, table, handle);
  on('GetWalletDataPacketBody', {}, ({ account }) => ok({ madeWallet: account.madeWallet }));
  on('CardLockPacketBody', { cardSN: 'long', cardLock: 'bool' }, cardLock);
  on('CardPackBuyPacketBody', { shopID: 'long' }, packBuy);
  on('CardDeckSlotOpenPacketBody', { openSlot: 'long' }, deckSlotOpen);
  on('CardDeckSlotSavePacketBody', { openCardDeckData: { mDeckKey: 'int', mDeckName: 'string', mDeckCardList: ['long'] } }, deckSave);
  on('CardDeckChangeNamePacketBody', { deckSlot: 'int', deckName: 'string' }, deckSave);
  on('CardUpgradPacketBody', { upgradCardSN: 'long', mResourceCardSNList: ['long'] }, upgrade);
  on('MailListPacketBody', {}, mailList);
  on('MailOpenPacketBody', { mailid: 'long' }, mailOpen);
  onSignedIn(router, 'RQBMailSendPacketody', 'RSBMailSendPacketody', { receiver: 'string', content: 'string' },
    () => ok({}));
  on('DailyQuestRewardPacketBody', { questIndex: 'int' }, dailyReward);
  on('AchievementQuestRewardPacketBody', { questGroupKey: 'int' }, achievementReward);
  on('IndicateBadgeNoticePacketBody', { allData: 'bool' }, badgeNotice);
  on('GetDailyInitDataPacketBody', {}, dailyInit);
  on('GetSelectPageRankDataPacketBody', { currentSeason: 'bool', rankPage: 'int' }, rankPage);
  on('GetUserDeckBattleLogDataPacketBody', { logSN: 'long', userKey: 'long' }, userDeckBattleLog);
  on('CardUpgradCompletePacketBody', { completeSlot: 'int' }, upgradeComplete);
  on('CollectionRewardPacketBody', { collectionIndex: 'int' }, collectionReward);
  on('GetAllDailyQuestDataPacketBody', {}, ({ account, state }) => ok({ expireTime: nextDayStart(state.nowSeconds()),
    lDailyQuestDatas: account.daily.quests,
    dailyBestTierPoint: account.daily.bestTierPoint, dailyMyTotalPower: account.daily.myTotalPower }));
  on('GetAllAchievementQuestDataPacketBody', {}, ({ account }) => ok({ lAchievementQuestDatas: account.achievementQuests }));
  on('GetAllProfilePacketBody', {}, ({ account }) => ok({ currentSeasonProfileData: account.profile.current,
    prevSeasonProfileData: account.profile.previous, allSeasonProfileData: account.profile.all }));
  on('GetArenaSeasonInitDataPacketBody', {}, ({ account, state }) =>
    ok({ arenaData: AccountRecords.arena(account, state.accounts.season) }));
  on('GetPotRewardHistoryDetailDataPacketBody', { date: 'int' }, ({ body }) =>
    ok({ potRewardHistoryDetailData: { date: body.date } }));
  on('GetRankTabDataPacketBody', {}, rankTab);
  on('GetArenaBattleLogDataPacketBody', { userKey: 'long' }, arenaBattleLog);
  // A pot reply without its record: the client keeps the one it holds.
  on('GetAllPotDataPacketBody', {}, () => ok({}));
};
