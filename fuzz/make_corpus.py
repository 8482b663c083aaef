#!/usr/bin/env python3
"""Writes the seed inputs of each fuzz target into fuzz/corpus/<target>/seed-*.

Seeds are small valid inputs of each parser, taken from data/ and from what the test servers send. Inputs
named regression-* are kept by hand (each with the mend it shows) and are never touched here.
"""
import base64
import pathlib
import sqlite3
import struct

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"


def pack(value):
    """MessagePack of a Python value: dict, list, str, bytes, int, float, bool, None."""
    if value is None:
        return b"\xc0"
    if value is True:
        return b"\xc3"
    if value is False:
        return b"\xc2"
    if isinstance(value, int):
        if 0 <= value < 128:
            return bytes([value])
        if -32 <= value < 0:
            return struct.pack("b", value)
        if 0 <= value < 2**32:
            return b"\xce" + struct.pack(">I", value)
        if 0 <= value < 2**64:
            return b"\xcf" + struct.pack(">Q", value)
        return b"\xd3" + struct.pack(">q", value)
    if isinstance(value, float):
        return b"\xcb" + struct.pack(">d", value)
    if isinstance(value, str):
        raw = value.encode()
        if len(raw) < 32:
            return bytes([0xA0 | len(raw)]) + raw
        return b"\xd9" + bytes([len(raw)]) + raw if len(raw) < 256 else b"\xda" + struct.pack(">H", len(raw)) + raw
    if isinstance(value, bytes):
        return b"\xc4" + bytes([len(value)]) + value
    if isinstance(value, list):
        head = bytes([0x90 | len(value)]) if len(value) < 16 else b"\xdc" + struct.pack(">H", len(value))
        return head + b"".join(pack(item) for item in value)
    if isinstance(value, dict):
        head = bytes([0x80 | len(value)]) if len(value) < 16 else b"\xde" + struct.pack(">H", len(value))
        return head + b"".join(pack(k) + pack(v) for k, v in value.items())
    raise TypeError(value)


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / f"seed-{name}").write_bytes(data if isinstance(data, bytes) else data.encode())


def head_lines(path, count):
    return "".join(path.read_text(encoding="utf-8").splitlines(keepends=True)[:count])


LOGIN_BODY = {"loginType": 0, "uid": "tester01", "userKey": 100001, "isJoin": False, "sessionId": "s-1",
              "name": "Tester01", "timeZone": 9, "time": 1798675200000, "timeGap": -3.5, "gold": 120,
              "banners": [{"index": 1, "url": "http://host/banner.png"}], "collections": [],
              "tutorials": [1, 2, 3], "totalPotAmount": 2**40, "madeWallet": True}
REPLY = {"code": 0, "syncId": "17", "body": LOGIN_BODY}
REQUEST = {"userKey": 100001, "no": 1798675200000, "version": "0.1.0", "sessionId": "s-1",
           "sig": "c2lnbmF0dXJl", "syncId": "17", "body": {"userKey": 100001}}
SERVER_INFO = {"state": 1, "timeout": 10, "beginDown": 0, "endDown": 0, "serverclosetime": 0,
               "service": "ws://127.0.0.1:9000", "apk": "", "resource": "http://127.0.0.1:9001/resource",
               "versions": [{"isReview": 0, "version": "0.1.0", "resource": "http://127.0.0.1:9001/patch"}],
               "lastStage": 0}


