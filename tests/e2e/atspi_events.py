#!/usr/bin/python3
"""Prints the events a screen reader gets, one a line as they come, until it
is ended (SIGTERM):
    focus<TAB>name<TAB>description        the object the keys now act on
    description<TAB>name<TAB>description  a description changed
    name<TAB>name<TAB>description         a name changed
    ready                                 once listening (first line)
Each is printed with the object's name and description as they are when the
event comes, as a screen reader reads them. Listening to name changes keeps
the names read up to date (the accessibility library keeps what it has been
told). Every object is printed, whatever it is: the reader of the output
picks. Needs python3-pyatspi and the accessibility bus (atspi.sh).
Usage: atspi_events.py [--pid PID]"""

import argparse
import signal
import sys

import pyatspi


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pid", type=int)
    args = parser.parse_args()

    def ours(source):
        if args.pid is None:
            return True
        try:
            return source.get_application().get_process_id() == args.pid
        except Exception:
            return False

    def heard(event):
        try:
            source = event.source
            if not ours(source):
                return
            if event.type.startswith("object:state-changed:focused"):
                if not event.detail1:
                    return
                line = ["focus", clean(source.name), clean(source.description)]
            else:
                kind = "name" if event.type.endswith("accessible-name") else "description"
                line = [kind, clean(source.name), clean(source.description)]
        except Exception:  # the object went away while it was read
            return
        print("\t".join(line), flush=True)

    pyatspi.Registry.registerEventListener(
        heard, "object:state-changed:focused", "object:property-change:accessible-description",
        "object:property-change:accessible-name")
    signal.signal(signal.SIGTERM, lambda *_: pyatspi.Registry.stop())
    print("ready", flush=True)
    pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    sys.exit(main())
