#!/usr/bin/python3
"""Prints what a screen reader gets of a running program: every accessible
object on show in its windows, one a line, indented by depth, as
    role<TAB>name<TAB>description
followed by <TAB>labelled by: NAME when a label names the object (as a
screen reader reads a combo box: its label, then its value). Objects that
are not on show (hidden controls, closed lists) are left out with what they
hold, as a screen reader leaves them out.
Usage: atspi_dump.py (--pid PID | --caption TEXT) [--timeout SECONDS]
--pid takes every window of the program with that process id; --caption only
the program windows whose name is exactly TEXT. Waits up to the timeout for a
match (the program registers with the accessibility bus a moment after it
starts) and fails with status 1 when none comes.
Needs python3-pyatspi and a session bus with the accessibility bus running
(see atspi.sh)."""

import argparse
import sys
import time

import pyatspi


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def labels(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                names.append(clean(relation.getTarget(i).name))
    return names


def dump(node, depth, out):
    try:
        if depth > 0 and not node.getState().contains(pyatspi.STATE_SHOWING):
            return
        fields = [node.getRoleName(), clean(node.name), clean(node.description)]
        fields += ["labelled by: " + name for name in labels(node)]
    except Exception:  # the object went away while it was read
        return
    out.append("  " * depth + "\t".join(fields))
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            dump(child, depth + 1, out)


def windows(pid, caption):
    found = []
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        try:
            if pid is not None and app.get_process_id() != pid:
                continue
            for window in app:
                if window is not None and (caption is None or window.name == caption):
                    found.append(window)
        except Exception:
            continue
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    which = parser.add_mutually_exclusive_group(required=True)
    which.add_argument("--pid", type=int)
    which.add_argument("--caption")
    parser.add_argument("--timeout", type=float, default=10.0)
    args = parser.parse_args()

    deadline = time.monotonic() + args.timeout
    while True:
        found = windows(args.pid, args.caption)
        if found or time.monotonic() >= deadline:
            break
        time.sleep(0.2)
    if not found:
        what = "pid %d" % args.pid if args.pid is not None else "caption %r" % args.caption
        print("atspi_dump: no accessible window for %s" % what, file=sys.stderr)
        return 1
    out = []
    for window in found:
        dump(window, 0, out)
    print("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
