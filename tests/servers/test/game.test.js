'use strict';
const assert = require('node:assert/strict');
const { describe, it, before, after, afterEach } = require('node:test');
const { ServerProcess, WebClient, login, envelope, control } = require('./web_client');
const { decodeBody } = require('../lib/codec');

const PVP_STAGE = 201;
const FRIEND_STAGE = 102;
const EXTRA_CARD = 3004;
const PASS = { mActionType: 2, mCardInstantID: 0, mCardIndex: 0, mTouchPointAreaType: 4, mTouchPointUnitSlot: 0,
  mTouchPointUserKey: 0, misPlayerPassTurn: true };

// A player: signed in on the web server, and once matched on the game server of its room.
class Player {
  static async signIn(server, accountId) {
    const player = new Player(server);
    player.web = await WebClient.connect(server.port);
    const reply = await login(player.web, accountId, `${accountId}-pass`);
    assert.equal(reply.code, 0);
    player.login = reply.body;
    player.userKey = reply.body.userKey;
    return player;
  }

  constructor(server) {
    this.server = server;
  }

  web_(requestName, replyName, body) {
    return this.web.signedRequest(requestName, replyName, this.login, body);
  }

  async requestMatch(stageIndex, roomPassword = '') {
    const reply = await this.web_('RQMatchingPacketBody', 'RSMatchingPacketBody',
      { stageIndex, deckid: 1, roomPassword });
    return reply;
  }

  async matched() {
    this.notice = decodeBody(await this.web.next('RSMatchingNoticePacketBody')).body;
    return this.notice;
  }

  async gameLogin(overrides = {}) {
    this.game = this.game || await WebClient.connect(this.notice.gserverport, 'GSConnected');
    return this.game_('GQLoginPacket', 'GSLoginPacket', {
      loginType: 1, svrid: this.notice.gserverid, roomid: this.notice.groomid, gamekey: this.notice.gserverkey,
      cliVersion: '0.1.0', udid: 'test-device', bReLogin: false, ...overrides,
    });
  }

  // The game server reads the user key and ignores the web session.
  game_(requestName, replyName, body) {
    return this.game.request(requestName, replyName, envelope({ userKey: this.userKey, sessionId: '' }, body));
  }

  send(requestName, body) {
    return this.game.send(requestName, envelope({ userKey: this.userKey, sessionId: '' }, body));
  }

  async nextNotice(name) {
    return decodeBody(await this.game.next(name));
  }

  // The ready notice that opens the mulligan; a player who was ready first hears its own readiness before.
  async allReady() {
    for (;;) {
      const notice = await this.nextNotice('GSIamReadyNotice');
      if (notice.body.readyAll === 1) {
        return notice;
      }
    }
  }

  close() {
    for (const client of [this.web, this.game]) {
      if (client) {
        client.close();
      }
    }
  }
}

function action(number, userKey, syncDataValue = 0) {
  return { ...PASS, mActionNum: number, mPlayerUserKey: userKey, syncDataValue };
}

function completion(number, syncDataValue) {
  return { gamePlayActionCompleteData: { mActionNum: number, mActionType: 2, mRemainPlayTime: 0 }, syncDataValue };
}

