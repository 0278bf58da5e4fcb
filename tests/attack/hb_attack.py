"""The attack harness: runs the real program on a private Xvfb, each run in
fresh HOME and XDG folders of its own, drives its windows with xdotool and
signals, and bounds every wait so that a hang is reported, not waited for.

Used by tests/attack/run; nothing here belongs to the suite (it needs a
display, root for tmpfs mounts and device nodes, and minutes)."""

import os
import re
import signal
import sqlite3
import subprocess
import time


class Fault(Exception):
    """Something the attack found lost, hung or wrong."""


class Hung(Fault):
    pass


# --- The X server ------------------------------------------------------------

class XServer:
    def __init__(self, log):
        self.proc = None
        self.log = log

    def start(self, screen="1280x1024x24"):
        r, w = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"],
            pass_fds=(w,), stdout=open(self.log, "w"), stderr=subprocess.STDOUT)
        os.close(w)
        number = b""
        deadline = time.time() + 20
        while not number.endswith(b"\n"):
            if time.time() > deadline:
                raise RuntimeError("Xvfb gave no display number")
            chunk = os.read(r, 16)
            if not chunk:
                raise RuntimeError("Xvfb ended")
            number += chunk
        os.close(r)
        os.environ["DISPLAY"] = ":" + number.decode().strip()
        while subprocess.run(["xdpyinfo"], capture_output=True).returncode != 0:
            if time.time() > deadline:
                raise RuntimeError("Xvfb does not answer")
            time.sleep(0.1)

    def stop(self):
        if self.proc:
            self.proc.terminate()
            self.proc.wait()
            self.proc = None


# --- Windows -----------------------------------------------------------------

def xdo(*args, timeout=10):
    try:
        return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=timeout).stdout
    except subprocess.TimeoutExpired:
        return ""


def windows_of(pid):
    """The visible windows of a process: {id: title}."""
    found = {}
    for wid in xdo("search", "--all", "--onlyvisible", "--pid", str(pid), "--name", ".*").split():
        found[wid] = xdo("getwindowname", wid).rstrip("\n")
    return found


def geometry(wid):
    out = xdo("getwindowgeometry", "--shell", wid)
    g = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return int(g.get("X", 0)), int(g.get("Y", 0)), int(g.get("WIDTH", 0)), int(g.get("HEIGHT", 0))


def screenshot(wid):
    """The window's pixels: (width, height, rgb bytes)."""
    try:
        data = subprocess.run(["import", "-window", wid, "-depth", "8", "ppm:-"], capture_output=True,
                              timeout=10).stdout
    except subprocess.TimeoutExpired:
        return 0, 0, b""
    # P6 <width> <height> 255, one white space, then the pixels
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
    if not header:
        return 0, 0, b""
    return int(header.group(1)), int(header.group(2)), data[header.end():]


def pixel(shot, x, y):
    w, h, rgb = shot
    if not (0 <= x < w and 0 <= y < h):
        return None
    i = 3 * (y * w + x)
    return "%02X%02X%02X" % (rgb[i], rgb[i + 1], rgb[i + 2])


def px(twips):
    return (twips + 7) // 15


# --- Files -------------------------------------------------------------------

SECTIONS = {
    "Accessibility": {"Colour Symbols": "False", "High Contrast": "False"},
    "BT": {f"BT{t}{k}": v for t in range(4)
           for k, v in (("GmA", ""), ("Gs", "0"), ("Hr", "0"), ("Mn", "0"), ("Nm", ""), ("Sc", "0"))},
    "Custom Colours": {
        **{f"Custom Colour {i}": str(v) for i, v in
           enumerate((0, 255, 65535, 65280, 16711680, 16777215, 33023, 16711935))},
        **{f"Custom Colour {i} Name": n for i, n in
           enumerate(("Black", "Red", "Yellow", "Green", "Blue", "White", "Orange", "Purple"))},
        "Use Custom Colours": "False"},
    "Game Settings": {
        "Background Colour": "16384", "Colour Preview": "False", "Colour Repetition": "True",
        "Extended Popup Menu": "True", "Game Board Colour": "-2147483624", "Game Colours": "8",
        "Game Size": "6", "Player Name": "Ann", "Save Settings": "True", "Show Splash": "False",
        "Timed Game": "True", "Version Installed": "2.0"},
}


