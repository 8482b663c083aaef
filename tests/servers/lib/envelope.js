'use strict';
// The envelopes around every web-server message. A request is the base64 text of a MessagePack map
// { userKey, no, version, sessionId, sig, syncId, body }; the sign-in requests travel as a bare body map.
// A reply is { code, syncId, body } (codec.encodeReply). Reading is strict so that a client that sends a
// wrong shape learns it from the reply code and the log, never from silence. Errors name fields, never
// their values: bodies carry passwords and session ids.
const { decodeBody, encodeReply } = require('./codec');

// Result codes of the reply envelope.
const ResponseError = Object.freeze({
  NONE: 0,
  DONT_CONNECT: 1,
  SYSTEM_MAINTENANCE: 2,
  SYSTEM_ERROR: 1000,
  ACCOUNT_BLOCKED: 1001,
  ACCOUNT_WITHDRAW: 1002,
  SESSION_WRONG: 1003,
  VERSION_WRONG: 1004,
  NOT_FOUND_UDID: 1005,
  WRONG_DEVICE_ID: 1006,
  NOT_VERIFIED_ACCOUNT: 1007,
  NOT_ALLOWED_ACCESS: 1008,
  OVERLAP_LOGIN: 1009,
  SIGNATURE_FAIL: 1010,
  ALREADY_DELETE: 1013,
  GOLD_NOTENOUGH: 2002,
  USER_NOT_FOUND: 2005,
  UNAVAILABLE_NICKNAME: 2010,
  USER_WITHDRAW: 2019,
  STAGE_NOTPLAY: 3000,
  EVENT_NOT_VALID: 9002,
});

class EnvelopeError extends Error {}

const BASE64 = /^(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?$/;

const INTEGER_RANGES = {
  byte: [0, 2 ** 8 - 1],
  short: [-(2 ** 15), 2 ** 15 - 1],
  ushort: [0, 2 ** 16 - 1],
  int: [-(2 ** 31), 2 ** 31 - 1],
  uint: [0, 2 ** 32 - 1],
  long: [Number.MIN_SAFE_INTEGER, Number.MAX_SAFE_INTEGER],
};

function isMap(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value) && !(value instanceof Uint8Array);
}

function decodeMap(data) {
  if (typeof data !== 'string' || data.length === 0 || !BASE64.test(data)) {
    throw new EnvelopeError('data is not base64 text');
  }
  let decoded;
  try {
    decoded = decodeBody(data);
  } catch (error) {
    throw new EnvelopeError('data is not one MessagePack value');
  }
  if (!isMap(decoded)) {
    throw new EnvelopeError('data is not a MessagePack map');
  }
  return decoded;
}

function readInteger(value, type, name) {
  const [low, high] = INTEGER_RANGES[type];
  if (!Number.isInteger(value) || value < low || value > high) {
    throw new EnvelopeError(`field ${name} must be a ${type}`);
  }
  return value;
}

// One value by its declared type: short, int, long, bool, string (nil reads as ""), any of them followed
// by [] for an array of them, or a nested field table (an object) for a map, or [table] for maps.
function readValue(value, type, name) {
  if (Array.isArray(type) || (typeof type === 'string' && type.endsWith('[]'))) {
    const elementType = Array.isArray(type) ? type[0] : type.slice(0, -2);
    if (value === null || value === undefined) {
      return [];
    }
    if (!Array.isArray(value)) {
      throw new EnvelopeError(`field ${name} must be an array`);
    }
    return value.map((element, index) => readValue(element, elementType, `${name}[${index}]`));
  }
  if (typeof type === 'object') {
    if (!isMap(value)) {
      throw new EnvelopeError(`field ${name} must be a map`);
    }
    return readFields(value, type, `${name}.`);
  }
  switch (type) {
    case 'byte':
    case 'short':
    case 'ushort':
    case 'int':
    case 'uint':
    case 'long':
      return readInteger(value, type, name);
    case 'bool':
      if (typeof value !== 'boolean') {
        throw new EnvelopeError(`field ${name} must be a bool`);
      }
      return value;
    case 'string':
      if (value === null) {
        return '';
      }
      if (typeof value !== 'string') {
        throw new EnvelopeError(`field ${name} must be a string`);
      }
      return value;
    default:
      throw new Error(`unknown field type ${type}`);
  }
}

// Reads the fields a table declares; each must be present. Fields the table does not name are ignored.
function readFields(map, table, prefix = '') {
  const fields = {};
  for (const [name, type] of Object.entries(table)) {
    if (!(name in map)) {
      throw new EnvelopeError(`field ${prefix}${name} is missing`);
    }
    fields[name] = readValue(map[name], type, prefix + name);
  }
  return fields;
}

const ENVELOPE_FIELDS = {
  userKey: 'long', no: 'long', version: 'string', sessionId: 'string', sig: 'string', syncId: 'long',
};

// A request envelope with its body read by the body's field table.
function readRequest(data, bodyTable = {}) {
  const map = decodeMap(data);
  const envelope = readFields(map, ENVELOPE_FIELDS);
  if (!isMap(map.body)) {
    throw new EnvelopeError(map.body === undefined ? 'field body is missing' : 'field body must be a map');
  }
  envelope.body = readFields(map.body, bodyTable, 'body.');
  return envelope;
}

// A request sent as its bare body.
function readBareRequest(data, bodyTable = {}) {
  return readFields(decodeMap(data), bodyTable);
}

// A reply's data string; the sync id travels as decimal text, empty when the request had none.
function encodeReplyEnvelope(code, body = null, syncId = '') {
  return encodeReply(code, body, syncId === '' ? '' : String(syncId));
}

module.exports = { ResponseError, EnvelopeError, readRequest, readBareRequest, readFields, encodeReplyEnvelope };
