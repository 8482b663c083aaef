'use strict';
// Matching and the web server's side of a battle: ranked and friend matching and its cancel, the solo
// match and its result, the result of a network match a crash cut short, and replays of recorded matches.
const { ResponseError } = require('../../lib/envelope');
const { stageRules } = require('../../lib/stage_rules');
const { ResultType } = require('../../lib/game_room');
const { onSignedIn, ok, fail } = require('./support/lobby');

// A won solo stage counts as cleared for the stage's own kind of progress.
const CLEARED_INDEX = { PVE: 'pveStageClearIndex', Tutorial: 'tutorialStageClearIndex' };

function soloResult({ account, body }) {
  const stage = stageRules().stage(body.stageindex);
  if (!stage) {
    return fail(ResponseError.STAGE_NOTPLAY);
  }
  const progress = CLEARED_INDEX[stage.mode];
  if (progress && body.mResultType === ResultType.WIN) {
    account[progress] = Math.max(account[progress], body.stageindex);
  }
  return ok({
    stageindex: body.stageindex, clearstageindex: progress ? account[progress] : 0,
    mGameResultData: { mResultType: body.mResultType },
  });
}

module.exports = function registerMatchingHandlers(router) {
  onSignedIn(router, 'RQMatchingPacketBody', 'RSMatchingPacketBody',
    { stageIndex: 'int', deckid: 'ushort', roomPassword: 'string' },
    ({ account, body, state, session, context }) => context.matches.request(state, account, body, session));
  onSignedIn(router, 'RQMatchingCancelPacketBody', 'RSMatchingCancelPacketBody', { bAutoCancel: 'bool' },
    ({ account, body, context }) => {
      context.matches.leaveQueues(account.userKey);
      return ok({ bAutoCancel: body.bAutoCancel });
    });
  onSignedIn(router, 'RQSoloGamePacketBody', 'RSSoloGamePacketBody', { stageindex: 'int', deckid: 'ushort' },
    ({ body }) => (stageRules().stage(body.stageindex) ? ok({ stageindex: body.stageindex, deckid: body.deckid })
      : fail(ResponseError.STAGE_NOTPLAY)));
  onSignedIn(router, 'RQSoloGameResultPacket', 'RSSoloGameResultPacket', { stageindex: 'int', mResultType: 'int' },
    soloResult);
  onSignedIn(router, 'RQCrashErrorGameResultPacket', 'RSCrashErrorGameResultPacket', { roomid: 'int' },
    ({ account, body, state, context }) => {
      const arenaData = context.matches.crashResult(state, account, body.roomid);
      return arenaData ? ok({ arenaData }) : fail(ResponseError.NOT_ALLOWED_ACCESS);
    });
  onSignedIn(router, 'RQReplayGamePacket', 'RSReplayGamePacket', { usn: 'long', battleLogSN: 'long' },
    ({ body, context }) => {
      const replay = context.matches.replay(body.usn, body.battleLogSN);
      return replay ? ok(replay) : fail(ResponseError.NOT_ALLOWED_ACCESS);
    });
};
