'use strict';
// Stand-in of the web server for the client's tests, on loopback only. Prints {"http":P,"ws":P} (one port
// serves both) and runs until stdin closes or SIGTERM.
//   node web_server.js [--fixtures FILE] [--ping-interval MS] [--ping-timeout MS]
//                      [--tls-cert PEM --tls-key PEM] [--lifetime MS]
const fs = require('fs');
const path = require('path');
const { EventRouter } = require('./lib/router');
const { Faults } = require('./lib/faults');
const { SocketHub } = require('./lib/socket_hub');
const { createWebRoutes } = require('./lib/web_routes');
const { loadFixtures } = require('./lib/fixtures');
const { makeWelcome } = require('./lib/welcome');
const lifecycle = require('./lib/lifecycle');

const log = lifecycle.log('web_server');

// Every module in handlers/web registers its events; later handler sets join by adding a file there.
function registerHandlers(router, directory) {
  for (const file of fs.readdirSync(directory).filter((name) => name.endsWith('.js')).sort()) {
    require(path.join(directory, file))(router);
  }
}

async function main() {
  const options = lifecycle.parseArguments(process.argv.slice(2), {
    fixtures: path.join(__dirname, 'fixtures', 'web.json'),
    'ping-interval': '3000',
    'ping-timeout': '10000',
    lifetime: String(30 * 60 * 1000),
  });
  const faults = new Faults();
  const router = new EventRouter(log);
  registerHandlers(router, path.join(__dirname, 'handlers', 'web'));

  const context = { fixtures: null };
  let hub = null;
  let routes = null;
  const server = lifecycle.createServer(options, (request, response) => routes(request, response));
  const port = await lifecycle.listen(server);
  const scheme = options['tls-cert'] ? 'https' : 'http';
  context.fixtures = loadFixtures(options.fixtures, {
    host: lifecycle.LOOPBACK,
    port,
    httpBase: `${scheme}://${lifecycle.LOOPBACK}:${port}`,
  });

  hub = new SocketHub(server, {
    router,
    faults,
    context,
    settings: {
      pingInterval: Number(options['ping-interval']),
      pingTimeout: Number(options['ping-timeout']),
      maxPayload: 1000000,
    },
    welcome: makeWelcome('RSConnected', { host: lifecycle.LOOPBACK, port }),
    log,
  });
  routes = createWebRoutes({ faults, hub, fixtures: context.fixtures, clock: Date.now, log, router });

  lifecycle.stopWhenAsked([server], Number(options.lifetime), () => hub.terminateAll());
  lifecycle.announce({ http: port, ws: port });
}

main().catch((error) => {
  log(error.stack || String(error));
  process.exit(1);
});
