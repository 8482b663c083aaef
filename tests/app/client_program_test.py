#!/usr/bin/env python3
"""The client as a program: its launcher's answers, exit statuses, signals and data folder.

Run by ctest with the built client's path in CLIENT_BINARY; every case is bounded by a deadline."""

import ctypes
import hashlib
import json
import os
import re
import select
import shutil
import signal
import sqlite3
import stat
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request

SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CLIENT = os.environ.get("CLIENT_BINARY", os.path.join(SOURCE, "build", "test", "app", "client"))
# The client's build folder: its data folder (built-in resources and packaged content) and the content it
# published in the content server's layout.
BUILD = os.path.dirname(os.path.dirname(CLIENT))
RUN = os.path.join(SOURCE, "scripts", "run")
DEADLINE_S = 60


def base_environment(**extra):
    """The environment of a run that reaches no real server, display or user folder."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "CLIENT_SERVER_INFO_URL", "CLIENT_LOGIN_ID",
                        "CLIENT_LOGIN_PASSWORD", "XDG_DATA_HOME")}
    env["CLIENT_RESOURCES_DIR"] = os.path.join(BUILD, "data")
    env.update(extra)
    return env


def post_json(url, command):
    request = urllib.request.Request(url, data=json.dumps(command).encode(),
                                     headers={"content-type": "application/json"}, method="POST")
    urllib.request.urlopen(request, timeout=10).read()


class StandIn:
    """One server of tests/servers on a free loopback port, until stopped."""

    def __init__(self, script, *arguments):
        self.process = subprocess.Popen(
            ["node", os.path.join(SOURCE, "tests", "servers", script), *arguments],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError("cannot start tests/servers: npm packages missing? run scripts/setup")
        self.port = json.loads(line)["http"]
        self.base = f"http://127.0.0.1:{self.port}"

    def stop(self):
        self.process.stdin.close()
        self.process.stdout.close()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()


class WebStandIn:
    """The web-server stand-in for one test, with the content stand-in over the build's published content
    named as its resource address, as scripts/run starts them."""

    def __enter__(self):
        self.web = StandIn("web_server.js")
        self.process = self.web.process
        self.content = StandIn("content_server.js", "--root", os.path.join(BUILD, "content"))
        with open(os.path.join(SOURCE, "tests", "servers", "fixtures", "web.json")) as fixture:
            versions = json.load(fixture)["serverInfo"]["versions"]
        resource = self.content.base + "/"
        post_json(self.web.base + "/control", {"set": "serverInfo", "fields": {
            "service": f"ws://127.0.0.1:{self.web.port}", "resource": resource,
            "versions": [dict(entry, resource=resource) for entry in versions]}})
        self.server_info_url = self.web.base + "/serverinfo"
        return self

    def content_requests(self):
        """The paths the content stand-in served, in order."""
        with urllib.request.urlopen(self.content.base + "/log", timeout=10) as answer:
            return [entry["path"] for entry in json.load(answer)]

    def __exit__(self, *_):
        self.web.stop()
        self.content.stop()


def file_modes(folder):
    """Every folder and file below folder (itself included) with its permission bits."""
    modes = {folder: stat.S_IMODE(os.stat(folder).st_mode)}
    for parent, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(parent, name)
            modes[path] = stat.S_IMODE(os.lstat(path).st_mode)
    return modes


class LauncherAnswersAtOnce(unittest.TestCase):
    """Help, bad options and a missing display answer before any set-up, build or stand-in start, in a clone
    that has never been built."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.clone = os.path.join(cls.folder.name, "clone")
        shutil.copytree(SOURCE, cls.clone, symlinks=True,
                        ignore=shutil.ignore_patterns("build", ".git", "node_modules"))
        cls.run_script = os.path.join(cls.clone, "scripts", "run")

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def launch(self, *arguments):
        env = base_environment()
        env.pop("CLIENT_BUILD_DIR", None)
        return subprocess.run([self.run_script, *arguments], env=env, capture_output=True, text=True,
                              timeout=DEADLINE_S)

    def parse_in_client(self, *arguments):
        """The client's own answer to the options, naming itself as the script does."""
        return subprocess.run([self.run_script, "--parse-only", *arguments], executable=CLIENT,
                              env=base_environment(), capture_output=True, text=True, timeout=DEADLINE_S)

    def test_help_bad_option_and_missing_display(self):
        cases = [
            # arguments, exit status, words expected in the output
            (["--help"], 0, "usage: " + self.run_script),
            (["--bogus"], 2, "unknown option --bogus"),
            (["--frames", "many"], 2, "--frames needs a whole number"),
            (["--headless", "--seconds"], 2, "--seconds needs a value"),
            ([], 1, "no display is available"),
        ]
        for arguments, status, words in cases:
            with self.subTest(arguments=arguments):
                result = self.launch(*arguments)
                output = result.stdout + result.stderr
                self.assertEqual(result.returncode, status, output)
                self.assertIn(words, output)
                for step in ("setup:", "stand-in", "building the client", "configuring"):
                    self.assertNotIn(step, output, "nothing set up, built or started before the answer")
                self.assertNotIn("--resources-dir", output, "the launcher's own options stay hidden")
                self.assertFalse(os.path.exists(os.path.join(self.clone, "build")), output)

    def test_the_launcher_and_the_client_agree_on_options_and_help(self):
        # Each list ends in --help where it is good, so the launcher stops after checking it.
        cases = [
            ["--help"],
            ["-h"],
            ["--headless", "--frames", "007", "--seconds", "1.5e1", "--data-dir", "d", "--login-id", "x",
             "--help"],
            ["--seconds", ".5", "--help"],
            ["--bogus"],
            ["headless"],
            ["--frames", "-1"],
            ["--frames", "1.5"],
            ["--frames", "1234567890123456789"],
            ["--seconds", "soon"],
            ["--seconds", "-0"],
            ["--seconds", "inf"],
            ["--data-dir", ""],
            ["--login-id", ""],
            ["--headless", "--login-id"],
        ]
        for arguments in cases:
            with self.subTest(arguments=arguments):
                launcher = self.launch(*arguments)
                client = self.parse_in_client(*arguments)
                self.assertEqual(launcher.returncode, client.returncode, launcher.stderr + client.stderr)
                self.assertEqual(launcher.stderr, client.stderr)
        help_text = subprocess.run([self.run_script, "--help"], executable=CLIENT, env=base_environment(),
                                   capture_output=True, text=True, timeout=DEADLINE_S).stdout
        self.assertEqual(self.launch("--help").stdout, help_text)


