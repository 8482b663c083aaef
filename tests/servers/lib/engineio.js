'use strict';
// Engine.IO 4 packets and the Socket.IO event encoding, as far as the client speaks them:
// WebSocket transport only, text frames, the default namespace, events of one name and one value.

const EnginePacket = Object.freeze({ OPEN: '0', CLOSE: '1', PING: '2', PONG: '3', MESSAGE: '4', UPGRADE: '5', NOOP: '6' });
const SocketPacket = Object.freeze({ CONNECT: '0', DISCONNECT: '1', EVENT: '2', ACK: '3', ERROR: '4' });

function encodeOpen({ sid, pingInterval, pingTimeout, maxPayload }) {
  return EnginePacket.OPEN + JSON.stringify({ sid, upgrades: [], pingInterval, pingTimeout, maxPayload });
}

function encodeEvent(name, data) {
  const args = data === undefined ? [name] : [name, data];
  return EnginePacket.MESSAGE + SocketPacket.EVENT + JSON.stringify(args);
}

// Splits a frame into its engine type, its socket type (for messages) and the rest.
function decodeFrame(text) {
  if (typeof text !== 'string' || text.length === 0) {
    return null;
  }
  const engineType = text[0];
  if (engineType !== EnginePacket.MESSAGE) {
    return { engineType, payload: text.slice(1) };
  }
  return { engineType, socketType: text[1], payload: text.slice(2) };
}

// An event payload is a JSON array: [name] or [name, data]. Anything else is refused with a reason.
function decodeEvent(payload) {
  let args;
  try {
    args = JSON.parse(payload);
  } catch (error) {
    // The parser's message can quote the frame; a frame may carry a password or a session id.
    return { error: `event payload is not JSON (${payload.length} characters)` };
  }
  if (!Array.isArray(args) || args.length < 1 || args.length > 2) {
    return { error: 'event payload must be an array of one or two values' };
  }
  if (typeof args[0] !== 'string') {
    return { error: 'event name must be a string' };
  }
  return { name: args[0], data: args[1] };
}

module.exports = { EnginePacket, SocketPacket, encodeOpen, encodeEvent, decodeFrame, decodeEvent };
