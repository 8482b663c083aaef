'use strict';
// The control endpoint: tests script faults with one JSON command per POST /control.
//   {"fault":"delay","class":"time","ms":500,"count":1}   delay the next reply(s) of a class
//   {"fault":"drop","class":"RSDebugEcho"}                  never send the next reply of a class
//   {"fault":"closeSocket","code":4000,"reason":"bye"}      close every socket with a close frame
//   {"fault":"closeSocket","abrupt":true}                   cut every socket without a close frame
//   {"fault":"ignorePings","enabled":true}                  stop (or resume) answering pings
//   {"fault":"stopReading"}                                 read nothing more from the open sockets
//   {"fault":"malformedFrame","frame":"4{x"}                send a frame that does not decode
//   {"fault":"reset"}                                       forget every scripted fault
//   {"set":"serverInfo","fields":{...}}                     change fields of the server information

function applyControl(command, { faults, hub, fixtures }) {
  if (command === null || typeof command !== 'object') {
    throw new Error('a command is a JSON object');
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
    case 'stopReading':
      hub.pauseAll();
      break;
    case 'malformedFrame':
      hub.sendRawToAll(typeof command.frame === 'string' ? command.frame : '42["unterminated');
      break;
    case 'reset':
      faults.reset();
      break;
    default:
      throw new Error(`unknown command ${JSON.stringify(command)}`);
  }
}

module.exports = { applyControl };
