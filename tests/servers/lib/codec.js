'use strict';
// Message bodies travel as base64 text of a MessagePack map keyed by field names.
const { encode, decode } = require('@msgpack/msgpack');

function encodeBody(object) {
  return Buffer.from(encode(object)).toString('base64');
}

function decodeBody(base64) {
  if (typeof base64 !== 'string' || base64.length === 0) {
    throw new Error('body is not base64 text');
  }
  return decode(Buffer.from(base64, 'base64'));
}

// A reply envelope: result code, sync id (decimal text) and body.
function encodeReply(code, body, syncId = '') {
  return encodeBody({ code, syncId, body });
}

module.exports = { encodeBody, decodeBody, encodeReply };
