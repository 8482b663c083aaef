'use strict';
// Matching on the web server and the rooms of the game server, which share one process. Ranked players
// pair by stage, friends by stage and room code; a pair gets a room with a fresh game key and each player a
// matching notice naming the game server. A scripted peer (a test's stand-in opponent) waits in a queue like
// a player. Rooms stay listed after their end, as recordings that replays are read from.
const crypto = require('crypto');
const { decode } = require('@msgpack/msgpack');
const { encodeReplyEnvelope } = require('./envelope');
const { GameRoom, ResultType } = require('./game_room');
const { ScriptedPeer } = require('./scripted_peer');
const { AccountRecords } = require('../handlers/web/support/account_store');

const SERVER_ID = 1;
const FIRST_ROOM_ID = 1001;
const FRIEND_CODE = /^\d{6}$/;
const TIER_POINTS_PER_MATCH = 10;
const SYNC_ERROR_PENALTY_SECONDS = 600;
const WAIT_SECONDS_ESTIMATE = 10;
const WINS = new Set([ResultType.WIN, ResultType.Disconnet_WIN, ResultType.ESCAPE_WIN]);
const LOSSES = new Set([ResultType.LOSE, ResultType.Disconnet_LOSE, ResultType.ESCAPE_LOSE]);

const DEFAULT_SETTINGS = Object.freeze({ reconnectSeconds: 20, turnSeconds: 60, seed: 7 });
// The build a match of this run was played with: the client version the server information lists.
const RUN_BUILD_VERSION = '0.1.0';

// The player's record in a match: the account's figures and the cards of the chosen deck, in deck order.
function playerInfo(account, deckid) {
  const deck = account.decks.find((entry) => entry.mDeckKey === deckid);
  if (!deck) {
    return null;
  }
  const cards = deck.mDeckCardList.map((serial) => account.cards.find((card) => card.mCardSN === serial))
    .filter(Boolean);
  const { mWinCount = 0, mLoseCount = 0, mDrawCount = 0, mCurrentTierPoint = 0 } = account.arena;
  return {
    usn: account.userKey, nick: account.name, lv: account.lv, team: '', clistcnt: cards.length,
    arenaPoint: mCurrentTierPoint, totalplaycount: mWinCount + mLoseCount + mDrawCount, cardlist: cards,
  };
}

// A client's recording as it sent it; only the fields a replay answers are kept.
function recordingOf(base64) {
  const { randomIndex, firstAttackUserKey, userlist, actionData } = decode(Buffer.from(base64, 'base64'));
  if (!Array.isArray(userlist) || userlist.length !== 2 || !Array.isArray(actionData)) {
    throw new Error('a recording needs its two players and its actions');
  }
  return { randomIndex, firstAttackUserKey, userlist, actionData };
}

// A player's deck as the battle log's deck view lists it.
function battleLogCards(info) {
  return info.cardlist.map(({ mIndex, mAtk, mHP }) => ({ mIndex, mAtk, mHP }));
}

class MatchService {
  constructor({ rules, faults, clock, log }) {
    this.rules = rules;
    this.faults = faults;
    this.clock = clock;
    this.log = log;
    this.address = null;  // { host, port } of the game server, once it listens
    this.settings = { ...DEFAULT_SETTINGS, mulliganSeconds: rules.mulliganSeconds };
    this.queues = new Map();  // queue key -> [{ userKey, webSession, info, peer }]
    this.rooms = new Map();
    this.addedLogs = [];  // battle logs a test added, each with the replay it answers
    this.nextRoomId = FIRST_ROOM_ID;
  }

  nowSeconds() {
    return Math.floor(this.clock() / 1000);
  }

  // The queue of a matching request, or a refusal code: a stage that is no network stage, or a friend room
  // code that is not six digits.
  queueKey(stageIndex, roomPassword) {
    const stage = this.rules.stage(stageIndex);
    if (stage && stage.mode === 'PVP') {
      return { key: `PVP:${stageIndex}`, mode: 'PVP' };
    }
    if (stage && stage.mode === 'FRIEND') {
      return FRIEND_CODE.test(roomPassword) ? { key: `FRIEND:${stageIndex}:${roomPassword}`, mode: 'FRIEND' }
        : { refusal: 1008 };
    }
    return { refusal: 3000 };
  }

  // A matching request of a signed-in player; answers { code, body } for RSMatchingPacketBody.
  request(state, account, { stageIndex, deckid, roomPassword }, webSession) {
    const queue = this.queueKey(stageIndex, roomPassword);
    const info = playerInfo(account, deckid);
    if (queue.refusal || !info) {
      return { code: queue.refusal || 1008, body: null };
    }
    this.leaveQueues(account.userKey);
    const waiting = this.queues.get(queue.key) || [];
    this.queues.set(queue.key, waiting);
    waiting.push({ userKey: account.userKey, webSession, info });
    if (waiting.length >= 2) {
      const pair = waiting.splice(0, 2);
      setImmediate(() => this.openRoom(state, stageIndex, queue.mode, pair));
    }
    return { code: 0, body: { stageIndex, waitcount: waiting.length, waitsec: WAIT_SECONDS_ESTIMATE } };
  }

