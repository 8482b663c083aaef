'use strict';
// One match on the game server: two players sign in with the room's game key, declare themselves ready,
// choose their mulligan and play. Actions are relayed to both players in number order; each number is
// settled when both players have reported it complete with the same sync value (else once more after a
// re-confirm, else the match ends in a sync error). A lost link gives the other player a network-error
// notice and the lost player a time to come back. Everything the room sees is kept in its recording.
const { EventEmitter } = require('events');
const { SeededRandom } = require('./seeded_random');

const ActionType = Object.freeze({ None: 0, UseCard: 1, PassTurn: 2 });
const ResultType = Object.freeze({
  DRAW: 0, LOSE: 1, WIN: 2, Disconnet_LOSE: 3, Disconnet_WIN: 4, ESCAPE_LOSE: 5, ESCAPE_WIN: 6,
});
const MIRRORED_RESULT = new Map([
  [ResultType.DRAW, ResultType.DRAW], [ResultType.LOSE, ResultType.WIN], [ResultType.WIN, ResultType.LOSE],
  [ResultType.Disconnet_LOSE, ResultType.Disconnet_WIN], [ResultType.Disconnet_WIN, ResultType.Disconnet_LOSE],
  [ResultType.ESCAPE_LOSE, ResultType.ESCAPE_WIN], [ResultType.ESCAPE_WIN, ResultType.ESCAPE_LOSE],
]);
const Phase = Object.freeze({ LOGIN: 'login', MULLIGAN: 'mulligan', PLAY: 'play', OVER: 'over' });
// Result codes of game-server replies.
const Refusal = Object.freeze({ NONE: 0, OUT_OF_ORDER: 1, NOT_IN_PLAY: 2, UNKNOWN_ACTION: 3 });

class GameRoom extends EventEmitter {
  // players: [{ userKey, info }] with info the player's record (WebGameUserInfo) and its login deck;
  // settings: { reconnectSeconds, turnSeconds, mulliganSeconds, seed }; hooks: { settle(userKey, resultType),
  // syncError(userKey) } touch the accounts.
  constructor({ roomid, gamekey, serverId, stageIndex, mode, players, settings, rules, faults, hooks, clock, log }) {
    super();
    this.roomid = roomid;
    this.gamekey = gamekey;
    this.serverId = serverId;
    this.stageIndex = stageIndex;
    this.settings = settings;
    this.rules = rules;
    this.faults = faults;
    this.hooks = hooks;
    this.clock = clock;
    this.log = log;
    this.random = new SeededRandom(settings.seed + roomid);
    this.phase = Phase.LOGIN;
    this.timers = new Set();
    this.lastRelayed = 0;
    this.lastSettled = 0;
    this.turnEnd = 0;
    this.mulliganDeadline = 0;
    this.pending = new Map();  // action number -> { reports: Map userKey -> sync, reconfirming, reconfirms }
    const first = players[this.random.below(players.length)].userKey;
    this.members = new Map(players.map(({ userKey, info }, index) => [userKey, {
      userKey,
      team: index === 0 ? 'A' : 'B',
      info: { ...info, team: index === 0 ? 'A' : 'B', cardlist: this.loginDeck(info.cardlist, userKey === first) },
      link: null,
      peer: null,
      everSignedIn: false,
      ready: false,
      mulliganChosen: false,
      lostUntil: 0,
      result: undefined,
    }]));
    // The game key is listed for tests that check no client ever logs it.
    this.record = {
      roomid, gamekey, stageIndex, mode, players: players.map((player) => player.userKey), firstAttackUserKey: first,
      randomIndex: this.random.below(1000), userlist: [], actions: [], relays: [], completions: [], reconfirms: [],
      syncErrors: 0, noticeLogs: [], networkErrors: [], results: {}, questCounts: {}, crashReports: [], resends: [],
      end: null,
    };
  }

  nowSeconds() {
    return Math.floor(this.clock() / 1000);
  }

  get over() {
    return this.phase === Phase.OVER;
  }

  get playing() {
    return this.phase === Phase.PLAY;
  }

  // The second mover's deck starts with the stage's extra card.
  loginDeck(cards, movesFirst) {
    const extra = movesFirst ? null : this.rules.extraCard(this.stageIndex);
    return extra ? [extra, ...cards] : [...cards];
  }

  member(userKey) {
    return this.members.get(userKey);
  }

