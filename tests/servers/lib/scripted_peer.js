'use strict';
// A player of the game server with no client behind it, for tests that run one real client: it is signed in
// and ready from the start, keeps its whole mulligan hand, reports every action complete with the value the
// real client reported (so the two agree unless a fault alters one), re-confirms the same way, and sends
// the actions a test queues for it, each once every earlier action is settled.
const { ActionType } = require('./game_room');

class ScriptedPeer {
  constructor({ userKey, stageIndex, roomPassword = '', deckid = 1 }) {
    this.userKey = userKey;
    this.stageIndex = stageIndex;
    this.roomPassword = roomPassword;
    this.deckid = deckid;
    this.queued = [];
    this.notices = [];
    this.room = null;
  }

  join(room) {
    this.room = room;
    const member = room.member(this.userKey);
    member.peer = this;
    member.ready = true;
    room.on('started', () => this.sendQueued());
    room.on('settled', () => this.sendQueued());
    room.on('completion', ({ userKey, completeData, syncValue }) => {
      if (userKey !== this.userKey) {
        setImmediate(() => room.complete(this.userKey, completeData, syncValue));
      }
    });
    room.on('reconfirm', ({ userKey, completeData, syncValue }) => {
      if (userKey !== this.userKey) {
        setImmediate(() => room.reconfirm(this.userKey, completeData, syncValue));
      }
    });
  }

  onNotice(name, body) {
    this.notices.push(name);
    if (name === 'GSIamReadyNotice' && body.readyAll === 1) {
      this.room.mulligan(this.userKey, []);
    } else if (name === 'GSGamePlayActionNoticePacket') {
      this.room.noticeLog(this.userKey, 1);
    }
  }

  // An action to send, as far as the test gives it; the number, the sender and the sync value are the peer's.
  queue(action) {
    this.queued.push({
      mActionType: ActionType.PassTurn, mCardInstantID: 0, mCardIndex: 0, mTouchPointAreaType: 4,
      mTouchPointUnitSlot: 0, mTouchPointUserKey: 0, misPlayerPassTurn: true, ...action,
    });
    setImmediate(() => this.sendQueued());
  }

  sendQueued() {
    const room = this.room;
    if (!room || this.queued.length === 0 || room.lastSettled !== room.lastRelayed || !room.playing) {
      return;
    }
    const last = room.record.completions.filter((entry) => entry.userKey === this.userKey).pop();
    const action = {
      ...this.queued.shift(), mActionNum: room.lastRelayed + 1, mPlayerUserKey: this.userKey,
      syncDataValue: last ? last.syncDataValue : 0,
    };
    room.action(this.userKey, action);
  }
}

module.exports = { ScriptedPeer };
