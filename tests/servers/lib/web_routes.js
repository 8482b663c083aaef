'use strict';
// The web server's plain HTTP side: server information, server time, reachability, images, an echo for
// transport tests, and the control endpoint. Each route has a class that reply faults can name.
const { URL } = require('url');
const { encode } = require('@msgpack/msgpack');
const { deliverReply } = require('./faults');
const { fixturePictures } = require('./images');
const { applyControl } = require('./control');

const MAX_BODY_BYTES = 1 << 20;
const MAX_GENERATED_BYTES = 16 << 20;

function readBody(request) {
  return new Promise((resolve, reject) => {
    const parts = [];
    let size = 0;
    request.on('data', (part) => {
      size += part.length;
      if (size > MAX_BODY_BYTES) {
        reject(new Error('request body too large'));
        request.destroy();
        return;
      }
      parts.push(part);
    });
    request.on('end', () => resolve(Buffer.concat(parts)));
    request.on('error', reject);
  });
}

function send(response, status, body, contentType = 'text/plain') {
  const payload = Buffer.isBuffer(body) ? body : Buffer.from(String(body));
  response.writeHead(status, { 'Content-Type': contentType, 'Content-Length': payload.length });
  response.end(payload);
}

// A chunked reply carries no length, so a size limit cannot be enforced before the body arrives.
function sendChunked(response, body) {
  response.writeHead(200, { 'Content-Type': 'application/octet-stream' });
  const step = 16 * 1024;
  for (let offset = 0; offset < body.length; offset += step) {
    response.write(body.subarray(offset, offset + step));
  }
  response.end();
}

function createWebRoutes({ faults, hub, fixtures, clock, log, router, matches, context }) {
  const picture = fixturePictures(fixtures.images);

  const routes = [
    { method: 'GET', pattern: /^\/serverinfo\/(\w+)$/, replyClass: 'serverinfo',
      handle: (response, match, body, request, url, fault) => {
        // Padding rides in a field the client does not know, so the document stays valid.
        const info = fault && fault.kind === 'pad' ? { ...fixtures.serverInfo, padding: 'x'.repeat(fault.bytes) } : fixtures.serverInfo;
        send(response, 200, Buffer.from(encode(info)), 'application/x-msgpack');
      } },
    { method: 'GET', pattern: /^\/time$/, replyClass: 'time',
      handle: (response) => send(response, 200, String(Math.floor(clock() / 1000))) },
    { method: 'HEAD', pattern: /^\/reachability$/, replyClass: 'reachability',
      handle: (response) => send(response, 200, '') },
    { method: 'GET', pattern: /^\/reachability$/, replyClass: 'reachability',
      handle: (response) => send(response, 200, 'OK') },
    { method: 'GET', pattern: /^\/resource\/img\/([\w.-]+)$/, replyClass: 'image',
      handle: (response, match, body, request, url, fault) => {
        const png = picture(match[1]);
        if (!png) {
          send(response, 404, 'no such image');
          return;
        }
        // Bytes after the end of a PNG leave its header readable.
        const padding = fault && fault.kind === 'pad' ? Buffer.alloc(fault.bytes) : Buffer.alloc(0);
        send(response, 200, Buffer.concat([png, padding]), 'image/png');
      } },
    { method: 'POST', pattern: /^\/echo$/, replyClass: 'echo',
      handle: (response, match, body, request) =>
        send(response, 200, body, request.headers['content-type'] || 'application/octet-stream') },
    { method: 'GET', pattern: /^\/bytes\/(\d+)$/, replyClass: 'bytes',
      handle: (response, match, body, request, url) => {
        const size = Math.min(Number(match[1]), MAX_GENERATED_BYTES);
        const payload = Buffer.alloc(size, 'x');
        if (url.searchParams.get('chunked') === '1') {
          sendChunked(response, payload);
        } else {
          send(response, 200, payload, 'application/octet-stream');
        }
      } },
  ];

  async function handleControl(request, response) {
    try {
      const command = JSON.parse((await readBody(request)).toString('utf8'));
      const answer = applyControl(command, { faults, hub, fixtures, router, matches, context });
      send(response, 200, JSON.stringify({ ok: true, ...answer }), 'application/json');
    } catch (error) {
      send(response, 400, JSON.stringify({ ok: false, error: error.message }), 'application/json');
    }
  }

  return async function onRequest(request, response) {
    const url = new URL(request.url, 'http://localhost');
    if (request.method === 'POST' && url.pathname === '/control') {
      await handleControl(request, response);
      return;
    }
    const route = routes.find((candidate) => candidate.method === request.method && candidate.pattern.test(url.pathname));
    if (!route) {
      send(response, 404, 'not found');
      return;
    }
    let body;
    try {
      body = await readBody(request);
    } catch (error) {
      send(response, 413, error.message);
      return;
    }
    const match = url.pathname.match(route.pattern);
    deliverReply(faults, route.replyClass, (fault) => {
      try {
        if (fault && fault.kind === 'redirect') {
          response.writeHead(302, { Location: fault.location, 'Content-Length': 0 });
          response.end();
          return;
        }
        route.handle(response, match, body, request, url, fault);
      } catch (error) {
        log(`route ${url.pathname} failed: ${error.stack || error}`);
        if (!response.headersSent) {
          send(response, 500, 'server error');
        }
      }
    });
  };
}

module.exports = { createWebRoutes };
