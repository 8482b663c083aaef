'use strict';
// The control endpoint: tests script faults with one JSON command per POST /control.
//   {"fault":"delay","class":"time","ms":500,"count":1}   delay the next reply(s) of a class
//   {"fault":"drop","class":"RSDebugEcho"}                  never send the next reply of a class
//   {"fault":"closeSocket","code":4000,"reason":"bye"}      close every socket with a close frame
//   {"fault":"closeSocket","abrupt":true}                   cut every socket without a close frame
//   {"fault":"ignorePings","enabled":true}                  stop (or resume) answering pings
//   {"fault":"delayPongs","ms":300}                         answer every ping this much later (0: at once)
//   {"fault":"stopReading"}                                 read nothing more from the open sockets
//   {"fault":"malformedFrame","frame":"4{x"}                send a frame that does not decode
//   {"fault":"body","class":"RSLoginPacketBody","body":{}}  answer the next reply of a class with this body
//   {"fault":"body","class":"RS...","body":{...},"merge":true}   or with these fields over the real body
//   {"fault":"answer","class":"RS...","code":4000,"body":null}   answer the next request of a reply class with
//                                                           this code, and no body (null) or this body when
//                                                           given, without running its handler
//   {"fault":"pad","class":"serverinfo","bytes":2097152}    make the next HTTP reply longer by this much
//   {"fault":"redirect","class":"serverinfo","location":"http://..."}   answer 302 to this address
//   {"fault":"push","event":"RSLoginPacketBody","body":{...}}   send a code-0 reply nobody asked for
//   {"fault":"strayOpen","class":"RS..."}                   follow the next reply of a class with "0[]" and
//                                                           a second open packet
//   {"fault":"closePacket"}                                 send the Engine.IO close packet "1"
//   {"fault":"slowUpgrade","ms":4000,"count":1}             trickle the next upgrade answer(s) over ms
//   {"fault":"delay","class":"open","ms":500}               hold back the open packet and the welcome
//   {"fault":"reset"}                                       forget every scripted fault and received request
//   {"list":"requests"}                                     answer {"ok":true,"requests":[{class,body}...]}
//   {"set":"serverInfo","fields":{...}}                     change fields of the server information
//   {"game":...}                                            a game-server command (see lib/game_control.js)
//   {"list":"matches"}                                      answer {"ok":true,"matches":[recording...]}
//   {"add":"battleLog","log":{...}}                         list a match a test recorded in its players' battle
//                                                           logs, replayable (see MatchService.addBattleLog)
//   {"list":"sessionIds"}                                   every login session id issued in this run, so that
//                                                           tests can check no client log shows one

const { EnginePacket, encodeEvent } = require('./engineio');
const { encodeReplyEnvelope } = require('./envelope');
const { applyGameControl } = require('./game_control');
const { stateOf } = require('../handlers/web/support/lobby');

const MAX_PADDING_BYTES = 64 << 20;

// Applies a command; answers what the reply adds to {"ok":true}.
function applyControl(command, { faults, hub, fixtures, router, matches, context }) {
  if (command === null || typeof command !== 'object') {
    throw new Error('a command is a JSON object');
  }
  if (command.list === 'requests') {
    return { requests: router ? router.received : [] };
  }
  if (command.list === 'matches') {
    return { matches: matches ? matches.recordings() : [] };
  }
  if (command.list === 'sessionIds') {
    return { sessionIds: context ? stateOf(context).sessions.issuedIds() : [] };
  }
  if (command.add === 'battleLog') {
    matches.addBattleLog(stateOf(context), command.log);
    return;
  }
  if (command.game !== undefined) {
    return applyGameControl(command, { matches, context });
  }
  if (command.set === 'serverInfo') {
    Object.assign(fixtures.serverInfo, command.fields || {});
    return;
  }
  const count = Number.isInteger(command.count) && command.count > 0 ? command.count : 1;
  switch (command.fault) {
    case 'delay':
      if (!Number.isFinite(command.ms) || command.ms < 0) {
        throw new Error('a delay needs ms');
      }
      faults.addReplyFault(command.class, { kind: 'delay', ms: command.ms }, count);
      break;
    case 'drop':
      faults.addReplyFault(command.class, { kind: 'drop' }, count);
      break;
    case 'closeSocket':
      if (command.abrupt) {
        hub.terminateAll();
      } else {
        hub.closeAll(command.code || 1000, command.reason || 'closed by server');
      }
      break;
    case 'ignorePings':
      faults.ignorePings = command.enabled !== false;
      break;
    case 'delayPongs':
      if (!Number.isFinite(command.ms) || command.ms < 0) {
        throw new Error('a pong delay needs ms');
      }
      faults.pongDelayMs = command.ms;
      break;
    case 'stopReading':
      hub.pauseAll();
      break;
    case 'malformedFrame':
      hub.sendRawToAll(typeof command.frame === 'string' ? command.frame : '42["unterminated');
      break;
    case 'body':
      if (command.body === null || typeof command.body !== 'object') {
        throw new Error('a body fault needs a body object');
      }
      faults.addReplyFault(command.class, { kind: 'body', body: command.body, merge: command.merge === true }, count);
      break;
    case 'answer':
      if (!Number.isInteger(command.code)) {
        throw new Error('an answer fault needs a code');
      }
      if (command.body !== undefined && command.body !== null && typeof command.body !== 'object') {
        throw new Error('an answer body is an object or null');
      }
      faults.addReplyFault(command.class, { kind: 'answer', code: command.code, body: command.body }, count);
      break;
    case 'strayOpen':
      faults.addReplyFault(command.class, { kind: 'strayOpen' }, count);
      break;
    case 'pad':
      if (!Number.isInteger(command.bytes) || command.bytes < 0 || command.bytes > MAX_PADDING_BYTES) {
        throw new Error('padding needs bytes');
      }
      faults.addReplyFault(command.class, { kind: 'pad', bytes: command.bytes }, count);
      break;
    case 'redirect':
      if (typeof command.location !== 'string') {
        throw new Error('a redirect needs a location');
      }
      faults.addReplyFault(command.class, { kind: 'redirect', location: command.location }, count);
      break;
    case 'push':
      if (typeof command.event !== 'string') {
        throw new Error('a push needs an event');
      }
      hub.sendRawToAll(encodeEvent(command.event, encodeReplyEnvelope(command.code || 0, command.body || {})));
      break;
    case 'closePacket':
      hub.sendRawToAll(EnginePacket.CLOSE);
      break;
    case 'slowUpgrade':
      if (!Number.isFinite(command.ms) || command.ms <= 0) {
        throw new Error('a slow upgrade needs ms');
      }
      faults.slowUpgradeMs = command.ms;
      faults.slowUpgradesLeft = count;
      break;
    case 'reset':
      faults.reset();
      if (matches) {
        matches.faults.reset();
      }
      if (router) {
        router.received.length = 0;
      }
      break;
    default:
      throw new Error(`unknown command ${JSON.stringify(command)}`);
  }
  return {};
}

module.exports = { applyControl };
