#!/usr/bin/env python3
"""Writes an include-what-you-use mapping for the installed Qt 6 headers.

Qt's public headers (<QLabel>) only include a private one (qlabel.h), which in turn includes
more private ones of its module. A private header maps to every public header of its module
whose private one includes it (directly or through other private headers without a public
header of their own), each public header to its module's umbrella (<QtWidgets>), a class
whose private header holds several public ones' classes to its own public header, and the
container aliases declared ahead of their classes to their own headers.

usage: iwyu-qt-mapping.py QT_INCLUDE_DIR > qt6.imp
"""
import os
import re
import sys

root = sys.argv[1]
include = re.compile(r'^\s*#\s*include\s*[<"](?:(Qt\w+)/)?(q\w+\.h)[>"]', re.M)
lines = []
for module in sorted(os.listdir(root)):
    folder = os.path.join(root, module)
    if not module.startswith('Qt') or not os.path.isdir(folder):
        continue
    private_text = {}
    public_of = {}  # private header -> the public headers that are it
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if not os.path.isfile(path):
            continue
        with open(path, errors='replace') as f:
            text = f.read()
        if name.endswith('.h'):
            private_text[name] = text
        elif name.startswith('Q'):
            forward = re.fullmatch(r'\s*#include "(q\w+\.h)"\s*', text)
            if forward:
                public_of.setdefault(forward.group(1), []).append(name)

    def includes(header):
        return [h for m, h in include.findall(private_text.get(header, '')) if m in ('', module) and h in private_text]

    mapped = {}
    for private, publics in public_of.items():
        seen, todo = set(), [private]
        while todo:
            header = todo.pop()
            if header in seen:
                continue
            seen.add(header)
            for public in publics:
                mapped.setdefault(header, set()).add(public)
            todo += [h for h in includes(header) if h not in public_of]
    for private in sorted(mapped):
        for public in sorted(mapped[private]):
            for spelled in (f'<{private}>', f'<{module}/{private}>', f'\\"{private}\\"'):
                lines.append(f'  {{ include: [ "{spelled}", "private", "<{public}>", "public" ] }},')
    # Where one private header holds the classes of several public ones (qevent.h), each
    # class maps to its own public header: <QKeyEvent> is what a QKeyEvent asks for.
    for private, publics in public_of.items():
        if len(publics) > 1:
            for public in publics:
                if re.search(r'\b(?:class|struct)\s+(?:Q_\w+\s+)?' + public + r'\b', private_text.get(private, '')):
                    lines.append(f'  {{ symbol: [ "{public}", "private", "<{public}>", "public" ] }},')
    if os.path.isfile(os.path.join(folder, module)):
        for public in sorted({p for ps in public_of.values() for p in ps}):
            lines.append(f'  {{ include: [ "<{public}>", "public", "<{module}>", "public" ] }},')
for alias in ('QStringList', 'QByteArrayList', 'QVariantList', 'QVariantMap', 'QVariantHash', 'QVector', 'QPair'):
    lines.append(f'  {{ symbol: [ "{alias}", "private", "<{alias}>", "public" ] }},')
lines[-1] = lines[-1].rstrip(',')
print('[')
print('\n'.join(lines))
print(']')
