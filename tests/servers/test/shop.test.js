'use strict';
const assert = require('node:assert/strict');
const { describe, it, beforeEach, afterEach } = require('node:test');
const { ServerProcess, WebClient, login, control } = require('./web_client');
const { resetDate, NEVER } = require('../handlers/web/support/pack_shop');

const code = Object.freeze({ NONE: 0, LIMIT_REACHED: 5000, NO_NEXT_GRADE: 7000, GOLD_NOTENOUGH: 10005 });
const DAY = 24 * 60 * 60;
// 2026-12-30 is a Wednesday.
const WEDNESDAY_NOON = Date.UTC(2026, 11, 30, 12) / 1000;

describe('pack shop and upgrade', () => {
  let server;
  let client;

  // Each case signs in on a fresh server run, so that gold and counts start from the fixture.
  async function signIn(accountId) {
    const reply = await login(client, accountId, `${accountId}-pass`);
    assert.equal(reply.code, code.NONE);
    return reply.body;
  }
  const buy = (player, shopID) =>
    client.signedRequest('RQCardPackBuyPacketBody', 'RSCardPackBuyPacketBody', player, { shopID });
  const upgrade = (player, upgradCardSN, mResourceCardSNList) =>
    client.signedRequest('RQCardUpgradPacketBody', 'RSCardUpgradPacketBody', player,
      { upgradCardSN, mResourceCardSNList });

  beforeEach(async () => {
    server = await ServerProcess.start();
    client = await WebClient.connect(server.port);
  });

  afterEach(async () => {
    client.close();
    await server.stop();
  });

  it('dates a count by the day it starts again', () => {
    const cases = [
      ['Day', 20261231], ['Week', 20270104], ['Month', 20270101], ['None', NEVER], ['Once', NEVER],
    ];
    for (const [limitType, expected] of cases) {
      assert.equal(resetDate(limitType, WEDNESDAY_NOON), expected, limitType);
    }
    // A Monday's weekly count lasts to the next Monday, not the same day.
    assert.equal(resetDate('Week', WEDNESDAY_NOON + 5 * DAY), 20270111);
  });

  it('gives fresh serials at every buy of a table pack and keeps the fixed ones of the others', async () => {
    const player = await signIn('tester01');
    const first = await buy(player, 101);
    const second = await buy(player, 101);
    assert.equal(first.code, code.NONE);
    const serials = [...first.body.buyCardDatas, ...second.body.buyCardDatas].map((card) => card.mCardSN);
    assert.equal(new Set(serials).size, 10);
    assert.ok(serials.every((serial) => serial > 0));
    assert.deepEqual(first.body.buyCardDatas.map((card) => card.mIndex), [2001, 2006, 3001, 2009, 2018]);
    const fixed = await buy(player, 501);
    assert.deepEqual(fixed.body.buyCardDatas.map((card) => card.mCardSN), [10000101, 0, 20000001, 20000002]);
  });

  it('takes a Metal pack\'s price in gold and refuses it when the gold is short', async () => {
    // tester02 holds 50 gold; pack 101 costs 100, the free pack 103 nothing.
    const poor = await signIn('tester02');
    assert.equal((await buy(poor, 101)).code, code.GOLD_NOTENOUGH);
    assert.equal((await buy(poor, 103)).code, code.NONE);
    const rich = await signIn('tester01');
    assert.equal((await buy(rich, 102)).code, code.NONE);
    const again = await signIn('tester01');
    assert.equal(again.gold, 1000 - 300);
  });

  it('counts the free pack per account up to its limit, in the records of the buy and the sign-in', async () => {
    const player = await signIn('tester01');
    const today = new Date();
    const tomorrow = resetDate('Day', Math.floor(today.getTime() / 1000));
    for (let count = 1; count <= 3; count += 1) {
      const reply = await buy(player, 103);
      assert.equal(reply.code, code.NONE);
      assert.deepEqual(reply.body.purchaseApiDatas,
        [{ productId: 103, date: tomorrow, count, available: 0, isCash: false }]);
    }
    assert.equal((await buy(player, 103)).code, code.LIMIT_REACHED);
    await buy(player, 101);
    const signedInAgain = await signIn('tester01');
    assert.deepEqual(signedInAgain.purchaseApiDatas.map((record) => [record.productId, record.count]),
      [[103, 3], [101, 1]]);
    const other = await signIn('tester02');
    assert.deepEqual(other.purchaseApiDatas, []);
    assert.equal((await buy(other, 103)).code, code.NONE);
  });

  it('upgrades a card into its next grade and refuses a card without one', async () => {
    const player = await signIn('tester01');
    const reply = await upgrade(player, 10000101, [10000102]);
    assert.equal(reply.code, code.NONE);
    assert.equal(reply.body.sUpgradeResultCardData.mIndex, 2003);
    const bought = await buy(player, 102);
    const top = bought.body.buyCardDatas.find((card) => card.mIndex === 2012);
    assert.equal((await upgrade(player, top.mCardSN, [])).code, code.NO_NEXT_GRADE);
  });

  it('fails a buy and an upgrade scripted through the control endpoint, then serves the next', async () => {
    const player = await signIn('tester01');
    await control(server.port, { fault: 'answer', class: 'RSCardPackBuyPacketBody', code: 12001120, body: null });
    assert.equal((await buy(player, 101)).code, 12001120);
    assert.equal((await buy(player, 101)).code, code.NONE);
    // The scripted answer stands in for the handler: nothing was used up, so the same upgrade goes through.
    await control(server.port, { fault: 'answer', class: 'RSCardUpgradPacketBody', code: 12001120, body: null });
    assert.equal((await upgrade(player, 10000101, [10000102])).code, 12001120);
    const retried = await upgrade(player, 10000101, [10000102]);
    assert.equal(retried.code, code.NONE);
    assert.equal(retried.body.sUpgradeResultCardData.mIndex, 2003);
  });
});
