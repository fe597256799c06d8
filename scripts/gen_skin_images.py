#!/usr/bin/python3
"""Draws the pictures of the default skin (data/Image) from data/Orvanta.ini.

Each picture is made twice: `name.png` at the page's own pixels and
`name@2x.png` at twice the size for scaled displays (the wizard uses it when
the display's scale is above 1), drawn anew at that size, not enlarged, so
its text and edges are as sharp as the program's live text.

Page backgrounds carry the header, the page title and the labels of controls
that have no label of their own; every picture button is drawn over the piece
of its page background it covers, so rounded corners blend in. Positions come
from the settings file, words and decoration from the tables below. Run it
again after moving a labelled control or a picture button:

    /usr/bin/python3 scripts/gen_skin_images.py            # write data/Image
    /usr/bin/python3 scripts/gen_skin_images.py --check    # compare only

Needs Debian's python3-pil and fonts-dejavu-core; no network.
"""
import argparse
import io
import os
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INI = os.path.join(ROOT, 'data', 'Orvanta.ini')
FONT_DIR = '/usr/share/fonts/truetype/dejavu'
CJK_DIR = '/usr/share/fonts/opentype/noto'
LANG_DIR = os.path.join(ROOT, 'data', 'lang')
# Section of a translation file that holds the words painted into pictures.
PICTURE_SECTION = 'Picture'

# Faces per language: (regular file, bold file, face index in the
# collection). Latin languages keep DejaVu; Chinese and Japanese need Noto
# CJK (Debian's fonts-noto-cjk), each with its own glyph forms.
FACES = {
    'latin': (os.path.join(FONT_DIR, 'DejaVuSans.ttf'), os.path.join(FONT_DIR, 'DejaVuSans-Bold.ttf'), 0),
    'zh_CN': (os.path.join(CJK_DIR, 'NotoSansCJK-Regular.ttc'), os.path.join(CJK_DIR, 'NotoSansCJK-Bold.ttc'), 2),
    'ja': (os.path.join(CJK_DIR, 'NotoSansCJK-Regular.ttc'), os.path.join(CJK_DIR, 'NotoSansCJK-Bold.ttc'), 0),
}
FACE = FACES['latin']

MAX_VALUE = 259


class Profile:
    def __init__(self, text):
        self.sections = []          # [(name, [(key, value)])] in file order
        self._index = {}
        current = None
        for raw in text.splitlines():
            line = raw.strip()
            if not line or line.startswith(';'):
                continue
            if line.startswith('[') and ']' in line:
                name = line[1:line.index(']')].strip()
                current = []
                self.sections.append((name, current))
                self._index.setdefault(name.lower(), current)
                continue
            if current is None or '=' not in line:
                continue
            key, value = line.split('=', 1)
            current.append((key.strip(), value.strip()))

    @classmethod
    def load(cls, path):
        with open(path, 'rb') as f:
            return cls(f.read().decode('utf-8-sig'))

    def has(self, section):
        return section.lower() in self._index

    def get(self, section, key, default=''):
        for k, v in self._index.get(section.lower(), []):
            if k.lower() == key.lower():
                v = v[:MAX_VALUE]
                return v if v else default
        return default

    def get_int(self, section, key, default=0):
        value = self.get(section, key, None)
        return default if value is None else wtoi(value)

    def rect(self, section, default_h=0):
        """(x, y, w, h) of a control section; h falls back to default_h when
        the section gives none (drop-down lists have no h)."""
        h = self.get_int(section, 'h', 0) or default_h
        return (self.get_int(section, 'x'), self.get_int(section, 'y'),
                self.get_int(section, 'w'), h)

    def page_names(self):
        return [name for name, _ in self.sections
                if '.' not in name and self.get(name, 'background')]

    def controls(self, page):
        prefix = page.lower() + '.'
        return [name for name, _ in self.sections if name.lower().startswith(prefix)]


def wtoi(text):
    """Optional blanks, optional sign, leading digits; anything else is 0."""
    s = text.lstrip(' \t')
    sign = 1
    if s[:1] in '+-' and s[:1]:
        sign = -1 if s[0] == '-' else 1
        s = s[1:]
    digits = ''
    for ch in s:
        if not ch.isdigit():
            break
        digits += ch
    return sign * int(digits) if digits else 0


# ------------------------------------------------------------------ palette
PAGE_W, PAGE_H = 640, 480
HEADER_H = 60
FOOTER_Y = 420
SS = 4                      # supersampling factor for shapes
K = 1                       # pixels per page pixel of the pictures being made (1 or 2)

INK = (27, 42, 58)
MUTED = (90, 107, 125)
LABEL = (45, 62, 80)
ACCENT = (23, 105, 170)
TEAL = (25, 179, 201)
HEAD_L = (13, 40, 72)
HEAD_R = (22, 104, 168)
FOOTER = (243, 246, 249)
RULE = (222, 229, 236)
CARD = (245, 248, 252)
CARD_EDGE = (221, 230, 240)
WHITE = (255, 255, 255)


