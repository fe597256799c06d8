#!/usr/bin/python3
"""Prints the English template of a translation file of the default skin.

A translation file (data/lang/<code>/Orvanta.ini) holds only texts: every
section and key below, each with its English text as the template gives it.
The template is made from data/Orvanta.ini (the texts that have a key there),
the wizard's built-in texts (src/skin/core/PageTexts.def, ControlNames.def),
the words painted into the pictures (scripts/gen_skin_images.py) and the
desktop entry and metainfo (packaging/). A comment above each key says where
the text shows, what its placeholders hold and how much room it has.

    /usr/bin/python3 scripts/lang_template.py                 # print it
    /usr/bin/python3 scripts/lang_template.py --write         # data/lang/en.template.ini
    /usr/bin/python3 scripts/lang_template.py --check         # is that file current?

docs/skin.md ("Languages") gives the rules a translation keeps.
"""
import argparse
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import gen_skin_images as gen  # noqa: E402

CORE = os.path.join(ROOT, 'src', 'skin', 'core')
TEMPLATE = os.path.join(ROOT, 'data', 'lang', 'en.template.ini')
DESKTOP = os.path.join(ROOT, 'packaging', 'org.orvanta.orvanta.desktop')
METAINFO = os.path.join(ROOT, 'packaging', 'org.orvanta.orvanta.metainfo.xml')

CONTROL_ROW = re.compile(r'^ORV_CONTROL\((\w+), (\w+), (\w+), (\d+), (Shown|Hidden), "([^"]*)"\)$', re.M)
NAME_ROW = re.compile(r'^ORV_CONTROL_NAME\((\w+), (\w+), "([^"]+)"\)$', re.M)
PAGE_TEXT_ROW = re.compile(r'^ORV_PAGE_TEXT\((\w+), "([^"]+)", "([^"]+)"\)$', re.M)
PLACEHOLDER = re.compile(r'%[1-9]')

# Sections of a translation file that data/Orvanta.ini does not have.
CONTROL_NAME_SECTION = 'ControlName'
WIZARD_SECTION = 'Wizard'
DESKTOP_SECTION = 'Desktop'
METAINFO_SECTION = 'Metainfo'

# Texts the wizard has built in and no settings key so far.
WIZARD_TEXTS = [
    ('UnknownError', 'Some error occurred, error number is %1.',
     'message box for a camera error that has no text of its own; %1 is the error number'),
    ('PageError', 'Some error occured, error number is %1',
     'message box for a page step that failed without a message of its own; %1 is the error number '
     '(the English "occured" is the program\'s own spelling); PageErrorAdvice follows on a new line'),
    ('PageErrorAdvice', 'Please try it again or contact your vendor.', 'second line of PageError'),
    ('Enable', 'Enable', 'value on the wireless summaries: the wireless network is on (13 Latin or 7 CJK characters)'),
    ('Disable', 'Disable', 'value on the wireless summaries: the wireless network is off, or no encryption'),
    ('Auto', 'Auto', 'value on the summaries (address from the DHCP server) and item of the channel list '
     '(the router chooses the channel)'),
    ('None', 'None', 'item of the security list of the wireless page: no security'),
    ('Open', 'Open', 'item of the authentication list and value on the summary: open authentication'),
    ('Shared', 'Shared', 'item of the authentication list and value on the summary: shared key authentication'),
    ('Both', 'Both', 'item of the authentication list: open or shared key'),
    ('OpenShared', 'Open & Shared', 'value on the summary: open or shared key authentication'),
    ('Shard', 'Shard', 'item of the authentication list when the camera names none: shared key '
     '(the English "Shard" is the program\'s own spelling; translate as Shared)'),
    ('Disabled', 'Disabled', 'item of the encryption list: no encryption'),
    ('WepKey', 'WEP Key%1', 'item of the default key list of the WEP key page; %1 is the key\'s number (1-4)'),
    ('NameDiffers', 'name %1 instead of %2', 'a difference in message 101: %1 the name the camera answers with, '
     '%2 the name it was given (camera text)'),
    ('AddressDiffers', 'address %1 instead of %2', 'a difference in message 101: %1 the address the camera '
     'answers from, %2 the address it was given'),
    ('WebPortDiffers', 'web port %1 instead of %2', 'a difference in message 101: %1 the web port the camera '
     'answers with, %2 the port it was given'),
    ('SomeCamera', 'The camera', 'how messages 100-103 name a camera that has no name (%1 there)'),
    ('DhcpAddress', 'an address from the DHCP server', 'how messages 100-103 name the address of a camera '
     'that takes it from the DHCP server and has not answered yet (%2 there)'),
    ('Version', 'Version:  %1', 'About page: the version line; %1 is the version number (e.g. 1.0.4.2112)'),
    ('SocketsFailed', 'Windows sockets initialization failed.', 'message box at start when the program may not '
     'open a network socket'),
]

