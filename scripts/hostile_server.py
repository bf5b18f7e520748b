#!/usr/bin/env python3
"""A hostile stand-in for the game's web service, on 127.0.0.1 only.

    hostile_server.py MODE [--lists]

MODE decides what every answer is:
  big-length  60 MB of junk with a Content-Length
  big-stream  60 MB of junk without a length (the connection closes at the end)
  stall       the request is read and never answered
  trickle     status and headers, then one byte of body a second for ever
  junk        a small page that is no document

With --lists, the match list, the world names (17 matches, world 1020 in the
first) and the build are answered properly, so that the window selects a
match, tracking starts and the colours are asked for; every other document
gets MODE. The chosen port is printed
on the first line: "listening on http://127.0.0.1:PORT".
"""

import http.server
import json
import socketserver
import sys
import time

BIG = 60 * 1024 * 1024
CHUNK = b"<html>" + b"x" * 65530


def match_list():
    matches = []
    for index in range(17):
        region = 1 if index < 8 else 2
        base = 1000 * region + 3 * index
        matches.append({
            "wvw_match_id": f"{region}-{index + 1}",
            "red_world_id": 1020 if index == 0 else base + 1,
            "blue_world_id": base + 2,
            "green_world_id": base + 3,
            "start_time": "2014-05-02T18:00:00Z",
            "end_time": "2014-05-09T18:00:00Z",
        })
    return json.dumps({"wvw_matches": matches}).encode()


def world_names(matches):
    ids = set()
    for match in json.loads(matches)["wvw_matches"]:
        ids.update((match["red_world_id"], match["blue_world_id"], match["green_world_id"]))
    return json.dumps([{"id": str(i), "name": f"World {i}"} for i in sorted(ids)]).encode()


MATCHES = match_list()
WORLDS = world_names(MATCHES)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    mode = "junk"
    lists = False

    def log_message(self, *args):
        pass

    def send_document(self, body):
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        # One line per request on the standard error: what was asked for.
        print(f"request {self.path}", file=sys.stderr, flush=True)
        if self.lists and "/v1/wvw/matches.json" in self.path:
            return self.send_document(MATCHES)
        if self.lists and "/v1/world_names.json" in self.path:
            return self.send_document(WORLDS)
        if self.lists and "/v1/build.json" in self.path:
            return self.send_document(b'{"build_id":40100}')
        try:
            getattr(self, "answer_" + self.mode.replace("-", "_"))()
        except (BrokenPipeError, ConnectionResetError):
            pass

    def answer_big_length(self):
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(BIG))
        self.end_headers()
        self.write_big()

    def answer_big_stream(self):
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Connection", "close")
        self.end_headers()
        self.close_connection = True
        self.write_big()

    def write_big(self):
        sent = 0
        while sent < BIG:
            part = CHUNK[: BIG - sent]
            self.wfile.write(part)
            sent += len(part)

    def answer_stall(self):
        while True:
            time.sleep(3600)

    def answer_trickle(self):
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", "1000000")
        self.end_headers()
        while True:
            self.wfile.write(b" ")
            self.wfile.flush()
            time.sleep(1)

    def answer_junk(self):
        self.send_document(b"<html><body>Please sign in</body></html>")


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    if len(sys.argv) < 2 or sys.argv[1] not in ("big-length", "big-stream", "stall", "trickle", "junk"):
        print(__doc__, file=sys.stderr)
        return 2
    Handler.mode = sys.argv[1]
    Handler.lists = "--lists" in sys.argv[2:]
    server = Server(("127.0.0.1", 0), Handler)
    print(f"listening on http://127.0.0.1:{server.server_address[1]}", flush=True)
    server.serve_forever()
    return 0


if __name__ == "__main__":
    sys.exit(main())
