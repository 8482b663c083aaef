'use strict';
// A test-only event: RQDebugEcho is answered with RSDebugEcho carrying the same data, so transport and
// fault tests can exercise routing without any game message.

module.exports = function registerDebugHandlers(router) {
  router.on('RQDebugEcho', ({ session, data }) => {
    session.emit('RSDebugEcho', data);
  });
};
