#!/usr/bin/env python3
"""Writes the seed inputs of each fuzz target into fuzz/corpus/<target>/seed-*.

Seeds are small valid inputs of each parser, taken from data/ and from what the test servers send. Inputs
named regression-* are kept by hand (each with the mend it shows) and are never touched here.
"""
import base64
import hashlib
import io
import json
import pathlib
import sqlite3
import struct
import zipfile
import zlib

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


CSV_KINDS = 6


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
    # The first byte picks the kind of rows: each file is read as every kind.
    csv_files = [(name, tables / name) for name in ("tier.csv", "random.csv", "card.csv", "config_BE.csv", "shop.csv")]
    csv_files += [("builtin-" + name, ROOT / "data" / "tables" / name)
                  for name in ("text_system_en.csv", "config_account.csv", "sound.csv")]
    for name, path in csv_files:
        for kind in range(CSV_KINDS):
            write("CsvTable", f"{name}-as-{kind}", bytes([kind]) + head_lines(path, 12).encode())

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
    content_seeds()
    server_seeds()


# The table files of a downloaded tables bundle, in the order of the table-bundle target's list.
BUNDLE_TABLES = [
    "config_BE.csv", "config_FE.csv", "text_en.csv", "text_server_en.csv", "font.csv", "text_filter_all.csv",
    "uiprefab.csv", "systemEffect.csv", "systemEffectTiming.csv", "effectDirection.csv", "magic.csv", "card.csv",
    "cardFilter.csv", "randomStat.csv", "codex.csv", "collection.csv", "toolTip.csv", "sound.csv",
    "soundPlayer.csv", "effect.csv", "item.csv", "cardPack.csv", "randomGroupKeyFind.csv", "random.csv",
    "quest.csv", "tier.csv", "rankReward.csv", "stageMode.csv", "stage.csv", "deck.csv", "difficulty.csv",
    "tutorialBE.csv", "contents.csv", "contents_tutorial.csv", "shop.csv", "randomSync.csv",
]


def content_seeds():
    """What a content server serves: bundles and their manifest, subtitles, images, and the tables bundle."""
    asset = json.dumps({"template": "cards/frame_player"})
    bundle = bundle_file("cards", {"assets/datas/cards/frame_player.prefab": asset})
    write("ContentBundle", "cards", bundle)
    entry = {"name": "cards", "hashCode": hashlib.sha256(bundle).hexdigest()[:32], "size": len(bundle), "version": 1}
    write("ContentManifest", "one-bundle", json.dumps({"mBundleVersion": "1.0.0", "mBundleCount": 1,
                                                       "mBuildHash": [entry]}))
    write("ContentManifest", "empty", json.dumps({"mBundleVersion": "0.0.1", "mBundleCount": 0, "mBuildHash": []}))
    write("Subtitles", "two-lines", "<SAMI>\r\n<HEAD><TITLE>x</TITLE></HEAD>\r\n<BODY>\r\n"
          "<SYNC Start=1500><P Class=KRCC>\nHello<br>there\n<SYNC Start=3000><P Class=KRCC>&nbsp;\n"
          "</BODY>\r\n</SAMI>\r\n")
    write("ImageDimensions", "png", png_file(3, 2))
    write("ImageDimensions", "jpeg", jpeg_header(3, 2))
    write("ImageDecode", "png-rgb", png_file(3, 2))
    write("ImageDecode", "png-rgba", png_file(2, 2, colour=6, pixel=b"\x10\x20\x30\x80"))
    write("ImageDecode", "png-grey16", png_file(2, 1, depth=16, colour=0, pixel=b"\x12\x34"))
    write("ImageDecode", "png-palette", png_file(4, 1, colour=3, pixel=b"\x01",
                                                 extra=[(b"PLTE", b"\x00\x00\x00\xff\x00\x00"),
                                                        (b"tRNS", b"\x00\x80")]))
    write("ImageDecode", "png-interlaced", png_file(1, 1, interlace=1))
    write("ImageDecode", "jpeg-grey", jpeg_grey_block())
    tables = ROOT / "data" / "bundles" / "tables"
    for index, name in enumerate(BUNDLE_TABLES):
        if (tables / name).exists():
            write("TableBundle", name, bytes([index]) + struct.pack("<i", 1) + head_lines(tables / name, 12).encode())


