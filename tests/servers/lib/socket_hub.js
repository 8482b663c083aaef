'use strict';
// Accepts WebSocket upgrades on one HTTP(S) server: Engine.IO sessions under /socket.io/, a plain echo
// under /echo for transport tests. Keeps every live socket so that faults can reach them.
const crypto = require('crypto');
const { URL } = require('url');
const { WebSocketServer } = require('ws');
const { EngineIoSession } = require('./engineio_session');

class SocketHub {
  constructor(server, { router, faults, context, settings, welcome, log }) {
    this.sessions = new Set();
    this.echoSockets = new Set();
    this.trickling = new Set();  // raw sockets of slow upgrades
    this.options = { router, faults, context, settings, log };
    this.welcome = welcome;
    this.log = log;
    this.wss = new WebSocketServer({ noServer: true, maxPayload: settings.maxPayload });
    server.on('upgrade', (request, socket, head) => this.onUpgrade(request, socket, head));
  }

  onUpgrade(request, socket, head) {
    const { faults } = this.options;
    if (faults.slowUpgradesLeft > 0) {
      faults.slowUpgradesLeft -= 1;
      this.trickleUpgrade(request, socket, faults.slowUpgradeMs);
      return;
    }
    const url = new URL(request.url, 'http://localhost');
    if (url.pathname === '/echo') {
      this.wss.handleUpgrade(request, socket, head, (ws) => this.acceptEcho(ws, request, url));
      return;
    }
    const isEngineIo = url.pathname === '/socket.io/' && url.searchParams.get('EIO') === '4' &&
      url.searchParams.get('transport') === 'websocket';
    if (!isEngineIo) {
      socket.end('HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n');
      return;
    }
    this.wss.handleUpgrade(request, socket, head, (ws) => this.acceptSession(ws, request));
  }

  // Writes a valid upgrade answer one byte at a time over totalMs, then leaves the socket silent: a client
  // that waits long enough opens a connection that never says anything.
  trickleUpgrade(request, socket, totalMs) {
    const accept = crypto.createHash('sha1')
      .update(`${request.headers['sec-websocket-key']}258EAFA5-E914-47DA-95CA-C5AB0DC85B11`)
      .digest('base64');
    const answer = Buffer.from('HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n' +
      `Sec-WebSocket-Accept: ${accept}\r\n\r\n`);
    const stepMs = totalMs / answer.length;
    this.trickling.add(socket);
    socket.on('close', () => this.trickling.delete(socket));
    socket.on('error', () => {});
    let sent = 0;
    const next = () => {
      if (socket.destroyed || sent >= answer.length) {
        return;
      }
      socket.write(answer.subarray(sent, sent + 1));
      sent += 1;
      setTimeout(next, stepMs);
    };
    next();
  }

  // With ?headers=1 the echo first sends the upgrade request's headers as a JSON object.
  acceptEcho(ws, request, url) {
    this.echoSockets.add(ws);
    if (url.searchParams.get('headers') === '1') {
      ws.send(JSON.stringify(request.headers));
    }
    ws.on('message', (data, isBinary) => ws.send(data, { binary: isBinary }));
    ws.on('close', () => this.echoSockets.delete(ws));
    ws.on('error', () => {});
  }

  acceptSession(ws, request) {
    const session = new EngineIoSession(ws, this.options);
    session.headers = request.headers;
    this.sessions.add(session);
    ws.on('close', () => this.sessions.delete(session));
    ws.on('error', (error) => this.log(`socket error: ${error.message}`));
    session.start(this.welcome);
  }

  allSockets() {
    return [...this.echoSockets, ...[...this.sessions].map((session) => session.ws)];
  }

  closeAll(code, reason) {
    for (const ws of this.allSockets()) {
      ws.close(code, reason);
    }
  }

  terminateAll() {
    for (const ws of this.allSockets()) {
      ws.terminate();
    }
    for (const socket of this.trickling) {
      socket.destroy();
    }
  }

  // The sockets' buffers fill up and a writing client stalls.
  pauseAll() {
    for (const ws of this.allSockets()) {
      ws.pause();
    }
  }

  sendRawToAll(text) {
    for (const ws of this.allSockets()) {
      if (ws.readyState === ws.OPEN) {
        ws.send(text);
      }
    }
  }
}

module.exports = { SocketHub };
