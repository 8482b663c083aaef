'use strict';
// Faults of the game server scripted through the control endpoint: refused logins, notices sent twice or
// not at all to one player, and sync values altered as the server records them.

class GameFaults {
  constructor() {
    this.reset();
  }

  reset() {
    this.loginRefusals = [];
    this.noticeFaults = new Map();
    this.syncAlterations = [];
  }

  refuseLogins(code, count) {
    for (let i = 0; i < count; i += 1) {
      this.loginRefusals.push(code);
    }
  }

  // The code the next login is refused with, or undefined when it may pass.
  takeLoginRefusal() {
    return this.loginRefusals.shift();
  }

  // kind 'repeat' or 'withhold', for the next notices of a class sent to one player (any player when the
  // key is absent).
  addNoticeFault(noticeClass, userKey, kind, count) {
    const key = `${noticeClass}|${userKey === undefined ? '*' : userKey}`;
    const queue = this.noticeFaults.get(key) || [];
    for (let i = 0; i < count; i += 1) {
      queue.push(kind);
    }
    this.noticeFaults.set(key, queue);
  }

  takeNoticeFault(noticeClass, userKey) {
    for (const key of [`${noticeClass}|${userKey}`, `${noticeClass}|*`]) {
      const queue = this.noticeFaults.get(key);
      if (queue && queue.length > 0) {
        return queue.shift();
      }
    }
    return undefined;
  }

  alterSyncValues(delta, userKey, count) {
    for (let i = 0; i < count; i += 1) {
      this.syncAlterations.push({ delta, userKey });
    }
  }

  // The sync value as recorded: the next alteration for this player (or for anyone) is added to it.
  recordedSyncValue(userKey, value) {
    const index = this.syncAlterations.findIndex((entry) => entry.userKey === undefined || entry.userKey === userKey);
    if (index < 0) {
      return value;
    }
    const [{ delta }] = this.syncAlterations.splice(index, 1);
    return value + delta;
  }
}

module.exports = { GameFaults };
