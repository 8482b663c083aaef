'use strict';
// The shop and card rules the stand-in takes from the client's tables bundle: what a pack costs, how often
// it may be bought and when its count starts again, and which card an upgrade turns a card into.
const { readTable } = require('../../../lib/bundle_tables');

const MONEY_METAL = 1;
const MONEY_FREE = 99;
// A count that never starts again is dated past any day the tests reach.
const NEVER = 99991231;
const SECONDS_PER_DAY = 24 * 60 * 60;

// yyyyMMdd of a UTC day.
const dateNumber = (day) => day.getUTCFullYear() * 10000 + (day.getUTCMonth() + 1) * 100 + day.getUTCDate();

// The UTC day the count of a limit bought at `nowSeconds` starts again.
function resetDate(limitType, nowSeconds) {
  const today = new Date(Math.floor(nowSeconds / SECONDS_PER_DAY) * SECONDS_PER_DAY * 1000);
  switch (limitType) {
    case 'Day':
      return dateNumber(new Date(today.getTime() + SECONDS_PER_DAY * 1000));
    case 'Week': {
      const daysToMonday = ((8 - today.getUTCDay()) % 7) || 7;
      return dateNumber(new Date(today.getTime() + daysToMonday * SECONDS_PER_DAY * 1000));
    }
    case 'Month':
      return dateNumber(new Date(Date.UTC(today.getUTCFullYear(), today.getUTCMonth() + 1, 1)));
    default:
      return NEVER;
  }
}

class PackShop {
  constructor() {
    this.rows = new Map(readTable('shop.csv').map((row) => [Number(row.index), {
      index: Number(row.index),
      limitType: row.limitType,
      moneyType: Number(row.moneyType),
      limitCount: Number(row.limitCount),
      price: Number(row.price),
    }]));
    this.nextGrades = new Map(readTable('card.csv').map((row) => [Number(row.index), Number(row.nextGrade)]));
  }

  // Gold a buy of that shop id takes: a Metal row's price; packs without a row, and other money, none.
  goldPrice(shopID) {
    const row = this.rows.get(shopID);
    return row && row.moneyType === MONEY_METAL ? row.price : 0;
  }

  // The account's purchase records in the reply form, oldest product first.
  static records(account) {
    return [...(account.purchases || new Map()).values()].map((record) => ({ ...record }));
  }

  // The record of the product as it stands at `nowSeconds`: a count whose reset day has come reads 0.
  static current(account, productId, nowSeconds) {
    const record = account.purchases && account.purchases.get(productId);
    if (!record || dateNumber(new Date(nowSeconds * 1000)) >= record.date) {
      return { productId, date: 0, count: 0, available: 0, isCash: false };
    }
    return record;
  }

  // Whether a free row's limit allows one more buy now.
  allowsBuy(account, shopID, nowSeconds) {
    const row = this.rows.get(shopID);
    if (!row || row.moneyType !== MONEY_FREE || row.limitCount <= 0) {
      return true;
    }
    return PackShop.current(account, shopID, nowSeconds).count < row.limitCount;
  }

  // Counts one buy of the product.
  recordBuy(account, shopID, nowSeconds) {
    const row = this.rows.get(shopID);
    const record = PackShop.current(account, shopID, nowSeconds);
    account.purchases = account.purchases || new Map();
    account.purchases.set(shopID, { ...record, count: record.count + 1,
      date: resetDate(row ? row.limitType : 'None', nowSeconds) });
  }

  // The card index an upgrade of that card gives; 0 when it has no next grade.
  nextGrade(cardIndex) {
    return this.nextGrades.get(cardIndex) || 0;
  }
}

let shared = null;
function packShop() {
  shared = shared || new PackShop();
  return shared;
}

module.exports = { packShop, PackShop, resetDate, NEVER };
