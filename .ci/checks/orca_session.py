# SPDX-License-Identifier: MIT
"""What the screen-reader checks share: a virtual display with the accessibility bus, a window
manager, speech-dispatcher (whose only voice writes each spoken line to a file) and Orca; a learner
who presses keys with xdotool and, after each key, waits until Orca has said what must be heard."""
import json
import os
import signal
import subprocess
import time

TIMEOUT = 10.0
# How long after the awaited words anything more that the same key causes may still come.
SETTLE = 0.5
HELP_LINK_END = "/qev/educat.php"


class Failure(Exception):
    pass


def write(path, text):
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def configure(work, settings=None):
    """Speech-dispatcher with one voice that writes what it is given to spoken.log; Orca with
    speech and key echo on and the general settings given, its preferences kept in WORK."""
    spoken = os.path.join(work, "spoken.log")
    speechd = os.path.join(work, "speechd")
    os.makedirs(os.path.join(speechd, "modules"))
    write(os.path.join(speechd, "speechd.conf"),
          'AddModule "logger" "sd_generic" "logger.conf"\n'
          "DefaultModule logger\n"
          'LanguageDefaultModule "en" "logger"\n'
          'AudioOutputMethod "alsa"\n'
          'AudioALSADevice "null"\n')
    write(os.path.join(speechd, "modules", "logger.conf"),
          f"GenericExecuteSynth \"echo \\'$DATA\\' >> {spoken}\"\n"
          'GenericCmdDependency "echo"\n'
          'AddVoice "en" "MALE1" "logger"\n'
          'DefaultVoice "logger"\n'
          'GenericLanguage "en" "english" "utf-8"\n')
    prefs = os.path.join(work, "orca")
    os.makedirs(prefs)
    general = {"enableSpeech": True, "enableKeyEcho": True, **(settings or {})}
    write(os.path.join(prefs, "user-settings.conf"),
          json.dumps({"general": general, "profiles": {"default": {"profile": ["Default", "default"]}},
                      "pronunciations": {}, "keybindings": {}}) + "\n")
    write(os.path.join(prefs, "__init__.py"), "")
    write(os.path.join(prefs, "orca-customizations.py"), "")
    runtime = os.path.join(work, "runtime")
    os.makedirs(runtime, mode=0o700)
    write(spoken, "")
    return spoken, speechd, prefs, runtime


class Desktop:
    """The processes of the session, each in its own process group, ended in reverse order."""

    def __init__(self, work):
        self.work = work
        self.processes = []

    def start(self, name, command, **options):
        log = open(os.path.join(self.work, name + ".log"), "ab")
        process = subprocess.Popen(command, stdout=log, stderr=log, stdin=subprocess.DEVNULL,
                                   start_new_session=True, **options)
        self.processes.append(process)
        return process

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()