  leaveQueues(userKey) {
    let left = false;
    for (const waiting of this.queues.values()) {
      const index = waiting.findIndex((entry) => entry.userKey === userKey);
      if (index >= 0) {
        waiting.splice(index, 1);
        left = true;
      }
    }
    return left;
  }

  // A scripted peer waits in the queue of its stage (and room code), as a player of that account would.
  addScriptedPeer(state, options) {
    const peer = new ScriptedPeer(options);
    const account = state.accounts.byUserKey(peer.userKey);
    const queue = this.queueKey(peer.stageIndex, peer.roomPassword);
    const info = account ? playerInfo(account, peer.deckid) : null;
    if (queue.refusal || !info) {
      throw new Error('a scripted peer needs an account with that deck and a network stage');
    }
    this.leaveQueues(peer.userKey);
    const waiting = this.queues.get(queue.key) || [];
    this.queues.set(queue.key, waiting);
    waiting.push({ userKey: peer.userKey, info, peer });
    return peer;
  }

  // The scripted peer of the latest room that has one.
  scriptedPeer() {
    const rooms = [...this.rooms.values()].reverse();
    for (const room of rooms) {
      const member = [...room.members.values()].find((entry) => entry.peer);
      if (member) {
        return member.peer;
      }
    }
    throw new Error('no room has a scripted peer');
  }

  openRoom(state, stageIndex, mode, pair) {
    const roomid = this.nextRoomId;
    this.nextRoomId += 1;
    const gamekey = crypto.randomInt(1, 2 ** 32 - 1);
    const room = new GameRoom({
      roomid, gamekey, serverId: SERVER_ID, stageIndex, mode,
      players: pair.map(({ userKey, info }) => ({ userKey, info })),
      settings: { ...this.settings }, rules: this.rules, faults: this.faults,
      hooks: {
        settle: (userKey, resultType) => this.settle(state, mode, userKey, resultType),
        syncError: (userKey) => this.syncError(state, userKey),
      },
      clock: this.clock, log: this.log,
    });
    this.rooms.set(roomid, room);
    const notice = {
      result: 0, gserverid: SERVER_ID, groomid: roomid, gserverip: this.address.host, gserverport: this.address.port,
      gserverkey: gamekey, gmode: 0, ladder: mode === 'PVP' ? 1 : 0,
    };
    for (const entry of pair) {
      if (entry.peer) {
        entry.peer.join(room);
      } else {
        entry.webSession.emit('RSMatchingNoticePacketBody', encodeReplyEnvelope(0, notice));
      }
    }
    this.log(`room ${roomid} opened on stage ${stageIndex} (${mode})`);
  }

  room(roomid) {
    return this.rooms.get(roomid);
  }

  latestRoom() {
    const rooms = [...this.rooms.values()];
    if (rooms.length === 0) {
      throw new Error('no room is open');
    }
    return rooms[rooms.length - 1];
  }

  // A ranked result moves the tier points and the counts; a friend match leaves the arena record alone.
  settle(state, mode, userKey, resultType) {
    const account = state.accounts.byUserKey(userKey);
    const before = account.arena.mCurrentTierPoint;
    if (mode === 'PVP') {
      const arena = account.arena;
      if (WINS.has(resultType)) {
        arena.mCurrentTierPoint += TIER_POINTS_PER_MATCH;
        arena.mWinCount += 1;
      } else if (LOSSES.has(resultType)) {
        arena.mCurrentTierPoint = Math.max(0, arena.mCurrentTierPoint - TIER_POINTS_PER_MATCH);
        arena.mLoseCount += 1;
      } else {
        arena.mDrawCount += 1;
      }
      arena.mBestTierPoint = Math.max(arena.mBestTierPoint, arena.mCurrentTierPoint);
    }
    return { BeforeTierPoint: before, arenaData: this.arenaOf(state, account) };
  }

  arenaOf(state, account) {
    return AccountRecords.arena(account, state.accounts.season);
  }

  // A sync error bars the player from network matches for a while; the login reports it from then on.
  syncError(state, userKey) {
    const account = state.accounts.byUserKey(userKey);
    account.todaySyncErrorCount = (account.todaySyncErrorCount || 0) + 1;
    account.pvpModeEntryTimeLimit = this.nowSeconds() + SYNC_ERROR_PENALTY_SECONDS;
    return { todaySyncErrorCount: account.todaySyncErrorCount, pvpModeEntryTimeLimit: account.pvpModeEntryTimeLimit };
  }

