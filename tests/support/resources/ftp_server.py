#!/usr/bin/python3
"""A loopback FTP server for the tests: ftp_server.py ROOT USER PASSWORD [--tls] [--quota BYTES] [--cut BYTES]

Prints "port N" once it listens, then a line for each login and each stored file."""

import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


def certificate(path):
    from OpenSSL import crypto
    key = crypto.PKey()
    key.generate_key(crypto.TYPE_RSA, 2048)
    cert = crypto.X509()
    cert.get_subject().CN = "localhost"
    cert.set_serial_number(1)
    cert.gmtime_adj_notBefore(0)
    cert.gmtime_adj_notAfter(3600)
    cert.set_issuer(cert.get_subject())
    cert.set_pubkey(key)
    cert.sign(key, "sha256")
    with open(path, "wb") as out:
        out.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, key))
        out.write(crypto.dump_certificate(crypto.FILETYPE_PEM, cert))


def main():
    logging.basicConfig(level=logging.WARNING)
    root, user, password = sys.argv[1:4]
    tls = "--tls" in sys.argv
    quota = int(sys.argv[sys.argv.index("--quota") + 1]) if "--quota" in sys.argv else None
    cut = int(sys.argv[sys.argv.index("--cut") + 1]) if "--cut" in sys.argv else None
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elradfmwMT")
    base = TLS_FTPHandler if tls else FTPHandler

    class Handler(base):
        def say(self, text):
            print(text, flush=True)

        def secure(self):
            return bool(getattr(self, "_ssl_established", False))

        def on_login(self, name):
            self.say(f"login {name} secure={int(self.secure())}")

        def on_login_failed(self, name, given):
            self.say(f"refused {name}")

        def ftp_STOR(self, file, mode="w"):
            if quota is not None:
                used = sum(os.path.getsize(os.path.join(folder, name))
                           for folder, _, names in os.walk(root) for name in names)
                if used > quota:
                    self.respond("552 Requested file action aborted. Exceeded storage allocation.")
                    return
            return super().ftp_STOR(file, mode)

        def on_file_received(self, file):
            protected = int(bool(getattr(self, "_prot", False)))
            self.say(f"stored {os.path.relpath(file, root)} secure={int(self.secure())} data={protected}")

    class CuttingChannel(DTPHandler):
        """Breaks a data connection off once it has received more than `cut` bytes."""

        ac_in_buffer_size = 4096

        def handle_read(self):
            super().handle_read()
            if self.tot_bytes_received > cut and not self._closed:
                self.transfer_finished = False
                self._resp = ("426 Transfer aborted.", logging.debug)
                self.close()

        handle_read_event = handle_read

    Handler.authorizer = authorizer
    if cut is not None:
        Handler.dtp_handler = CuttingChannel
    Handler.passive_ports = None
    if tls:
        cert = os.path.join(root, "..", "server.pem")
        certificate(cert)
        Handler.certfile = cert
    server = FTPServer(("127.0.0.1", 0), Handler)
    print(f"port {server.socket.getsockname()[1]}", flush=True)
    server.serve_forever()


main()
