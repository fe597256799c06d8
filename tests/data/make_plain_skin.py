#!/usr/bin/python3
"""Writes tests/data/plain-skin: a skin in the settings file's plain original
format, for the keyboard and screen-reader tests. It has no `tip` keys, no
`title` or `instruction` keys and no captions on labels or check boxes:
headings, labels and the words beside check boxes are painted into the
background pictures, as older skins do, so every name a
screen reader hears must come from the wizard itself. Its pages are 600 x 420
(the default skin's are 640 x 480), its radio choices come first on a page.

    /usr/bin/python3 tests/data/make_plain_skin.py
"""
import os
import re

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, 'plain-skin')
TABLE = os.path.join(HERE, '..', '..', 'src', 'skin', 'core', 'PageControls.def')
ROW = re.compile(r'^ORV_CONTROL\((\w+), (\w+), (\w+), (\d+), (Shown|Hidden), "([^"]*)"\)$', re.M)
W, H = 600, 420
FONT = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf'
HEADINGS = {
    'DlgListCam': 'Camera list', 'DlgIdPwd': 'Login', 'DlgNetWork': 'IP settings',
    'DlgWirelessSele': 'Wireless mode', 'DlgWireless': 'Wireless', 'DlgWirelessKey': 'Keys',
    'DlgWirelessNEW': 'Wireless', 'DlgWPSSET': 'WPS', 'DlgNetWorkFinish': 'Confirm',
    'DlgWirelessFinish': 'Confirm', 'DlgWirelessFinishNEW': 'Confirm', 'DlgAbout': 'About',
}
WORDS = {'Exit': 'Exit', 'Back': 'Back', 'Next': 'Next', 'Search': 'Search', 'Link': 'Web',
         'MAbout': 'About', 'WPS': 'WPS', 'BUTPBCPUSH': 'Start', 'BUTPINSTART': 'Start'}
BOTTOM = {'Exit': 16, 'Back': 370, 'Next': 484, 'MAbout': 124, 'Search': 232}
# Controls that share one place (only one of them shows at a time).
SHARED = {'BUTPINSTART': 'BUTPBCPUSH'}
NOTES = re.compile(r'LAB(PBC|PIN)NOTE\d')
NAMES = os.path.join(HERE, '..', '..', 'src', 'skin', 'core', 'ControlNames.def')
NAME_ROW = re.compile(r'^ORV_CONTROL_NAME\((\w+), (\w+), "([^"]+)"\)$', re.M)


def painted_label(names, page, name):
    """What the background says beside a field: the wizard's own word for it."""
    return names.get((page, name)) or names.get(('Any', name)) or name


def font(size):
    return ImageFont.truetype(FONT, size)


def button_pictures(word, name):
    for state, fill in [('', (60, 90, 140)), ('_down', (30, 50, 90)), ('_hover', (90, 120, 170)),
                        ('_disabled', (150, 150, 150))]:
        img = Image.new('RGB', (100, 28), fill)
        d = ImageDraw.Draw(img)
        d.text((50, 14), word, font=font(13), fill=(255, 255, 255), anchor='mm')
        img.save(os.path.join(OUT, 'Image', f'{name}{state}.png'))


