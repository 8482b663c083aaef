'use strict';
// Game-server commands of the control endpoint. A command names a player by user key where it acts on one
// link; a room command acts on the latest room unless it names one.
//   {"game":"peer","userKey":100002,"stage":201,"roomPassword":"123456","deckid":1}
//                                   a scripted peer waits for a match on that stage (and friend room code)
//   {"game":"peerAction","action":{"mActionType":2,...}}   the latest scripted peer sends this action next
//   {"game":"dropLink","userKey":K}                        cut that player's game-server socket
//   {"game":"stallLink","userKey":K,"ms":N}                hold that player's traffic both ways for N ms
//   {"game":"repeatNotice","class":"GS...","userKey":K,"count":1}   send the next such notice(s) twice
//   {"game":"withholdNotice","class":"GS...","userKey":K,"count":1} never send the next such notice(s)
//   {"game":"alterSync","delta":1,"userKey":K,"count":1}   add delta to the next recorded sync value(s)
//   {"game":"refuseLogin","code":1008,"count":1}           refuse the next login(s) with this code
//   {"game":"explode","usn":0,"roomid":R}                  the room explodes
//   {"game":"end","exitusn":K,"roomid":R}                  the server ends the match: K left it
//   {"game":"settings","reconnectSeconds":20,"turnSeconds":60,"mulliganSeconds":30,"seed":7}
//                                                          for rooms opened from now on
const { stateOf } = require('../handlers/web/support/lobby');

const SETTING_NAMES = ['reconnectSeconds', 'turnSeconds', 'mulliganSeconds', 'seed'];

function countOf(command) {
  return Number.isInteger(command.count) && command.count > 0 ? command.count : 1;
}

function userKeyOf(command, required) {
  if (command.userKey === undefined && !required) {
    return undefined;
  }
  if (!Number.isInteger(command.userKey)) {
    throw new Error(`${command.game} needs a userKey`);
  }
  return command.userKey;
}

function linkOf(matches, userKey) {
  for (const room of [...matches.rooms.values()].reverse()) {
    const member = room.member(userKey);
    if (member && member.link) {
      return member.link;
    }
  }
  throw new Error(`no game-server link of player ${userKey}`);
}

function roomOf(matches, command) {
  if (command.roomid === undefined) {
    return matches.latestRoom();
  }
  const room = matches.room(command.roomid);
  if (!room) {
    throw new Error(`no room ${command.roomid}`);
  }
  return room;
}

function noticeClass(command) {
  if (typeof command.class !== 'string' || !command.class.startsWith('GS')) {
    throw new Error(`${command.game} needs a game-server notice class`);
  }
  return command.class;
}

function applyGameControl(command, { matches, context }) {
  if (!matches) {
    throw new Error('this server has no game server');
  }
  const { faults } = matches;
  switch (command.game) {
    case 'peer': {
      const peer = matches.addScriptedPeer(stateOf(context), {
        userKey: command.userKey === undefined ? 100002 : userKeyOf(command, true),
        stageIndex: command.stage, roomPassword: command.roomPassword || '', deckid: command.deckid || 1,
      });
      return { userKey: peer.userKey };
    }
    case 'peerAction':
      matches.scriptedPeer().queue(command.action || {});
      break;
    case 'dropLink':
      linkOf(matches, userKeyOf(command, true)).drop();
      break;
    case 'stallLink':
      if (!Number.isFinite(command.ms) || command.ms <= 0) {
        throw new Error('a stall needs ms');
      }
      linkOf(matches, userKeyOf(command, true)).stall(command.ms);
      break;
    case 'repeatNotice':
      faults.addNoticeFault(noticeClass(command), userKeyOf(command, false), 'repeat', countOf(command));
      break;
    case 'withholdNotice':
      faults.addNoticeFault(noticeClass(command), userKeyOf(command, false), 'withhold', countOf(command));
      break;
    case 'alterSync':
      if (!Number.isInteger(command.delta) || command.delta === 0) {
        throw new Error('a sync alteration needs a delta');
      }
      faults.alterSyncValues(command.delta, userKeyOf(command, false), countOf(command));
      break;
    case 'refuseLogin':
      faults.refuseLogins(Number.isInteger(command.code) ? command.code : 1008, countOf(command));
      break;
    case 'explode':
      roomOf(matches, command).explode(Number.isInteger(command.usn) ? command.usn : 0);
      break;
    case 'end':
      roomOf(matches, command).endGame(userKeyOf({ ...command, userKey: command.exitusn, game: 'end' }, true));
      break;
    case 'settings':
      for (const name of SETTING_NAMES) {
        if (command[name] !== undefined) {
          if (!Number.isInteger(command[name]) || command[name] < 0) {
            throw new Error(`${name} is a whole number`);
          }
          matches.settings[name] = command[name];
        }
      }
      break;
    default:
      throw new Error(`unknown game command ${command.game}`);
  }
  return {};
}

module.exports = { applyGameControl };
