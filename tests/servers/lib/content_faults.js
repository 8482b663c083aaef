'use strict';
// Faults of the content stand-in, scripted per request path through POST /control:
//   {"path":"/aos/cards","fault":"404","count":3}   answer 404 the next 3 times
//   {"path":"/aos/cards","fault":"truncate"}       send half the file, then end the reply
//   {"path":"/aos/cards","fault":"wrongBytes"}     send the file's length with one byte changed
//   {"path":"/aos/cards","fault":"500"}            answer 500
//   {"path":"/aos/cards","fault":"redirect"}       answer 302 to the same path on another host
//   {"path":"/aos/cards","fault":"trickle"}        send the file a byte every 50 ms
//   {"path":"/aos/cards","fault":"stall"}          send the headers and nothing more
//   {"path":"/aos/cards","fault":"reset"}          cut the connection without a reply
//   {"path":"/aos/version.txt","fault":"badManifest"}   answer a text that is not a manifest
//   {"fault":"clear"}                              forget every scripted fault

const KINDS = new Set(['404', '500', 'redirect', 'trickle', 'truncate', 'wrongBytes', 'stall', 'reset', 'badManifest']);

class ContentFaults {
  constructor() {
    this.byPath = new Map();
  }

  apply(command) {
    if (command === null || typeof command !== 'object') {
      throw new Error('a command is a JSON object');
    }
    if (command.fault === 'clear') {
      this.byPath.clear();
      return;
    }
    if (!KINDS.has(command.fault) || typeof command.path !== 'string') {
      throw new Error('a fault needs a known kind and a path');
    }
    const count = Number.isInteger(command.count) && command.count > 0 ? command.count : 1;
    const queue = this.byPath.get(command.path) || [];
    for (let i = 0; i < count; i += 1) {
      queue.push(command.fault);
    }
    this.byPath.set(command.path, queue);
  }

  // The fault for this request of the path, used up by taking it; undefined when none is scripted.
  take(requestPath) {
    const queue = this.byPath.get(requestPath);
    return queue && queue.length > 0 ? queue.shift() : undefined;
  }
}

module.exports = { ContentFaults };
