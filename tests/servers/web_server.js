'use strict';
// Stand-in of the web server for the client's tests, on loopback only, with the game server of its matches
// on a second port. Prints {"http":P,"ws":P,"game":G} (one port serves the web server's HTTP and socket) and
// runs until stdin closes or SIGTERM.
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
const { MatchService } = require('./lib/match_service');
const { GameFaults } = require('./lib/game_faults');
const { stageRules } = require('./lib/stage_rules');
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

  const gameRouter = new EventRouter(lifecycle.log('game_server'));
  registerHandlers(gameRouter, path.join(__dirname, 'handlers', 'game'));
  const matches = new MatchService({
    rules: stageRules(), faults: new GameFaults(), clock: Date.now, log: lifecycle.log('game_server'),
  });
  const context = { fixtures: null, matches };
  let routes = null;
  const server = lifecycle.createServer(options, (request, response) => routes(request, response));
  const port = await lifecycle.listen(server);
  const scheme = options['tls-cert'] ? 'https' : 'http';
  context.fixtures = loadFixtures(options.fixtures, {
    host: lifecycle.LOOPBACK,
    port,
    httpBase: `${scheme}://${lifecycle.LOOPBACK}:${port}`,
  });

  const settings = {
    pingInterval: Number(options['ping-interval']),
    pingTimeout: Number(options['ping-timeout']),
    maxPayload: 1000000,
  };
  const hub = new SocketHub(server, {
    router, faults, context, settings, welcome: makeWelcome('RSConnected', { host: lifecycle.LOOPBACK, port }), log,
  });

  // The game server speaks plain WebSocket on loopback whatever the web server speaks.
  const gameServer = lifecycle.createServer({}, (request, response) => {
    response.writeHead(404);
    response.end();
  });
  const gamePort = await lifecycle.listen(gameServer);
  matches.address = { host: lifecycle.LOOPBACK, port: gamePort };
  const gameHub = new SocketHub(gameServer, {
    router: gameRouter, faults, context, settings,
    welcome: makeWelcome('GSConnected', { host: lifecycle.LOOPBACK, port: gamePort }), log,
  });
  routes = createWebRoutes({ faults, hub, fixtures: context.fixtures, clock: Date.now, log, router, matches, context });

  lifecycle.stopWhenAsked([server, gameServer], Number(options.lifetime), () => {
    hub.terminateAll();
    gameHub.terminateAll();
  });
  lifecycle.announce({ http: port, ws: port, game: gamePort });
}

main().catch((error) => {
  log(error.stack || String(error));
  process.exit(1);
});
