'use strict';
// Login sessions: a sign-in issues a fresh session id, which every later request of that player carries.
// One session per account: a new sign-in retires the old id, and a request still carrying it learns that
// the account signed in elsewhere.
const crypto = require('crypto');
const { ResponseError } = require('../../../lib/envelope');

const Retired = Object.freeze({ REPLACED: 'replaced', CLOSED: 'closed' });

class LoginSessions {
  constructor() {
    this.live = new Map();      // session id -> { userKey, socket, udid }
    this.retired = new Map();   // session id -> Retired reason
    this.byUserKey = new Map(); // user key -> live session id
  }

  // Opens a session for the account and returns its id with the session it replaced, if any.
  open(userKey, socket, udid) {
    const previousId = this.byUserKey.get(userKey);
    const previous = previousId === undefined ? null : this.live.get(previousId);
    if (previous) {
      this.retire(previousId, Retired.REPLACED);
    }
    const sessionId = crypto.randomBytes(24).toString('base64url');
    this.live.set(sessionId, { userKey, socket, udid });
    this.byUserKey.set(userKey, sessionId);
    return { sessionId, replaced: previous };
  }

  // Every id issued in this run, live or retired.
  issuedIds() {
    return [...this.live.keys(), ...this.retired.keys()];
  }

  // The result code for a request's session id and user key, with the session when it is valid.
  check(sessionId, userKey) {
    const session = this.live.get(sessionId);
    if (session) {
      if (session.userKey !== userKey) {
        return { code: ResponseError.SESSION_WRONG };
      }
      return { code: ResponseError.NONE, session };
    }
    if (this.retired.get(sessionId) === Retired.REPLACED) {
      return { code: ResponseError.OVERLAP_LOGIN };
    }
    return { code: ResponseError.SESSION_WRONG };
  }

  close(sessionId) {
    if (this.live.has(sessionId)) {
      this.retire(sessionId, Retired.CLOSED);
    }
  }

  closeAccount(userKey) {
    const sessionId = this.byUserKey.get(userKey);
    if (sessionId !== undefined) {
      this.close(sessionId);
    }
  }

  retire(sessionId, reason) {
    const { userKey } = this.live.get(sessionId);
    this.live.delete(sessionId);
    this.retired.set(sessionId, reason);
    if (this.byUserKey.get(userKey) === sessionId) {
      this.byUserKey.delete(userKey);
    }
  }
}

module.exports = { LoginSessions };