def read_if_present(path):
    try:
        with open(path) as file:
            return file.read()
    except FileNotFoundError:
        return ""


def processes_naming(words):
    """The ids of the processes whose command line holds words."""
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(os.path.join("/proc", entry, "cmdline"), "rb") as cmdline:
                    if words.encode() in cmdline.read():
                        found.append(int(entry))
            except OSError:
                pass
    return found


class LauncherSignals(unittest.TestCase):
    """A quit signal to scripts/run reaches the client, which quits through its own path; the script waits
    for it and ends with the signal's status."""

    def test_each_quit_signal_gives_its_status_with_the_client_gone(self):
        for sent, status in ((signal.SIGINT, 130), (signal.SIGTERM, 143), (signal.SIGHUP, 129)):
            with self.subTest(signal=sent.name), tempfile.TemporaryDirectory() as data:
                launcher = subprocess.Popen([RUN, "--headless", "--data-dir", data],
                                            env=base_environment(CLIENT_BUILD_DIR=BUILD), stdout=subprocess.PIPE,
                                            stderr=subprocess.STDOUT, text=True)
                output = []
                for line in launcher.stdout:
                    output.append(line)
                    if "LoginScene" in line:
                        break
                launcher.send_signal(sent)
                rest, _ = launcher.communicate(timeout=DEADLINE_S)
                text = "".join(output) + rest
                self.assertEqual(launcher.returncode, status, text)
                self.assertIn("client: quitting on " + sent.name, text)
                self.assertNotRegex(text, r"line [0-9]+:|unbound variable", "no error of the script itself")
                self.assertEqual(processes_naming(data), [], "the client ended with the script")


class XvfbDisplay:
    """An Xvfb display of the test's own, for the lifetime of a with-block."""

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-screen", "0",
                                        "1280x1024x24"], pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            ready, _, _ = select.select([announced], [], [], DEADLINE_S)
            number = announced.readline().strip() if ready else ""
        if not number:
            self.server.kill()
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number
        return self

    def __exit__(self, *_):
        self.server.terminate()
        self.server.wait(timeout=10)