_FONTS = {}


def font(size, bold=False, scale=None):
    """The font of the current language for drawing at the current scale (or
    at `scale`)."""
    px = size * (K if scale is None else scale)
    key = (FACE, bold, px)
    if key not in _FONTS:
        _FONTS[key] = ImageFont.truetype(FACE[1] if bold else FACE[0], px, index=FACE[2],
                                         layout_engine=ImageFont.Layout.BASIC)
    return _FONTS[key]


def text_width(text, size, bold=False):
    """Width in page pixels, measured at 1x, so that line breaks and
    positions are the same in both sizes of a picture."""
    return font(size, bold, scale=1).getlength(text)


class Pen:
    """Drawing on a picture made at K times the page's pixels, in page
    coordinates."""

    def __init__(self, img):
        self.d = ImageDraw.Draw(img)

    def text(self, xy, text, **kw):
        self.d.text((xy[0] * K, xy[1] * K), text, **kw)

    def hline(self, x0, y, x1, fill):
        """A rule one page pixel high."""
        if K == 1:
            self.d.line((x0, y, x1, y), fill=fill)
        else:
            self.d.rectangle((round(x0 * K), y * K, round(x1 * K) + K - 1, y * K + K - 1), fill=fill)

    def rectangle(self, box, fill):
        self.d.rectangle(tuple(v * K for v in box), fill=fill)


