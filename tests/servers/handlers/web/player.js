'use strict';
// The signed-in player's own data: the login user data, nickname change, tutorial completion, the player
// search, time zone, push consent and coupons.
const { ResponseError } = require('../../lib/envelope');
const { AccountRecords, GOLD_ITEM, nextDayStart } = require('./support/account_store');
const { onSignedIn, ok, fail } = require('./support/lobby');

function loginUserData({ account, state }) {
  const now = state.nowSeconds();
  return ok({
    achievementQuestDatas: account.achievementQuests,
    mDailyDataExpireTime: nextDayStart(now),
    dailyBestTierPoint: account.daily.bestTierPoint,
    dailyMyTotalPower: account.daily.myTotalPower,
    completeMainMission: false,
    dailyQuestDatas: account.daily.quests,
    indicateBadgeData: account.badges,
    arenaData: AccountRecords.arena(account, state.accounts.season),
  });
}

// A nickname is refused when its length is out of bounds, it has control characters or outer blanks, it
// holds a filtered word, or another player has it.
function nicknameAvailable(state, account, name) {
  const { nicknameMinLength, nicknameMaxLength, nicknameBannedWords } = state.accounts.rules;
  const length = [...name].length;
  if (length < nicknameMinLength || length > nicknameMaxLength || name.trim() !== name || /\p{Cc}/u.test(name)) {
    return false;
  }
  const lower = name.toLowerCase();
  if (nicknameBannedWords.some((word) => lower.includes(word))) {
    return false;
  }
  const holder = state.accounts.byName(name);
  return !holder || holder === account;
}

// Changes within the free count cost nothing; later ones cost gold.
function changeNickname({ account, body, state }) {
  const { nameChangeFreeCount, nameChangeCost } = state.accounts.rules;
  if (!nicknameAvailable(state, account, body.name)) {
    return fail(ResponseError.UNAVAILABLE_NICKNAME);
  }
  const cost = account.nameCnt < nameChangeFreeCount ? 0 : nameChangeCost;
  if (account.gold < cost) {
    return fail(ResponseError.GOLD_NOTENOUGH);
  }
  account.gold -= cost;
  account.name = body.name;
  account.nameCnt += 1;
  return ok({ nameCnt: account.nameCnt, name: account.name, userGoldData: AccountRecords.goldInventory(account) });
}

function completeTutorials({ account, body }) {
  for (const step of body.tutorials) {
    if (!account.tutorials.includes(step)) {
      account.tutorials.push(step);
    }
  }
  return ok({ tutorials: account.tutorials });
}

function findPlayer({ body, state }) {
  const player = state.accounts.byName(body.name);
  if (!player) {
    return fail(ResponseError.USER_NOT_FOUND);
  }
  if (player.withdrawn) {
    return fail(ResponseError.USER_WITHDRAW);
  }
  return ok({ buddy: 0, buddyLv: player.lv, lastStage: player.pveStageClearIndex, friendKey: player.userKey,
    lastTime: player.lastTime, name: player.name });
}

// The gap is the device clock's lead over the server clock, in seconds.
function setTimeZone({ account, body, state }) {
  account.timeZone = body.timeZone;
  return ok({ timeGap: body.tzTime - state.nowSeconds() });
}

// A coupon pays out once per account; gold items are added to the account.
function useCoupon({ account, body, state }) {
  const received = state.accounts.coupons.get(body.couponId);
  if (!received || account.usedCoupons.has(body.couponId)) {
    return fail(ResponseError.EVENT_NOT_VALID);
  }
  account.usedCoupons.add(body.couponId);
  for (const item of received) {
    if (item.mIndex === GOLD_ITEM) {
      account.gold += item.mCount;
    }
  }
  return ok({ received });
}

module.exports = function registerPlayerHandlers(router) {
  onSignedIn(router, 'RQLoginUserDataPacketBody', 'RSLoginUserDataPacketBody', {}, loginUserData);
  onSignedIn(router, 'RQBUserNameChangePacketBody', 'RSUserNameChangePacketBody', { name: 'string' }, changeNickname);
  onSignedIn(router, 'RQTutorialCompletePacketBody', 'RSTutorialCompletePacketBody', { tutorials: 'int[]' },
    completeTutorials);
  onSignedIn(router, 'RQUserFindPacketBody', 'RSUserFindPacketBody', { name: 'string' }, findPlayer);
  onSignedIn(router, 'RQUserTimeZonePacketBody', 'RSUserTimeZonePacketBody', { timeZone: 'string', tzTime: 'long' },
    setTimeZone);
  onSignedIn(router, 'RQBPushAgree', 'RSBPushAgree', { push: 'short', night: 'short' }, ({ account, body }) => {
    account.pushAgree = { push: body.push, night: body.night };
    return ok();
  });
  onSignedIn(router, 'RQCouponUsePacketBody', 'RSCouponUsePacketBody', { couponId: 'string' }, useCoupon);
};
