#!/usr/bin/env python3
"""Installs the built game under a fresh prefix and plays its menu headless from there,
as a player's desktop would start it: from another folder, with its own home.

    python3 tests/install/installed_game_test.py CMAKE BUILD_DIR

Checks that the launcher entry names the installed executable and its icon, that every
icon size is there, that the installed game reads the installed content, and that it
keeps the player's store in the user data folder.
"""
import os
import struct
import subprocess
import sys
import tempfile
import unittest

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
CMAKE, BUILD = sys.argv[1], sys.argv[2]


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", path
    return struct.unpack(">II", head[16:24])


def desktop_entry(path):
    entry = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            key, sep, value = line.rstrip("\n").partition("=")
            if sep:
                entry[key] = value
    return entry


class InstalledGame(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory(prefix="sr-install-")
        cls.prefix = os.path.join(cls.temp.name, "prefix")
        subprocess.run([CMAKE, "--install", BUILD, "--prefix", cls.prefix], check=True,
                       stdout=subprocess.DEVNULL)

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def test_the_launcher_starts_the_installed_game_with_its_icon(self):
        share = os.path.join(self.prefix, "share")
        entry = desktop_entry(os.path.join(share, "applications", "stardust-riders.desktop"))
        self.assertEqual(entry["Type"], "Application")
        self.assertEqual(entry["Name"], "Stardust Riders")
        self.assertEqual(entry["Exec"], os.path.join(self.prefix, "bin", "stardust-riders"))
        self.assertTrue(os.access(entry["Exec"], os.X_OK))
        self.assertIn("Game;", entry["Categories"])
        for size in ICON_SIZES:
            icon = os.path.join(share, "icons", "hicolor", "%dx%d" % (size, size), "apps",
                                entry["Icon"] + ".png")
            self.assertEqual(png_size(icon), (size, size))

    def test_the_installed_game_plays_from_its_own_content_and_keeps_the_store_per_user(self):
        home = os.path.join(self.temp.name, "home")
        data = os.path.join(home, ".local", "share")
        os.makedirs(data)
        script = os.path.join(self.temp.name, "menu.txt")
        with open(script, "w") as f:
            f.write("wait 2\ntap /Canvas/MainMenuePanel/SettingsButton\nwait 0.5\nquit\n")
        log = os.path.join(self.temp.name, "log.txt")
        env = dict(os.environ, HOME=home, XDG_DATA_HOME=data)
        run = subprocess.run([os.path.join(self.prefix, "bin", "stardust-riders"), "--headless",
                              "--scene", "1", "--script", script, "--log", log],
                             cwd=self.temp.name, env=env, capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)
        with open(log, encoding="utf-8") as f:
            lines = f.read()
        content = os.path.join(self.prefix, "share", "stardust-riders", "content")
        self.assertIn("\tcontent " + content + "\n", lines)
        store = [os.path.join(folder, name) for folder, _, names in os.walk(data) for name in names]
        self.assertTrue(any(path.endswith(".sqlite") for path in store), store)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
