'use strict';
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { describe, it, before, after } = require('node:test');
const { ServerProcess, WebClient, login } = require('./web_client');

const code = Object.freeze({ NONE: 0, SESSION_WRONG: 1003 });

const fixture = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'fixtures', 'accounts.json'), 'utf8'));
const fixtureAccount = (accountId) => fixture.accounts.find((account) => account.accountId === accountId);

describe('card requests', () => {
  let server;
  let client;

  async function signIn(accountId) {
    const reply = await login(client, accountId, `${accountId}-pass`);
    assert.equal(reply.code, code.NONE);
    return reply.body;
  }

  function allCardList(player, overrides) {
    return client.signedRequest('RQGetAllCardListPacketBody', 'RSGetAllCardListPacketBody', player,
      { userKey: player.userKey }, overrides);
  }

  before(async () => {
    server = await ServerProcess.start();
    client = await WebClient.connect(server.port);
  });

  after(async () => {
    client.close();
    await server.stop();
  });

  it('lists the cards and decks of the account signed in, without the collections', async () => {
    for (const accountId of ['tester01', 'tester02']) {
      const reply = await allCardList(await signIn(accountId));
      const { cards, decks } = fixtureAccount(accountId);
      assert.equal(reply.code, code.NONE, accountId);
      assert.deepEqual(reply.body, { cards, decks }, accountId);
    }
  });

  it('refuses the list to an envelope whose session is not the account\'s', async () => {
    const player = await signIn('tester01');
    const reply = await allCardList(player, { sessionId: 'not-a-session' });
    assert.deepEqual([reply.code, reply.body], [code.SESSION_WRONG, null]);
  });
});
