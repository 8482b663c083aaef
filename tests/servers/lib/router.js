'use strict';
// Routes incoming Socket.IO events to handlers by event name. Handler modules register themselves; a
// handler gets { session, name, data, context } and answers through session.emit. The router keeps the
// last requests it received, class and body only (the envelope's session and signature stay out), for the
// control endpoint to list.
const { decodeBody } = require('./codec');

const MAX_RECEIVED = 500;

function bodyOf(data) {
  try {
    const map = decodeBody(data);
    return map && typeof map === 'object' && 'body' in map ? map.body : map;
  } catch (error) {
    return null;
  }
}

class EventRouter {
  constructor(log) {
    this.handlers = new Map();
    this.log = log;
    this.received = [];
  }

  on(name, handler) {
    if (this.handlers.has(name)) {
      throw new Error(`a handler for ${name} is registered already`);
    }
    this.handlers.set(name, handler);
  }

  has(name) {
    return this.handlers.has(name);
  }

  async dispatch(session, name, data, context) {
    this.received.push({ class: name, body: bodyOf(data) });
    if (this.received.length > MAX_RECEIVED) {
      this.received.shift();
    }
    const handler = this.handlers.get(name);
    if (!handler) {
      this.log(`no handler for event ${name}`);
      return;
    }
    try {
      await handler({ session, name, data, context });
    } catch (error) {
      this.log(`handler for ${name} failed: ${error.stack || error}`);
    }
  }
}

module.exports = { EventRouter };
