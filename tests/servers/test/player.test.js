'use strict';
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const { ServerProcess, WebClient, login, encodeBody } = require('./web_client');

const code = Object.freeze({ NONE: 0, SYSTEM_ERROR: 1000, GOLD_NOTENOUGH: 2002, USER_NOT_FOUND: 2005,
  UNAVAILABLE_NICKNAME: 2010, EVENT_NOT_VALID: 9002 });

describe('player and system requests', () => {
  let server;
  let client;

  async function signIn(accountId) {
    const reply = await login(client, accountId, `${accountId}-pass`);
    assert.equal(reply.code, code.NONE);
    return reply.body;
  }

  function changeName(player, name) {
    return client.signedRequest('RQBUserNameChangePacketBody', 'RSUserNameChangePacketBody', player, { name });
  }

  before(async () => {
    server = await ServerProcess.start();
    client = await WebClient.connect(server.port);
  });

  after(async () => {
    client.close();
    await server.stop();
  });

  it('changes the nickname free within the free count, then for gold, and keeps it for the run', async () => {
    const player = await signIn('tester01');
    const free = await changeName(player, 'Aria');
    assert.equal(free.code, code.NONE);
    assert.deepEqual(free.body, { nameCnt: 1, name: 'Aria', userGoldData: { mIndex: 10, mCount: 1000, mExpire: 0 } });
    const paid = await changeName(player, 'Aria Two');
    assert.deepEqual([paid.body.nameCnt, paid.body.userGoldData.mCount], [2, 900]);

    const again = await signIn('tester01');
    assert.deepEqual([again.name, again.nameCnt, again.gold], ['Aria Two', 2, 900]);
  });

  it('refuses a nickname that is taken, filtered or malformed, and a paid change without the gold', async () => {
    // tester02 has used its free change and holds 50 gold; a change costs 100.
    const player = await signIn('tester02');
    const cases = [
      ['taken, in another case', 'aria two', code.UNAVAILABLE_NICKNAME],
      ['too short', 'x', code.UNAVAILABLE_NICKNAME],
      ['too long', 'a'.repeat(13), code.UNAVAILABLE_NICKNAME],
      ['filtered word inside', 'SuperAdmin', code.UNAVAILABLE_NICKNAME],
      ['leading blank', ' Spaced', code.UNAVAILABLE_NICKNAME],
      ['control character', 'Tab\tName', code.UNAVAILABLE_NICKNAME],
      ['not enough gold', 'Fine Name', code.GOLD_NOTENOUGH],
    ];
    for (const [name, nickname, expected] of cases) {
      const reply = await changeName(player, nickname);
      assert.deepEqual([reply.code, reply.body], [expected, null], name);
    }
    const after = await signIn('tester02');
    assert.deepEqual([after.name, after.nameCnt, after.gold], ['Tester02', 1, 50]);
  });

  it('adds completed tutorial steps once each and reports the whole list', async () => {
    const player = await signIn('newbie01');
    assert.deepEqual(player.tutorials, []);
    const complete = (tutorials) =>
      client.signedRequest('RQTutorialCompletePacketBody', 'RSTutorialCompletePacketBody', player, { tutorials });
    assert.deepEqual((await complete([2])).body.tutorials, [2]);
    assert.deepEqual((await complete([1, 2])).body.tutorials, [2, 1]);
    assert.equal((await complete(['1'])).code, code.SYSTEM_ERROR);
    assert.deepEqual((await signIn('newbie01')).tutorials, [2, 1]);
  });

  it('finds another player by nickname', async () => {
    const player = await signIn('newbie01');
    const find = (name) => client.signedRequest('RQUserFindPacketBody', 'RSUserFindPacketBody', player, { name });
    const found = await find('TESTER02');
    assert.deepEqual(found.body, { buddy: 0, buddyLv: 5, lastStage: 101, friendKey: 100002,
      lastTime: found.body.lastTime, name: 'Tester02' });
    assert.ok(found.body.lastTime > 0);
    assert.deepEqual([(await find('ghost')).code, (await find('ghost')).body], [code.USER_NOT_FOUND, null]);
  });

  it('pays a coupon out once', async () => {
    const player = await signIn('newbie01');
    const use = (couponId) => client.signedRequest('RQCouponUsePacketBody', 'RSCouponUsePacketBody', player,
      { couponId });
    const first = await use('WELCOME100');
    assert.deepEqual(first.body, { received: [{ mIndex: 10, mCount: 100, mExpire: 0 }] });
    assert.equal((await use('WELCOME100')).code, code.EVENT_NOT_VALID);
    assert.equal((await use('NO-SUCH-COUPON')).code, code.EVENT_NOT_VALID);
    assert.equal((await signIn('newbie01')).gold, 100);
  });

  it('answers the settings, reload and customer-service requests', async () => {
    const player = await signIn('tester01');
    const now = Math.floor(Date.now() / 1000);
    const cases = [
      ['RQUserTimeZonePacketBody', 'RSUserTimeZonePacketBody', { timeZone: 'Asia/Seoul', tzTime: now + 60 }],
      ['RQBPushAgree', 'RSBPushAgree', { push: 1, night: 0 }],
      ['RQReloadServerCSV', 'RSReloadServerCSV', {}],
      ['RQCustomerSatisfactionBody', 'RSCustomerSatisfactionBody', { type: 1, request: 'help', email: 'a@b.example' }],
    ];
    for (const [requestName, replyName, body] of cases) {
      const reply = await client.signedRequest(requestName, replyName, player, body);
      assert.equal(reply.code, code.NONE, requestName);
    }
    const zone = await client.signedRequest('RQUserTimeZonePacketBody', 'RSUserTimeZonePacketBody', player,
      { timeZone: 'UTC', tzTime: now + 60 });
    assert.ok(Math.abs(zone.body.timeGap - 60) <= 2);

    const guest = { type: 2, request: 'cannot sign in', email: 'guest@b.example', udid: 'test-device', os: 'Linux',
      device: 'test', country: 'kr', language: 'en', timeZone: 'UTC', version: '0.1.0' };
    const reply = await client.request('RQCustomerSatisfactionGuestBody', 'RSCustomerSatisfactionGuestBody',
      encodeBody(guest));
    assert.deepEqual([reply.code, reply.body], [code.NONE, {}]);
    assert.ok(!server.stderr.includes('guest@b.example'), 'a mail address reached the log');
  });
});
