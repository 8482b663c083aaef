'use strict';
// Loads a fixture file and fills in the addresses known only once the server listens.
const fs = require('fs');
const path = require('path');

function substitute(value, variables) {
  if (typeof value === 'string') {
    return value.replace(/\{(\w+)\}/g, (match, name) => (name in variables ? String(variables[name]) : match));
  }
  if (Array.isArray(value)) {
    return value.map((item) => substitute(item, variables));
  }
  if (value !== null && typeof value === 'object') {
    return Object.fromEntries(Object.entries(value).map(([key, item]) => [key, substitute(item, variables)]));
  }
  return value;
}

function loadFixtures(file, variables) {
  const text = fs.readFileSync(path.resolve(file), 'utf8');
  return substitute(JSON.parse(text), variables);
}

module.exports = { loadFixtures };
