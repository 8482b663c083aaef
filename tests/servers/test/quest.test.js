'use strict';
const assert = require('node:assert/strict');
const { describe, it, beforeEach, afterEach } = require('node:test');
const { ServerProcess, WebClient, login } = require('./web_client');

const code = Object.freeze({ NONE: 0, NOT_CLAIMABLE: 12000005 });
const GOLD_ITEM = 10;

describe('achievement claims', () => {
  let server;
  let client;

  async function signIn(accountId) {
    const reply = await login(client, accountId, `${accountId}-pass`);
    assert.equal(reply.code, code.NONE);
    return reply.body;
  }
  const claim = (player, questGroupKey) => client.signedRequest('RQAchievementQuestRewardPacketBody',
    'RSAchievementQuestRewardPacketBody', player, { questGroupKey });
  const chains = async (player) => (await client.signedRequest('RQGetAllAchievementQuestDataPacketBody',
    'RSGetAllAchievementQuestDataPacketBody', player, {})).body.lAchievementQuestDatas;

  beforeEach(async () => {
    server = await ServerProcess.start();
    client = await WebClient.connect(server.port);
  });

  afterEach(async () => {
    client.close();
    await server.stop();
  });

  it('claims the reached step once, pays its gold and moves the chain on', async () => {
    const player = await signIn('tester01');
    const first = await claim(player, 3);
    assert.equal(first.code, code.NONE);
    assert.deepEqual(first.body.lAchievementQuestDataCompleteData,
      [{ mQuestGroupKey: 3, mQuestValue: 12, mQuestCompleteIndex: 41 }]);
    assert.deepEqual(first.body.lRewardItemList, [{ mIndex: GOLD_ITEM, mCount: 200, mExpire: 0 }]);
    // A new sign-in (a new session) sees the gold; the next step asks 30 wins: nothing more to claim.
    const again = await signIn('tester01');
    assert.equal(again.gold, player.gold + 200);
    assert.equal((await claim(again, 3)).code, code.NOT_CLAIMABLE);
  });

  it('refuses a step short of its progress or of its tier, and claims every claimable chain for -1', async () => {
    const player = await signIn('tester01');
    // Chain 1 is at 120 of 200, chain 2 at 2 of 5.
    assert.equal((await claim(player, 1)).code, code.NOT_CLAIMABLE);
    assert.equal((await claim(player, 2)).code, code.NOT_CLAIMABLE);
    const all = await claim(player, -1);
    assert.equal(all.code, code.NONE);
    assert.deepEqual(all.body.lAchievementQuestDataCompleteData.map((quest) => quest.mQuestGroupKey), [3]);
    assert.equal((await claim(player, -1)).code, code.NOT_CLAIMABLE);
    assert.deepEqual((await chains(player)).map((quest) => quest.mQuestCompleteIndex), [11, 0, 41]);

    // Tester02's chain 2 is at 6 of the second step's 20.
    const other = await signIn('tester02');
    assert.equal((await claim(other, 2)).code, code.NOT_CLAIMABLE);
  });
});
