#!/usr/bin/env python3
"""Serves the browser build's site on localhost: python3 tools/web_serve.py SITE_DIR [PORT].

The right types for the game's files (a .wasm must be application/wasm to compile while it
downloads), and no caching by the browser itself: the service worker keeps the offline copy.
The game uses no threads, so the page needs no cross-origin isolation headers.
"""
import functools
import http.server
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".webmanifest": "application/manifest+json",
        ".png": "image/png",
        ".html": "text/html; charset=utf-8",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if "-q" not in sys.argv:
            super().log_message(format, *args)


def main():
    args = [a for a in sys.argv[1:] if a != "-q"]
    if not args:
        sys.exit("usage: web_serve.py SITE_DIR [PORT] [-q]")
    port = int(args[1]) if len(args) > 1 else 8080
    handler = functools.partial(SiteHandler, directory=args[0])
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"Hoop Run: http://localhost:{port}/  (Ctrl+C stops)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