# What the placeholders of a message hold, and where a message shows when
# it is not a plain message box.
MESSAGE_NOTES = {
    80: '%1 is the other camera\'s name and MAC address',
    82: '%1 is a free address (dotted, e.g. 192.168.1.23)',
    83: '%1 is a free address (dotted, e.g. 192.168.1.23)',
    90: 'tooltip of a marked camera row; the other cameras\' names and MACs follow on new lines',
    91: 'tooltip of a marked camera row, and the refusal of Next and WPS',
    92: 'tooltip of a marked camera row; the adapter\'s address follows on a new line',
    93: 'question (Yes/No) when the web page of an unreachable camera is asked for',
    94: 'the web address follows on a new line',
    100: '%1 is the camera\'s name, %2 its address',
    101: '%1 is the camera\'s name, %2 its address, %3 the differences ([Wizard] NameDiffers ..., joined by ", ")',
    102: '%1 is the camera\'s name, %2 the address it should have, %3 a number of seconds',
    103: 'text of the wait over the camera list; %1 the camera\'s name, %2 its address, %3 seconds left',
    2004: 'question with the buttons Retry and Cancel',
    2005: 'question with the buttons Yes and No',
    3002: 'shown when a search found no camera; "orvanta-cli doctor" is a command: keep it as it is',
    3003: 'text of the wait over a page while a camera is slow to answer',
    3004: 'caption of the button of that wait (a short word)',
}

KIND_NOTES = {
    'PicText': 'label on the page (live text, one line in the label\'s box)',
    'CheckBox': 'check box text (live text)',
    'Radio': 'radio button text (live text)',
    'PushButton': 'button caption (live text, short)',
}


def read(path):
    with open(path, encoding='utf-8') as f:
        return f.read()


def control_kinds():
    """{(page, control): factory} of the pages' control table."""
    return {(page.lower(), name.lower()): kind
            for page, name, kind, *_ in CONTROL_ROW.findall(read(os.path.join(CORE, 'PageControls.def')))}


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def note_for(section, key, value, kinds):
    """The comment of one key of data/Orvanta.ini's sections."""
    k = key.lower()
    if section.lower() == 'message':
        number = int(key[len('Message'):])
        note = 'message; "\\\\" starts a new line'
        if number in MESSAGE_NOTES:
            note += '; ' + MESSAGE_NOTES[number]
        elif placeholders(value):
            note += '; placeholders ' + ' '.join(placeholders(value))
        return note
    if '.' not in section:
        if k == 'title':
            return ('page title: its name for screen readers and its heading painted into the picture '
                    f'(one line of {gen.TITLE_W} px at 19 px bold)')
        return ('page instruction: read by screen readers and painted under the heading '
                f'(one line of {gen.TITLE_W} px at 13 px, about 80 Latin or 44 Chinese/Japanese characters)')
    page, control = section.split('.', 1)
    kind = kinds.get((page.lower(), control.lower()), '')
    if k.endswith('.column'):
        return 'column title of the camera list (a few words)'
    if k == 'tip':
        if kind == 'PicButton':
            return 'tooltip of the button and its description for screen readers'
        return 'name of the field for screen readers'
    if k.startswith('text'):
        return 'item of the drop-down list'
    return KIND_NOTES.get(kind, 'text shown on the page')


