'use strict';
const assert = require('node:assert/strict');
const { it } = require('node:test');
const { encodeBody, decodeBody } = require('../lib/codec');
const { readRequest, readBareRequest, encodeReplyEnvelope, EnvelopeError } = require('../lib/envelope');

const BODY_TABLE = { slot: 'short', name: 'string', ids: 'long[]', entries: [{ loginType: 'short', uid: 'string' }] };

function request(fields, body) {
  return encodeBody({ userKey: 7, no: 1767000000123, version: '0.1.0', sessionId: 's', sig: '', syncId: 0, ...fields,
    body });
}

it('reads an envelope and its body by the field table, nil text as empty, unknown fields ignored', () => {
  const entries = [{ loginType: 1, uid: 'u' }];
  const data = request({}, { slot: -2, name: null, ids: [1, 2 ** 40], entries, extra: 1 });
  const envelope = readRequest(data, BODY_TABLE);
  assert.deepEqual([envelope.userKey, envelope.no, envelope.sessionId], [7, 1767000000123, 's']);
  assert.deepEqual(envelope.body, { slot: -2, name: '', ids: [1, 2 ** 40], entries: [{ loginType: 1, uid: 'u' }] });
});

it('refuses a request of the wrong shape, naming the field but never its value', () => {
  const body = { slot: 1, name: 'n', ids: [], entries: [] };
  const cases = [
    ['short out of range', request({}, { ...body, slot: 40000 }), /field body\.slot must be a short/],
    ['fraction for an integer', request({}, { ...body, ids: [1.5] }), /field body\.ids\[0\] must be a long/],
    ['nested field missing', request({}, { ...body, entries: [{ loginType: 1 }] }),
      /body\.entries\[0\]\.uid is missing/],
    ['envelope field of the wrong type', request({ sessionId: 42 }, body), /field sessionId must be a string/],
    ['envelope field missing', encodeBody({ userKey: 7, no: 1, sessionId: 's', sig: '', syncId: 0, body }),
      /field version is missing/],
    ['body not a map', request({}, [1]), /field body must be a map/],
    ['base64 with a stray character', `${request({}, body)}*`, /not base64/],
    ['base64 of no MessagePack value', Buffer.from([0xc1]).toString('base64'), /not one MessagePack value/],
    ['a bare array', encodeBody([1, 2]), /not a MessagePack map/],
  ];
  for (const [name, data, reason] of cases) {
    const refused = (error) => error instanceof EnvelopeError && reason.test(error.message);
    assert.throws(() => readRequest(data, BODY_TABLE), refused, name);
  }
  assert.throws(() => readRequest(request({ sessionId: 'secret-session' }, { ...body, name: 7 }), BODY_TABLE),
    (error) => !error.message.includes('7') && !error.message.includes('secret'));
  assert.deepEqual(readBareRequest(encodeBody({ uid: 'u', extra: true }), { uid: 'string' }), { uid: 'u' });
});

it('builds a reply envelope with the sync id as decimal text', () => {
  assert.deepEqual(decodeBody(encodeReplyEnvelope(0, { a: 1 }, 12)), { code: 0, syncId: '12', body: { a: 1 } });
  assert.deepEqual(decodeBody(encodeReplyEnvelope(1003)), { code: 1003, syncId: '', body: null });
});
