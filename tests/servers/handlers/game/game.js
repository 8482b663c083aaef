'use strict';
// The game server's requests. A player signs in with the room, the game key and the user key the matching
// notice gave (the web session does not reach this server); every later request of that connection acts
// in that room as that player. Each request logs one line with its class and result code, never its data:
// the login carries the game key.
const { ResponseError, EnvelopeError, readRequest, encodeReplyEnvelope } = require('../../lib/envelope');
const { GameLink } = require('../../lib/game_link');
const { log: makeLog } = require('../../lib/lifecycle');

const log = makeLog('game_server');

const ACTION = {
  mActionNum: 'int', mActionType: 'int', mPlayerUserKey: 'long', mCardInstantID: 'int', mCardIndex: 'long',
  mTouchPointAreaType: 'int', mTouchPointUnitSlot: 'int', mTouchPointUserKey: 'long', misPlayerPassTurn: 'bool',
  syncDataValue: 'long',
};
const COMPLETE = { mActionNum: 'int', mActionType: 'int', mRemainPlayTime: 'long' };
const QUEST_COUNTS = [{ mQuestKey: 'int', mCompleteCount: 'int' }];
const LOGIN = {
  loginType: 'short', svrid: 'int', roomid: 'int', gamekey: 'uint', cliVersion: 'string', udid: 'string',
  bReLogin: 'bool',
};
const NOT_SIGNED_IN = ResponseError.NOT_ALLOWED_ACCESS;

function readEnvelope(requestName, data, table) {
  try {
    return readRequest(data, table);
  } catch (error) {
    if (!(error instanceof EnvelopeError)) {
      throw error;
    }
    log(`${requestName} refused: ${error.message}`);
    return null;
  }
}

function reply(session, requestName, replyName, code, body) {
  const link = session.gamePlayer && session.gamePlayer.link;
  if (link) {
    link.send(replyName, body, code);
  } else {
    session.emit(replyName, encodeReplyEnvelope(code, body));
  }
  log(`${requestName} -> ${replyName} code ${code}`);
}

function matches(context) {
  return context.matches;
}

function login({ session, data, context }) {
  const envelope = readEnvelope('GQLoginPacket', data, LOGIN);
  if (!envelope) {
    reply(session, 'GQLoginPacket', 'GSLoginPacket', ResponseError.SYSTEM_ERROR, null);
    return;
  }
  const service = matches(context);
  const refusal = service.faults.takeLoginRefusal();
  const room = service.room(envelope.body.roomid);
  if (refusal !== undefined || !room) {
    reply(session, 'GQLoginPacket', 'GSLoginPacket', refusal === undefined ? NOT_SIGNED_IN : refusal, null);
    return;
  }
  const link = new GameLink(session, envelope.userKey, service.faults);
  const answer = room.login(envelope.userKey, link, envelope.body);
  if (answer.code === 0) {
    session.gamePlayer = { room, userKey: envelope.userKey, link };
    session.ws.once('close', () => room.linkLost(envelope.userKey, link));
  }
  reply(session, 'GQLoginPacket', 'GSLoginPacket', answer.code, answer.body);
}

// A request of a signed-in player: handle({ room, userKey, body }) answers { code, body } for the reply;
// { silent: true } when the room has answered through its own notices.
function onPlayer(router, requestName, replyName, table, handle) {
  router.on(requestName, ({ session, data }) => {
    const envelope = readEnvelope(requestName, data, table);
    const player = session.gamePlayer;
    if (!envelope || !player || player.userKey !== envelope.userKey) {
      if (replyName) {
        reply(session, requestName, replyName, envelope ? NOT_SIGNED_IN : ResponseError.SYSTEM_ERROR, null);
      }
      return;
    }
    const answer = handle({ room: player.room, userKey: player.userKey, body: envelope.body });
    if (replyName && !answer.silent) {
      reply(session, requestName, replyName, answer.code, answer.body);
    } else {
      log(`${requestName} handled`);
    }
  });
}