def store_text(changes=None, extra=""):
    """A whole store as the program writes it; changes: {"Section/Key": value}."""
    sections = {s: dict(k) for s, k in SECTIONS.items()}
    for name, value in (changes or {}).items():
        section, key = name.split("/", 1)
        sections[section][key] = value
    out = []
    for section, keys in sections.items():
        out.append("[%s]" % section.replace(" ", "%20"))
        out += ["%s=%s" % (k.replace(" ", "%20"), v) for k, v in sorted(keys.items())]
        out.append("")
    return "\n".join(out) + extra


def store_values(path):
    """{"Section/Key": value} of a store file, None when it cannot be read."""
    try:
        with open(path, "rb") as f:
            text = f.read().decode("utf-8")
    except (OSError, UnicodeDecodeError):
        return None
    values, section = {}, ""
    for line in text.splitlines():
        if line.startswith("["):
            section = line[1:-1].replace("%20", " ")
        elif "=" in line:
            key, value = line.split("=", 1)
            values[section + "/" + key.replace("%20", " ")] = value
    return values


def whole_store(path):
    """What is wrong with a store file that should be one the program wrote."""
    values = store_values(path)
    if values is None:
        return "the store cannot be read"
    if len(values) != 55:  # the 53 keys and the two Accessibility keys
        return "the store holds %d keys, not 55" % len(values)
    return None


def history_games(path):
    """[(id, outcome, test_mode, [(row, guess, blacks, whites)])] of a history file."""
    db = sqlite3.connect("file:%s?mode=ro" % path, uri=True, timeout=5)
    try:
        games = []
        for gid, outcome, test_mode in db.execute("SELECT id, outcome, test_mode FROM games ORDER BY started, id"):
            rows = db.execute("SELECT row, guess, blacks, whites FROM rows WHERE game_id = ? ORDER BY row",
                              (gid,)).fetchall()
            games.append((gid, outcome, test_mode, rows))
        return games
    finally:
        db.close()


def make_socket(path):
    import socket
    s = socket.socket(socket.AF_UNIX)
    s.bind(path)
    s.close()


def make_odd(path, kind):
    """An odd file at path: fifo, socket, device (a character device like
    /dev/null), folder, devlink (a link to a character device like /dev/zero),
    dangling (a link to nowhere)."""
    if kind == "fifo":
        os.mkfifo(path)
    elif kind == "socket":
        make_socket(path)
    elif kind == "device":
        os.mknod(path, 0o666 | 0o020000, os.makedev(1, 3))
    elif kind == "folder":
        os.mkdir(path)
    elif kind == "devlink":
        # A device of our own (as /dev/zero), never the system's: a program
        # that wrongly replaces what a link leads to replaces only this one.
        os.mknod(path + ".dev", 0o666 | 0o020000, os.makedev(1, 5))
        os.symlink(path + ".dev", path)
    elif kind == "dangling":
        os.symlink(path + ".nowhere", path)
    else:
        raise ValueError(kind)


def odd_kind_of(path):
    import stat
    try:
        st = os.lstat(path)
    except FileNotFoundError:
        return "missing"
    m = st.st_mode
    for test, name in ((stat.S_ISFIFO, "fifo"), (stat.S_ISSOCK, "socket"), (stat.S_ISCHR, "device"),
                       (stat.S_ISDIR, "folder"), (stat.S_ISLNK, "link"), (stat.S_ISREG, "file")):
        if test(m):
            return name
    return "other"


class Tmpfs:
    """A small tmpfs of our own, mounted on a folder; unmounted at the end."""

    def __init__(self, where, size):
        self.where = where
        os.makedirs(where, exist_ok=True)
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=%s,mode=0755" % size, "tmpfs", where], check=True)

    def fill(self, leave=0):
        """Fills the mount, leaving about `leave` bytes free."""
        filler = os.path.join(self.where, ".filler")
        with open(filler, "ab") as f:
            block = b"\0" * 4096
            try:
                while True:
                    st = os.statvfs(self.where)
                    free = st.f_bavail * st.f_frsize
                    if free <= leave:
                        break
                    f.write(block[:max(1, min(len(block), free - leave))])
                    f.flush()
            except OSError:
                pass
        return filler

    def free(self):
        st = os.statvfs(self.where)
        return st.f_bavail * st.f_frsize

    def unmount(self):
        subprocess.run(["umount", "-l", self.where])


# --- One run of the program --------------------------------------------------

SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: UndefinedBehavior")


