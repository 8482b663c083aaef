'use strict';
// The chat translation route of the content stand-in: POST /translate?api-version=3.0&to=<lang> with the
// subscription key and region headers it was started with and a body [{"Text": ...}]. It answers
// "<lang>:<text>", two results for the text "twice", and an error object for a wrong request or the text
// "fail".
const MAX_BODY_BYTES = 64 * 1024;

function reply(response, status, value) {
  response.writeHead(status, { 'Content-Type': 'application/json; charset=utf-8' });
  response.end(JSON.stringify(value));
}

function answer(settings, request, response, body) {
  const url = new URL(request.url, 'http://stand-in');
  const to = url.searchParams.get('to');
  let items = null;
  try {
    items = JSON.parse(body);
  } catch (error) {
    items = null;
  }
  const wellFormed =
    request.method === 'POST' &&
    url.searchParams.get('api-version') === '3.0' &&
    to &&
    request.headers['ocp-apim-subscription-key'] === settings.key &&
    request.headers['ocp-apim-subscription-region'] === settings.region &&
    /^application\/json/.test(request.headers['content-type'] || '') &&
    Array.isArray(items) &&
    items.length === 1 &&
    typeof items[0].Text === 'string';
  if (!wellFormed) {
    reply(response, 401, { error: { code: 401000, message: 'request refused' } });
    return;
  }
  const text = items[0].Text;
  if (text === 'fail') {
    reply(response, 400, { error: { code: 400000, message: 'scripted failure' } });
    return;
  }
  const result = (translated) => ({
    detectedLanguage: { language: 'ko', score: 1.0 },
    translations: [{ text: translated, to }],
  });
  const results = text === 'twice' ? [result(`${to}:one`), result(`${to}:two`)] : [result(`${to}:${text}`)];
  reply(response, 200, results);
}

// The route's handler; a stand-in started without a key answers 404 there.
function createTranslateRoute(settings) {
  return (request, response) => {
    if (!settings.key) {
      response.writeHead(404).end();
      return;
    }
    let body = '';
    request.setEncoding('utf8');
    request.on('data', (chunk) => {
      body += chunk;
      if (body.length > MAX_BODY_BYTES) {
        request.destroy();
      }
    });
    request.on('end', () => answer(settings, request, response, body));
  };
}

module.exports = { createTranslateRoute };
