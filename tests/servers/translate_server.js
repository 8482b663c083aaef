'use strict';
// A stand-in of the chat translation service: POST /translate?api-version=3.0&to=<lang> with the key and
// region headers given on the command line and a body [{"Text": ...}]. It answers "<lang>:<text>", two
// results for the text "twice", and an error object for a wrong request or the text "fail".
//   node translate_server.js --key <key> --region <region>
const lifecycle = require('./lib/lifecycle');

const log = lifecycle.log('translate');

function reply(response, status, value) {
  response.writeHead(status, { 'Content-Type': 'application/json; charset=utf-8' });
  response.end(JSON.stringify(value));
}

function translate(options, request, response, body) {
  const url = new URL(request.url, `http://${lifecycle.LOOPBACK}`);
  const to = url.searchParams.get('to');
  let items = null;
  try {
    items = JSON.parse(body);
  } catch (error) {
    items = null;
  }
  const wellFormed =
    request.method === 'POST' &&
    url.pathname === '/translate' &&
    url.searchParams.get('api-version') === '3.0' &&
    to &&
    request.headers['ocp-apim-subscription-key'] === options.key &&
    request.headers['ocp-apim-subscription-region'] === options.region &&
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

async function main() {
  const options = lifecycle.parseArguments(process.argv.slice(2), {
    key: '',
    region: '',
    lifetime: String(10 * 60 * 1000),
  });
  const server = lifecycle.createServer(options, (request, response) => {
    let body = '';
    request.setEncoding('utf8');
    request.on('data', (chunk) => {
      body += chunk;
    });
    request.on('end', () => translate(options, request, response, body));
  });
  const port = await lifecycle.listen(server);
  lifecycle.stopWhenAsked([server], Number(options.lifetime));
  lifecycle.announce({ http: port });
}

main().catch((error) => {
  log(error.stack || String(error));
  process.exit(1);
});
