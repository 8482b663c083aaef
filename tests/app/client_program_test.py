#!/usr/bin/env python3
"""The client as a program: its launcher's answers, exit statuses, signals and data folder.

Run by ctest with the built client's path in CLIENT_BINARY; every case is bounded by a deadline."""

import json
import os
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
    """Help, bad options and a missing display answer before any set-up, build or stand-in start."""

    def launch(self, *arguments):
        env = base_environment(CLIENT_BUILD_DIR=os.path.dirname(os.path.dirname(CLIENT)))
        return subprocess.run([RUN, *arguments], env=env, capture_output=True, text=True, timeout=DEADLINE_S)

    def test_help_bad_option_and_missing_display(self):
        cases = [
            # arguments, exit status, words expected in the output
            (["--help"], 0, "usage: " + RUN),
            (["--bogus"], 2, "unknown option --bogus"),
            (["--frames", "many"], 2, "--frames needs a whole number"),
            ([], 1, "no display is available"),
        ]
        for arguments, status, words in cases:
            with self.subTest(arguments=arguments):
                result = self.launch(*arguments)
                output = result.stdout + result.stderr
                self.assertEqual(result.returncode, status, output)
                self.assertIn(words, output)
                self.assertNotIn("setup:", output, "no set-up before the answer")
                self.assertNotIn("stand-in", output, "no stand-in before the answer")
                self.assertNotIn("--resources-dir", output, "the launcher's own options stay hidden")
                self.assertNotIn("building the client", output, "no build before the answer")


class SignInFailure(unittest.TestCase):
    def test_wrong_password_in_a_bounded_run_exits_3_with_the_reason_in_words(self):
        with WebStandIn() as server, tempfile.TemporaryDirectory() as data:
            env = base_environment(CLIENT_SERVER_INFO_URL=server.server_info_url,
                                   CLIENT_LOGIN_PASSWORD="not-the-password")
            result = subprocess.run(
                [CLIENT, "--headless", "--seconds", "15", "--login-id", "tester01", "--data-dir", data],
                env=env, capture_output=True, text=True, timeout=DEADLINE_S)
        self.assertEqual(result.returncode, 3, result.stdout + result.stderr)
        self.assertIn("sign-in failed: This account has not been verified. (result code 1007)", result.stderr)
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
        self.assertEqual(client.returncode, 0, "\n".join(lines))
        failures = [line for line in lines if "Connect(" in line and "failed" in line]
        self.assertEqual(len([line for line in failures if "(repeated" not in line]), 1, "\n".join(lines))
        counted = [line for line in failures if "(repeated" in line]
        self.assertEqual(len(counted), 1, "\n".join(lines))
        self.assertRegex(counted[0], r"\(repeated [0-9]+ times in [0-9]+ s\)$")


class DataFolder(unittest.TestCase):
    def run_client(self, env, *arguments):
        return subprocess.run([CLIENT, "--headless", "--frames", "30", *arguments], env=env,
                              capture_output=True, text=True, timeout=DEADLINE_S)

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

    def test_the_first_run_downloads_the_new_content_and_the_second_nothing(self):
        with WebStandIn() as server, tempfile.TemporaryDirectory() as parent:
            data = os.path.join(parent, "data")
            self.run_to_lobby(server, data)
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


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], *sys.argv[1:]])
