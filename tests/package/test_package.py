#!/usr/bin/python3
"""The Debian package, built through the build system and unpacked with
dpkg-deb: its contents pass Debian's checks, and the unpacked program runs as
an installed one with a home of its own (or portable, beside its own
collection).

Usage: test_package.py BUILD_FOLDER VERSION
"""
import glob
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest

BUILD, VERSION = sys.argv[1], sys.argv[2]
del sys.argv[1:3]
APP_ID = "io.github.reelbox.Reelbox"
root = None  # the unpacked package


def setUpModule():
    global root, deb
    built = subprocess.run(["cmake", "--build", BUILD, "--target", "package"],
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if built.returncode != 0:
        raise RuntimeError("building the package failed:\n" + built.stdout)
    deb = os.path.join(BUILD, "reelbox_%s_%s.deb" % (VERSION, dpkg_architecture()))
    root = tempfile.TemporaryDirectory()
    subprocess.run(["dpkg-deb", "-x", deb, root.name], check=True)
    # An installed program's folder is not the user's to write in.
    os.chmod(installed("usr/bin"), 0o555)


def tearDownModule():
    os.chmod(installed("usr/bin"), 0o755)
    root.cleanup()


def dpkg_architecture():
    return subprocess.run(["dpkg", "--print-architecture"], check=True, stdout=subprocess.PIPE,
                          text=True).stdout.strip()


def installed(path):
    return os.path.join(root.name, path)


def snapshot(folder):
    """Every file under the folder with its size and time of change."""
    files = {}
    for where, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(where, name)
            info = os.lstat(path)
            files[path] = (info.st_size, info.st_mtime_ns)
    return files


class Home:
    """A home and XDG folders of their own for the program's runs."""

    def __init__(self):
        self.dir = tempfile.TemporaryDirectory()
        self.env = {"PATH": "/usr/bin:/bin", "LANG": "en_US.UTF-8", "QT_QPA_PLATFORM": "offscreen",
                    "HOME": self.path("home")}
        for name in ("DATA", "CONFIG", "CACHE", "RUNTIME"):
            folder = self.path(name.lower())
            os.makedirs(folder, mode=0o700)
            self.env["XDG_%s_HOME" % name if name != "RUNTIME" else "XDG_RUNTIME_DIR"] = folder
        os.makedirs(self.env["HOME"])

    def path(self, name):
        return os.path.join(self.dir.name, name)

    def collection(self):
        return os.path.join(self.env["XDG_DATA_HOME"], "Reelbox", "Reelbox.mdb")

    def cleanup(self):
        self.dir.cleanup()


class Running:
    """The program started in the background; stopped when the test leaves."""

    def __init__(self, test, executable, home, *args):
        self.process = subprocess.Popen([executable, *args], env=home.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True)
        test.addCleanup(self.process.stderr.close)
        test.addCleanup(self.stop)

    def holds_open(self, path, seconds=20):
        """Whether the running program holds the file open, waiting until it does."""
        deadline = time.monotonic() + seconds
        while self.process.poll() is None:
            for fd in glob.glob("/proc/%d/fd/*" % self.process.pid):
                try:
                    if os.readlink(fd) == path:
                        return True
                except OSError:
                    pass
            if time.monotonic() > deadline:
                return False
            time.sleep(0.1)
        return False

    def settles_on(self, path, seconds=2):
        """The collection open and the program still running with it a while later."""
        if not self.holds_open(path):
            return False
        time.sleep(seconds)
        return self.holds_open(path, 0)

    def failure(self):
        """What the program said, for a failed check."""
        self.stop()
        return "exit status %s: %s" % (self.process.returncode, self.process.stderr.read())

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait(10)


class PackageContents(unittest.TestCase):
    def test_layout(self):
        for path in ("usr/bin/reelbox", "usr/share/reelbox/Reelbox.mdb", "usr/share/reelbox/front.jpg",
                     "usr/share/reelbox/back.jpg", "usr/share/applications/%s.desktop" % APP_ID,
                     "usr/share/metainfo/%s.metainfo.xml" % APP_ID,
                     "usr/share/icons/hicolor/scalable/apps/%s.svg" % APP_ID,
                     "usr/share/icons/hicolor/48x48/apps/%s.png" % APP_ID,
                     "usr/share/icons/hicolor/256x256/apps/%s.png" % APP_ID,
                     "usr/share/man/man1/reelbox.1.gz", "usr/share/doc/reelbox/copyright",
                     "usr/share/doc/reelbox/changelog.gz"):
            with self.subTest(path=path):
                self.assertTrue(os.path.isfile(installed(path)))
                self.assertGreater(os.path.getsize(installed(path)), 0)
        self.assertEqual(subprocess.run(["file", "-b", "--mime-type",
                                         installed("usr/share/icons/hicolor/48x48/apps/%s.png" % APP_ID)],
                                        stdout=subprocess.PIPE, text=True).stdout.strip(), "image/png")

    def test_supplied_collection_has_lookups_and_no_dvds(self):
        with sqlite3.connect("file:%s?mode=ro" % installed("usr/share/reelbox/Reelbox.mdb"), uri=True) as db:
            self.assertEqual(db.execute("SELECT count(*) FROM Discs").fetchone()[0], 0)
            self.assertGreater(db.execute("SELECT count(*) FROM Genres").fetchone()[0], 0)

    def test_dependencies_come_from_the_libraries(self):
        depends = subprocess.run(["dpkg-deb", "-f", deb, "Depends"], check=True, stdout=subprocess.PIPE,
                                 text=True).stdout
        for library in ("libqt6widgets6", "libsqlite3-0", "libxlsxwriter"):
            self.assertIn(library, depends)

    def test_debian_checks_pass(self):
        checks = [["desktop-file-validate", installed("usr/share/applications/%s.desktop" % APP_ID)],
                  ["appstreamcli", "validate", "--no-net",
                   installed("usr/share/metainfo/%s.metainfo.xml" % APP_ID)],
                  ["lintian", "--fail-on", "error", "--tag-display-limit", "0", deb]]
        for check in checks:
            with self.subTest(check=check[0]):
                done = subprocess.run(check, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
                print(done.stdout, file=sys.stderr)
                self.assertEqual(done.returncode, 0, done.stdout)


class CommandLine(unittest.TestCase):
    def run_program(self, *args):
        # No display and no platform chosen: help and version need no window system.
        env = {"PATH": "/usr/bin:/bin", "LANG": "en_US.UTF-8", "HOME": tempfile.gettempdir()}
        return subprocess.run([installed("usr/bin/reelbox"), *args], env=env, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True, timeout=30)

    def test_version(self):
        for option in ("--version", "-v"):
            done = self.run_program(option)
            self.assertEqual((done.returncode, done.stdout), (0, "Reelbox %s\n" % VERSION))

    def test_help(self):
        done = self.run_program("--help")
        self.assertEqual(done.returncode, 0)
        self.assertTrue(done.stdout.startswith("Usage: reelbox [options] [file]\n"), done.stdout)
        for text in ("--help", "--version", "collection file"):
            self.assertIn(text, done.stdout)


class InstalledProgram(unittest.TestCase):
    def setUp(self):
        self.home = Home()
        self.addCleanup(self.home.cleanup)
        self.program = installed("usr/bin/reelbox")

    def assert_settles(self, running, path):
        if not running.settles_on(path):
            self.fail("%s was not kept open; %s" % (path, running.failure()))

    def test_first_start_copies_the_supplied_collection_and_a_second_start_keeps_it(self):
        before = snapshot(root.name)
        first = Running(self, self.program, self.home)
        self.assert_settles(first, self.home.collection())
        first.stop()
        # The collection, and the folder of its backups; no temporary copy.
        made_beside = set(os.listdir(os.path.dirname(self.home.collection()))) - {"Backups"}
        self.assertEqual(made_beside, {"Reelbox.mdb"})
        self.assertEqual(snapshot(root.name), before, "the installed folders changed")

        with sqlite3.connect(self.home.collection()) as db:
            db.execute("INSERT INTO Discs (strTitle) VALUES ('Brazil')")
        db.close()
        made = os.stat(self.home.collection())
        second = Running(self, self.program, self.home)
        self.assert_settles(second, self.home.collection())
        second.stop()
        kept = os.stat(self.home.collection())
        self.assertEqual((kept.st_ino, kept.st_mtime_ns), (made.st_ino, made.st_mtime_ns))
        with sqlite3.connect(self.home.collection()) as db:
            self.assertEqual(db.execute("SELECT strTitle FROM Discs").fetchall(), [("Brazil",)])
        db.close()

    def test_portable_folder_keeps_its_own_collection(self):
        folder = self.home.path("portable")
        os.makedirs(folder)
        shutil.copy(self.program, folder)
        for name in ("Reelbox.mdb", "front.jpg", "back.jpg"):
            shutil.copy(installed("usr/share/reelbox/" + name), folder)
        running = Running(self, os.path.join(folder, "reelbox"), self.home)
        self.assert_settles(running, os.path.join(folder, "Reelbox.mdb"))
        self.assertFalse(os.path.exists(os.path.dirname(self.home.collection())))

    def test_install_under_another_prefix_gives_the_same_layout_and_runs(self):
        stage = self.home.path("stage")
        done = subprocess.run(["cmake", "--install", BUILD, "--prefix", "/opt/reelbox"],
                              env=dict(os.environ, DESTDIR=stage), stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True)
        self.assertEqual(done.returncode, 0, done.stdout)
        prefix = os.path.join(stage, "opt/reelbox")
        self.assertEqual({os.path.relpath(path, prefix) for path in snapshot(prefix)},
                         {os.path.relpath(path, installed("usr")) for path in snapshot(installed("usr"))})
        running = Running(self, os.path.join(prefix, "bin/reelbox"), self.home)
        self.assert_settles(running, self.home.collection())

    def test_named_file_is_opened_instead_of_the_users(self):
        named = self.home.path("My DVDs.mdb")
        shutil.copy(installed("usr/share/reelbox/Reelbox.mdb"), named)
        running = Running(self, self.program, self.home, named)
        self.assert_settles(running, named)
        # The user's own collection is not made; the data folder holds only the named file's backups.
        self.assertFalse(os.path.exists(self.home.collection()))


if __name__ == "__main__":
    unittest.main(verbosity=2)