class Player:
    """The program in a fresh home: HOME, XDG_CONFIG_HOME, XDG_DATA_HOME of
    its own, a viewer in place of xdg-open that only writes down what it was
    asked to open."""

    def __init__(self, work, name, program):
        self.root = os.path.join(work, name)
        self.home = os.path.join(self.root, "home")
        self.config = os.path.join(self.home, ".config")
        self.data = os.path.join(self.home, ".local", "share")
        self.bin = os.path.join(self.root, "bin")
        for d in (self.config, self.data, self.bin):
            os.makedirs(d, exist_ok=True)
        self.program = program
        self.viewed = os.path.join(self.root, "viewed")
        viewer = os.path.join(self.bin, "xdg-open")
        with open(viewer, "w") as f:
            f.write('#!/bin/sh\nprintf "%%s\\0" "$@" >>"%s"\n' % self.viewed)
        os.chmod(viewer, 0o755)
        self.extra_env = {}
        self.procs = []
        self.proc = None
        self.log = None
        self.runs = 0
        self.messages = []  # titles of the messages answered

    @property
    def store(self):
        return os.path.join(self.config, "Huebreaker.conf")

    @property
    def lock(self):
        return self.store + ".lock"

    @property
    def history_dir(self):
        return os.path.join(self.data, "Huebreaker")

    @property
    def history(self):
        return os.path.join(self.history_dir, "history.sqlite")

    def write_store(self, text_or_bytes):
        data = text_or_bytes.encode() if isinstance(text_or_bytes, str) else text_or_bytes
        with open(self.store, "wb") as f:
            f.write(data)

    def env(self):
        env = {k: v for k, v in os.environ.items()
               if k in ("DISPLAY", "PATH", "LANG", "TZ", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS")}
        env.update(HOME=self.home, XDG_CONFIG_HOME=self.config, XDG_DATA_HOME=self.data,
                   XDG_RUNTIME_DIR=self.root, QT_QPA_PLATFORM="xcb", LANG="C.UTF-8",
                   PATH=self.bin + ":" + os.environ.get("PATH", "/usr/bin:/bin"))
        env.update(self.extra_env)
        return env

    def start(self, program=None, limits=None):
        self.runs += 1
        self.log = os.path.join(self.root, "program-%d.log" % self.runs)
        out = open(self.log, "w")

        def prepare():
            os.setsid()
            for resource_id, value in (limits or {}).items():
                import resource
                resource.setrlimit(resource_id, (value, value))

        self.proc = subprocess.Popen([program or self.program], env=self.env(), stdout=out, stderr=subprocess.STDOUT,
                                     stdin=subprocess.DEVNULL, preexec_fn=prepare, cwd=self.root)
        self.procs.append(self.proc)
        self.messages = []
        return self.proc

    @property
    def pid(self):
        return self.proc.pid

    def output(self, proc_log=None):
        try:
            with open(proc_log or self.log, errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def sanitizer_report(self):
        text = self.output()
        for mark in SANITIZER_MARKS:
            at = text.find(mark)
            if at >= 0:
                return text[at:at + 200].splitlines()[0]
        return None

    def alive(self):
        return self.proc is not None and self.proc.poll() is None

    def window(self, title, size=None, timeout=20, quiet=False):
        """The id of a visible window whose title matches (re.search)."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            for wid, name in windows_of(self.pid).items():
                if re.search(title, name) and (size is None or geometry(wid)[2:] == size):
                    return wid
            if not self.alive():
                raise Fault("the program ended (status %s) waiting for window '%s'" % (self.proc.returncode, title))
            time.sleep(0.1)
        if quiet:
            return None
        raise Hung("no window '%s' within %g s; open: %s" % (title, timeout, list(windows_of(self.pid).values())))

    def titles(self):
        return list(windows_of(self.pid).values())

    def keys(self, wid, *keys, delay=60):
        xdo("windowactivate", "--sync", wid, timeout=3)
        xdo("windowfocus", "--sync", wid, timeout=3)
        time.sleep(0.1)
        xdo("key", "--delay", str(delay), *keys)
        time.sleep(0.25)

    def type(self, wid, text):
        xdo("windowfocus", "--sync", wid, timeout=3)
        xdo("type", "--delay", "40", text)

    def click(self, x, y, button=1):
        xdo("mousemove", str(x), str(y))
        time.sleep(0.1)
        xdo("click", str(button))
        time.sleep(0.2)

    def gone(self, wid, timeout=10):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if wid not in windows_of(self.pid):
                return
            time.sleep(0.1)
        raise Hung("window %s did not close within %g s" % (wid, timeout))

    def answer(self, title, keys=("Return",), timeout=10):
        """Answers a message with this title; its title is noted."""
        wid = self.window(title, timeout=timeout)
        self.messages.append(xdo("getwindowname", wid).strip())
        self.keys(wid, *keys)
        self.gone(wid)
        return wid

    def wait_end(self, timeout):
        """The exit status, or Hung when it has not ended in time."""
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Hung("the program is still running %g s later; open: %s" % (timeout, self.titles()))

    def signal(self, sig):
        os.kill(self.pid, sig)

    def stop_all(self):
        for p in self.procs:
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                p.wait()

    def status_of(self, field):
        """A /proc/<pid>/status figure in kB (VmPeak, VmHWM...)."""
        try:
            with open("/proc/%d/status" % self.pid) as f:
                for line in f:
                    if line.startswith(field + ":"):
                        return int(line.split()[1])
        except OSError:
            pass
        return None

    # --- The game's own windows ----------------------------------------------

    def to_main(self, test_mode=False, timeout=20):
        """From the start (store given, no splash) to the main window: the new
        game dialog, in test mode when asked, then Play."""
        dialog = self.window(r"^Huebreaker$", size=(347, 226), timeout=timeout)
        if test_mode:
            self.type(dialog, "FERNHILL ")
            self.type(dialog, "KIWI")
            time.sleep(0.2)
        self.keys(dialog, "Return")
        return self.window(r"^Huebreaker 2\.0( |$)", timeout=timeout)

    def client_top(self, main):
        deadline = time.time() + 10
        while time.time() < deadline:
            shot = screenshot(main)
            for y in range(0, 80):
                if pixel(shot, 2, y) == "004000":
                    return y
            time.sleep(0.2)
        raise Fault("the main window shows no background")

    PALETTE = ("000000", "FF0000", "FFFF00", "00FF00", "0000FF", "FFFFFF", "FF8000", "FF00FF")

    def read_code(self, main, positions=6, timeout=10):
        """The hidden code as test mode shows it: palette indices."""
        top = self.client_top(main)
        deadline = time.time() + timeout
        while time.time() < deadline:
            shot = screenshot(main)
            code = []
            for k in range(positions):
                colour = pixel(shot, px(480 + 600 + 360 * k + 127), top + px(720 + 420 + 127))
                code.append(self.PALETTE.index(colour) if colour in self.PALETTE else None)
            if None not in code:
                return code
            time.sleep(0.2)
        raise Fault("the code row shows no whole code")

    def start_game(self, main):
        """Start Game; a History Error before or after it is answered (and
        noted), and F2 pressed again when a message took it. The game is
        running once the marks panel shows."""
        top = self.client_top(main)
        for attempt in range(3):
            self.dismiss_history_errors(0.5)
            self.keys(main, "F2")
            self.dismiss_history_errors(1.0)
            deadline = time.time() + 3
            while time.time() < deadline:
                # The marks panel (at 4280, 780 of the client area, 1335
                # wide) is drawn, lines and all, only while a game is on.
                shot = screenshot(main)
                if any(pixel(shot, x, top + px(780 + 400)) not in (None, "004000")
                       for x in range(px(4280) - 2, px(4280 + 1335) + 2)):
                    return
                time.sleep(0.2)
        raise Fault("Start Game did not start a game; messages %s; open: %s" % (self.messages, self.titles()))

    def check_row(self, main, code):
        self.keys(main, *[str(k + 1) for k in code], "Return")

    def win(self, main, answer_records=True):
        """Starts a game in test mode and wins it at the first row; the results
        window is answered (and the best times window after it)."""
        self.start_game(main)
        code = self.read_code(main)
        self.check_row(main, code)
        self.dismiss_history_errors()
        results = self.window(r"^Huebreaker$", timeout=10)
        self.keys(results, "Return")
        self.gone(results)
        if answer_records:
            best = self.window(r"^Huebreaker Best Times$", timeout=3, quiet=True)
            if best:
                self.keys(best, "Return")
                self.gone(best)
        return code

    def lose_to_message(self, main):
        """Starts a game in test mode and loses it: ten wrong rows; returns the
        loss message's window."""
        self.start_game(main)
        code = self.read_code(main)
        wrong = [(k + 1) % 8 for k in code]
        for _ in range(10):
            self.check_row(main, wrong)
        return self.window(r"^Task not completed$", timeout=10)

    def dismiss_history_errors(self, wait=0.5):
        wid = self.window(r"^History Error$", timeout=wait, quiet=True)
        while wid:
            self.messages.append("History Error")
            self.keys(wid, "Return")
            self.gone(wid)
            wid = self.window(r"^History Error$", timeout=wait, quiet=True)

    def exit(self, main, timeout=10):
        self.keys(main, "ctrl+x")


def timed(fn):
    t = time.time()
    value = fn()
    return value, time.time() - t
