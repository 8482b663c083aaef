'use strict';
// What the lobby handlers share: the per-run state (accounts and login sessions, in memory only) and the
// registration of a request class with its reply class. A handler returns { code, body }; this module
// reads the request, checks the session, answers under the reply class and logs one line per request
// with the class, the data length and the code, never the data.
const path = require('path');
const { log: makeLog } = require('../../../lib/lifecycle');
const {
  ResponseError, EnvelopeError, readRequest, readBareRequest, encodeReplyEnvelope,
} = require('../../../lib/envelope');
const { AccountStore, loadAccountFixture } = require('./account_store');
const { LoginSessions } = require('./login_sessions');

const ACCOUNT_FIXTURE = path.join(__dirname, '..', '..', '..', 'fixtures', 'accounts.json');

const log = makeLog('web_server');
const states = new WeakMap();

function nowSeconds() {
  return Math.floor(Date.now() / 1000);
}

// The state of one server, made on its first request.
function stateOf(context) {
  let state = states.get(context);
  if (!state) {
    state = {
      accounts: new AccountStore(loadAccountFixture(ACCOUNT_FIXTURE), nowSeconds()),
      sessions: new LoginSessions(),
      supportRequests: [],
      nowSeconds,
    };
    states.set(context, state);
  }
  return state;
}

const ok = (body = {}) => ({ code: ResponseError.NONE, body });
const fail = (code, body = null) => ({ code, body });

function dataLength(data) {
  return typeof data === 'string' ? data.length : 0;
}

function answer(session, requestName, replyName, data, reply, syncId) {
  session.emit(replyName, encodeReplyEnvelope(reply.code, reply.body, syncId));
  log(`${requestName} (${dataLength(data)} chars) -> ${replyName} code ${reply.code}`);
}

// The answer scripted for the reply class, which stands in for the handler: the handler never runs. The
// reply fault itself writes it into the envelope on the way out; this is what the log line shows.
function scriptedAnswer(session, replyName) {
  const fault = session.faults && session.faults.nextAnswer(replyName);
  return fault && fail(fault.code, fault.body === undefined ? null : fault.body);
}

// Runs a handler; a request of the wrong shape is answered SYSTEM_ERROR with the reason in the log.
function run(requestName, handle) {
  try {
    return handle();
  } catch (error) {
    if (error instanceof EnvelopeError) {
      log(`${requestName} refused: ${error.message}`);
    } else {
      log(`${requestName} failed: ${error.stack || error}`);
    }
    return fail(ResponseError.SYSTEM_ERROR);
  }
}

// A request in the envelope from a signed-in player. The handler gets { account, body, envelope,
// loginSession, state, session, context }: loginSession is the checked record { userKey, socket, udid }.
function onSignedIn(router, requestName, replyName, bodyTable, handle) {
  router.on(requestName, ({ session, data, context }) => {
    const state = stateOf(context);
    let syncId = '';
    const reply = run(requestName, () => {
      const envelope = readRequest(data, bodyTable);
      syncId = envelope.syncId;
      const check = state.sessions.check(envelope.sessionId, envelope.userKey);
      if (check.code !== ResponseError.NONE) {
        return fail(check.code);
      }
      const scripted = scriptedAnswer(session, replyName);
      if (scripted) {
        return scripted;
      }
      const account = state.accounts.byUserKey(envelope.userKey);
      return handle({ account, body: envelope.body, envelope, loginSession: check.session, state, session, context });
    });
    answer(session, requestName, replyName, data, reply, syncId);
  });
}

// A request sent as a bare body, before any sign-in: handle({ body, state, session, context }).
function onBare(router, requestName, replyName, bodyTable, handle) {
  router.on(requestName, ({ session, data, context }) => {
    const state = stateOf(context);
    const reply = run(requestName, () => {
      const body = readBareRequest(data, bodyTable);
      return scriptedAnswer(session, replyName) || handle({ body, state, session, context });
    });
    answer(session, requestName, replyName, data, reply, '');
  });
}

// The versions the server information lists; none listed admits every version.
function versionAdmitted(context, version) {
  const versions = (context.fixtures && context.fixtures.serverInfo && context.fixtures.serverInfo.versions) || [];
  return versions.length === 0 || versions.some((entry) => entry.version === version);
}

module.exports = { stateOf, onSignedIn, onBare, ok, fail, versionAdmitted, log };
