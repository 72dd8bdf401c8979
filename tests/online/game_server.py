"""usage: game_server.py KEY

The login server and the base server of the game, on the loopback address, written from the page
docs/protocol.md alone, so that a client whose bytes depart from that page cannot pass. It plays one
login and one call and checks every byte that it is sent against the page.

It prints the ports of its two servers on its first line and exits 0 once the client has hung up
from both. At the first surprise it says on its standard error what it expected and what came, and
exits 1. If the client keeps it waiting too long, or it is stopped, it says what it was waiting for
and exits 2.
"""

import signal
import socket
import sys

import nacl.exceptions
import nacl.secret
import nacl.utils

KEY = nacl.secret.SecretBox(bytes.fromhex(sys.argv[1]))
LIFETIME = 120  # seconds for the whole play, so that a client that stalls cannot hold up a run
PATIENCE = 60  # seconds for each thing the client has to do; the machine may be busy
STALL = 5  # seconds for the rest of a packet once its length has come: the client sends it whole

# The script, with the numbers that tests/online/defs gives: type 2 is an Avatar, its property 0
# "name" is a STRING and 2 "mood" an INT8, its base method 2 "numbers" takes the six integer types
# in the order of the page's table, and its client method 2 "get_server_time_resp" two UINT32.
ACCOUNT, PASSWORD = "ann", "geheim 密码"
TICKET = "ticket for ann"
AVATAR, ENTITY, DATABASE = 2, 70000, 4000000000
NAME, MOOD = 0, 2
NUMBERS = 2
SERVER_TIME = 2

# The length of what follows a packet's length: a nonce, the seal's 16 bytes and a message of at
# least its id.
NONCE, SEAL = 24, 16
SHORTEST, LONGEST = NONCE + SEAL + 2, NONCE + SEAL + 65535


waiting_for = "nothing"  # by the script, for the message when it gives up


def wait_for(what):
    global waiting_for
    waiting_for = what


def say(line):
    print(line, file=sys.stderr, flush=True)


def fail(why, code=1):
    say(f"MISMATCH: {why}" if code == 1 else f"GAVE UP: {why}")
    sys.exit(code)


def uint8(value):
    return value.to_bytes(1, "little")


def uint16(value):
    return value.to_bytes(2, "little")


def uint32(value):
    return value.to_bytes(4, "little")


def int8(value):
    return value.to_bytes(1, "little", signed=True)


def int16(value):
    return value.to_bytes(2, "little", signed=True)


def int32(value):
    return value.to_bytes(4, "little", signed=True)


def string(text):
    data = text.encode()
    return uint16(len(data)) + data


def message(number, *fields):
    return uint16(number) + b"".join(fields)


def difference(expected, got):
    at = next((i for i, (a, b) in enumerate(zip(expected, got)) if a != b), min(len(expected), len(got)))
    return f"they differ from byte {at} on\n  expected {expected.hex(' ')}\n  got      {got.hex(' ')}"


class Connection:
    """One client at one of the two servers."""

    nonces = set()  # of every packet either way: each is to be new

    def __init__(self, server, name):
        self.name = name
        wait_for(f"a client at the {name} server")
        try:
            self.socket, _ = server.accept()
        except TimeoutError:
            fail(f"no client came to the {name} server", 2)

    def read(self, count, patience=PATIENCE):
        """What comes of that many bytes, and why not all of them did."""
        self.socket.settimeout(patience)
        data = b""
        while len(data) < count:
            try:
                piece = self.socket.recv(count - len(data))
            except TimeoutError:
                return data, f"went silent for {patience} seconds"
            if not piece:
                return data, "hung up"
            data += piece
        return data, None

    def receive(self):
        head, stop = self.read(4)
        if stop:
            fail(f"the client {stop} after {len(head)} bytes, while the script waited for {waiting_for}", 1 if head else 2)
        length = int.from_bytes(head, "little")
        if not SHORTEST <= length <= LONGEST:
            fail(f"a packet to the {self.name} server says that {length} bytes follow ({head.hex(' ')})")
        rest, stop = self.read(length, STALL)
        if stop:
            fail(f"a packet to the {self.name} server says that {length} bytes follow, but the client {stop} after "
                 f"{len(rest)}")
        nonce, sealed = rest[:NONCE], rest[NONCE:]
        self.note(nonce)
        try:
            return KEY.decrypt(sealed, nonce)
        except nacl.exceptions.CryptoError:
            fail(f"a packet to the {self.name} server does not open under the key")

    def expect(self, what, expected):
        wait_for(f"{what} at the {self.name} server")
        got = self.receive()
        if got != expected:
            fail(f"{what} at the {self.name} server: {difference(expected, got)}")
        say(f"{self.name} server: {what} as the page says")

    def send(self, data):
        nonce = nacl.utils.random(NONCE)
        self.note(nonce)
        sealed = KEY.encrypt(data, nonce).ciphertext
        self.socket.sendall(uint32(len(nonce) + len(sealed)) + nonce + sealed)

    def expect_hang_up(self):
        """Nothing more is asked: any byte is one too many."""
        wait_for(f"the client to hang up from the {self.name} server")
        rest, stop = self.read(1)
        if rest:
            fail(f"the {self.name} server was sent more than the script asks for, starting {rest.hex()}")
        if stop != "hung up":
            fail(f"the client {stop} at the {self.name} server instead of hanging up", 2)

    def note(self, nonce):
        if nonce in self.nonces:
            fail(f"a nonce came twice at the {self.name} server: {nonce.hex()}")
        self.nonces.add(nonce)


def listening():
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.bind(("127.0.0.1", 0))
    server.listen(1)
    server.settimeout(PATIENCE)
    return server


def main():
    signal.signal(signal.SIGALRM, lambda *_: fail(f"still waiting after {LIFETIME} seconds for {waiting_for}", 2))
    signal.signal(signal.SIGTERM, lambda *_: fail(f"stopped while waiting for {waiting_for}", 2))
    signal.alarm(LIFETIME)
    login_server, base_server = listening(), listening()
    base_port = base_server.getsockname()[1]
    print(login_server.getsockname()[1], base_port, flush=True)

    login = Connection(login_server, "login")
    login.expect("the login", message(31, string(ACCOUNT), string(PASSWORD)))
    login.send(message(1, uint8(0)))
    login.send(message(2, string("base.invalid"), uint16(base_port), string(TICKET)))

    base = Connection(base_server, "base")
    base.expect("the ticket", message(32, string(TICKET)))
    base.send(message(3, uint16(AVATAR), uint32(ENTITY), uint32(DATABASE), uint16(MOOD), int8(-3), uint16(NAME),
                      string("Ann")))
    base.expect("the call", message(33, uint16(NUMBERS), uint8(200), uint16(513), uint32(4000000000), int8(-100),
                                    int16(-300), int32(-70000)))
    base.send(message(4, uint16(NAME), string("李明")))
    base.send(message(5, uint16(SERVER_TIME), uint32(0x12345678), uint32(0x89ABCDEF)))

    login.expect_hang_up()
    base.expect_hang_up()
    say("the client has hung up")


if __name__ == "__main__":
    main()
