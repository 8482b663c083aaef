'use strict';
// Sign-in and the account itself: login with account id and password, account find by sign-in identity,
// the device's account list, provider links, logout and withdrawal.
const { ResponseError, encodeReplyEnvelope } = require('../../lib/envelope');
const { AccountRecords } = require('./support/account_store');
const { onSignedIn, onBare, ok, fail, versionAdmitted } = require('./support/lobby');
const { PackShop } = require('./support/pack_shop');

const KICK_REASON_OVERLAP_LOGIN = 99;
const FIND_FIELDS = { udid: 'string', version: 'string', finds: [{ loginType: 'short', uid: 'string' }] };
const NO_LINK = -1;

const LOGIN_FIELDS = {
  loginType: 'short', uid: 'string', udid: 'string', emailid: 'string', password: 'string', os: 'string',
  device: 'string', platform: 'short', country: 'string', language: 'string', timeZone: 'string', version: 'string',
  pin: 'string', adid: 'string', facebook: 'long', duration: 'int', linkType: 'short', linkUid: 'string',
  lastTime: 'long', relogin: 'int',
};

// Why an account may not sign in, as a result code; NONE when it may.
function signInRefusal(state, account, password) {
  // A wrong password answers as an unknown id does, so that the answer does not tell which ids exist.
  if (!account || !state.accounts.passwordMatches(account, password)) {
    return ResponseError.USER_NOT_FOUND;
  }
  if (account.withdrawn) {
    return ResponseError.ACCOUNT_WITHDRAW;
  }
  if (account.blocked) {
    return ResponseError.ACCOUNT_BLOCKED;
  }
  return ResponseError.NONE;
}

// Links a further sign-in identity when nobody holds it yet; true when the link was made.
function addLink(state, account, loginType, uid) {
  if (loginType === NO_LINK || uid === '' || state.accounts.byIdentity(loginType, uid)) {
    return false;
  }
  account.links.push({ loginType, uid });
  return true;
}

function loginReply(state, account, sessionId, previousLoginTime, isJoin) {
  return {
    loginType: account.loginType,
    uid: account.uid,
    userKey: account.userKey,
    isJoin,
    sessionId,
    pid: account.accountId,
    name: account.name,
    timeZone: account.timeZone,
    time: state.nowSeconds(),
    timeGap: 0,
    banners: state.accounts.banners,
    eventMasters: [],
    lastTime: previousLoginTime,
    linked: account.links.length > 0 ? 1 : 0,
    nameCnt: account.nameCnt,
    gold: account.gold,
    tutorialStageClearIndex: account.tutorialStageClearIndex,
    pveStageClearIndex: account.pveStageClearIndex,
    collections: AccountRecords.collections(account),
    collCompletes: account.collCompletes,
    tutorials: account.tutorials,
    upgradeCardProbabilityDatas: state.accounts.upgradeCardProbabilityDatas,
    purchaseApiDatas: PackShop.records(account),
    totalPotAmount: state.accounts.totalPotAmount,
    madeWallet: account.madeWallet,
    // Set by the game server when a match of the account ended in a sync error.
    pvpModeEntryTimeLimit: account.pvpModeEntryTimeLimit || 0,
    todaySyncErrorCount: account.todaySyncErrorCount || 0,
  };
}

function login({ body, state, session, context }) {
  if (!versionAdmitted(context, body.version)) {
    return fail(ResponseError.VERSION_WRONG);
  }
  const account = state.accounts.byAccountId(body.emailid);
  const refusal = signInRefusal(state, account, body.password);
  if (refusal !== ResponseError.NONE) {
    return fail(refusal);
  }
  addLink(state, account, body.linkType, body.linkUid);
  if (body.udid !== '') {
    account.devices.add(body.udid);
  }
  account.timeZone = body.timeZone;
  const { sessionId, replaced } = state.sessions.open(account.userKey, session, body.udid);
  // The connection that held the account's previous session hears that it signed in elsewhere.
  if (replaced && replaced.socket !== session) {
    const kick = { reason: KICK_REASON_OVERLAP_LOGIN };
    replaced.socket.emit('RSKickPacket', encodeReplyEnvelope(ResponseError.NONE, kick));
  }
  const previousLoginTime = account.lastTime;
  account.lastTime = state.nowSeconds();
  return ok(loginReply(state, account, sessionId, previousLoginTime, previousLoginTime === 0 ? 1 : 0));
}

function findResult(account, entry) {
  if (!account) {
    return { result: ResponseError.USER_NOT_FOUND, loginType: entry.loginType, lv: 0, hardStage: 0, withdraw: 0,
      isBlocked: 0, userKey: 0, gold: 0, dia: 0, withdrawDate: 0, uid: entry.uid, name: '' };
  }
  return {
    result: ResponseError.NONE,
    loginType: entry.loginType,
    lv: account.lv,
    hardStage: 0,
    withdraw: account.withdrawn ? 1 : 0,
    isBlocked: account.blocked ? 1 : 0,
    userKey: account.userKey,
    gold: account.gold,
    dia: 0,
    withdrawDate: account.withdrawDate,
    uid: entry.uid,
    name: account.name,
  };
}

function findAccounts({ body, state, context }) {
  if (!versionAdmitted(context, body.version)) {
    return fail(ResponseError.VERSION_WRONG);
  }
  const accounts = body.finds.map((entry) => findResult(state.accounts.byIdentity(entry.loginType, entry.uid), entry));
  return ok({ accounts });
}

// The accounts signed in from the device of this session.
function deviceAccounts({ loginSession, state }) {
  const accounts = state.accounts.byDevice(loginSession.udid)
    .map((holder) => ({ loginType: holder.loginType, uid: holder.uid, lv: holder.lv }));
  return ok({ accounts });
}

function linkAccount({ account, body, state }) {
  if (body.uid === '') {
    return fail(ResponseError.NOT_ALLOWED_ACCESS);
  }
  const holder = state.accounts.byIdentity(body.link, body.uid);
  if (holder) {
    return ok({ lv: holder.lv, name: holder.name });
  }
  addLink(state, account, body.link, body.uid);
  return ok({ lv: -1, name: account.name });
}

function unlinkAccount({ account }) {
  const link = account.links.pop();
  return ok(link ? { loginType: link.loginType, uid: link.uid } : { loginType: NO_LINK, uid: '' });
}

module.exports = function registerAccountHandlers(router) {
  onBare(router, 'RQLoginPacket', 'RSLoginPacketBody', LOGIN_FIELDS, login);
  onBare(router, 'RQFindLoginPacket', 'RSFindLoginPacketBody', FIND_FIELDS, findAccounts);
  onSignedIn(router, 'RQAccountAllPacketBody', 'RSAccountAllPacketBody', {}, deviceAccounts);
  onSignedIn(router, 'RQBAccountLinkPacket', 'RSBAccountLinkPacketBody',
    { link: 'short', token: 'string', uid: 'string', udid: 'string' }, linkAccount);
  onSignedIn(router, 'RQBAccountUnlinkPacket', 'RSBAccountUnlinkPacketBody', {}, unlinkAccount);
  onSignedIn(router, 'RQAccountLogOutPacket', 'RSAccountLogOutPacket', {}, ({ envelope, state }) => {
    state.sessions.close(envelope.sessionId);
    return ok();
  });
  onSignedIn(router, 'RQUserWithDrawPacket', 'RSUserWithDrawPacket', {}, ({ account, state }) => {
    account.withdrawn = true;
    account.withdrawDate = state.nowSeconds();
    state.sessions.closeAccount(account.userKey);
    return ok();
  });
};
