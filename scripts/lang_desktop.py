#!/usr/bin/python3
"""Writes the translated fields of the desktop entry and the metainfo from
the translation files of the default skin.

Each data/lang/<code>/Orvanta.ini gives [Desktop] GenericName, Comment and
Keywords, written as GenericName[<code>]= ... into
packaging/org.orvanta.orvanta.desktop, and [Metainfo] summary, written as
<summary xml:lang="<code>"> into packaging/org.orvanta.orvanta.metainfo.xml.
The English fields stay as they are written there.

    /usr/bin/python3 scripts/lang_desktop.py           # write both files
    /usr/bin/python3 scripts/lang_desktop.py --check   # fail when they are not current
"""
import argparse
import os
import re
import sys
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import gen_skin_images as gen  # noqa: E402

ROOT = os.path.dirname(HERE)
DESKTOP = os.path.join(ROOT, 'packaging', 'org.orvanta.orvanta.desktop')
METAINFO = os.path.join(ROOT, 'packaging', 'org.orvanta.orvanta.metainfo.xml')
DESKTOP_KEYS = ['GenericName', 'Comment', 'Keywords']
TRANSLATED_LINE = re.compile(r'^(\w+)\[[^\]]+\]=')
SUMMARY_LINE = re.compile(r'^\s*<summary xml:lang=')


def translations():
    """[(code, Profile)] of every translation, by code."""
    return [(code, gen.Profile.load(os.path.join(gen.LANG_DIR, code, 'Orvanta.ini'))) for code in gen.languages()]


def one_line(text):
    """A desktop-entry value: one line, no control characters."""
    return ''.join(ch for ch in text if ch >= ' ')


def desktop_text(current, langs):
    out = []
    for line in current.splitlines():
        m = TRANSLATED_LINE.match(line)
        if m and m.group(1) in DESKTOP_KEYS:
            continue
        out.append(line)
        key = line.split('=', 1)[0]
        if '=' in line and key in DESKTOP_KEYS:
            for code, prof in langs:
                value = prof.get('Desktop', key)
                if value:
                    out.append(f'{key}[{code}]={one_line(value)}')
    return '\n'.join(out) + '\n'


def metainfo_text(current, langs):
    out = []
    for line in current.splitlines():
        if SUMMARY_LINE.match(line):
            continue
        out.append(line)
        if line.strip().startswith('<summary>'):
            indent = line[:len(line) - len(line.lstrip())]
            for code, prof in langs:
                value = prof.get('Metainfo', 'summary')
                if value:
                    out.append(f'{indent}<summary xml:lang="{code}">{escape(one_line(value))}</summary>')
    return '\n'.join(out) + '\n'


def made():
    """{path: the text it should have}."""
    langs = translations()
    return {DESKTOP: desktop_text(open(DESKTOP, encoding='utf-8').read(), langs),
            METAINFO: metainfo_text(open(METAINFO, encoding='utf-8').read(), langs)}


def problems():
    return [f'{os.path.relpath(path, ROOT)}: translated fields are not current: run scripts/lang_desktop.py'
            for path, text in made().items() if open(path, encoding='utf-8').read() != text]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--check', action='store_true', help='write nothing; fail when a file is not current')
    args = ap.parse_args()
    if args.check:
        for problem in problems():
            print(problem)
        return 1 if problems() else 0
    for path, text in made().items():
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)
    return 0


if __name__ == '__main__':
    sys.exit(main())
