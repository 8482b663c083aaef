'use strict';
// Routes incoming Socket.IO events to handlers by event name. Handler modules register themselves; a
// handler gets { session, name, data, context } and answers through session.emit.

class EventRouter {
  constructor(log) {
    this.handlers = new Map();
    this.log = log;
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