const ok = (body = {}) => ({ code: 0, body });

module.exports = function registerGameHandlers(router) {
  router.on('GQLoginPacket', login);
  onPlayer(router, 'GQIamReady', 'GSIamReadyNotice', { roomid: 'int' }, ({ room, userKey }) => {
    // The room answers every ready player itself, with readyAll 1 once all are ready.
    room.ready(userKey);
    return { silent: true };
  });
  onPlayer(router, 'GQMulliganSelectPacket', 'GSMulliganSelectPacket', { roomid: 'int', mulliganSeqs: 'long[]' },
    ({ room, userKey, body }) => {
      const result = room.mulligan(userKey, body.mulliganSeqs);
      return ok({ result, selectAll: result === 0 ? 1 : 0 });
    });
  onPlayer(router, 'GQGamePlayActionPacket', 'GSGamePlayActionPacket', { gamePlayActionData: ACTION },
    ({ room, userKey, body }) => ok({ result: room.action(userKey, body.gamePlayActionData) }));
  onPlayer(router, 'GQGamePlayActionNoticeLogPacket', 'GSGamePlayActionNoticeLogPacket', { result: 'int' },
    ({ room, userKey, body }) => {
      room.noticeLog(userKey, body.result);
      return ok();
    });
  onPlayer(router, 'GQGamePlayActionCompletePacket', 'GSGamePlayActionCompletePacket',
    { gamePlayActionCompleteData: COMPLETE, syncDataValue: 'long' }, ({ room, userKey, body }) => {
      const result = room.complete(userKey, body.gamePlayActionCompleteData, body.syncDataValue);
      return ok({ result, serverActionNum: room.lastRelayed });
    });
  onPlayer(router, 'GQGameDataSyncReConfirmPacket', 'GSGameDataSyncReConfirmPacket',
    { gamePlayActionCompleteData: COMPLETE, syncDataValue: 'long' },
    ({ room, userKey, body }) => ok({ result: room.reconfirm(userKey, body.gamePlayActionCompleteData,
      body.syncDataValue) }));
  // The missed notices come back as notices; the request itself has no reply.
  onPlayer(router, 'GQGamePlayActionSyncPacket', null, { LastActionCompleteNumber: 'long' },
    ({ room, userKey, body }) => {
      room.resendActionsAbove(userKey, body.LastActionCompleteNumber);
      return ok();
    });
  onPlayer(router, 'GQGameRoomStatusPacket', 'GSGameRoomStatusPacket', { roomid: 'int' },
    ({ room }) => ok({ endGame: room.over }));
  onPlayer(router, 'GQGameResultPacket', 'GSGameResultPacket', {
    stageindex: 'int', mResultType: 'int', mDaliyQuestCompleteCountData: QUEST_COUNTS,
    mAchievementQuestCompleteCountData: QUEST_COUNTS, mProfileQuestCompleteCountData: QUEST_COUNTS,
  }, ({ room, userKey, body }) => {
    room.recordQuestCounts(userKey, {
      daily: body.mDaliyQuestCompleteCountData, achievement: body.mAchievementQuestCompleteCountData,
      profile: body.mProfileQuestCompleteCountData,
    });
    const { mResultType, BeforeTierPoint, arenaData } = room.result(userKey, body.mResultType);
    return ok({ mGameResultData: { mResultType }, BeforeTierPoint, arenaData });
  });
  onPlayer(router, 'GQGameEscapePacket', 'GSGameEscapeNoticePacket', { checkHack: 'bool' },
    ({ room, userKey }) => {
      // The escape notice goes to both players from the room; only a refused escape is answered here.
      const result = room.escape(userKey);
      return result === 0 ? { silent: true } : { code: result, body: null };
    });
  onPlayer(router, 'GQGamePingPacket', 'GSGamePingPacket', {}, () => ok());
};
