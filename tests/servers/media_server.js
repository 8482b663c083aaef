'use strict';
// Serves the files of one folder over HTTP with byte ranges, as a movie host does; 404 for anything else.
// Counts the ranged requests it answered at GET /ranges.
//   node media_server.js --root <folder>
const fs = require('fs');
const path = require('path');
const lifecycle = require('./lib/lifecycle');

const log = lifecycle.log('media');

function serveFile(request, response, file, counters) {
  const size = fs.statSync(file).size;
  const range = /^bytes=(\d*)-(\d*)$/.exec(request.headers.range || '');
  let start = 0;
  let end = size - 1;
  if (range) {
    start = range[1] === '' ? Math.max(0, size - Number(range[2])) : Number(range[1]);
    end = range[1] !== '' && range[2] !== '' ? Math.min(Number(range[2]), size - 1) : size - 1;
    if (start > end || start >= size) {
      response.writeHead(416, { 'Content-Range': `bytes */${size}` });
      response.end();
      return;
    }
    counters.ranges += 1;
    response.writeHead(206, {
      'Content-Type': 'video/mp4',
      'Accept-Ranges': 'bytes',
      'Content-Range': `bytes ${start}-${end}/${size}`,
      'Content-Length': end - start + 1,
    });
  } else {
    response.writeHead(200, { 'Content-Type': 'video/mp4', 'Accept-Ranges': 'bytes', 'Content-Length': size });
  }
  fs.createReadStream(file, { start, end }).pipe(response);
}

async function main() {
  const options = lifecycle.parseArguments(process.argv.slice(2), { root: '', lifetime: String(10 * 60 * 1000) });
  const root = path.resolve(options.root);
  const counters = { ranges: 0 };
  const server = lifecycle.createServer(options, (request, response) => {
    const url = new URL(request.url, `http://${lifecycle.LOOPBACK}`);
    if (url.pathname === '/ranges') {
      response.writeHead(200, { 'Content-Type': 'text/plain' });
      response.end(String(counters.ranges));
      return;
    }
    const file = path.join(root, path.normalize(decodeURIComponent(url.pathname)));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
      return;
    }
    serveFile(request, response, file, counters);
  });
  const port = await lifecycle.listen(server);
  lifecycle.stopWhenAsked([server], Number(options.lifetime));
  lifecycle.announce({ http: port });
}

main().catch((error) => {
  log(error.stack || String(error));
  process.exit(1);
});