def server_seeds():
    """Addresses, form-coded values, number formats, secrets in log lines, and message bodies of every kind."""
    for index, address in enumerate(["game.example.com", "127.0.0.1:7000", "ws://127.0.0.1:7001",
                                     "wss://game.example.com", "wss://[::1]:8443"]):
        write("ServiceAddress", str(index), address)
    for index, value in enumerate(["a+b%20c", "%E3%81%82%2F%3F", "plain-text_1.2~"]):
        write("UrlForm", str(index), value)
    for index, form in enumerate(["N0", "#,##0.00", "X8", "D5", "F2", "0.##", "P1", "E3"]):
        write("NumberFormat", str(index), struct.pack("<q", -1234567) + form.encode())
    for index, line in enumerate(["[SendWebRequest] SUCCESS RQLogin", '{"userKey":1,"pid":"tester01"}',
                                  "GET /api?x=1&y=2"]):
        write("LogRedactorSecret", str(index), bytes([index, 3]) + line.encode())
    # The first byte picks the record type; the rest is an envelope or a bare record.
    for kind in range(0, 77, 7):
        write("ServerMessages", f"reply-{kind}", bytes([kind]) + pack(REPLY))
        write("ServerMessages", f"error-reply-{kind}", bytes([kind]) + pack({"code": 1005, "syncId": ""}))


def bundle_file(name, assets):
    """A content bundle: a zip whose bundle.json names the bundle and its assets in order."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        index = {"assets": list(assets), "format": 1, "name": name}
        archive.writestr(zipfile.ZipInfo("bundle.json", (1980, 1, 1, 0, 0, 0)), json.dumps(index, indent=2))
        for path, text in assets.items():
            archive.writestr(zipfile.ZipInfo(path, (1980, 1, 1, 0, 0, 0)), text)
    return buffer.getvalue()


def png_file(width, height, depth=8, colour=2, pixel=b"\xff\x00\x00", interlace=0, extra=()):
    """A PNG of one repeated pixel (red RGB unless told), with any extra chunks before its data."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    rows = b"".join(b"\x00" + pixel * width for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + b"".join(chunk(k, d) for k, d in extra) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def jpeg_grey_block():
    """A whole baseline JPEG of one mid-grey 8 x 8 block: every coefficient zero, each Huffman table one code."""
    def segment(marker, data):
        return b"\xff" + bytes([marker]) + struct.pack(">H", len(data) + 2) + data
    quantisation = segment(0xDB, b"\x00" + bytes([1] * 64))
    frame = segment(0xC0, struct.pack(">BHHB", 8, 8, 8, 1) + b"\x01\x11\x00")
    one_code = bytes([1] + [0] * 15) + b"\x00"  # a single code of length 1 for symbol 0
    tables = segment(0xC4, b"\x00" + one_code + b"\x10" + one_code)
    scan = segment(0xDA, b"\x01\x01\x00\x00\x3f\x00")
    # DC difference 0, then end of block: two zero bits, padded with ones.
    return b"\xff\xd8" + quantisation + frame + tables + scan + b"\x3f" + b"\xff\xd9"


def jpeg_header(width, height):
    """The start of a JPEG as far as its size: the JFIF segment and a baseline frame header."""
    jfif = b"\xff\xe0" + struct.pack(">H", 16) + b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00"
    frame = b"\xff\xc0" + struct.pack(">HBHHB", 11, 8, height, width, 1) + b"\x01\x11\x00"
    return b"\xff\xd8" + jfif + frame + b"\xff\xd9"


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
