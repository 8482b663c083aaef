'use strict';
// The accounts of one server run, copied from the account fixture so that changes (a new nickname, gold
// spent, a withdrawal) last for the run and never reach the file. Passwords are compared, never returned.
const crypto = require('crypto');
const fs = require('fs');

const SECONDS_PER_DAY = 24 * 60 * 60;
const GOLD_ITEM = 10;
const DEVICE_LOGIN_TYPE = 1;

function loadAccountFixture(file) {
  return JSON.parse(fs.readFileSync(file, 'utf8'));
}

// Equal-time comparison over digests, so neither the length nor the first wrong character shows.
function secretsMatch(expected, given) {
  const digest = (text) => crypto.createHash('sha256').update(String(text), 'utf8').digest();
  return crypto.timingSafeEqual(digest(expected), digest(given));
}

class AccountStore {
  constructor(fixture, nowSeconds) {
    this.accounts = fixture.accounts.map((account) => ({
      ...structuredClone(account),
      // A device sign-in identity is the device id itself.
      devices: new Set(account.loginType === DEVICE_LOGIN_TYPE ? [account.uid] : []),
      withdrawDate: 0,
      timeZone: '',
      pushAgree: { push: 0, night: 0 },
      usedCoupons: new Set(),
    }));
    this.rules = fixture.rules;
    this.upgradeCardProbabilityDatas = fixture.upgradeCardProbabilityDatas || [];
    this.banners = fixture.banners || [];
    this.totalPotAmount = fixture.totalPotAmount || 0;
    this.coupons = new Map((fixture.coupons || []).map((coupon) => [coupon.couponId, coupon.received]));
    this.season = {
      mSeasonID: fixture.season.mSeasonID,
      mSeasonEndTime: nowSeconds + fixture.season.daysLeft * SECONDS_PER_DAY,
      mSeasonCalculateTime: fixture.season.mSeasonCalculateTime,
    };
  }

  byAccountId(accountId) {
    return this.accounts.find((account) => account.accountId === accountId);
  }

  byUserKey(userKey) {
    return this.accounts.find((account) => account.userKey === userKey);
  }

  // An account by one of its sign-in identities: its own, or a linked one.
  byIdentity(loginType, uid) {
    return this.accounts.find((account) => (account.loginType === loginType && account.uid === uid) ||
      account.links.some((link) => link.loginType === loginType && link.uid === uid));
  }

  byName(name) {
    const wanted = name.toLowerCase();
    return this.accounts.find((account) => account.name.toLowerCase() === wanted);
  }

  byDevice(udid) {
    return this.accounts.filter((account) => account.devices.has(udid));
  }

  passwordMatches(account, password) {
    return secretsMatch(account.password, password);
  }
}

// The records an account's replies carry.
const AccountRecords = {
  // Every card index the account owns counts as collected.
  collections(account) {
    return [...new Set(account.cards.map((card) => card.mIndex))].map((index) => ({ mCardIndex: index }));
  },

  arena(account, season) {
    return { mSeasonID: season.mSeasonID, mSeasonEndTime: season.mSeasonEndTime,
      mSeasonCalculateTime: season.mSeasonCalculateTime, ...account.arena };
  },

  goldInventory(account) {
    return { mIndex: GOLD_ITEM, mCount: account.gold, mExpire: 0 };
  },
};

// Daily data expire at the next midnight of the server clock (UTC).
function nextDayStart(nowSeconds) {
  return (Math.floor(nowSeconds / SECONDS_PER_DAY) + 1) * SECONDS_PER_DAY;
}

module.exports = { AccountStore, AccountRecords, GOLD_ITEM, loadAccountFixture, nextDayStart };
