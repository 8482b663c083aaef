'use strict';
// The web server speaks first once the Engine.IO handshake is done: RSConnected, a bare body.
const { encodeBody } = require('./codec');

function makeWelcome(name, { host, port }) {
  return (session) => ({
    name,
    data: encodeBody({ socketid: session.sid, svrip: host, realport: port, strcypher: '', sessionKey: 0 }),
  });
}

module.exports = { makeWelcome };
