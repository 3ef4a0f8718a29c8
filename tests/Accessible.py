"""Reads and drives the running program through its accessible objects, as a screen reader does.

  Accessible.py set-text TEXT     replaces the spin box's text
  Accessible.py tree              prints each object: role, name, description
  Accessible.py inside            checks that every control lies inside the window's client area
"""
import sys
import time

import pyatspi

TITLE = "Треугольник Серпинского"


def application():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "sierpinski":
                return app
        time.sleep(0.1)
    sys.exit("no accessible application named sierpinski")


def find(node, test):
    if test(node):
        return node
    for child in node:
        if child is not None:
            found = find(child, test)
            if found is not None:
                return found
    return None


def editable(app):
    node = find(app, lambda n: "EditableText" in pyatspi.utils.listInterfaces(n))
    if node is None:
        sys.exit("no editable text")
    return node


def tree(node, depth=0):
    print("%s%s|%s|%s" % ("  " * depth, node.getRoleName(), node.name, node.description))
    for child in node:
        if child is not None:
            tree(child, depth + 1)


def extents(node):
    return node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)


def inside(app):
    window = find(app, lambda n: n.getRoleName() in ("frame", "filler", "window") and n.name == TITLE)
    if window is None:
        sys.exit("no window named " + TITLE)
    area = extents(window)
    for control in window:
        box = extents(control)
        if not (box.x >= 0 and box.y >= 0 and box.x + box.width <= area.width and box.y + box.height <= area.height):
            sys.exit("%s %r at %s lies outside the client area %s" % (control.getRoleName(), control.name, box, area))
        print("%s %r at %d,%d %dx%d" % (control.getRoleName(), control.name, box.x, box.y, box.width, box.height))


def main(command, *arguments):
    app = application()
    if command == "set-text":
        if not editable(app).queryEditableText().setTextContents(arguments[0]):
            sys.exit("the text was not set")
    elif command == "inside":
        inside(app)
    elif command == "tree":
        tree(app)
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main(*sys.argv[1:])