describe('game server', () => {
  let server;
  let players = [];

  before(async () => {
    server = await ServerProcess.start();
  });

  after(async () => {
    await server.stop();
  });

  afterEach(async () => {
    players.forEach((player) => player.close());
    players = [];
    await control(server.port, { fault: 'reset' });
  });

  async function signIn(...accountIds) {
    const signedIn = [];
    for (const accountId of accountIds) {
      signedIn.push(await Player.signIn(server, accountId));
    }
    players.push(...signedIn);
    return signedIn;
  }

  // Two players matched on a stage, signed in on the game server, ready, and past the mulligan.
  async function playing(stageIndex = PVP_STAGE, roomPassword = '') {
    const [one, two] = await signIn('tester01', 'tester02');
    await one.requestMatch(stageIndex, roomPassword);
    await two.requestMatch(stageIndex, roomPassword);
    await Promise.all([one.matched(), two.matched()]);
    for (const player of [one, two]) {
      assert.equal((await player.gameLogin()).code, 0);
    }
    for (const player of [one, two]) {
      await player.send('GQIamReady', { roomid: player.notice.groomid });
    }
    for (const player of [one, two]) {
      await player.allReady();
      const chosen = await player.game_('GQMulliganSelectPacket', 'GSMulliganSelectPacket',
        { roomid: player.notice.groomid, mulliganSeqs: [] });
      assert.equal(chosen.body.result, 0, 'the mulligan is open');
    }
    await Promise.all([one.nextNotice('GSGameStartNoticePacket'), two.nextNotice('GSGameStartNoticePacket')]);
    return [one, two];
  }

  it('pairs ranked players by stage, signs them in by room and game key, and deals the extra card', async () => {
    const [one, two] = await signIn('tester01', 'tester02');
    const waiting = await one.requestMatch(PVP_STAGE);
    assert.deepEqual([waiting.code, waiting.body.waitcount], [0, 1]);
    await two.requestMatch(PVP_STAGE);
    const [noticeOne, noticeTwo] = await Promise.all([one.matched(), two.matched()]);
    assert.equal(noticeOne.groomid, noticeTwo.groomid);
    assert.equal(noticeOne.gserverkey, noticeTwo.gserverkey);
    assert.equal(noticeOne.gserverport, server.gamePort);

    const refusals = [['a wrong game key', { gamekey: (noticeOne.gserverkey % 1000) + 1 }],
      ['another room', { roomid: noticeOne.groomid + 100 }]];
    for (const [name, overrides] of refusals) {
      assert.equal((await one.gameLogin(overrides)).code, 1008, name);
    }
    const signedIn = (await one.gameLogin()).body;
    assert.equal((await two.gameLogin()).code, 0);
    const second = signedIn.userlist.find((entry) => entry.usn !== signedIn.firstAttackUserKey);
    const first = signedIn.userlist.find((entry) => entry.usn === signedIn.firstAttackUserKey);
    assert.equal(second.cardlist[0].mIndex, EXTRA_CARD);
    assert.equal(second.cardlist.length, first.cardlist.length + 1);
  });

  it('opens the mulligan once both are ready and starts with the kept cards first', async () => {
    const [one, two] = await signIn('tester01', 'tester02');
    await one.requestMatch(PVP_STAGE);
    await two.requestMatch(PVP_STAGE);
    await Promise.all([one.matched(), two.matched()]);
    const deal = (await one.gameLogin()).body;
    await two.gameLogin();
    await one.send('GQIamReady', { roomid: one.notice.groomid });
    assert.equal((await one.nextNotice('GSIamReadyNotice')).body.readyAll, 0);
    await two.send('GQIamReady', { roomid: two.notice.groomid });
    const [readyOne, readyTwo] = await Promise.all([one.nextNotice('GSIamReadyNotice'), two.nextNotice('GSIamReadyNotice')]);
    assert.deepEqual([readyOne.body.readyAll, readyTwo.body.readyAll], [1, 1]);
    assert.ok(readyOne.body.mulliganSelectTime > deal.serverTime);

    const mine = deal.userlist.find((entry) => entry.usn === one.userKey).cardlist;
    const handSize = deal.firstAttackUserKey === one.userKey ? 3 : 4;
    const replaced = mine.slice(0, handSize).filter((card) => card.mCardSN !== 0).slice(0, 2).map((card) => card.mCardSN);
    await one.game_('GQMulliganSelectPacket', 'GSMulliganSelectPacket', { roomid: one.notice.groomid, mulliganSeqs: replaced });
    await two.game_('GQMulliganSelectPacket', 'GSMulliganSelectPacket', { roomid: two.notice.groomid, mulliganSeqs: [] });
    const start = (await one.nextNotice('GSGameStartNoticePacket')).body;
    const dealt = start.userlist.find((entry) => entry.usn === one.userKey).cardlist;
    const kept = mine.slice(0, handSize).filter((card) => !replaced.includes(card.mCardSN));
    assert.deepEqual(dealt.slice(0, kept.length), kept);
    assert.deepEqual(dealt.map((card) => card.mCardSN).sort(), mine.map((card) => card.mCardSN).sort());
    const theirs = start.userlist.find((entry) => entry.usn === two.userKey).cardlist;
    const theirHand = 7 - handSize;
    assert.deepEqual(theirs.slice(0, theirHand),
      deal.userlist.find((entry) => entry.usn === two.userKey).cardlist.slice(0, theirHand), 'an empty choice keeps all');
  });

  it('relays actions in number order to both and settles each by the sync values', async () => {
    const [one, two] = await playing();
    const outOfOrder = await one.game_('GQGamePlayActionPacket', 'GSGamePlayActionPacket',
      { gamePlayActionData: action(2, one.userKey) });
    assert.notEqual(outOfOrder.body.result, 0);
    const sent = await one.game_('GQGamePlayActionPacket', 'GSGamePlayActionPacket',
      { gamePlayActionData: action(1, one.userKey, 40) });
    assert.equal(sent.body.result, 0);
    for (const player of [one, two]) {
      assert.equal((await player.nextNotice('GSGamePlayActionNoticePacket')).body.gamePlayActionData.mActionNum, 1);
    }
    const beforeSettled = await two.game_('GQGamePlayActionPacket', 'GSGamePlayActionPacket',
      { gamePlayActionData: action(2, two.userKey) });
    assert.notEqual(beforeSettled.body.result, 0, 'an action before the previous one is settled');

    // Equal values settle at once; one altered value asks both to re-confirm, and equal re-confirms settle.
    const cases = [
      { name: 'equal', alter: 0, settled: true },
      { name: 'altered once', alter: 1, settled: true, reconfirm: true },
      { name: 'altered twice', alter: 2, settled: false, reconfirm: true },
    ];
    let number = 1;
    for (const step of cases) {
      if (step.alter > 0) {
        await control(server.port, { game: 'alterSync', delta: 5, userKey: one.userKey, count: step.alter });
      }
      if (number > 1) {
        await one.game_('GQGamePlayActionPacket', 'GSGamePlayActionPacket', { gamePlayActionData: action(number, one.userKey) });
        await Promise.all([one.nextNotice('GSGamePlayActionNoticePacket'), two.nextNotice('GSGamePlayActionNoticePacket')]);
      }
      for (const player of [one, two]) {
        const reply = await player.game_('GQGamePlayActionCompletePacket', 'GSGamePlayActionCompletePacket',
          completion(number, 40));
        assert.deepEqual([reply.body.result, reply.body.serverActionNum], [0, number], step.name);
      }
      if (step.reconfirm) {
        await one.nextNotice('GSDataSyncErrorReConfirmNoticePacket');
        await two.nextNotice('GSDataSyncErrorReConfirmNoticePacket');
        for (const player of [one, two]) {
          await player.game_('GQGameDataSyncReConfirmPacket', 'GSGameDataSyncReConfirmPacket', completion(number, 40));
        }
      }
      const outcome = step.settled ? 'GSGamePlayActionAllPlayerCompleteNoticePacket' : 'GSDataSyncErrorNoticePacket';
      const [noticeOne] = await Promise.all([one.nextNotice(outcome), two.nextNotice(outcome)]);
      if (step.settled) {
        assert.equal(noticeOne.body.gamePlayActionCompleteData.mActionNum, number, step.name);
      } else {
        assert.equal(noticeOne.body.todaySyncErrorCount, 1);
        assert.ok(noticeOne.body.pvpModeEntryTimeLimit > 0);
      }
      number += 1;
    }
    const again = await login(one.web, 'tester01', 'tester01-pass');
    assert.equal(again.body.todaySyncErrorCount, 1, 'the sync error lasts into the next login');
    const { matches } = await control(server.port, { list: 'matches' });
    const recording = matches.find((entry) => entry.roomid === one.notice.groomid);
    assert.deepEqual([recording.end, recording.actions.map((entry) => entry.mActionNum)], ['syncError', [1, 2, 3]]);
  });

  it('tells the peer of a lost link, resolves it on a timely login and re-sends missed notices', async () => {
    const [one, two] = await playing();
    await control(server.port, { game: 'withholdNotice', class: 'GSGamePlayActionNoticePacket', userKey: two.userKey });
    await one.game_('GQGamePlayActionPacket', 'GSGamePlayActionPacket', { gamePlayActionData: action(1, one.userKey) });
    await one.nextNotice('GSGamePlayActionNoticePacket');

    await control(server.port, { game: 'dropLink', userKey: two.userKey });
    const lost = (await one.nextNotice('GSNetworkErrorNoticePacket')).body;
    assert.equal(lost.errorUserKey, two.userKey);
    assert.ok(lost.reConnectVaildTime > 0);

    two.game = null;
    assert.equal((await two.gameLogin({ bReLogin: true })).code, 0);
    const [resolvedOne, resolvedTwo] = await Promise.all([one.nextNotice('GSNetworkErrorResolvedNoticePacket'),
      two.nextNotice('GSNetworkErrorResolvedNoticePacket')]);
    assert.equal(resolvedOne.body.errorUserKey, two.userKey);
    assert.deepEqual([resolvedTwo.body.serverActionNum, resolvedTwo.body.reConnectVaildTime > 0], [1, true]);
    await two.send('GQGamePlayActionSyncPacket', { LastActionCompleteNumber: 0 });
    assert.equal((await two.nextNotice('GSGamePlayActionNoticePacket')).body.gamePlayActionData.mActionNum, 1);
  });

  it('repeats a notice to one player and holds a stalled link until the stall ends', async () => {
    const [one, two] = await playing();
    await control(server.port, { game: 'repeatNotice', class: 'GSGamePlayActionNoticePacket', userKey: two.userKey });
    await control(server.port, { game: 'stallLink', userKey: one.userKey, ms: 300 });
    await two.game_('GQGamePlayActionPacket', 'GSGamePlayActionPacket', { gamePlayActionData: action(1, two.userKey) });
    await two.nextNotice('GSGamePlayActionNoticePacket');
    await two.nextNotice('GSGamePlayActionNoticePacket');
    assert.equal(one.game.hasPending('GSGamePlayActionNoticePacket'), false, 'held while stalled');
    assert.equal((await one.nextNotice('GSGamePlayActionNoticePacket')).body.gamePlayActionData.mActionNum, 1);
    assert.equal(two.game.hasPending('GSGamePlayActionNoticePacket'), false);
  });

  it('ends the match for the player who stays away, and a late return learns it is over', async () => {
    await control(server.port, { game: 'settings', reconnectSeconds: 1 });
    const [one, two] = await playing();
    await control(server.port, { game: 'settings', reconnectSeconds: 20 });
    await control(server.port, { game: 'dropLink', userKey: two.userKey });
    await one.nextNotice('GSNetworkErrorNoticePacket');
    assert.equal((await one.nextNotice('GSGameEndNotice')).body.exitusn, two.userKey);
    two.game = null;
    await two.gameLogin({ bReLogin: true });
    assert.equal((await two.nextNotice('GSNetworkErrorResolvedNoticePacket')).body.reConnectVaildTime, 0);
    assert.equal((await two.game_('GQGameRoomStatusPacket', 'GSGameRoomStatusPacket', { roomid: two.notice.groomid }))
      .body.endGame, true);
    const crash = await two.web_('RQCrashErrorGameResultPacket', 'RSCrashErrorGameResultPacket', { roomid: two.notice.groomid });
    assert.deepEqual([crash.code, typeof crash.body.arenaData.mLoseCount], [0, 'number']);
    const notTheirs = await two.web_('RQCrashErrorGameResultPacket', 'RSCrashErrorGameResultPacket', { roomid: 1 });
    assert.equal(notTheirs.code, 1008);
    const { matches } = await control(server.port, { list: 'matches' });
    const recording = matches.find((entry) => entry.roomid === two.notice.groomid);
    assert.deepEqual([recording.end, recording.results], ['linkLoss', { [one.userKey]: 4, [two.userKey]: 3 }]);
  });

  it('pairs friends only by the same stage and room code, and cancels a waiting request', async () => {
    const [one, two] = await signIn('tester01', 'tester02');
    assert.equal((await one.requestMatch(FRIEND_STAGE, '12345')).code, 1008, 'five digits');
    assert.equal((await one.requestMatch(PVP_STAGE - 100)).code, 3000, 'a solo stage');
    await one.requestMatch(FRIEND_STAGE, '123456');
    await two.requestMatch(FRIEND_STAGE, '654321');
    assert.equal(one.web.hasPending('RSMatchingNoticePacketBody'), false);
    const cancel = await two.web_('RQMatchingCancelPacketBody', 'RSMatchingCancelPacketBody', { bAutoCancel: true });
    assert.deepEqual([cancel.code, cancel.body.bAutoCancel], [0, true]);
    await two.requestMatch(FRIEND_STAGE, '123456');
    const [noticeOne] = await Promise.all([one.matched(), two.matched()]);
    assert.equal(noticeOne.ladder, 0);
  });

  it('plays against a scripted peer that echoes completions and sends queued actions; the match replays', async () => {
    await control(server.port, { game: 'peer', userKey: 100002, stage: PVP_STAGE });
    const [one] = await signIn('tester01');
    await one.requestMatch(PVP_STAGE);
    await one.matched();
    assert.equal((await one.gameLogin()).body.usercnt, 2);
    await one.send('GQIamReady', { roomid: one.notice.groomid });
    assert.equal((await one.nextNotice('GSIamReadyNotice')).body.readyAll, 1);
    await one.game_('GQMulliganSelectPacket', 'GSMulliganSelectPacket', { roomid: one.notice.groomid, mulliganSeqs: [] });
    await one.nextNotice('GSGameStartNoticePacket');

    await control(server.port, { game: 'peerAction', action: { misPlayerPassTurn: true } });
    const peerAction = (await one.nextNotice('GSGamePlayActionNoticePacket')).body.gamePlayActionData;
    assert.deepEqual([peerAction.mActionNum, peerAction.mPlayerUserKey], [1, 100002]);
    await one.game_('GQGamePlayActionCompletePacket', 'GSGamePlayActionCompletePacket', completion(1, 77));
    await one.nextNotice('GSGamePlayActionAllPlayerCompleteNoticePacket');

    const result = await one.game_('GQGameResultPacket', 'GSGameResultPacket', {
      stageindex: PVP_STAGE, mResultType: 2, mDaliyQuestCompleteCountData: [{ mQuestKey: 2, mCompleteCount: 3 }],
      mAchievementQuestCompleteCountData: [], mProfileQuestCompleteCountData: [] });
    assert.deepEqual([result.body.mGameResultData.mResultType, result.body.arenaData.mCurrentTierPoint - result.body.BeforeTierPoint],
      [2, 10]);
    const { matches } = await control(server.port, { list: 'matches' });
    const recording = matches.find((entry) => entry.roomid === one.notice.groomid);
    assert.deepEqual(recording.results, { 100001: 2, 100002: 1 });
    assert.deepEqual(recording.questCounts,
      { 100001: { daily: [{ mQuestKey: 2, mCompleteCount: 3 }], achievement: [], profile: [] } });
    assert.deepEqual(recording.completions.map((entry) => entry.syncDataValue), [77, 77]);

    const replay = await one.web_('RQReplayGamePacket', 'RSReplayGamePacket', { usn: 100002, battleLogSN: one.notice.groomid });
    assert.deepEqual([replay.code, replay.body.mResultType, replay.body.actionData.length], [0, 1, 1]);
    const missing = await one.web_('RQReplayGamePacket', 'RSReplayGamePacket', { usn: 100002, battleLogSN: 99 });
    assert.notEqual(missing.code, 0);

    // The battle log lists the match above the sample's log of an older build, with both sides' points.
    const log = await one.web_('RQGetArenaBattleLogDataPacketBody', 'RSGetArenaBattleLogDataPacketBody', { userKey: 100001 });
    const logs = log.body.lArenaBattleLogData;
    const [latest, older] = [logs[0], logs[logs.length - 1]];
    assert.deepEqual([latest.mLogSN, latest.mBuildVersion, latest.mWinUserKey], [one.notice.groomid, '0.1.0', 100001]);
    assert.deepEqual(Object.fromEntries(latest.mArenaBattleLogUserDataList.map((side) => [side.mUserKey, side.mGetTierPoint])),
      { 100001: 10, 100002: -10 });
    assert.deepEqual([older.mLogSN, older.mBuildVersion], [7001, '0.0.9']);
    const deck = await one.web_('RQGetUserDeckBattleLogDataPacketBody', 'RSGetUserDeckBattleLogDataPacketBody',
      { logSN: one.notice.groomid, userKey: 100002 });
    assert.equal(deck.code, 0);
    assert.ok(deck.body.lBattleLogCardData.length > 0);
  });

  it('scripts the room: a refused login, an explosion, a game end and an escape', async () => {
    const [one, two] = await signIn('tester01', 'tester02');
    await one.requestMatch(PVP_STAGE);
    await two.requestMatch(PVP_STAGE);
    await Promise.all([one.matched(), two.matched()]);
    await control(server.port, { game: 'refuseLogin', code: 1000 });
    assert.deepEqual([(await one.gameLogin()).code, (await one.gameLogin()).code], [1000, 0]);
    players.forEach((player) => player.close());
    players = [];

    const endings = [
      ['explode', { game: 'explode' }, 'GSGameRoomExplodeNotice'],
      ['game end', { game: 'end', exitusn: 100002 }, 'GSGameEndNotice'],
    ];
    for (const [name, command, notice] of endings) {
      const [a, b] = await playing();
      await control(server.port, command);
      const [seen] = await Promise.all([a.nextNotice(notice), b.nextNotice(notice)]);
      assert.equal(seen.code, 0, name);
      assert.equal((await a.game_('GQGameRoomStatusPacket', 'GSGameRoomStatusPacket', { roomid: a.notice.groomid }))
        .body.endGame, true, name);
      players.forEach((player) => player.close());
      players = [];
    }
    const [a, b] = await playing();
    await a.send('GQGameEscapePacket', { checkHack: false });
    const [escapeA, escapeB] = await Promise.all([a.nextNotice('GSGameEscapeNoticePacket'), b.nextNotice('GSGameEscapeNoticePacket')]);
    assert.deepEqual([escapeA.body.escapeusn, escapeB.body.escapeusn], [a.userKey, a.userKey]);
  });

  it('answers the solo match and its result, clearing a stage only on a win', async () => {
    const [one] = await signIn('newbie01');
    const solo = await one.web_('RQSoloGamePacketBody', 'RSSoloGamePacketBody', { stageindex: 101, deckid: 1 });
    assert.deepEqual(solo.body, { stageindex: 101, deckid: 1 });
    const results = [['a loss', 1, one.login.pveStageClearIndex], ['a win', 2, 101]];
    for (const [name, mResultType, cleared] of results) {
      const reply = await one.web_('RQSoloGameResultPacket', 'RSSoloGameResultPacket', { stageindex: 101, mResultType });
      assert.deepEqual([reply.body.clearstageindex, reply.body.mGameResultData.mResultType], [cleared, mResultType], name);
    }
  });
});