  // A client that crashed out of a match reports it on its next start: a match still waiting for it ends
  // as its loss. Answers the arena record, or null when the player had no such match.
  crashResult(state, account, roomid) {
    const room = this.rooms.get(roomid);
    const member = room ? room.member(account.userKey) : undefined;
    if (!member) {
      return null;
    }
    room.record.crashReports.push(account.userKey);
    if (!room.over && room.playing) {
      room.endByLinkLoss(member);
    }
    return this.arenaOf(state, account);
  }

  // A recorded match as the replay request answers it, seen from one of its players.
  replay(usn, battleLogSN) {
    const added = this.addedLogs.find((log) => log.mLogSN === battleLogSN);
    if (added) {
      return added.mArenaBattleLogUserDataList.some((player) => player.mUserKey === usn)
        ? { mResultType: added.mWinUserKey === usn ? ResultType.WIN : ResultType.LOSE, ...added.replay, usn } : null;
    }
    const room = this.rooms.get(battleLogSN);
    if (!room || !room.member(usn) || room.record.userlist.length === 0) {
      return null;
    }
    const { record } = room;
    return {
      usn, mResultType: record.results[usn] === undefined ? ResultType.WIN : record.results[usn],
      randomIndex: record.randomIndex, firstAttackUserKey: record.firstAttackUserKey, userlist: record.userlist,
      actionData: record.actions,
    };
  }

  recordings() {
    return [...this.rooms.values()].map((room) => room.record);
  }

  // A match a test recorded itself: a battle log entry (mLogSN, players, winner, build) with the replay
  // body its replay request answers ({ randomIndex, firstAttackUserKey, actionData }). The players' records
  // and cards are those of their accounts' first decks, as a ranked match would have sent them; a client's
  // own recording (`replay.recording`: { randomIndex, firstAttackUserKey, userlist, actionData } as
  // MessagePack in base64) keeps its players and decks as it recorded them.
  addBattleLog(state, log) {
    if (!log || !Number.isInteger(log.mLogSN) || !Array.isArray(log.mArenaBattleLogUserDataList) || !log.replay) {
      throw new Error('a battle log needs mLogSN, mArenaBattleLogUserDataList and replay');
    }
    const replay = log.replay.recording ? recordingOf(log.replay.recording) : log.replay;
    const infos = replay.userlist || log.mArenaBattleLogUserDataList.map((player) => {
      const account = state.accounts.byUserKey(player.mUserKey);
      const info = account ? playerInfo(account, account.decks[0].mDeckKey) : null;
      if (!info) {
        throw new Error(`no account with a deck has the key ${player.mUserKey}`);
      }
      return info;
    });
    this.addedLogs = this.addedLogs.filter((entry) => entry.mLogSN !== log.mLogSN);
    this.addedLogs.push({
      mBattleTime: this.nowSeconds(), mSeasonID: 0, mBuildVersion: RUN_BUILD_VERSION, mWinUserKey: 0, ...log,
      replay: { randomIndex: 0, firstAttackUserKey: infos[0].usn, actionData: [], ...replay, userlist: infos },
      cards: Object.fromEntries(infos.map((info) => [info.usn, battleLogCards(info)])),
    });
  }

  // The player's ranked matches of this run, newest first: the finished ranked rooms and the added logs.
  battleLogsOf(userKey) {
    const fromRooms = [...this.rooms.values()]
      .filter((room) => room.record.mode === 'PVP' && room.over && room.member(userKey) && room.record.userlist.length > 0)
      .map((room) => this.battleLogOfRoom(room));
    return [...fromRooms, ...this.addedLogs.filter((log) =>
      log.mArenaBattleLogUserDataList.some((player) => player.mUserKey === userKey))].reverse();
  }

  battleLogOfRoom(room) {
    const { record } = room;
    const winner = Object.keys(record.results).map(Number).find((key) => WINS.has(record.results[key])) || 0;
    const change = (key) => (WINS.has(record.results[key]) ? TIER_POINTS_PER_MATCH
      : LOSSES.has(record.results[key]) ? -TIER_POINTS_PER_MATCH : 0);
    return {
      mLogSN: room.roomid, mBattleTime: this.nowSeconds(), mSeasonID: 0, mBuildVersion: RUN_BUILD_VERSION,
      mWinUserKey: winner,
      mArenaBattleLogUserDataList: record.userlist.map((info) => ({
        mUserKey: info.usn, mName: info.nick, mTierPoint: info.arenaPoint, mGetTierPoint: change(info.usn),
        mPlayCount: info.totalplaycount })),
      cards: Object.fromEntries(record.userlist.map((info) => [info.usn, battleLogCards(info)])),
    };
  }
}

module.exports = { MatchService, playerInfo };
