'use strict';
// System operations: the reload of the server's tables and the customer-service requests. Requests are
// kept in memory for the run; their text and mail address are never logged.
const { onSignedIn, onBare, ok } = require('./support/lobby');

const REQUEST_FIELDS = { type: 'short', request: 'string', email: 'string' };
const GUEST_FIELDS = {
  ...REQUEST_FIELDS, udid: 'string', os: 'string', device: 'string', country: 'string', language: 'string',
  timeZone: 'string', version: 'string',
};

module.exports = function registerSystemHandlers(router) {
  // The stand-in's tables are its fixtures, read once per run; a reload has nothing to refresh.
  onSignedIn(router, 'RQReloadServerCSV', 'RSReloadServerCSV', {}, () => ok());
  onSignedIn(router, 'RQCustomerSatisfactionBody', 'RSCustomerSatisfactionBody', REQUEST_FIELDS,
    ({ account, body, state }) => {
      state.supportRequests.push({ userKey: account.userKey, ...body });
      return ok();
    });
  onBare(router, 'RQCustomerSatisfactionGuestBody', 'RSCustomerSatisfactionGuestBody', GUEST_FIELDS,
    ({ body, state }) => {
      state.supportRequests.push({ userKey: 0, ...body });
      return ok();
    });
};