def seeds():
    tables = ROOT / "data" / "bundles" / "tables"
    for name in ("tier.csv", "random.csv", "card.csv", "config_BE.csv", "shop.csv"):
        write("CsvTable", name, head_lines(tables / name, 12))
    for name in ("text_system_en.csv", "config_account.csv", "sound.csv"):
        write("CsvTable", "builtin-" + name, head_lines(ROOT / "data" / "tables" / name, 12))

    for name, value in (("reply", REPLY), ("request", REQUEST), ("server-info", SERVER_INFO)):
        write("MessagePack", name, pack(value))
    write("MessagePack", "scalars", pack([None, True, -1, 2**63, -2**63, 1.5, "", b"\x00\x01", {1: [2]}]))
    write("Envelope", "reply", pack(REPLY))
    write("Envelope", "request", pack(REQUEST))
    write("Envelope", "error-reply", pack({"code": 1005, "syncId": ""}))
    write("ServerInfo", "running", pack(SERVER_INFO))
    write("ServerInfo", "maintenance", pack(dict(SERVER_INFO, state=0, beginDown=1798671600, endDown=1798682400)))
    write("ServerInfo", "closed", pack(dict(SERVER_INFO, serverclosetime=1798600000)))
    write("CacheFile", "record", pack({"syncId": 3, "mName": "Tester01", "mLevel": 5, "mRate": 0.25,
                                        "mCards": [1, 2, 2**40], "mDecks": {1: "Starter"}, "mTutorialDone": True}))

    for name, text in (("open", '0{"sid":"abc","upgrades":[],"pingInterval":25000,"pingTimeout":5000}'),
                       ("ping", "2"), ("pong", "3"), ("close", "1"), ("connect", "40"),
                       ("event", '42["LoginRes","' + base64.b64encode(pack(REPLY)).decode() + '"]'),
                       ("event-object", '42["notice",{"a":[1,2.5,null,true],"b":"\\u00e9"}]'),
                       ("ack", "43[1]"), ("error", '44{"message":"no"}')):
        write("EngineIo", name, text)

    for name, text in (("empty", ""), ("one", "TQ=="), ("two", "TWE="), ("three", "TWFu"),
                       ("packet", base64.b64encode(pack(REPLY)).decode())):
        write("Base64", name, text)

    for name, text in (("ws", "ws://127.0.0.1:9000/socket.io/?EIO=3&transport=websocket"),
                       ("https", "https://Example.com/a/b?c=d#e"), ("ipv6", "http://[::1]:8080/time"),
                       ("mapped", "wss://[::ffff:10.0.0.1]/x"), ("port", "http://host:65535")):
        write("Url", name, text)

    for name, text in (("items", "{0} of {1}"), ("number", "{0:n0} {1:d2} {2:X2}"), ("float", "{2:0.0} {3:F2}"),
                       ("align", "{0,-5}|{5,8}|"), ("escaped", "{{literal}} {0}"), ("custom", "{6:#,##0.00}")):
        write("TextFormat", name, text)

    for name, text in (("query", "GET /login?uid=a&password=hunter2&sessionId=abc HTTP/1.1"),
                       ("json", '{"userKey":1,"sessionId":"abc","token": "t", "sig":"x"}'),
                       ("header", "Authorization: Bearer abc; mSessionId: def"), ("plain", "nothing secret here")):
        write("LogRedactor", name, text)

    write("Preferences", "store", preferences_file([("language", 2, "en"), ("volume", 0, 5), ("zoom", 1, 1.5)]))
    write("Preferences", "empty", b"")

    write("WaveClip", "mono16", wave_file(channels=1, rate=8000, bits=16, frames=40))
    write("WaveClip", "stereo8", wave_file(channels=2, rate=11025, bits=8, frames=20))


def wave_file(channels, rate, bits, frames):
    """A PCM WAVE file of silence: the RIFF header, the format chunk and the data chunk."""
    block = channels * bits // 8
    samples = bytes(frames * block)
    fmt = struct.pack("<HHIIHH", 1, channels, rate, rate * block, block, bits)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(samples)) + samples
    return b"RIFF" + struct.pack("<I", len(body)) + body


def preferences_file(rows):
    """A store file as the client writes it, in small pages so that it stays a short input."""
    path = CORPUS / "prefs.tmp"
    path.unlink(missing_ok=True)
    database = sqlite3.connect(path)
    database.execute("PRAGMA page_size=512")
    database.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID")
    database.executemany("INSERT INTO prefs VALUES (?, ?, ?)", rows)
    database.commit()
    database.close()
    data = path.read_bytes()
    path.unlink()
    return data


if __name__ == "__main__":
    seeds()