def is_text_key(section, key):
    """The keys of data/Orvanta.ini that hold words (the rest are layout,
    pictures, fonts and switches)."""
    k = key.lower()
    if section.lower() == 'message':
        return re.fullmatch(r'message\d+', k) is not None
    if '.' not in section:
        return k in ('title', 'instruction')
    return k in ('caption', 'tip') or re.fullmatch(r'\d+\.column', k) is not None \
        or re.fullmatch(r'text\d+', k) is not None


def english_sections():
    """[(section, [(key, English text, comment)])] in the template's order."""
    prof = gen.Profile.load(gen.INI)
    kinds = control_kinds()
    builtin_pages = {page: (title, instruction)
                     for page, title, instruction in PAGE_TEXT_ROW.findall(read(os.path.join(CORE, 'PageTexts.def')))}
    sections = []
    for name, entries in prof.sections:
        rows = [(key, value, note_for(name, key, value, kinds))
                for key, value in entries if value and is_text_key(name, key)]
        if '.' not in name and name in builtin_pages:
            # A page the settings file gives no title or instruction reads
            # the built-in one; the translation carries that.
            have = {key.lower() for key, *_ in rows}
            for i, key in enumerate(('title', 'instruction')):
                if key not in have:
                    rows.insert(i, (key, builtin_pages[name][i],
                                    'page ' + key + ' for screen readers only (not painted)'))
        if rows:
            sections.append((name, rows))

    sections.append((WIZARD_SECTION, list(WIZARD_TEXTS)))
    names = [(f'{page}.{control}', name, 'name of the control for screen readers when the page gives none'
              + (' (every page)' if page == 'Any' else ''))
             for page, control, name in NAME_ROW.findall(read(os.path.join(CORE, 'ControlNames.def')))]
    sections.append((CONTROL_NAME_SECTION, names))
    sections.append((gen.PICTURE_SECTION, [(key, text, 'painted into the pictures: ' + room)
                                           for key, text, room in gen.painted_texts()]))
    desktop = dict(line.split('=', 1) for line in read(DESKTOP).splitlines() if '=' in line)
    sections.append((DESKTOP_SECTION, [
        ('GenericName', desktop['GenericName'], 'menu entry: what the program is, a few words'),
        ('Comment', desktop['Comment'], 'menu entry: tooltip, one sentence'),
        ('Keywords', desktop['Keywords'], 'menu entry: search words, each ending with ";" (keep WPS, DHCP, Wi-Fi)'),
    ]))
    summary = ET.parse(METAINFO).getroot().findtext('summary')
    sections.append((METAINFO_SECTION, [('summary', summary, 'software centre: one line under the name, '
                                         'no full stop at the end')]))
    return sections


def template():
    lines = [
        '; English template of a translation file of the default skin.',
        '; Made by scripts/lang_template.py from data/Orvanta.ini, the built-in texts,',
        '; the painted words of scripts/gen_skin_images.py and packaging/; do not edit.',
        '; Copy it to data/lang/<code>/Orvanta.ini (UTF-8, CR LF) and translate the',
        '; values; keep sections, keys, placeholders (%1, %2, %3) and "\\\\". A key left',
        '; out keeps its English text. Rules: docs/skin.md, "Languages".',
    ]
    for section, rows in english_sections():
        lines += ['', f'[{section}]']
        for key, text, note in rows:
            lines += [f'; {note}', f'{key}={text}']
    return '\r\n'.join(lines) + '\r\n'


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--write', action='store_true', help=f'write {os.path.relpath(TEMPLATE, ROOT)}')
    ap.add_argument('--check', action='store_true', help='fail when that file is not what this script makes')
    args = ap.parse_args()
    text = template()
    if args.check:
        current = open(TEMPLATE, encoding='utf-8', newline='').read() if os.path.exists(TEMPLATE) else ''
        if current != text:
            print(f'lang_template: {TEMPLATE} is out of date: run scripts/lang_template.py --write')
            return 1
        return 0
    if args.write:
        os.makedirs(os.path.dirname(TEMPLATE), exist_ok=True)
        with open(TEMPLATE, 'w', encoding='utf-8', newline='') as f:
            f.write(text)
        return 0
    sys.stdout.write(text.replace('\r\n', '\n'))
    return 0


if __name__ == '__main__':
    sys.exit(main())
