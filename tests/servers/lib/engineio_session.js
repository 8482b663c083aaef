'use strict';
// One client connection speaking Engine.IO 4 over WebSocket. The client pings and the server answers;
// the server never pings. Events go to the router; replies go out through emit, past the reply faults.
const crypto = require('crypto');
const { EnginePacket, SocketPacket, encodeOpen, encodeEvent, decodeFrame, decodeEvent } = require('./engineio');
const { deliverReply } = require('./faults');
const { encodeBody, decodeBody } = require('./codec');

// A body fault puts its body in the reply envelope, in place of the real one or over its fields; an answer
// fault sets the code and, when it names one, the body (null for none).
function rewriteReply(data, fault) {
  if (!fault || (fault.kind !== 'body' && fault.kind !== 'answer')) {
    return data;
  }
  const envelope = decodeBody(data);
  if (fault.kind === 'answer') {
    envelope.code = fault.code;
    if (fault.body !== undefined) {
      envelope.body = fault.body;
    }
    return encodeBody(envelope);
  }
  const real = envelope.body !== null && typeof envelope.body === 'object' ? envelope.body : {};
  envelope.body = fault.merge ? { ...real, ...fault.body } : fault.body;
  return encodeBody(envelope);
}

class EngineIoSession {
  constructor(ws, { router, faults, context, settings, log }) {
    this.ws = ws;
    this.router = router;
    this.faults = faults;
    this.context = context;
    this.settings = settings;
    this.log = log;
    this.sid = crypto.randomBytes(15).toString('base64url');
    this.pingsReceived = 0;
    ws.on('message', (data, isBinary) => this.onFrame(data, isBinary));
  }

  // The open packet and the welcome go together, under the reply class "open".
  start(welcome) {
    deliverReply(this.faults, 'open', () => {
      this.sendOpen();
      if (welcome) {
        const { name, data } = welcome(this);
        this.sendRaw(encodeEvent(name, data));
      }
    });
  }

  sendOpen() {
    this.sendRaw(encodeOpen({
      sid: this.sid,
      pingInterval: this.settings.pingInterval,
      pingTimeout: this.settings.pingTimeout,
      maxPayload: this.settings.maxPayload,
    }));
  }

  // Sends an event reply, unless a fault of its class delays, drops or rewrites it. A stray-open fault
  // follows the reply with an empty open packet and a second well-formed one.
  emit(name, data) {
    deliverReply(this.faults, name, (fault) => {
      this.sendRaw(encodeEvent(name, rewriteReply(data, fault)));
      if (fault && fault.kind === 'strayOpen') {
        this.sendRaw(`${EnginePacket.OPEN}[]`);
        this.sendOpen();
      }
    });
  }

  sendRaw(text) {
    if (this.ws.readyState === this.ws.OPEN) {
      this.ws.send(text);
    }
  }

  close(code, reason) {
    this.ws.close(code, reason);
  }

  terminate() {
    this.ws.terminate();
  }

  onFrame(data, isBinary) {
    if (isBinary) {
      this.log('binary frame ignored');
      return;
    }
    const frame = decodeFrame(data.toString('utf8'));
    if (!frame) {
      return;
    }
    switch (frame.engineType) {
      case EnginePacket.PING:
        this.pingsReceived += 1;
        if (this.faults.ignorePings) {
          break;
        }
        if (this.faults.pongDelayMs > 0) {
          setTimeout(() => this.sendRaw(EnginePacket.PONG + frame.payload), this.faults.pongDelayMs);
        } else {
          this.sendRaw(EnginePacket.PONG + frame.payload);
        }
        break;
      case EnginePacket.CLOSE:
        this.ws.close(1000, 'close by client');
        break;
      case EnginePacket.MESSAGE:
        this.onSocketPacket(frame);
        break;
      default:
        break;
    }
  }

  onSocketPacket(frame) {
    if (frame.socketType !== SocketPacket.EVENT) {
      return;  // the client's disconnect "41" precedes its close "1"; nothing else is expected
    }
    const event = decodeEvent(frame.payload);
    if (event.error) {
      this.log(`dropped event frame: ${event.error}`);
      return;
    }
    this.router.dispatch(this, event.name, event.data, this.context);
  }
}

module.exports = { EngineIoSession };
