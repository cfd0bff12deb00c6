#!/usr/bin/env python3
"""A stand-in analytics server for the uploader's tests, on this machine only.

Records every POST as one JSON line in --record (before it answers), and
answers each in turn as --answers says: a status ("200", "500", "429:2" with
Retry-After: 2), "drop"
(close the connection without a word) or "hang" (say nothing for
--hang-seconds); once the list is used up, every request gets 200. With
--signing-key it checks each request's X-Orvik-Signature against the body;
with --tls-cert and --tls-key it speaks https with that certificate.
Prints "port N" once it listens on 127.0.0.1:N (N chosen by the system).
"""
import argparse
import hashlib
import hmac
import json
import socket
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--record", required=True)
    parser.add_argument("--answers", default="")
    parser.add_argument("--hang-seconds", type=float, default=60.0)
    parser.add_argument("--signing-key", default=None)
    parser.add_argument("--tls-cert", default=None)
    parser.add_argument("--tls-key", default=None)
    args = parser.parse_args()

    answers = [a for a in args.answers.split(",") if a]
    lock = threading.Lock()
    record = open(args.record, "a", encoding="utf-8")

    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *_):
            pass

        def do_POST(self):
            length = int(self.headers.get("Content-Length", "0"))
            body = self.rfile.read(length)
            signature = self.headers.get("X-Orvik-Signature")
            signature_ok = None
            if args.signing_key is not None and signature is not None:
                expected = "sha256=" + hmac.new(args.signing_key.encode(), body, hashlib.sha256).hexdigest()
                signature_ok = hmac.compare_digest(expected, signature)
            with lock:
                answer = answers.pop(0) if answers else "200"
                entry = {
                    "path": self.path,
                    "request_line": self.requestline,
                    "headers": {k.lower(): v for k, v in self.headers.items()},
                    "raw_headers": str(self.headers),
                    "body": body.decode("utf-8", "replace"),
                    "answer": answer,
                    "signature_ok": signature_ok,
                }
                record.write(json.dumps(entry) + "\n")
                record.flush()
            if answer == "drop":
                self.close_connection = True
                self.connection.shutdown(socket.SHUT_RDWR)
                return
            if answer == "hang":
                time.sleep(args.hang_seconds)
                self.close_connection = True
                return
            reply = b"{}"
            status, _, retry_after = answer.partition(":")
            self.send_response(int(status))
            if retry_after:
                self.send_header("Retry-After", retry_after)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(reply)))
            self.end_headers()
            self.wfile.write(reply)

    class Server(ThreadingHTTPServer):
        daemon_threads = True

        def handle_error(self, request, client_address):
            # A client that refuses the certificate ends its handshake: expected, not news.
            pass

    server = Server(("127.0.0.1", 0), Handler)
    if args.tls_cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.tls_cert, args.tls_key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print("port", server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
