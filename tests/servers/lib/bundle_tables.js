'use strict';
// The client's tables bundle as the stand-ins read it: one CSV file into rows of named text fields.
const fs = require('fs');
const path = require('path');

const TABLES = path.join(__dirname, '..', '..', '..', 'data', 'bundles', 'tables');

// One CSV line into its fields; a quoted field may hold commas.
function splitCsvLine(line) {
  const fields = [];
  let field = '';
  let quoted = false;
  for (const character of line) {
    if (character === '"') {
      quoted = !quoted;
    } else if (character === ',' && !quoted) {
      fields.push(field);
      field = '';
    } else {
      field += character;
    }
  }
  fields.push(field);
  return fields;
}

function readTable(name) {
  const lines = fs.readFileSync(path.join(TABLES, name), 'utf8').split(/\r?\n/).filter((line) => line.length > 0);
  const header = splitCsvLine(lines[0]);
  return lines.slice(1).map((line) => {
    const fields = splitCsvLine(line);
    return Object.fromEntries(header.map((key, index) => [key, fields[index]]));
  });
}

module.exports = { readTable, splitCsvLine };
