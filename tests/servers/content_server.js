'use strict';
// Stand-in of the content server for the client's tests, on loopback only: serves the files of a publisher
// tree (GET and HEAD, single byte ranges), scripted faults per path (POST /control, see lib/content_faults.js),
// the log of requests served (GET /log) and, when started with a key, the chat translation route
// (POST /translate, see lib/translate_route.js). Where the tree has no such file, it serves the pictures of a
// fixture under img/, as the web server does under its resource address, so that a client whose resource
// address is this server finds its banner pictures. Prints {"http":P} and runs until stdin closes or SIGTERM.
//   node content_server.js --root FOLDER [--images FIXTURE] [--translate-key KEY --translate-region REGION]
//                          [--lifetime MS]
const fs = require('fs');
const path = require('path');
const { ContentFaults } = require('./lib/content_faults');
const { fixturePictures } = require('./lib/images');
const lifecycle = require('./lib/lifecycle');
const { createTranslateRoute } = require('./lib/translate_route');

const log = lifecycle.log('content_server');
const MAX_CONTROL_BYTES = 64 * 1024;
const TRICKLE_MS = 50;
const PICTURE_PATH = /^\/img\/([\w.-]+)$/;

// The file under root that a request path names, or null when the path would leave the tree.
function resolveFile(root, requestPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(requestPath);
  } catch (error) {
    return null;
  }
  if (decoded.includes('\0')) {
    return null;
  }
  const file = path.resolve(root, `.${path.posix.normalize(decoded)}`);
  return file.startsWith(root + path.sep) ? file : null;
}

// The one range of a "bytes=a-b" header within size, null for none, false for one that cannot be served.
function parseRange(header, size) {
  if (!header) {
    return null;
  }
  const match = /^bytes=(\d*)-(\d*)$/.exec(header.trim());
  if (!match || (match[1] === '' && match[2] === '')) {
    return false;
  }
  let start;
  let end;
  if (match[1] === '') {
    start = Math.max(0, size - Number(match[2]));
    end = size - 1;
  } else {
    start = Number(match[1]);
    end = match[2] === '' ? size - 1 : Math.min(Number(match[2]), size - 1);
  }
  return start <= end && start < size ? { start, end } : false;
}

// A byte at a time, never pausing long enough to look stalled.
function trickle(response, body, offset) {
  if (offset >= body.length || response.destroyed) {
    response.end();
    return;
  }
  response.write(body.subarray(offset, offset + 1));
  setTimeout(() => trickle(response, body, offset + 1), TRICKLE_MS);
}

// The file, or when it cannot be read the bytes that missing() gives instead (null for none: 404).
function serveFile(request, response, file, fault, missing) {
  fs.readFile(file, (error, content) => {
    const body = error ? missing() : content;
    if (!body) {
      response.writeHead(404).end();
      return;
    }
    serveContent(request, response, body, fault);
  });
}

function serveContent(request, response, content, fault) {
  if (fault === 'badManifest') {
    content = Buffer.from('{"mBundleVersion": 3');
  }
  const range = parseRange(request.headers.range, content.length);
  if (range === false) {
    response.writeHead(416, { 'Content-Range': `bytes */${content.length}` }).end();
    return;
  }
  let body = range ? content.subarray(range.start, range.end + 1) : content;
  const headers = { 'Content-Length': body.length, 'Accept-Ranges': 'bytes' };
  if (range) {
    headers['Content-Range'] = `bytes ${range.start}-${range.end}/${content.length}`;
  }
  response.writeHead(range ? 206 : 200, headers);
  if (request.method === 'HEAD') {
    response.end();
  } else if (fault === 'stall') {
    response.flushHeaders();
  } else if (fault === 'trickle') {
    trickle(response, body, 0);
  } else if (fault === 'truncate') {
    response.write(body.subarray(0, Math.floor(body.length / 2)));
    response.socket.end();
  } else {
    if (fault === 'wrongBytes' && body.length > 0) {
      body = Buffer.from(body);
      body[0] ^= 0xff;
    }
    response.end(body);
  }
}

function readControl(request, response, faults) {
  let text = '';
  request.setEncoding('utf8');
  request.on('data', (chunk) => {
    text += chunk;
    if (text.length > MAX_CONTROL_BYTES) {
      request.destroy();
    }
  });
  request.on('end', () => {
    try {
      faults.apply(JSON.parse(text));
      response.writeHead(200).end('{}');
    } catch (error) {
      response.writeHead(400).end(JSON.stringify({ error: error.message }));
    }
  });
}

async function main() {
  const options = lifecycle.parseArguments(process.argv.slice(2), {
    root: '',
    images: path.join(__dirname, 'fixtures', 'web.json'),
    'translate-key': '',
    'translate-region': '',
    lifetime: String(30 * 60 * 1000),
  });
  if (!options.root) {
    throw new Error('--root is required');
  }
  const root = fs.realpathSync(options.root);
  const picture = fixturePictures(JSON.parse(fs.readFileSync(options.images, 'utf8')).images || []);
  const faults = new ContentFaults();
  const served = [];
  const translate = createTranslateRoute({ key: options['translate-key'], region: options['translate-region'] });
  const server = lifecycle.createServer(options, (request, response) => {
    const requestPath = new URL(request.url, 'http://stand-in').pathname;
    if (request.method === 'POST' && requestPath === '/control') {
      readControl(request, response, faults);
      return;
    }
    if (requestPath === '/translate') {
      translate(request, response);
      return;
    }
    if (request.method === 'GET' && requestPath === '/log') {
      response.writeHead(200, { 'Content-Type': 'application/json' }).end(JSON.stringify(served));
      return;
    }
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405).end();
      return;
    }
    const fault = faults.take(requestPath);
    served.push({ method: request.method, path: requestPath, range: request.headers.range || null, fault: fault || null });
    const file = resolveFile(root, requestPath);
    if (fault === 'reset') {
      request.socket.destroy();
    } else if (fault === '404' || !file) {
      response.writeHead(404).end();
    } else if (fault === '500') {
      response.writeHead(500).end();
    } else if (fault === 'redirect') {
      response.writeHead(302, { Location: `http://content.invalid${requestPath}` }).end();
    } else {
      serveFile(request, response, file, fault, () => {
        const match = PICTURE_PATH.exec(requestPath);
        return match ? picture(match[1]) : null;
      });
    }
  });
  const port = await lifecycle.listen(server);
  lifecycle.stopWhenAsked([server], Number(options.lifetime));
  lifecycle.announce({ http: port });
  log(`serving ${root} on ${lifecycle.LOOPBACK}:${port}`);
}

main().catch((error) => {
  log(error.stack || String(error));
  process.exit(1);
});
