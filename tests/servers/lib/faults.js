'use strict';
// Faults scripted by tests through the control endpoint. A reply fault (delay or drop) applies to the next
// reply of one class: a Socket.IO reply event name, or an HTTP route class such as "time" or "serverinfo".

class Faults {
  constructor() {
    this.reset();
  }

  reset() {
    this.replyFaults = new Map();
    this.ignorePings = false;
    this.pongDelayMs = 0;
    this.slowUpgradeMs = 0;
    this.slowUpgradesLeft = 0;
  }

  addReplyFault(replyClass, fault, count = 1) {
    if (typeof replyClass !== 'string' || replyClass.length === 0) {
      throw new Error('a reply fault needs a class');
    }
    const queue = this.replyFaults.get(replyClass) || [];
    for (let i = 0; i < count; i += 1) {
      queue.push(fault);
    }
    this.replyFaults.set(replyClass, queue);
  }

  // The scripted answer due for the next reply of this class, left queued; undefined for none. It stands in
  // for the handler: the request is refused before anything changes, so a retry finds the state as it was.
  nextAnswer(replyClass) {
    const queue = this.replyFaults.get(replyClass);
    return queue && queue.length > 0 && queue[0].kind === 'answer' ? queue[0] : undefined;
  }

  // The fault for the next reply of this class, used up by the call; undefined for none.
  takeReplyFault(replyClass) {
    const queue = this.replyFaults.get(replyClass);
    if (!queue || queue.length === 0) {
      return undefined;
    }
    return queue.shift();
  }
}

// Runs a reply through the fault of its class: calls send at once, later, or never. Faults that change
// the reply itself (a body, padding, a redirect) reach send, which applies them.
function deliverReply(faults, replyClass, send) {
  const fault = faults.takeReplyFault(replyClass);
  if (!fault) {
    send(undefined);
  } else if (fault.kind === 'delay') {
    setTimeout(() => send(undefined), fault.ms);
  } else if (fault.kind !== 'drop') {
    send(fault);
  }
  return fault;
}

module.exports = { Faults, deliverReply };