  other(userKey) {
    return [...this.members.values()].find((member) => member.userKey !== userKey);
  }

  userlist() {
    return [...this.members.values()].map((member) => member.info);
  }

  send(member, name, body, code = 0) {
    if (member.peer) {
      setImmediate(() => member.peer.onNotice(name, body));
    } else if (member.link && member.link.open) {
      member.link.send(name, body, code);
    }
  }

  sendToAll(name, body) {
    for (const member of this.members.values()) {
      this.send(member, name, body);
    }
  }

  after(ms, action) {
    const timer = setTimeout(() => {
      this.timers.delete(timer);
      action();
    }, ms);
    timer.unref();
    this.timers.add(timer);
  }

  finish(reason) {
    if (this.over) {
      return;
    }
    this.phase = Phase.OVER;
    this.record.end = reason;
    for (const timer of this.timers) {
      clearTimeout(timer);
    }
    this.timers.clear();
    this.log(`room ${this.roomid} over: ${reason}`);
    this.emit('over', reason);
  }

  // --- signing in ---

  // Checks the room, the game key and the player; answers { code, body } for GSLoginPacket.
  login(userKey, link, body) {
    const member = this.member(userKey);
    if (!member || body.roomid !== this.roomid || body.gamekey !== this.gamekey || body.svrid !== this.serverId) {
      return { code: 1008, body: null };
    }
    const returning = member.everSignedIn;
    member.everSignedIn = true;
    member.link = link;
    const signedIn = [...this.members.values()].filter((entry) => entry.everSignedIn || entry.peer).length;
    const reply = {
      result: 0, team: member.team, usercnt: signedIn, maxuser: this.members.size, svrid: this.serverId,
      roomid: this.roomid, serverTime: this.nowSeconds(), gmode: 0, randomIndex: this.record.randomIndex,
      firstAttackUserKey: this.record.firstAttackUserKey, mulliganSelectTime: this.mulliganDeadline,
      lstcnt: this.members.size, userlist: this.userlist(), bReLogin: body.bReLogin,
    };
    if (returning) {
      setImmediate(() => this.resolveLinkLoss(member));
    }
    return { code: 0, body: reply };
  }

  // The link of a player was lost: the other player hears it, and the lost one has a while to come back.
  linkLost(userKey, link) {
    const member = this.member(userKey);
    if (!member || member.link !== link) {
      return;
    }
    member.link = null;
    // A player who has reported the result has left the match, not lost it.
    if (this.over || member.result !== undefined) {
      return;
    }
    const seconds = this.settings.reconnectSeconds;
    member.lostUntil = this.nowSeconds() + seconds;
    this.record.networkErrors.push({ userKey, atAction: this.lastRelayed });
    this.send(this.other(userKey), 'GSNetworkErrorNoticePacket', { errorUserKey: userKey, reConnectVaildTime: seconds });
    this.after(seconds * 1000, () => {
      if (member.link === null && member.lostUntil > 0) {
        this.endByLinkLoss(member);
      }
    });
  }

  endByLinkLoss(member) {
    const winner = this.other(member.userKey);
    this.settle(member, ResultType.Disconnet_LOSE);
    this.settle(winner, ResultType.Disconnet_WIN);
    this.send(winner, 'GSGameEndNotice', { result: 0, exitusn: member.userKey });
    this.finish('linkLoss');
  }

  // A returning player: both hear that the link is back, with the time the player had left (0 once the
  // match is over, which ends it for that player).
  resolveLinkLoss(member) {
    const left = this.over ? 0 : Math.max(0, member.lostUntil - this.nowSeconds());
    member.lostUntil = 0;
    const notice = {
      errorUserKey: member.userKey, reConnectVaildTime: left, remainPlayTime: this.turnEnd,
      serverActionNum: this.lastRelayed,
    };
    this.send(member, 'GSNetworkErrorResolvedNoticePacket', notice);
    if (!this.over) {
      this.send(this.other(member.userKey), 'GSNetworkErrorResolvedNoticePacket', notice);
    }
  }

  // --- ready and mulligan ---

