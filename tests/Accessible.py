# SPDX-License-Identifier: MIT
"""Reads and drives the running program through its accessible objects, as a screen reader does.

  Accessible.py set-text TEXT     replaces the spin box's text
  Accessible.py set-value N       sets the spin box's value
  Accessible.py do ACTION         does the spin box's action ("increase" or "decrease")
  Accessible.py spin              prints the spin box: role|name|value|minimum|maximum|text|actions
  Accessible.py picture           prints the picture: role|name|description
  Accessible.py tree              prints each object: role, name, description
  Accessible.py inside            checks that every control lies inside the window's client area
  Accessible.py listen SECONDS [EVENT...]
                                  prints the program's events as a screen reader is told them, one
                                  a line: event|role|name|value or description; "listening" first,
                                  once the listener is registered. By default the changes of value,
                                  name and description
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


def spin(app):
    node = find(app, lambda n: n.getRole() == pyatspi.ROLE_SPIN_BUTTON)
    if node is None:
        sys.exit("no spin button")
    return node


def picture(app):
    node = find(app, lambda n: n.getRole() == pyatspi.ROLE_IMAGE)
    if node is None:
        sys.exit("no image")
    return node


def describe_spin(node):
    value = node.queryValue()
    text = node.queryText()
    action = node.queryAction()
    actions = ",".join(action.getName(i) for i in range(action.nActions))
    print("%s|%s|%d|%d|%d|%s|%s" % (node.getRoleName(), node.name, value.currentValue, value.minimumValue,
                                    value.maximumValue, text.getText(0, -1), actions))


def do(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == name.lower():
            action.doAction(i)
            return
    sys.exit("no action " + name)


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


# The events a screen reader listens to for what it speaks after a step or a redraw.
EVENTS = ("object:property-change:accessible-value", "object:value-changed",
          "object:property-change:accessible-description", "object:property-change:accessible-name")


def listen(seconds, *events):
    from gi.repository import GLib

    def heard(event):
        source = event.source
        try:
            if source.getApplication().name != "sierpinski":
                return
            role = source.getRoleName()
            if "value" in event.type:
                said = "%d" % source.queryValue().currentValue
            elif "description" in event.type:
                said = source.description
            elif event.type.startswith("object:state-changed:"):
                said = "%d" % event.detail1
            else:
                said = source.name
            print("%s|%s|%s|%s" % (event.type, role, source.name, said), flush=True)
        except Exception as error:  # An object gone by the time it is read is no event of ours.
            print("unreadable %s: %s" % (event.type, error), flush=True)

    pyatspi.Registry.registerEventListener(heard, *(events or EVENTS))
    GLib.timeout_add(int(float(seconds) * 1000), pyatspi.Registry.stop)
    print("listening", flush=True)
    pyatspi.Registry.start()


def main(command, *arguments):
    app = application()
    if command == "listen":
        listen(*arguments)
    elif command == "set-text":
        if not editable(app).queryEditableText().setTextContents(arguments[0]):
            sys.exit("the text was not set")
    elif command == "set-value":
        spin(app).queryValue().currentValue = float(arguments[0])
    elif command == "do":
        do(spin(app), arguments[0])
    elif command == "spin":
        describe_spin(spin(app))
    elif command == "picture":
        node = picture(app)
        print("%s|%s|%s" % (node.getRoleName(), node.name, node.description))
    elif command == "inside":
        inside(app)
    elif command == "tree":
        tree(app)
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main(*sys.argv[1:])