def wait_until(what, probe, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(0.05)


def start_display(desktop):
    """Xvfb on the first free display, which it names once it accepts connections."""
    reading, writing = os.pipe()
    desktop.start("xvfb", ["Xvfb", "-displayfd", str(writing), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                  pass_fds=(writing,))
    os.close(writing)
    with os.fdopen(reading) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise Failure("Xvfb did not start")
    os.environ["DISPLAY"] = ":" + number


def window_manager_running():
    found = subprocess.run(["xprop", "-root", "_NET_SUPPORTED"], capture_output=True, text=True, check=False)
    return "_NET_ACTIVE_WINDOW" in found.stdout


class Listener:
    """What Orca says: the lines that speech-dispatcher's voice wrote to the spoken log."""

    def __init__(self, path):
        self.path = path
        self.mark = 0

    def lines(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            return [line.rstrip("\n") for line in log]

    def since_mark(self):
        return self.lines()[self.mark:]

    def heard(self):
        """What was said since the last key, as one text: the voice gets long messages in pieces."""
        return " ".join(line.strip() for line in self.since_mark())

    def next_key(self):
        self.mark = len(self.lines())


class Learner:
    def __init__(self, listener):
        self.listener = listener
        self.results = []

    def press(self, *keys):
        self.listener.next_key()
        for key in keys:
            subprocess.run(["xdotool", "key", key], check=True)

    def alt(self):
        # Orca sees a modifier only when it is held as long as a person holds it.
        self.listener.next_key()
        subprocess.run(["xdotool", "keydown", "Alt_L"], check=True)
        time.sleep(0.15)
        subprocess.run(["xdotool", "keyup", "Alt_L"], check=True)

    def hears(self, label, *phrases, absent=(), once=None, timeout=TIMEOUT):
        """Waits until every phrase was said since the last key; then, once what follows at once
        has been said too, nothing of absent may have been said, and once (if given) exactly once."""
        listener = self.listener

        def complete():
            heard = listener.heard()
            return all(phrase in heard for phrase in phrases)

        try:
            wait_until(" and ".join(repr(p) for p in phrases), complete, timeout)
            time.sleep(SETTLE)
            heard = listener.heard()
            wrong = [p for p in absent if p in heard]
            if wrong:
                raise Failure(f"it also said {wrong[0]!r}")
            if once is not None and heard.count(once) != 1:
                raise Failure(f"{once!r} was said {heard.count(once)} times")
            self.record(label, True)
        except Failure as failure:
            self.record(label, False, f": {failure}")

    def reads_on(self, label, key, phrases, limit=20):
        """Presses key, one press after what the last one read, until every phrase was said."""
        listener = self.listener
        listener.next_key()
        try:
            for _ in range(limit):
                said = len(listener.since_mark())
                subprocess.run(["xdotool", "key", key], check=True)
                wait_until(f"what {key} reads", lambda said=said: len(listener.since_mark()) > said)
                time.sleep(SETTLE / 5)
                if all(phrase in listener.heard() for phrase in phrases):
                    break
            else:
                missing = [p for p in phrases if p not in listener.heard()]
                raise Failure(f"{limit} presses of {key} did not read {missing[0]!r}")
            self.record(label, True)
        except Failure as failure:
            self.record(label, False, f": {failure}")

    def record(self, label, ok, detail=""):
        self.results.append(ok)
        print(f"{'ok  ' if ok else 'FAIL'} {label}{detail}; heard {self.listener.heard()!r}", flush=True)
        if not ok:
            raise Failure(label)


def start_screen_reader(work, desktop, listener, speechd, prefs):
    """The display, the accessibility bus, openbox, speech-dispatcher and Orca, which says it is on."""
    start_display(desktop)
    desktop.start("atspi", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    for _ in range(3):
        wm = desktop.start("openbox", ["openbox", "--sm-disable"])
        try:
            wait_until("the window manager", lambda: window_manager_running() or wm.poll() is not None)
        except Failure:
            pass
        if window_manager_running():
            break
    else:
        raise Failure("openbox did not start")
    desktop.start("speechd", ["speech-dispatcher", "-s", "-t", "0", "-C", speechd, "-L", work])
    # ORCA_DEBUG=1 keeps Orca's own account of each event it heard and what it made of it.
    debug = ["--debug-file", os.path.join(work, "orca-debug.txt")] if os.environ.get("ORCA_DEBUG") else []
    desktop.start("orca", ["orca", "-r", "-u", prefs, *debug])
    wait_until("Orca to say it is on", lambda: "Screen reader on" in listener.heard(), timeout=30)


def finish(name, learner, listener, failure=None):
    """Prints the summary (and, on a failure, everything Orca said); returns the exit status."""
    if failure is not None and (not learner.results or learner.results[-1]):
        learner.results.append(False)
        print(f"FAIL {failure}", flush=True)
    failed = learner.results.count(False)
    print(f"{name}: {len(learner.results) - failed} passed, {failed} failed", flush=True)
    if failed:
        print("Everything Orca said:")
        for line in listener.lines():
            print("    " + line)
    return 0 if failed == 0 and learner.results else 1
