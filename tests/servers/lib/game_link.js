'use strict';
// One player's connection to the game server, as a room sends to it: every message goes through the
// notice faults (sent twice, or withheld), and a stalled link holds its messages and reads nothing until
// the stall ends.
const { encodeReplyEnvelope } = require('./envelope');

class GameLink {
  constructor(session, userKey, faults) {
    this.session = session;
    this.userKey = userKey;
    this.faults = faults;
    this.held = [];
    this.stallTimer = null;
  }

  get open() {
    return this.session.ws.readyState === this.session.ws.OPEN;
  }

  send(name, body, code = 0) {
    const fault = this.faults.takeNoticeFault(name, this.userKey);
    if (fault === 'withhold') {
      return;
    }
    const data = encodeReplyEnvelope(code, body);
    const times = fault === 'repeat' ? 2 : 1;
    for (let i = 0; i < times; i += 1) {
      if (this.stallTimer) {
        this.held.push([name, data]);
      } else {
        this.session.emit(name, data);
      }
    }
  }

  stall(ms) {
    this.session.ws.pause();
    clearTimeout(this.stallTimer);
    this.stallTimer = setTimeout(() => {
      this.stallTimer = null;
      this.session.ws.resume();
      for (const [name, data] of this.held.splice(0)) {
        this.session.emit(name, data);
      }
    }, ms);
    this.stallTimer.unref();
  }

  drop() {
    this.session.terminate();
  }
}

module.exports = { GameLink };