def close_window_as_a_window_manager(display_name, title):
    """Sends the window of that title the WM_DELETE_WINDOW message a window manager's close button sends;
    False when no such window is open."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, *[ctypes.POINTER(ctypes.c_ulong)] * 2,
                               ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)), ctypes.POINTER(ctypes.c_uint)]
    x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("padding", ctypes.c_long * 12)]

    display = x11.XOpenDisplay(display_name.encode())
    try:
        root, parent, count = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_uint()
        children = ctypes.POINTER(ctypes.c_ulong)()
        x11.XQueryTree(display, x11.XDefaultRootWindow(display), ctypes.byref(root), ctypes.byref(parent),
                       ctypes.byref(children), ctypes.byref(count))
        for index in range(count.value):
            name = ctypes.c_char_p()
            if x11.XFetchName(display, children[index], ctypes.byref(name)) and name.value == title.encode():
                message = ClientMessage(type=33, window=children[index], format=32,
                                        message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", 0))
                message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
                x11.XSendEvent(display, children[index], 0, 0, ctypes.byref(message))
                x11.XFlush(display)
                return True
        return False
    finally:
        x11.XCloseDisplay(display)


class WindowClose(unittest.TestCase):
    def test_closing_the_window_quits_through_the_games_quit_path(self):
        with XvfbDisplay() as display, tempfile.TemporaryDirectory() as data:
            env = base_environment(DISPLAY=display.name, SDL_VIDEODRIVER="x11", SDL_RENDER_DRIVER="software",
                                   SDL_FRAMEBUFFER_ACCELERATION="0", SDL_AUDIODRIVER="dummy")
            client = subprocess.Popen([CLIENT, "--data-dir", data], env=env, stdout=subprocess.PIPE,
                                      stderr=subprocess.STDOUT, text=True)
            output = []
            for line in client.stdout:
                output.append(line)
                if "LoginScene" in line:
                    break
            self.assertTrue(close_window_as_a_window_manager(display.name, "CardClient"), "".join(output))
            rest, _ = client.communicate(timeout=DEADLINE_S)
            text = "".join(output) + rest
            self.assertEqual(client.returncode, 0, text)
            self.assertIn("engine: stopped after", text)
            self.assertNotIn("crash_report", text + read_if_present(os.path.join(data, "analytics", "events.jsonl")))


class SignInFailure(unittest.TestCase):
    def test_wrong_password_in_a_bounded_run_exits_3_with_the_reason_in_words(self):
        with WebStandIn() as server, tempfile.TemporaryDirectory() as data:
            env = base_environment(CLIENT_SERVER_INFO_URL=server.server_info_url,
                                   CLIENT_LOGIN_PASSWORD="not-the-password")
            result = subprocess.run(
                [CLIENT, "--headless", "--seconds", "15", "--login-id", "tester01", "--data-dir", data],
                env=env, capture_output=True, text=True, timeout=DEADLINE_S)
        self.assertEqual(result.returncode, 3, result.stdout + result.stderr)
        self.assertIn("sign-in failed: The player was not found. (result code 2005)", result.stderr)
        # The run ends once the refusal is known, not at its bound of 900 frames.
        stopped = re.search(r"engine: stopped after ([0-9]+) frames", result.stdout)
        self.assertLess(int(stopped.group(1)), 900, result.stdout)
        self.assertNotIn("not-the-password", result.stdout + result.stderr)

    def test_server_named_without_an_account_says_nobody_signs_in(self):
        with tempfile.TemporaryDirectory() as data:
            env = base_environment(CLIENT_SERVER_INFO_URL="http://127.0.0.1:9/serverinfo")
            result = subprocess.run([CLIENT, "--headless", "--frames", "2", "--data-dir", data], env=env,
                                    capture_output=True, text=True, timeout=DEADLINE_S)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("nobody will sign in", result.stderr)


class QuitSignal(unittest.TestCase):
    def test_sigterm_runs_the_quit_path_and_keeps_the_preferences(self):
        with tempfile.TemporaryDirectory() as data:
            client = subprocess.Popen([CLIENT, "--headless", "--data-dir", data], env=base_environment(),
                                      stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            output = []
            deadline = time.monotonic() + DEADLINE_S
            # The login scene has opened once the start scene wrote its preferences.
            for line in client.stdout:
                output.append(line)
                if "LoginScene" in line or time.monotonic() > deadline:
                    break
            client.send_signal(signal.SIGTERM)
            rest, _ = client.communicate(timeout=DEADLINE_S)
            output.append(rest)
            text = "".join(output)
            self.assertEqual(client.returncode, 143, text)
            self.assertIn("client: quitting on SIGTERM", text)
            self.assertIn("engine: stopped after", text)
            self.assertFalse(os.path.exists(os.path.join(data, "prefs.db-wal")), "the log was folded in")
            with sqlite3.connect(os.path.join(data, "prefs.db")) as store:
                self.assertGreater(store.execute("SELECT COUNT(*) FROM prefs").fetchone()[0], 0)


class ReconnectLog(unittest.TestCase):
    def test_a_stopped_servers_reconnect_failures_show_once_then_as_a_count(self):
        with tempfile.TemporaryDirectory() as data:
            server = WebStandIn().__enter__()
            env = base_environment(CLIENT_SERVER_INFO_URL=server.server_info_url,
                                   CLIENT_LOGIN_PASSWORD="tester01-pass")
            client = subprocess.Popen(
                [CLIENT, "--headless", "--seconds", "12", "--login-id", "tester01", "--data-dir", data],
                env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            lines = []
            for line in client.stdout:
                lines.append(line.rstrip("\n"))
                if "scene LobbyScene" in line and server.process.poll() is None:
                    server.process.kill()
            client.wait(timeout=DEADLINE_S)
            server.__exit__()
        # Losing the server ends the run as soon as it is known to be gone, with the reason.
        self.assertEqual(client.returncode, 3, "\n".join(lines))
        self.assertIn("the run could not go on: The server could not be reached.", "\n".join(lines))
        failures = [line for line in lines if "Connect(" in line and "failed" in line]
        self.assertEqual(len([line for line in failures if "(repeated" not in line]), 1, "\n".join(lines))
        counted = [line for line in failures if "(repeated" in line]
        self.assertEqual(len(counted), 1, "\n".join(lines))
        self.assertRegex(counted[0], r"\(repeated [0-9]+ times in [0-9]+ s\)$")


class DataFolder(unittest.TestCase):
    def run_client(self, env, *arguments):
        return subprocess.run([CLIENT, "--headless", "--frames", "30", *arguments], env=env,
                              capture_output=True, text=True, timeout=DEADLINE_S)

    def test_a_folder_that_cannot_be_written_stops_the_run_before_any_scene(self):
        with tempfile.TemporaryDirectory() as parent:
            plain_file = os.path.join(parent, "plain")
            with open(plain_file, "w") as file:
                file.write("not a folder")
            read_only = os.path.join(parent, "read-only")
            os.mkdir(read_only)
            # A read-only mount in a mount namespace of the run's own: no privilege needed, nothing left over.
            in_read_only_mount = ["unshare", "--map-root-user", "--mount", "sh", "-c",
                                  'mount -t tmpfs -o ro tmpfs "$0" && exec "$@"', read_only]
            cases = [
                # data folder, command prefix, cause expected in the message
                (plain_file, [], "it is a file"),
                (os.path.join(plain_file, "data"), [], "Not a directory"),
                (read_only, in_read_only_mount, "Read-only file system"),
            ]
            for folder, prefix, cause in cases:
                with self.subTest(cause=cause):
                    if prefix and subprocess.run(prefix[:3] + ["true"], capture_output=True).returncode != 0:
                        self.skipTest("no mount namespace here")
                    result = subprocess.run([*prefix, CLIENT, "--headless", "--frames", "30", "--data-dir", folder],
                                            env=base_environment(), capture_output=True, text=True,
                                            timeout=DEADLINE_S)
                    self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                    self.assertIn(f"the data folder {folder} cannot be written: ", result.stderr)
                    self.assertIn(cause, result.stderr)
                    self.assertNotIn("GameSceneManager: scene", result.stdout)

    def test_relative_xdg_data_home_is_ignored(self):
        with tempfile.TemporaryDirectory() as home:
            env = base_environment(HOME=home, XDG_DATA_HOME="relative/data")
            result = subprocess.run([CLIENT, "--headless", "--frames", "2"], env=env, cwd=home,
                                    capture_output=True, text=True, timeout=DEADLINE_S)
            self.assertEqual(result.returncode, 0, result.stderr)
            expected = os.path.join(home, ".local", "share", "card-client")
            self.assertIn("engine: data folder " + expected, result.stdout)
            self.assertFalse(os.path.exists(os.path.join(home, "relative")))

    def test_folder_and_files_are_the_owners_alone_whatever_the_umask(self):
        with tempfile.TemporaryDirectory() as parent:
            data = os.path.join(parent, "data")
            previous = os.umask(0)
            try:
                result = self.run_client(base_environment(), "--data-dir", data)
            finally:
                os.umask(previous)
            self.assertEqual(result.returncode, 0, result.stderr)
            modes = file_modes(data)
            self.assertGreater(len(modes), 1, "the run wrote files")
            for path, mode in modes.items():
                with self.subTest(path=os.path.relpath(path, parent)):
                    self.assertEqual(mode, 0o700 if os.path.isdir(path) else 0o600)


class ContentDownload(unittest.TestCase):
    """A first run on an empty data folder downloads what the packaged content lacks; a second, nothing."""

    def run_to_lobby(self, server, data):
        env = base_environment(CLIENT_SERVER_INFO_URL=server.server_info_url, CLIENT_LOGIN_PASSWORD="tester01-pass")
        result = subprocess.run(
            [CLIENT, "--headless", "--seconds", "20", "--login-id", "tester01", "--data-dir", data],
            env=env, capture_output=True, text=True, timeout=DEADLINE_S * 2)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("GameSceneManager: scene LobbyScene", result.stdout, result.stdout)
        return result.stdout + result.stderr

    def test_the_first_run_downloads_the_new_content_and_the_second_nothing(self):
        with WebStandIn() as server, tempfile.TemporaryDirectory() as parent:
            data = os.path.join(parent, "data")
            console = self.run_to_lobby(server, data)
            # The developer's lines stay in the log file; the console keeps the run's steps.
            with open(os.path.join(data, "client.log")) as log:
                logged = log.read()
            for developer_line in ("==================", "[DLogger]", "[Analytics]", "lanaguage"):
                with self.subTest(line=developer_line):
                    self.assertIn(developer_line, logged)
                    self.assertNotIn(developer_line, console)
            self.assertIn("GameSceneManager: scene LobbyScene", logged)
            # The tables bundle is packaged with the same content: only the card models and the newer movie,
            # under both its names.
            self.assertEqual(server.content_requests(),
                             ["/aos/version.txt", "/video/version.txt", "/aos/cards", "/video/colours.mp4",
                              "/video/tutorial_intro"])
            self.assertTrue(os.path.isfile(os.path.join(data, "video", "colours.mp4")))
            with open(os.path.join(BUILD, "content", "aos", "version.txt")) as manifest:
                version = json.load(manifest)["mBundleVersion"]
            self.assertEqual(os.listdir(os.path.join(data, "caches", version)), ["cards"])

            self.run_to_lobby(server, data)
            self.assertEqual(server.content_requests()[5:], ["/aos/version.txt", "/video/version.txt"])


    def test_a_damaged_cached_bundle_is_fetched_again_and_the_lobby_reached(self):
        with WebStandIn() as server, tempfile.TemporaryDirectory() as parent:
            data = os.path.join(parent, "data")
            self.run_to_lobby(server, data)
            held = [os.path.join(folder, name) for folder, _, names in os.walk(os.path.join(data, "caches"))
                    for name in names]
            self.assertEqual(len(held), 1, held)
            with open(held[0], "r+b") as bundle:
                bundle.seek(100)
                bundle.write(b"damaged")
            served_before = len(server.content_requests())

            self.run_to_lobby(server, data)
            self.assertIn("/aos/cards", server.content_requests()[served_before:])
            with open(held[0], "rb") as bundle:
                self.assertEqual(hashlib.sha256(bundle.read()).hexdigest()[:32], os.path.basename(held[0]))

if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], *sys.argv[1:]])