def lerp(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


def h_gradient(w, h, left, right):
    row = Image.new('RGB', (w, 1))
    row.putdata([lerp(left, right, x / max(1, w - 1)) for x in range(w)])
    return row.resize((w, h))


def v_gradient(w, h, top, bottom):
    col = Image.new('RGB', (1, h))
    col.putdata([lerp(top, bottom, y / max(1, h - 1)) for y in range(h)])
    return col.resize((w, h))


def shape_layer(w, h):
    """A supersampled transparent layer of w x h page pixels and its draw
    object."""
    layer = Image.new('RGBA', (w * SS * K, h * SS * K), (0, 0, 0, 0))
    return layer, ImageDraw.Draw(layer)


def flatten(img, layer):
    small = layer.resize(img.size, Image.LANCZOS)
    img.paste(small, (0, 0), small)


def s(*v):
    return [int(round(x * SS * K)) for x in v]


def page_size(img):
    return img.size[0] // K, img.size[1] // K


# ------------------------------------------------------------------- icons
def draw_icon(d, kind, cx, cy, color, r=6.0):
    """Line icons on a supersampled draw object, centred at (cx, cy)."""
    lw = max(1, int(round(1.8 * SS * K)))
    c = color
    if kind == 'next':
        d.line(s(cx - r, cy, cx + r, cy), fill=c, width=lw)
        d.line(s(cx + r * 0.2, cy - r * 0.75, cx + r, cy, cx + r * 0.2, cy + r * 0.75),
               fill=c, width=lw, joint='curve')
    elif kind == 'back':
        d.line(s(cx - r, cy, cx + r, cy), fill=c, width=lw)
        d.line(s(cx - r * 0.2, cy - r * 0.75, cx - r, cy, cx - r * 0.2, cy + r * 0.75),
               fill=c, width=lw, joint='curve')
    elif kind == 'exit':
        k = r * 0.7
        d.line(s(cx - k, cy - k, cx + k, cy + k), fill=c, width=lw)
        d.line(s(cx - k, cy + k, cx + k, cy - k), fill=c, width=lw)
    elif kind == 'search':
        d.ellipse(s(cx - r, cy - r, cx + r * 0.4, cy + r * 0.4), outline=c, width=lw)
        d.line(s(cx + r * 0.25, cy + r * 0.25, cx + r, cy + r), fill=c, width=lw + SS * K // 2)
    elif kind == 'web':
        d.ellipse(s(cx - r, cy - r, cx + r, cy + r), outline=c, width=lw)
        d.ellipse(s(cx - r * 0.45, cy - r, cx + r * 0.45, cy + r), outline=c, width=lw)
        d.line(s(cx - r, cy, cx + r, cy), fill=c, width=lw)
    elif kind == 'wps':
        for k in (1.0, 0.62):
            d.arc(s(cx - r * k * 1.3, cy - r * k * 1.3 + r * 0.55, cx + r * k * 1.3, cy + r * k * 1.3 + r * 0.55),
                  225, 315, fill=c, width=lw)
        d.ellipse(s(cx - 1.5, cy + r * 0.55 - 1.5, cx + 1.5, cy + r * 0.55 + 1.5), fill=c)
    elif kind == 'about':
        d.ellipse(s(cx - r, cy - r, cx + r, cy + r), outline=c, width=lw)
        d.line(s(cx, cy - r * 0.1, cx, cy + r * 0.55), fill=c, width=lw)
        d.ellipse(s(cx - 1.2, cy - r * 0.55 - 1.2, cx + 1.2, cy - r * 0.55 + 1.2), fill=c)
    elif kind == 'start':
        d.polygon(s(cx - r * 0.6, cy - r * 0.85, cx + r * 0.85, cy, cx - r * 0.6, cy + r * 0.85), fill=c)
    elif kind == 'check':
        d.line(s(cx - r * 0.85, cy, cx - r * 0.2, cy + r * 0.65, cx + r * 0.9, cy - r * 0.7),
               fill=c, width=lw, joint='curve')


# ------------------------------------------------------------------- words
class Texts:
    """The words painted into the pictures: the English ones of the tables
    below and of the settings file, each replaced by a translation file's
    text where it has one (text by text, like the wizard)."""

    def __init__(self, prof, lang=None):
        self.prof = prof
        self.lang = lang            # a translation file's Profile, or None
        self.errors = []            # texts that do not fit their room

    def page(self, page, key, english=''):
        """A page's `title` or `instruction` (read aloud and painted)."""
        text = self.prof.get(page, key, english)
        return self.lang.get(page, key, text) if self.lang else text

    def picture(self, key, english):
        return self.lang.get(PICTURE_SECTION, key, english) if self.lang else english

    def misfit(self, where, text, room):
        self.errors.append(f'{where}: "{text}" does not fit {room}')


TEXTS = Texts(None)
# How many pixels a text may shrink below its size before it counts as not
# fitting: longer words of other languages keep their room this way.
SHRINK = 2


def fit_line(where, text, size, bold, width):
    """The largest size, down to size - SHRINK, at which `text` fits `width`
    page pixels on one line; records a misfit (and keeps the smallest size)
    when none does."""
    for px in range(size, size - SHRINK - 1, -1):
        if text_width(text, px, bold) <= width:
            return px
    TEXTS.misfit(where, text, f'{width} px at {size - SHRINK} px{" bold" if bold else ""}')
    return size - SHRINK


def fit_lines(where, text, size, width, max_lines):
    """(size, lines) for a wrapped text of at most `max_lines` lines."""
    for px in range(size, size - SHRINK - 1, -1):
        lines = wrap(text, px, width)
        if len(lines) <= max_lines and all(text_width(line, px) <= width for line in lines):
            return px, lines
    TEXTS.misfit(where, text, f'{max_lines} line(s) of {width} px at {size - SHRINK} px')
    return size - SHRINK, wrap(text, size - SHRINK, width)


# ----------------------------------------------------------------- buttons
# Picture name (without state suffix and .png) -> label, look, icon, icon side.
# The label is the [Picture] key of the same name in a translation file.
BUTTONS = {
    'btn_next': ('Next', 'primary', 'next', 'right'),
    'btn_apply': ('Apply', 'primary', 'check', 'left'),
    'btn_ok': ('OK', 'primary', 'check', 'left'),
    'btn_start': ('Start', 'primary', 'start', 'left'),
    'btn_back': ('Back', 'secondary', 'back', 'left'),
    'btn_exit': ('Exit', 'secondary', 'exit', 'left'),
    'btn_about': ('About', 'secondary', 'about', 'left'),
    'btn_search': ('Search again', 'secondary', 'search', 'left'),
    'btn_web': ('Open web page', 'secondary', 'web', 'left'),
    'btn_wps': ('WPS set-up', 'secondary', 'wps', 'left'),
}
STATES = {'normal': '', 'down': '_down', 'hover': '_hover', 'disabled': '_disabled'}
BUTTON_PAD = 8                  # free pixels left and right of icon and label
ICON_W, ICON_GAP = 13, 8

LOOKS = {
    # state: (fill top, fill bottom, border, text, shadow alpha)
    'primary': {
        'normal': ((36, 128, 201), (23, 105, 170), (19, 92, 150), WHITE, 40),
        'hover': ((56, 148, 219), (33, 122, 192), (26, 106, 170), WHITE, 50),
        'down': ((18, 84, 137), (20, 90, 146), (14, 72, 120), (226, 238, 250), 0),
        'disabled': ((190, 204, 218), (183, 198, 213), (176, 191, 207), (241, 245, 249), 0),
    },
    'secondary': {
        'normal': (WHITE, (247, 249, 251), (196, 207, 218), (35, 56, 77), 28),
        'hover': ((240, 247, 254), (230, 241, 252), (127, 174, 219), ACCENT, 36),
        'down': ((214, 231, 247), (222, 236, 249), (95, 151, 204), (17, 86, 141), 0),
        'disabled': ((248, 250, 251), (245, 247, 249), (223, 229, 235), (168, 179, 191), 0),
    },
}


def button_label(name, w, where):
    """(label, size, with icon) of a button `w` page pixels wide: the label
    beside the icon, shrunk by up to SHRINK pixels; a label too long for that
    drops the icon and may use the whole width inside the padding."""
    label = TEXTS.picture(name, BUTTONS[name][0])
    room = w - 2 * BUTTON_PAD - ICON_W - ICON_GAP
    for px in range(13, 13 - SHRINK - 1, -1):
        if text_width(label, px, True) <= room:
            return label, px, True
    return label, fit_line(f'{where} ({name})', label, 13, True, w - 2 * BUTTON_PAD), False


def draw_button(crop, name, state, label, size, with_icon=True):
    _, look, icon, side = BUTTONS[name]
    top, bottom, border, ink, shadow = LOOKS[look][state]
    w, h = page_size(crop)
    img = crop.convert('RGB')
    radius = min(8, h // 2 - 2)
    layer, d = shape_layer(w, h)
    inset = 1.0
    if shadow:
        d.rounded_rectangle(s(inset, inset + 1.2, w - inset, h - inset + 0.6), radius * SS * K,
                            fill=(10, 30, 60, shadow))
    mask = Image.new('L', layer.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle(s(inset, inset, w - inset, h - inset - 0.6), radius * SS * K, fill=255)
    fill = v_gradient(layer.size[0], layer.size[1], top, bottom).convert('RGBA')
    layer.paste(fill, (0, 0), mask)
    d.rounded_rectangle(s(inset, inset, w - inset, h - inset - 0.6), radius * SS * K, outline=border + (255,),
                        width=SS * K)
    flatten(img, layer)

    f = font(size, bold=True)
    shift = 1 if state == 'down' else 0
    tw = text_width(label, size, bold=True)
    total = tw + (ICON_GAP + ICON_W if with_icon else 0)
    x0 = (w - total) / 2
    cy = h / 2 + shift
    if not with_icon:
        text_x = x0
    elif side == 'left':
        icon_cx, text_x = x0 + ICON_W / 2, x0 + ICON_W + ICON_GAP
    else:
        icon_cx, text_x = x0 + tw + ICON_GAP + ICON_W / 2, x0
    if with_icon:
        layer, d = shape_layer(w, h)
        draw_icon(d, icon, icon_cx, cy, ink + (255,))
        flatten(img, layer)
    Pen(img).text((round(text_x * K) / K, round(cy * K) / K), label, font=f, fill=ink, anchor='lm')
    return img


# ------------------------------------------------------------------- pages
# Per page: decoration and the words painted besides the page's `title` and
# `instruction` (read from the settings file). Every painted word has a key
# of the [Picture] section of a translation file:
#   ('label', control, text, x)          key page.control; placed left of the
#                                        control, centred on its height, and
#                                        must end 8 px before it
#   ('note', key, text, x, y, w, lines)  muted text wrapped to w, at most lines
#   ('info', key, text, x, y, w, h, lines)  a blue box of at least w x h
#   ('heading', key, text, x, y, w)      a capitalised heading with a rule to x + w
#   ('rule', y, x0, x1), ('card', x, y, w, h)
LX = 48         # label column of the form pages
LABEL_GAP = 8   # a painted label ends this far left of its control

PAGES = {
    'DlgListCam': {
        'items': [],
    },
    'DlgIdPwd': {
        'items': [
            ('label', 'ADMID', 'Administrator ID', LX),
            ('label', 'ADMPWD', 'Password', LX),
            ('rule', 214, LX, 592),
            ('label', 'NEWPWD', 'New password', LX + 24),
            ('label', 'CHKPWD', 'Confirm password', LX + 24),
            ('info', 'DlgIdPwd.info', 'The ID and password are the ones you use to sign in to the '
                     "camera's web page.", LX, 346, 544, 44, 2),
        ],
    },
    'DlgNetWork': {
        'items': [
            ('info', 'DlgNetWork.info', 'Most networks give out addresses automatically (DHCP). Use a '
                     'fixed address when the camera must always be found at the '
                     'same place.', 436, 198, 180, 162, 8),
        ],
    },
    'DlgWirelessSele': {
        'items': [
            ('card', LX, 136, 544, 86),
            ('note', 'DlgWirelessSele.WPS', 'The quick way: press the WPS button on your router, or enter '
                     'a PIN the wizard shows you.', 92, 178, 480, 2),
            ('card', LX, 240, 544, 86),
            ('note', 'DlgWirelessSele.Wireless', 'Enter the network name, the security type and the key yourself.',
             92, 282, 480, 2),
        ],
    },
    'DlgWireless': {
        'items': [
            ('label', 'WLanON', 'Wireless network', LX),
            ('label', 'SSID', 'Network name (SSID)', LX),
            ('label', 'Infrastructure', 'Network type', LX),
            ('label', 'CHANNEL', 'Channel', LX),
            ('label', 'SecurityMode', 'Security', LX),
            ('label', 'Open', 'Authentication', LX),
            ('note', 'DlgWireless.note', 'The keys for WEP or WPA are entered on the next page.', LX, 362, 544, 2),
        ],
    },
    'DlgWirelessKey': {
        'items': [
            ('label', 'KEYLEN', 'Key length', LX),
            ('label', 'KEYFORMAT', 'Key format', LX),
            ('label', 'DEFKEY', 'Default key', LX),
            ('info', 'DlgWirelessKey.info', 'A 64-bit key has 5 characters or 10 hex digits, a 128-bit '
                     'key 13 characters or 26 hex digits.', 400, 132, 216, 90, 4),
            ('rule', 232, LX, 592),
            ('label', 'KEY1', 'WEP key 1', LX),
            ('label', 'KEY2', 'WEP key 2', LX),
            ('label', 'KEY3', 'WEP key 3', LX),
            ('label', 'KEY4', 'WEP key 4', LX),
            ('rule', 368, LX, 592),
            ('label', 'PKEY', 'WPA pass phrase', LX),
            ('note', 'DlgWirelessKey.note', '8 to 64 characters', 484, 384, 132, 2),
        ],
    },
    'DlgWirelessNEW': {
        'items': [
            ('label', 'WLanON', 'Wireless network', LX),
            ('label', 'SSID', 'Network name (SSID)', LX),
            ('label', 'Infrastructure', 'Network type', LX),
            ('label', 'CHANNEL', 'Channel', LX),
            ('label', 'Authentication', 'Authentication', LX),
            ('label', 'Encryption', 'Encryption', LX),
            ('label', 'KEY', 'Key', LX),
            ('note', 'DlgWirelessNEW.note', 'WEP: 5 or 13 characters, or 10 or 26 hex digits. '
                     'WPA: 8 to 63 characters, or 64 hex digits.', 232, 374, 384, 2),
        ],
    },
    'DlgWPSSET': {
        'items': [
            ('card', 40, 204, 576, 164),
        ],
    },
    'DlgNetWorkFinish': {
        'items': [
            ('heading', 'heading.admin', 'Administrator', LX, 132, 400),
            ('heading', 'heading.network', 'Network', LX, 218, 400),
            ('info', 'DlgNetWorkFinish.info', 'Applying can take a moment: the camera may restart with its '
                     'new settings. The wizard then searches for cameras again.',
             456, 152, 160, 128, 10),
        ],
    },
    'DlgWirelessFinish': {
        'items': [
            ('heading', 'heading.admin', 'Administrator', 24, 132, 272),
            ('heading', 'heading.network', 'Network', 24, 218, 272),
            ('heading', 'heading.wireless', 'Wireless', 328, 132, 288),
        ],
    },
    'DlgWirelessFinishNEW': {
        'items': [
            ('heading', 'heading.admin', 'Administrator', 24, 132, 272),
            ('heading', 'heading.network', 'Network', 24, 218, 272),
            ('heading', 'heading.wireless', 'Wireless', 328, 132, 288),
            ('info', 'DlgWirelessFinishNEW.info', 'The camera may restart with its new settings.',
             328, 338, 288, 40, 2),
        ],
    },
    'DlgAbout': {
        'hero': True,
        'items': [('rule', 212, LX, 592)],
    },
}
HEADER_WORDS = 'Camera Setup Wizard'    # [Picture] header
TITLE_W = PAGE_W - 2 * 24               # room of a page's heading and its instruction line


def is_wide(ch):
    """Characters of scripts written without spaces: a line may break
    before or after any of them."""
    o = ord(ch)
    return 0x2E80 <= o <= 0x9FFF or 0xF900 <= o <= 0xFAFF or 0xFF00 <= o <= 0xFFEF or 0x3000 <= o <= 0x303F


# Punctuation that never starts a line of Chinese or Japanese text.
NO_LINE_START = set('、。，．：；！？）」』】〕〉》ー々ゃゅょっャュョッ・')
# Spaces that join what stands on either side (French puts one before : ; ? !
# and inside « »): a line never breaks at them.
NO_BREAK_SPACES = set('\u00a0\u202f\u2007\u2060')


def pieces(text):
    """(piece, space before it) of a text: words of Latin script and single
    characters of Chinese or Japanese (with the punctuation that must follow
    them on their line)."""
    out, word, space = [], '', False
    for ch in text:
        if ch.isspace() and ch not in NO_BREAK_SPACES:
            if word:
                out.append((word, space))
                word = ''
            space = True
        elif is_wide(ch):
            if ch in NO_LINE_START and (word or out):
                if word:
                    word += ch
                else:
                    last, sp = out.pop()
                    out.append((last + ch, sp))
                continue
            if word:
                out.append((word, space))
                space = False
            word = ch
            out.append((word, space))
            word, space = '', False
        else:
            if word and is_wide(word[-1]):
                out.append((word, space))
                word, space = '', False
            word += ch
    if word:
        out.append((word, space))
    return out


def wrap(text, size_or_font, width):
    """Lines of at most `width`, measured at 1x for a font size, or with the
    font given."""
    if isinstance(size_or_font, (int, float)):
        def measure(t):
            return text_width(t, size_or_font)
    else:
        measure = size_or_font.getlength
    lines, line = [], ''
    for piece, space in pieces(text):
        trial = line + (' ' if space and line else '') + piece
        if measure(trial) <= width or not line:
            line = trial
        else:
            lines.append(line)
            line = piece
    if line:
        lines.append(line)
    return lines


def draw_logo(img, cx, cy, r):
    """The lens mark: a ring with a bright pupil and a small glint."""
    layer, d = shape_layer(*page_size(img))
    d.ellipse(s(cx - r, cy - r, cx + r, cy + r), outline=(255, 255, 255, 255), width=int(r * 0.22 * SS * K))
    k = r * 0.42
    d.ellipse(s(cx - k, cy - k, cx + k, cy + k), fill=TEAL + (255,))
    g = r * 0.14
    d.ellipse(s(cx + k * 0.25 - g, cy - k * 0.25 - g, cx + k * 0.25 + g, cy - k * 0.25 + g),
              fill=(255, 255, 255, 230))
    flatten(img, layer)


def draw_header(img, height, big=False):
    img.paste(h_gradient(PAGE_W * K, height * K, HEAD_L, HEAD_R), (0, 0))
    layer, d = shape_layer(PAGE_W, height)
    for cx, cy, r, a in ((560, -30, 120, 18), (640, 40, 90, 14), (470, height + 10, 70, 10)):
        d.ellipse(s(cx - r, cy - r, cx + r, cy + r), fill=(255, 255, 255, a))
    small = layer.resize((PAGE_W * K, height * K), Image.LANCZOS)
    img.paste(small, (0, 0), small)
    img.paste(h_gradient(PAGE_W * K, 3 * K, TEAL, HEAD_R), (0, height * K))
    dr = Pen(img)
    words = TEXTS.picture('header', HEADER_WORDS)
    if big:
        draw_logo(img, 88, height // 2, 34)
        dr.text((140, height // 2 - 4), 'Orvanta', font=font(40, True), fill=WHITE, anchor='ls')
        px = fit_line('header (About page)', words, 16, False, PAGE_W - 24 - 142)
        dr.text((142, height // 2 + 24), words, font=font(px), fill=(214, 231, 246), anchor='ls')
    else:
        draw_logo(img, 38, height // 2, 13)
        dr.text((60, height // 2), 'Orvanta', font=font(22, True), fill=WHITE, anchor='lm')
        # The program's name is DejaVu whatever the language; the room right
        # of it is measured with the Latin face.
        name_end = 60 + ImageFont.truetype(FACES['latin'][1], 22).getlength('Orvanta') + 24
        px = fit_line('header', words, 12, False, PAGE_W - 24 - name_end)
        dr.text((PAGE_W - 24, height // 2), words, font=font(px), fill=(200, 220, 240), anchor='rm')


def draw_footer(img):
    dr = Pen(img)
    dr.rectangle((0, FOOTER_Y, PAGE_W, PAGE_H), fill=FOOTER)
    dr.hline(0, FOOTER_Y, PAGE_W, RULE)


def rounded(img, box, fill, edge):
    x, y, w, h = box
    layer, d = shape_layer(*page_size(img))
    d.rounded_rectangle(s(x, y, x + w, y + h), 8 * SS * K, fill=fill + (255,), outline=edge + (255,),
                        width=SS * K)
    flatten(img, layer)


def draw_items(img, prof, page, items):
    dr = Pen(img)
    for item in items:
        kind = item[0]
        if kind == 'label':
            _, control, english, x = item
            key = page + '.' + control
            text = TEXTS.picture(key, english)
            ax, ay, aw, ah = prof.rect(key, default_h=26)
            px = fit_line(key, text, 13, False, ax - LABEL_GAP - x)
            dr.text((x, ay + ah / 2), text, font=font(px), fill=LABEL, anchor='lm')
        elif kind == 'rule':
            _, y, x0, x1 = item
            dr.hline(x0, y, x1, RULE)
        elif kind == 'card':
            rounded(img, item[1:], CARD, CARD_EDGE)
            dr = Pen(img)
        elif kind == 'note':
            _, key, english, x, y, w, max_lines = item
            px, lines = fit_lines(key, TEXTS.picture(key, english), 12, w, max_lines)
            for i, line in enumerate(lines):
                dr.text((x, y + 17 * i), line, font=font(px), fill=MUTED)
        elif kind == 'heading':
            _, key, english, x, y, w = item
            text = TEXTS.picture(key, english).upper()
            px = fit_line(f'{page} {key}', text, 12, True, w - 40)
            f = font(px, True)
            dr.text((x, y), text, font=f, fill=ACCENT)
            tw = text_width(text, px, True)
            dr.hline(x + tw + 10, y + 8, x + w, RULE)
        elif kind == 'info':
            _, key, english, x, y, w, h, max_lines = item
            px, lines = fit_lines(key, TEXTS.picture(key, english), 12, w - 48, max_lines)
            h = max(h, 22 + 17 * len(lines))     # grow to fit the text
            rounded(img, (x, y, w, h), (238, 246, 253), (205, 225, 244))
            layer, d = shape_layer(*page_size(img))
            draw_icon(d, 'about', x + 18, y + 19, ACCENT + (255,), r=7)
            flatten(img, layer)
            dr = Pen(img)
            for i, line in enumerate(lines):
                dr.text((x + 34, y + 12 + 17 * i), line, font=font(px), fill=(44, 74, 104))


def draw_background(prof, page):
    spec = PAGES[page]
    img = Image.new('RGB', (PAGE_W * K, PAGE_H * K), WHITE)
    if spec.get('hero'):
        draw_header(img, 190, big=True)
    else:
        draw_header(img, HEADER_H)
        dr = Pen(img)
        title = TEXTS.page(page, 'title')
        px = fit_line(f'[{page}] title', title, 19, True, TITLE_W)
        dr.text((24, 78), title, font=font(px, True), fill=INK)
        line = TEXTS.page(page, 'instruction')
        px = fit_line(f'[{page}] instruction', line, 13, False, TITLE_W)
        dr.text((24, 104), line, font=font(px), fill=MUTED)
    draw_footer(img)
    draw_items(img, prof, page, spec['items'])
    return img


def painted_texts():
    """Every word painted into the pictures, as (key of the [Picture]
    section, English text, what the room allows) in the order of the pages;
    the page titles and instructions are the pages' own keys."""
    rows = [('header', HEADER_WORDS, f'one line: {PAGE_W - 24 - 142} px at 16 px on About, about 300 px '
             'at 12 px on the other pages')]
    prof = Profile.load(INI)
    widths = {}
    for page in prof.page_names():
        for section in prof.controls(page):
            normal = prof.get(section, 'normalImage')
            if normal:
                base = normal[:-4] if normal.lower().endswith('.png') else normal
                widths[base] = min(widths.get(base, 10 ** 6), prof.rect(section)[2])
    for name, (label, *_rest) in BUTTONS.items():
        room = widths.get(name, 0) - 2 * BUTTON_PAD - ICON_W - ICON_GAP
        rows.append((name, label, f'button caption, one line of {room} px beside the icon, or '
                     f'{room + ICON_W + ICON_GAP} px without it, bold 13 px'))
    heading_room = {}
    for spec in PAGES.values():
        for item in spec['items']:
            if item[0] == 'heading':
                heading_room[item[1]] = min(heading_room.get(item[1], 10 ** 6), item[5] - 40)
    seen = set()
    for page, spec in PAGES.items():
        for item in spec['items']:
            kind = item[0]
            if kind == 'label':
                _, control, english, x = item
                ax = prof.rect(page + '.' + control, default_h=26)[0]
                rows.append((page + '.' + control, english, f'label, one line of {ax - LABEL_GAP - x} px at 13 px'))
            elif kind == 'note' and item[1] not in seen:
                rows.append((item[1], item[2], f'note, at most {item[6]} line(s) of {item[5]} px at 12 px'))
            elif kind == 'info' and item[1] not in seen:
                rows.append((item[1], item[2], f'info box, at most {item[7]} line(s) of {item[5] - 48} px at 12 px'))
            elif kind == 'heading' and item[1] not in seen:
                rows.append((item[1], item[2],
                             f'heading in capitals, one line of {heading_room[item[1]]} px, bold 12 px'))
            if kind in ('note', 'info', 'heading'):
                seen.add(item[1])
    return rows


# -------------------------------------------------------------------- main
def png_bytes(img):
    out = io.BytesIO()
    img.save(out, format='PNG', optimize=True)
    return out.getvalue()


def hidpi_name(name):
    """The @2x companion's file name: 'bg_list.png' -> 'bg_list@2x.png'."""
    base, ext = os.path.splitext(name)
    return base + '@2x' + ext


def build_at(prof, scale):
    """All pictures the settings file names, drawn at `scale` pixels per page
    pixel, as {file name as the settings file gives it: PNG bytes}."""
    global K
    K = scale
    files = {}
    backgrounds = {}
    for page in prof.page_names():
        if page not in PAGES:
            sys.exit(f'gen_skin_images: no decoration table for page {page}')
        bg = draw_background(prof, page)
        backgrounds[page] = bg
        files[prof.get(page, 'background')] = png_bytes(bg)
    made = {}
    for page, bg in backgrounds.items():
        for section in prof.controls(page):
            normal = prof.get(section, 'normalImage')
            if not normal:
                continue
            base = normal[:-4] if normal.lower().endswith('.png') else normal
            if base not in BUTTONS:
                sys.exit(f'gen_skin_images: {section}: no button style for {normal}')
            x, y, w, h = prof.rect(section)
            crop = bg.crop((x * K, y * K, (x + w) * K, (y + h) * K))
            label, size, with_icon = button_label(base, w, section)
            for state, suffix in STATES.items():
                key = {'normal': 'normalImage', 'down': 'downImage', 'hover': 'hoverImage',
                       'disabled': 'disableImage'}[state]
                name = prof.get(section, key)
                if name != base + suffix + '.png':
                    sys.exit(f'gen_skin_images: {section}: {key} should be {base + suffix}.png')
                data = png_bytes(draw_button(crop, base, state, label, size, with_icon))
                if name in made and made[name][1] != data:
                    sys.exit(f'gen_skin_images: {name} differs between {made[name][0]} and {section}: '
                             'give the button the same size and the same background under it')
                made.setdefault(name, (section, data))
                files[name] = data
    K = 1
    return files


def build(prof, lang=None, lang_prof=None):
    """All pictures of the skin, as {file name: PNG bytes}: each picture the
    settings file names and its @2x companion, with the words of language
    `lang` (its translation file's Profile `lang_prof`) or English. Exits
    listing every text that does not fit its room."""
    global TEXTS, FACE
    TEXTS = Texts(prof, lang_prof)
    FACE = FACES.get(lang, FACES['latin'])
    files = build_at(prof, 1)
    errors = list(dict.fromkeys(TEXTS.errors))
    for name, data in build_at(prof, 2).items():
        files[hidpi_name(name)] = data
    FACE = FACES['latin']
    if errors:
        sys.exit('gen_skin_images: ' + (lang or 'en') + ': texts that do not fit:\n  ' + '\n  '.join(errors))
    return files


def languages():
    """The languages with a translation file under data/lang."""
    if not os.path.isdir(LANG_DIR):
        return []
    return sorted(d for d in os.listdir(LANG_DIR) if os.path.isfile(os.path.join(LANG_DIR, d, 'Orvanta.ini')))


def compare(files, out):
    """Names of the pictures that differ from or are missing in `out`, and
    of files there the generator does not make."""
    bad = [name for name, data in sorted(files.items())
           if not os.path.exists(os.path.join(out, name)) or open(os.path.join(out, name), 'rb').read() != data]
    extra = sorted(set(os.listdir(out)) - set(files)) if os.path.isdir(out) else []
    return bad, extra


def write(files, out):
    os.makedirs(out, exist_ok=True)
    for name in os.listdir(out):
        if name not in files and name.lower().endswith('.png'):
            os.remove(os.path.join(out, name))
    total = 0
    for name, data in sorted(files.items()):
        with open(os.path.join(out, name), 'wb') as f:
            f.write(data)
        total += len(data)
    print(f'gen_skin_images: {len(files)} pictures, {total // 1024} KB in {out}')


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--check', action='store_true', help='compare with the picture folders, write nothing')
    ap.add_argument('--lang', action='append', metavar='CODE',
                    help='only this language (en: data/Image; repeatable); default: English and every '
                         'language under data/lang')
    ap.add_argument('--texts', metavar='FILE', help="with one --lang: take that language's texts from FILE "
                    'and only check that they fit (nothing is written)')
    ap.add_argument('--out', help='with one --lang: the folder to write or compare')
    args = ap.parse_args()
    prof = Profile.load(INI)
    langs = args.lang or ['en'] + languages()
    if (args.texts or args.out) and len(langs) != 1:
        ap.error('--texts and --out need exactly one --lang')
    status = 0
    for lang in langs:
        if lang == 'en':
            files, out = build(prof), args.out or os.path.join(ROOT, 'data', 'Image')
        else:
            texts = args.texts or os.path.join(LANG_DIR, lang, 'Orvanta.ini')
            files = build(prof, lang, Profile.load(texts))
            if args.texts:
                print(f'gen_skin_images: {lang}: every painted text of {texts} fits')
                continue
            out = args.out or os.path.join(LANG_DIR, lang, 'Image')
        if args.check:
            bad, extra = compare(files, out)
            for name in bad:
                print(f'{out}: differs or missing: {name}')
            for name in extra:
                print(f'{out}: not made by the generator: {name}')
            status |= 1 if bad or extra else 0
        else:
            write(files, out)
    return status


if __name__ == '__main__':
    sys.exit(main())