def main():
    with open(TABLE, encoding='ascii') as f:
        rows = ROW.findall(f.read())
    with open(NAMES, encoding='ascii') as f:
        names = {(page, name): word for page, name, word in NAME_ROW.findall(f.read())}
    pages = {}
    for page, name, kind, *_ in rows:
        pages.setdefault(page, []).append((name, kind))
    ini = ['; A skin in the plain original format (tests only).', '[Image]', 'path=Image', '',
           '[Main.Font]', 'Font_Style=DejaVu Sans', 'Font_Size=12', 'Font_Weight=4', '',
           '[Main.Page]', 'WPS_Show=1', 'ONLY_WIRELLESSNEW=0', '']
    pictures = {}
    for page, controls in pages.items():
        bg = Image.new('RGB', (W, H), (235, 238, 242))
        d = ImageDraw.Draw(bg)
        d.text((16, 12), HEADINGS[page], font=font(20), fill=(20, 40, 80))
        ini += [f'[{page}]', f'background=bg_{page.lower()}.png', '']
        radios = [c for c in controls if c[1] == 'Radio']
        others = [c for c in controls if c[1] != 'Radio' and c[0] not in BOTTOM and c[0] != 'SHOWPWD']
        places = {}
        y = 56
        # Radio choices first, two to a row.
        for i, (name, _) in enumerate(radios):
            places[name] = (20 + (i % 2) * 220, y, 200, 20)
            if i % 2 == 1 or i == len(radios) - 1:
                y += 28
        column, first_y = 0, y
        for name, kind in others:
            if name.startswith('LAB') or name in SHARED:
                continue
            if kind == 'ListCtrl':
                places[name] = (16, y, 568, 230)
                y += 240
                continue
            x = 150 if column == 0 else 440
            h = {'Progress': 12, 'PicText': 36, 'PicButton': 28}.get(kind, 22)
            places[name] = (x, y, 130, h)
            label = f'LAB{name}'
            if any(c[0] == label for c in controls):
                places[label] = (x - 130, y + 2, 120, 18)
            # Painted label for the field: the name a sighted user reads.
            if kind in ('Edit', 'ComboBox'):
                d.text((x - 130, y + 3), painted_label(names, page, name)[:20] + ':', font=font(11),
                       fill=(40, 40, 40))
            # A check box has no caption of its own in this format: its words
            # are painted just right of the box, where the control (drawn
            # without a background) lets them show through.
            if kind == 'CheckBox':
                d.text((x + 22, y + 4), painted_label(names, page, name), font=font(11), fill=(40, 40, 40))
            y += h + 8
            if y > 330 and column == 0:
                column, y = 1, first_y + 56
        note_place = (20, y, 400, 18)
        for name, kind in controls:
            if NOTES.match(name) or name == 'LABSelect':
                places[name] = note_place
            elif name in SHARED:
                places[name] = places[SHARED[name]]
            elif name in BOTTOM:
                places[name] = (BOTTOM[name], 384, 100, 28)
        if page == 'DlgWPSSET':
            for name, y0 in [('BUTPBCPUSH', 56), ('BUTPINSTART', 56)]:
                places[name] = (470, y0 + 28, 100, 28)
        bg.save(os.path.join(OUT, 'Image', f'bg_{page.lower()}.png'))
        for name, kind in controls:
            if name not in places:
                continue
            x, y0, w, h = places[name]
            if page == 'DlgListCam' and name == 'ListCtrl':
                ini += ['[DlgListCam.ListCtrl]', f'x={x}', f'y={y0}', f'w={w}', f'h={h}', 'header_enable=1',
                        'count=4', '0.column=Model', '0.width=120', '1.column=Name', '1.width=140',
                        '2.column=IP', '2.width=140', '3.column=MAC', '3.width=150', '']
                continue
            ini += [f'[{page}.{name}]', f'x={x}', f'y={y0}', f'w={w}', f'h={h}']
            if kind == 'PicButton':
                word = 'Apply' if name == 'Next' and 'Finish' in page else (
                    'OK' if name == 'Next' and page == 'DlgAbout' else WORDS.get(name, name.title()))
                pic = 'b_' + word.lower()
                pictures[pic] = word
                ini += [f'normalImage={pic}.png', f'downImage={pic}_down.png', f'hoverImage={pic}_hover.png',
                        f'disableImage={pic}_disabled.png']
            if kind == 'Edit' and ('PWD' in name):
                ini.append('password=1')
            if kind == 'ComboBox':
                ini.append('h=120')
            ini.append('')
    for pic, word in pictures.items():
        button_pictures(word, pic)
    ini += ['[Message]', 'Message4=The ID or password is wrong.', '']
    with open(os.path.join(OUT, 'Orvanta.ini'), 'wb') as f:
        f.write('\r\n'.join(ini).encode('ascii'))


if __name__ == '__main__':
    main()
