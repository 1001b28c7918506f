#!/usr/bin/env node
'use strict';
// A static server of build-web/site/ bound to the loopback address only: the page as any web
// host would serve it, for ./run --web, the browser tests and the benchmark.
// Usage: tools/serve-web.js [FOLDER] [PORT]
const http = require('http');
const fs = require('fs');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
};

// Resolves with { server, url } once listening on 127.0.0.1 (port 0: any free port).
function serve(root, port = 0) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(path.resolve(root) + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.readFile(file, (err, bytes) => {
      if (err) {
        res.writeHead(404).end();
        return;
      }
      res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
      res.end(bytes);
    });
  });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.listen(port, '127.0.0.1', () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

module.exports = { serve };

if (require.main === module) {
  const root = path.resolve(process.argv[2] || 'build-web/site');
  const port = Number(process.argv[3] || 8080);
  serve(root, port).then(({ url }) => console.log(`Serving ${root} on ${url} (Ctrl+C stops)`), (e) => {
    console.error(`serve: ${e.message}`);
    process.exit(1);
  });
}
