'use strict';
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const { ServerProcess, WebClient, encodeBody, login, loginBody, envelope } = require('./web_client');
const { decodeBody } = require('../lib/codec');

const code = Object.freeze({ NONE: 0, SYSTEM_ERROR: 1000, ACCOUNT_BLOCKED: 1001, ACCOUNT_WITHDRAW: 1002,
  SESSION_WRONG: 1003, VERSION_WRONG: 1004, NOT_VERIFIED_ACCOUNT: 1007, OVERLAP_LOGIN: 1009, USER_NOT_FOUND: 2005 });

describe('sign-in and account requests', () => {
  let server;
  const clients = [];
  const issuedSessionIds = [];

  async function connect() {
    const client = await WebClient.connect(server.port);
    clients.push(client);
    return client;
  }

  async function signIn(client, accountId, overrides = {}) {
    const reply = await login(client, accountId, `${accountId}-pass`, overrides);
    assert.equal(reply.code, code.NONE, `sign-in of ${accountId}`);
    issuedSessionIds.push(reply.body.sessionId);
    return reply.body;
  }

  function findAccounts(client, finds) {
    return client.request('RQFindLoginPacket', 'RSFindLoginPacketBody',
      encodeBody({ udid: 'test-device', version: '0.1.0', finds }));
  }

  before(async () => {
    server = await ServerProcess.start();
  });

  after(async () => {
    clients.forEach((client) => client.close());
    await server.stop();
  });

  it('signs in with the account password, then loads the player data under the issued session', async () => {
    const client = await connect();
    const before = Math.floor(Date.now() / 1000);
    const reply = await login(client, 'tester01', 'tester01-pass');
    assert.equal(reply.code, code.NONE);
    assert.equal(reply.syncId, '');
    const body = reply.body;
    issuedSessionIds.push(body.sessionId);
    assert.match(body.sessionId, /^[\w-]{24,}$/);
    assert.deepEqual([body.userKey, body.pid, body.name, body.gold, body.isJoin, body.loginType, body.uid],
      [100001, 'tester01', 'Tester01', 1000, 0, 1, 'device-100001']);
    assert.deepEqual(body.tutorials, [1, 2]);
    assert.ok(body.time >= before);
    // Collections are the distinct card indexes owned: 13 in the starter deck plus 3 others.
    assert.equal(body.collections.length, 16);
    assert.ok(body.collections.some((entry) => entry.mCardIndex === 2001));
    assert.deepEqual(body.upgradeCardProbabilityDatas.map((entry) => entry.id), [1, 2, 3, 4]);

    const data = await client.signedRequest('RQLoginUserDataPacketBody', 'RSLoginUserDataPacketBody', body, {});
    assert.equal(data.code, code.NONE);
    assert.equal(data.syncId, '0');
    assert.deepEqual(data.body.dailyQuestDatas.map((quest) => quest.mQuestIndex), [1, 2, 3]);
    assert.deepEqual(data.body.achievementQuestDatas.map((quest) => quest.mQuestGroupKey), [1, 2, 3]);
    assert.equal(data.body.indicateBadgeData.mDailyQuestBadge, true);
    assert.equal(data.body.arenaData.mCurrentTierPoint, 110);
    assert.ok(data.body.arenaData.mSeasonEndTime - data.body.arenaData.mSeasonCalculateTime * 60 > before,
      'the season runs');
    assert.ok(data.body.mDailyDataExpireTime > before && data.body.mDailyDataExpireTime <= before + 86400 + 1);
  });

  it('marks the first sign-in of an account as a join and reports the previous sign-in time after it', async () => {
    const client = await connect();
    const first = await signIn(client, 'newbie01');
    const second = await signIn(client, 'newbie01');
    assert.deepEqual([first.isJoin, first.lastTime], [1, 0]);
    assert.equal(second.isJoin, 0);
    assert.ok(second.lastTime >= first.time);
  });

  it('refuses a sign-in with the code of its fault and no body', async () => {
    const client = await connect();
    const withoutPassword = loginBody('tester01', 'x');
    delete withoutPassword.password;
    const cases = [
      ['wrong password', encodeBody(loginBody('tester01', 'tester02-pass')), code.USER_NOT_FOUND],
      ['empty password', encodeBody(loginBody('tester01', '')), code.USER_NOT_FOUND],
      ['unknown account', encodeBody(loginBody('nobody', 'tester01-pass')), code.USER_NOT_FOUND],
      ['account id of another case', encodeBody(loginBody('TESTER01', 'tester01-pass')), code.USER_NOT_FOUND],
      ['blocked account', encodeBody(loginBody('blocked01', 'blocked01-pass')), code.ACCOUNT_BLOCKED],
      ['blocked account, wrong password', encodeBody(loginBody('blocked01', 'x')), code.USER_NOT_FOUND],
      ['version not served', encodeBody(loginBody('tester01', 'tester01-pass', { version: '9.9.9' })),
        code.VERSION_WRONG],
      ['password field missing', encodeBody(withoutPassword), code.SYSTEM_ERROR],
      ['login type out of range', encodeBody(loginBody('tester01', 'tester01-pass', { loginType: 70000 })),
        code.SYSTEM_ERROR],
      ['sent in the envelope', envelope({ userKey: 0, sessionId: '' }, loginBody('tester01', 'tester01-pass')),
        code.SYSTEM_ERROR],
      ['data not base64', 'not base64!', code.SYSTEM_ERROR],
    ];
    for (const [name, data, expected] of cases) {
      const reply = await client.request('RQLoginPacket', 'RSLoginPacketBody', data);
      assert.deepEqual([reply.code, reply.body], [expected, null], name);
    }
  });

  it('answers an enveloped request only for the live session of its user key', async () => {
    const client = await connect();
    const tester = await signIn(client, 'tester01');
    const cases = [
      ['unknown session id', { ...tester, sessionId: 'forged' }, code.SESSION_WRONG],
      ['empty session id', { ...tester, sessionId: '' }, code.SESSION_WRONG],
      ['session of another user key', { ...tester, userKey: 100002 }, code.SESSION_WRONG],
      ['no sign-in at all', { userKey: 0, sessionId: '' }, code.SESSION_WRONG],
      ['live session', tester, code.NONE],
    ];
    for (const [name, loginData, expected] of cases) {
      const reply = await client.signedRequest('RQLoginUserDataPacketBody', 'RSLoginUserDataPacketBody', loginData, {});
      assert.equal(reply.code, expected, name);
    }
    const withoutBody = encodeBody({ userKey: tester.userKey, no: Date.now(), version: '0.1.0',
      sessionId: tester.sessionId, sig: '', syncId: 0 });
    const reply = await client.request('RQLoginUserDataPacketBody', 'RSLoginUserDataPacketBody', withoutBody);
    assert.equal(reply.code, code.SYSTEM_ERROR, 'envelope without a body');
  });

  it('kicks the connection of an earlier sign-in and retires its session', async () => {
    const first = await connect();
    const second = await connect();
    const old = await signIn(first, 'tester02');
    const fresh = await signIn(second, 'tester02');
    assert.notEqual(old.sessionId, fresh.sessionId);
    const kick = decodeBody(await first.next('RSKickPacket'));
    assert.deepEqual(kick, { code: code.NONE, syncId: '', body: { reason: 99 } });

    const stale = await first.signedRequest('RQLoginUserDataPacketBody', 'RSLoginUserDataPacketBody', old, {});
    assert.equal(stale.code, code.OVERLAP_LOGIN);
    const live = await second.signedRequest('RQLoginUserDataPacketBody', 'RSLoginUserDataPacketBody', fresh, {});
    assert.equal(live.code, code.NONE);

    // Signing in again on the same connection replaces the session without a kick, which would have come
    // ahead of the login reply.
    const again = await signIn(second, 'tester02');
    assert.ok(!second.hasPending('RSKickPacket'));
    assert.notEqual(again.sessionId, fresh.sessionId);
  });

  it('ends the session on logout', async () => {
    const client = await connect();
    const tester = await signIn(client, 'tester01');
    const logout = await client.signedRequest('RQAccountLogOutPacket', 'RSAccountLogOutPacket', tester, {});
    assert.deepEqual([logout.code, logout.body], [code.NONE, {}]);
    const after = await client.signedRequest('RQLoginUserDataPacketBody', 'RSLoginUserDataPacketBody', tester, {});
    assert.equal(after.code, code.SESSION_WRONG);
  });

  it('finds accounts by sign-in identity, and links and unlinks a further identity', async () => {
    const client = await connect();
    const found = await findAccounts(client, [{ loginType: 1, uid: 'device-100001' }, { loginType: 3, uid: 'gp-1' }]);
    assert.equal(found.code, code.NONE);
    const [tester, missing] = found.body.accounts;
    assert.deepEqual([tester.result, tester.userKey, tester.name, tester.lv, tester.withdraw, tester.isBlocked],
      [0, 100001, 'Tester01', 1, 0, 0]);
    assert.deepEqual([missing.result, missing.userKey, missing.uid], [code.USER_NOT_FOUND, 0, 'gp-1']);

    const owner = await signIn(client, 'tester01');
    const link = (body) => client.signedRequest('RQBAccountLinkPacket', 'RSBAccountLinkPacketBody', owner,
      { link: 3, token: null, uid: 'gp-1', udid: 'test-device', ...body });
    assert.deepEqual((await link({})).body, { lv: -1, name: 'Tester01' }, 'a new link');
    assert.deepEqual((await link({})).body, { lv: 1, name: 'Tester01' }, 'linked already');
    assert.equal((await link({ uid: '' })).code, 1008, 'no identity');
    assert.equal((await findAccounts(client, [{ loginType: 3, uid: 'gp-1' }])).body.accounts[0].userKey, 100001);

    const other = await connect();
    const rival = await signIn(other, 'tester02');
    const taken = await other.signedRequest('RQBAccountLinkPacket', 'RSBAccountLinkPacketBody', rival,
      { link: 3, token: '', uid: 'gp-1', udid: 'test-device' });
    assert.deepEqual(taken.body, { lv: 1, name: 'Tester01' }, 'linked to another account');

    const unlink = await client.signedRequest('RQBAccountUnlinkPacket', 'RSBAccountUnlinkPacketBody', owner, {});
    assert.deepEqual(unlink.body, { loginType: 3, uid: 'gp-1' });
    const gone = await findAccounts(client, [{ loginType: 3, uid: 'gp-1' }]);
    assert.equal(gone.body.accounts[0].result, code.USER_NOT_FOUND);
  });

  it('lists the accounts signed in from the device of the session', async () => {
    const first = await connect();
    const second = await connect();
    await signIn(first, 'tester01', { udid: 'family-tablet' });
    const rival = await signIn(second, 'tester02', { udid: 'family-tablet' });
    const all = await second.signedRequest('RQAccountAllPacketBody', 'RSAccountAllPacketBody', rival, {});
    assert.deepEqual(all.body.accounts.map((account) => [account.loginType, account.uid, account.lv]).sort(),
      [[1, 'device-100001', 1], [1, 'device-100002', 5]]);
  });

  it('withdraws an account: its session ends and it can no longer sign in', async () => {
    const client = await connect();
    const newbie = await signIn(client, 'newbie01');
    const reply = await client.signedRequest('RQUserWithDrawPacket', 'RSUserWithDrawPacket', newbie, {});
    assert.equal(reply.code, code.NONE);
    const after = await client.signedRequest('RQLoginUserDataPacketBody', 'RSLoginUserDataPacketBody', newbie, {});
    assert.equal(after.code, code.SESSION_WRONG);
    assert.equal((await login(client, 'newbie01', 'newbie01-pass')).code, code.ACCOUNT_WITHDRAW);
    const [entry] = (await findAccounts(client, [{ loginType: 1, uid: 'device-100003' }])).body.accounts;
    assert.equal(entry.withdraw, 1);
    assert.ok(entry.withdrawDate > 0);
  });

  it('logs no password and no session id', () => {
    assert.match(server.stderr, /RQLoginPacket \(\d+ chars\) -> RSLoginPacketBody code 0/);
    for (const secret of ['tester01-pass', 'tester02-pass', 'newbie01-pass', ...issuedSessionIds]) {
      assert.ok(!server.stderr.includes(secret), 'a secret reached the log');
    }
  });
});
