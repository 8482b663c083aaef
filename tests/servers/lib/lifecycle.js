'use strict';
// What every local test server shares: loopback only, its ports announced as one JSON line on stdout,
// and an end when its parent closes stdin, sends SIGTERM, or a lifetime runs out.
const fs = require('fs');
const http = require('http');
const https = require('https');

const LOOPBACK = '127.0.0.1';

function log(name) {
  return (message) => process.stderr.write(`[${name}] ${message}\n`);
}

// Reads --key value pairs from the command line into an object of strings.
function parseArguments(argv, defaults) {
  const options = { ...defaults };
  for (let i = 0; i < argv.length; i += 1) {
    const match = /^--([\w-]+)$/.exec(argv[i]);
    if (!match || i + 1 >= argv.length) {
      throw new Error(`unexpected argument ${argv[i]}`);
    }
    options[match[1]] = argv[i + 1];
    i += 1;
  }
  return options;
}

// An HTTP server, or HTTPS when a certificate and key are given.
function createServer(options, onRequest) {
  if (options['tls-cert'] && options['tls-key']) {
    return https.createServer({ cert: fs.readFileSync(options['tls-cert']), key: fs.readFileSync(options['tls-key']) },
      onRequest);
  }
  return http.createServer(onRequest);
}

function listen(server) {
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, LOOPBACK, () => resolve(server.address().port));
  });
}

function announce(ports) {
  process.stdout.write(`${JSON.stringify(ports)}\n`);
}

function stopWhenAsked(servers, lifetimeMs, onStop = () => {}) {
  let stopping = false;
  const stop = () => {
    if (stopping) {
      return;
    }
    stopping = true;
    onStop();
    for (const server of servers) {
      server.close();
      if (server.closeAllConnections) {
        server.closeAllConnections();
      }
    }
    setTimeout(() => process.exit(0), 50).unref();
  };
  process.stdin.on('end', stop);
  process.stdin.on('close', stop);
  process.stdin.on('error', stop);
  process.stdin.resume();
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
  // A lifetime of 0 keeps the server until its stdin closes or it is told to stop.
  if (lifetimeMs > 0) {
    setTimeout(stop, lifetimeMs).unref();
  }
}

module.exports = { LOOPBACK, log, parseArguments, createServer, listen, announce, stopWhenAsked };
