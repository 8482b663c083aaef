'use strict';
// Test support: runs web_server.js as a child process and talks to it as the client does, over one
// Engine.IO WebSocket on loopback. Every wait is bounded.
const { spawn } = require('child_process');
const http = require('http');
const path = require('path');
const readline = require('readline');
const WebSocket = require('ws');
const { encodeBody, decodeBody } = require('../lib/codec');

const SERVER_DIR = path.join(__dirname, '..');
const WAIT_MS = 5000;
const CLIENT_VERSION = '0.1.0';

function withDeadline(promise, what, ms = WAIT_MS) {
  let timer;
  const deadline = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`timed out waiting for ${what}`)), ms);
  });
  return Promise.race([promise, deadline]).finally(() => clearTimeout(timer));
}

class ServerProcess {
  static async start() {
    const child = spawn(process.execPath, ['web_server.js'], { cwd: SERVER_DIR, stdio: ['pipe', 'pipe', 'pipe'] });
    const server = new ServerProcess(child);
    const lines = readline.createInterface({ input: child.stdout });
    const announced = new Promise((resolve, reject) => {
      lines.once('line', (line) => resolve(JSON.parse(line)));
      child.once('exit', (code) => reject(new Error(`web_server.js exited with ${code}: ${server.stderr}`)));
    });
    const ports = await withDeadline(announced, 'the server to announce its port');
    server.port = ports.ws;
    server.gamePort = ports.game;
    return server;
  }

  constructor(child) {
    this.child = child;
    this.stderr = '';
    child.stderr.on('data', (chunk) => { this.stderr += chunk.toString('utf8'); });
  }

  async stop() {
    if (this.child.exitCode !== null) {
      return;
    }
    const exited = new Promise((resolve) => this.child.once('exit', resolve));
    this.child.stdin.end();
    await withDeadline(exited, 'the server to stop').catch(() => this.child.kill('SIGKILL'));
  }
}

class WebClient {
  // The web server welcomes with RSConnected, the game server with GSConnected.
  static async connect(port, welcomeName = 'RSConnected') {
    const client = new WebClient(new WebSocket(`ws://127.0.0.1:${port}/socket.io/?EIO=4&transport=websocket`));
    const welcome = await client.next(welcomeName);
    client.socketId = decodeBody(welcome).socketid;
    return client;
  }

  constructor(ws) {
    this.ws = ws;
    this.events = [];
    this.waiters = [];
    this.opened = new Promise((resolve, reject) => {
      ws.once('open', resolve);
      ws.once('error', reject);
    });
    ws.on('message', (frame) => this.onFrame(frame.toString('utf8')));
  }

  onFrame(text) {
    if (!text.startsWith('42')) {
      return;
    }
    const [name, data] = JSON.parse(text.slice(2));
    const waiter = this.waiters.find((candidate) => candidate.name === name);
    if (waiter) {
      this.waiters.splice(this.waiters.indexOf(waiter), 1);
      waiter.resolve(data);
    } else {
      this.events.push({ name, data });
    }
  }

  // The data of the next event of this name, taken from those already received or waited for.
  next(name, ms = WAIT_MS) {
    const index = this.events.findIndex((event) => event.name === name);
    if (index >= 0) {
      return Promise.resolve(this.events.splice(index, 1)[0].data);
    }
    return withDeadline(new Promise((resolve) => this.waiters.push({ name, resolve })), `event ${name}`, ms);
  }

  // Whether an event of this name has arrived and not been taken.
  hasPending(name) {
    return this.events.some((event) => event.name === name);
  }

  async send(name, data) {
    await this.opened;
    this.ws.send(`42${JSON.stringify([name, data])}`);
  }

  // Sends a request and decodes the reply envelope { code, syncId, body }.
  async request(requestName, replyName, data) {
    await this.send(requestName, data);
    return decodeBody(await this.next(replyName));
  }

  // Sends a body in the envelope of a signed-in player (or of anyone, with the fields overridden).
  signedRequest(requestName, replyName, login, body, overrides = {}) {
    return this.request(requestName, replyName, envelope(login, body, overrides));
  }

  close() {
    this.ws.close();
  }
}

function envelope(login, body, overrides = {}) {
  return encodeBody({ userKey: login.userKey, no: Date.now(), version: CLIENT_VERSION, sessionId: login.sessionId,
    sig: '', syncId: 0, body, ...overrides });
}

function loginBody(emailid, password, overrides = {}) {
  return {
    loginType: 1, uid: '', udid: 'test-device', emailid, password, os: 'Linux', device: 'test', platform: 1,
    country: 'kr', language: 'en', timeZone: 'UTC', version: CLIENT_VERSION, pin: '', adid: '', facebook: 0,
    duration: 0, linkType: -1, linkUid: '', lastTime: 0, relogin: 0, ...overrides,
  };
}

// Signs in and returns the reply envelope.
function login(client, emailid, password, overrides = {}) {
  return client.request('RQLoginPacket', 'RSLoginPacketBody', encodeBody(loginBody(emailid, password, overrides)));
}

// Posts one command to the control endpoint and returns its JSON answer.
function control(port, command) {
  const body = JSON.stringify(command);
  const answer = new Promise((resolve, reject) => {
    const request = http.request({ host: '127.0.0.1', port, path: '/control', method: 'POST',
      headers: { 'content-type': 'application/json', 'content-length': Buffer.byteLength(body) } }, (response) => {
      let text = '';
      response.on('data', (chunk) => { text += chunk; });
      response.on('end', () => resolve(JSON.parse(text)));
    });
    request.on('error', reject);
    request.end(body);
  });
  return withDeadline(answer, 'the control answer');
}

module.exports = { ServerProcess, WebClient, envelope, loginBody, login, encodeBody, control, CLIENT_VERSION };