  ready(userKey) {
    const member = this.member(userKey);
    member.ready = true;
    const notice = { result: 0, usn: userKey, team: member.team, readyAll: 0, mulliganSelectTime: 0 };
    if (this.phase !== Phase.LOGIN || ![...this.members.values()].every((entry) => entry.ready)) {
      this.send(member, 'GSIamReadyNotice', notice);
      return;
    }
    this.phase = Phase.MULLIGAN;
    this.mulliganDeadline = this.nowSeconds() + this.settings.mulliganSeconds;
    for (const entry of this.members.values()) {
      this.send(entry, 'GSIamReadyNotice', {
        result: 0, usn: entry.userKey, team: entry.team, readyAll: 1, mulliganSelectTime: this.mulliganDeadline,
      });
    }
    // Whoever has not chosen by the deadline keeps the whole hand.
    this.after(this.settings.mulliganSeconds * 1000, () => {
      for (const entry of this.members.values()) {
        if (!entry.mulliganChosen) {
          this.chooseMulligan(entry, []);
        }
      }
      this.startWhenChosen();
    });
  }

  // The kept cards of the opening hand come first, the rest of the deck follows in the room's seeded order.
  chooseMulligan(member, replacedSerials) {
    member.mulliganChosen = true;
    const deck = member.info.cardlist;
    const handSize = this.rules.handSize(this.stageIndex, member.userKey === this.record.firstAttackUserKey);
    const replaced = new Set(replacedSerials);
    const kept = deck.slice(0, handSize).filter((card) => !replaced.has(card.mCardSN));
    const rest = deck.filter((card) => !kept.includes(card));
    member.info = { ...member.info, cardlist: [...kept, ...this.random.shuffled(rest)] };
  }

  mulligan(userKey, replacedSerials) {
    const member = this.member(userKey);
    if (this.phase !== Phase.MULLIGAN || member.mulliganChosen) {
      return Refusal.NOT_IN_PLAY;
    }
    this.chooseMulligan(member, replacedSerials);
    setImmediate(() => this.startWhenChosen());
    return Refusal.NONE;
  }

  startWhenChosen() {
    if (this.phase !== Phase.MULLIGAN || ![...this.members.values()].every((entry) => entry.mulliganChosen)) {
      return;
    }
    this.phase = Phase.PLAY;
    this.turnEnd = this.nowSeconds() + this.settings.turnSeconds;
    this.record.userlist = this.userlist();
    this.sendToAll('GSGameStartNoticePacket', {
      mRemainPlayTime: this.turnEnd, lstcnt: this.members.size, userlist: this.record.userlist,
    });
    this.emit('started');
  }

  // --- actions ---

  // An action is relayed when it carries the next number and every earlier one is settled.
  action(userKey, action) {
    if (this.phase !== Phase.PLAY) {
      return Refusal.NOT_IN_PLAY;
    }
    if (!Object.values(ActionType).includes(action.mActionType)) {
      return Refusal.UNKNOWN_ACTION;
    }
    if (action.mActionNum !== this.lastRelayed + 1 || this.lastSettled !== this.lastRelayed) {
      return Refusal.OUT_OF_ORDER;
    }
    this.lastRelayed = action.mActionNum;
    this.record.actions.push(action);
    this.pending.set(action.mActionNum, { action, reports: new Map(), reconfirming: false, reconfirms: new Map() });
    for (const member of this.members.values()) {
      this.record.relays.push({ actionNum: action.mActionNum, to: member.userKey });
      this.send(member, 'GSGamePlayActionNoticePacket', { gamePlayActionData: action });
    }
    return Refusal.NONE;
  }

  // The notices above a number again, for a player who missed them.
  resendActionsAbove(userKey, lastNumber) {
    const member = this.member(userKey);
    this.record.resends.push({ userKey, above: lastNumber });
    for (const action of this.record.actions.filter((entry) => entry.mActionNum > lastNumber)) {
      this.send(member, 'GSGamePlayActionNoticePacket', { gamePlayActionData: action });
    }
  }

  noticeLog(userKey, result) {
    this.record.noticeLogs.push({ userKey, result });
  }

  // A completion report; answers the reply's result code.
  complete(userKey, completeData, syncValue) {
    const entry = this.pending.get(completeData.mActionNum);
    if (!entry) {
      return completeData.mActionNum <= this.lastSettled ? Refusal.NONE : Refusal.OUT_OF_ORDER;
    }
    if (entry.reports.has(userKey)) {
      return Refusal.NONE;
    }
    const recorded = this.faults.recordedSyncValue(userKey, syncValue);
    entry.reports.set(userKey, recorded);
    this.record.completions.push({ actionNum: completeData.mActionNum, userKey, syncDataValue: recorded });
    this.emit('completion', { userKey, completeData, syncValue });
    if (entry.reports.size === this.members.size) {
      setImmediate(() => this.compareReports(entry));
    }
    return Refusal.NONE;
  }

  reconfirm(userKey, completeData, syncValue) {
    const entry = this.pending.get(completeData.mActionNum);
    if (!entry || !entry.reconfirming || entry.reconfirms.has(userKey)) {
      return Refusal.NOT_IN_PLAY;
    }
    const recorded = this.faults.recordedSyncValue(userKey, syncValue);
    entry.reconfirms.set(userKey, recorded);
    this.record.reconfirms.push({ actionNum: completeData.mActionNum, userKey, syncDataValue: recorded });
    this.emit('reconfirm', { userKey, completeData, syncValue });
    if (entry.reconfirms.size === this.members.size) {
      setImmediate(() => this.compareReconfirms(entry));
    }
    return Refusal.NONE;
  }

  completeData(entry) {
    return { mActionNum: entry.action.mActionNum, mActionType: entry.action.mActionType, mRemainPlayTime: this.turnEnd };
  }

  compareReports(entry) {
    if (this.over) {
      return;
    }
    if (new Set(entry.reports.values()).size === 1) {
      this.settleAction(entry);
      return;
    }
    entry.reconfirming = true;
    this.sendToAll('GSDataSyncErrorReConfirmNoticePacket', { gamePlayActionCompleteData: this.completeData(entry) });
  }

  compareReconfirms(entry) {
    if (this.over) {
      return;
    }
    if (new Set(entry.reconfirms.values()).size === 1) {
      this.settleAction(entry);
      return;
    }
    this.record.syncErrors += 1;
    for (const member of this.members.values()) {
      this.send(member, 'GSDataSyncErrorNoticePacket', this.hooks.syncError(member.userKey));
    }
    this.finish('syncError');
  }

  settleAction(entry) {
    this.pending.delete(entry.action.mActionNum);
    this.lastSettled = entry.action.mActionNum;
    if (entry.action.mActionType === ActionType.PassTurn) {
      this.turnEnd = this.nowSeconds() + this.settings.turnSeconds;
    }
    this.sendToAll('GSGamePlayActionAllPlayerCompleteNoticePacket',
      { gamePlayActionCompleteData: this.completeData(entry) });
    this.emit('settled', entry.action.mActionNum);
  }

  // --- the end ---

  // A player's result, kept once: a result the server settled already (a lost link) stands. A scripted
  // player takes the mirrored result. Answers what the player's result reply carries.
  result(userKey, resultType) {
    const member = this.member(userKey);
    const answer = this.settle(member, resultType);
    const other = this.other(userKey);
    if (other.peer && other.result === undefined && MIRRORED_RESULT.has(member.result)) {
      this.settle(other, MIRRORED_RESULT.get(member.result));
    }
    if ([...this.members.values()].every((entry) => entry.result !== undefined)) {
      this.finish(this.record.end || 'result');
    }
    return answer;
  }

  // The quest counts a player's result carried, kept as sent for tests of what the client counted.
  recordQuestCounts(userKey, { daily, achievement, profile }) {
    this.record.questCounts[userKey] = { daily, achievement, profile };
  }

  settle(member, resultType) {
    if (member.result === undefined) {
      member.result = resultType;
      this.record.results[member.userKey] = resultType;
      member.settled = this.hooks.settle(member.userKey, resultType);
    }
    return { mResultType: member.result, ...member.settled };
  }

  escape(userKey) {
    if (this.phase !== Phase.PLAY) {
      return Refusal.NOT_IN_PLAY;
    }
    this.sendToAll('GSGameEscapeNoticePacket', { checkHack: false, escapeusn: userKey });
    this.finish('escape');
    return Refusal.NONE;
  }

  explode(usn) {
    this.sendToAll('GSGameRoomExplodeNotice', { usn });
    this.finish('explode');
  }

  // The game server ends the match because one player left it.
  endGame(exitusn) {
    this.sendToAll('GSGameEndNotice', { result: 0, exitusn });
    this.finish('gameEnd');
  }
}

module.exports = { GameRoom, ResultType, ActionType, Refusal };
