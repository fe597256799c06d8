#!/usr/bin/python3
"""Checks a skin: the settings file and the pictures it names.

    /usr/bin/python3 scripts/check_skin.py [--ini data/Orvanta.ini] [--no-images]
    /usr/bin/python3 scripts/check_skin.py --mockups DIR   # also draw page previews

Checks: plain ASCII with CR LF line ends, values of at most 259 characters,
the shared sections, every control section each page reads (the rows of
src/skin/core/PageControls.def; a few may be left out on purpose, see OMITTED), control rectangles inside the page background,
picture buttons with all four pictures at least as large as the button, no two
visible controls on top of each other, label captions that fit, the list
columns, the text of every numbered message the wizard shows (the rows of
src/wizard/Messages.def: the default skin carries each built-in text as it
is, and docs/skin.md lists every number), a built-in
name for every control and a title for every page (ControlNames.def,
PageTexts.def), and (unless
--no-images) that data/Image is exactly what gen_skin_images.py makes.

Then every translation data/lang/<code>/Orvanta.ini beside the settings
file: UTF-8 with CR LF, only keys the English template has, every message
the wizard can show, the same placeholders as English, the kept terms, every
painted text fitting its room, its pictures exactly what the generator makes
(unless --no-images), the template and the desktop entry and metainfo
current. `--lang-file CODE=FILE` checks one translation file anywhere
(without its pictures).
Exit status 0 when nothing is wrong; warnings do not fail.
"""
import argparse
import concurrent.futures
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_skin_images as gen  # noqa: E402
import lang_desktop  # noqa: E402
import lang_template  # noqa: E402

from PIL import Image, ImageDraw  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
CONTROL_TABLE = os.path.join(HERE, '..', 'src', 'skin', 'core', 'PageControls.def')
ROW = re.compile(r'^ORV_CONTROL\((\w+), (\w+), (\w+), (\d+), (Shown|Hidden), "([^"]*)"\)$', re.M)
# The table's factories, as this script names them.
KINDS = {'PicButton': 'button', 'PicText': 'text', 'Edit': 'edit', 'CheckBox': 'check', 'Radio': 'radio',
         'ComboBox': 'combo', 'PushButton': 'push', 'Progress': 'progress', 'ListCtrl': 'list'}


def read_pages(path=CONTROL_TABLE):
    """Every control section each page reads, with its kind: the rows of the
    pages' control table (the same file the pages and the skin renderer use)."""
    with open(path, encoding='ascii') as f:
        text = f.read()
    pages = {}
    for page, name, kind, _id, _shown, _caption in ROW.findall(text):
        pages.setdefault(page, {})[name] = KINDS[kind]
    rows = sum(1 for line in text.splitlines() if line.startswith('ORV_CONTROL'))
    if not pages or rows != sum(len(c) for c in pages.values()):
        sys.exit(f'check_skin: {path}: a row is not in the form this script reads')
    return pages


PAGES = read_pages()

SHARED_KEYS = os.path.join(HERE, '..', 'src', 'skin', 'core', 'SharedKeys.def')
KEY_ROW = re.compile(r'^ORV_(TEXT|INT)_KEY\((\w+), "([^"]*)", "([^"]*)", ("[^"]*"|-?\d+)\)$', re.M)


def read_keys(path=SHARED_KEYS):
    """The settings keys several readers share, by name: (section, key,
    default), the same table the program reads them through."""
    with open(path, encoding='ascii') as f:
        text = f.read()
    rows = KEY_ROW.findall(text)
    if not rows or len(rows) != sum(1 for line in text.splitlines() if line.startswith('ORV_')):
        sys.exit(f'check_skin: {path}: a row is not in the form this script reads')
    return {name: (section, key, default.strip('"') if kind == 'TEXT' else int(default))
            for kind, name, section, key, default in rows}


KEYS = read_keys()

CONTROL_NAMES = os.path.join(HERE, '..', 'src', 'skin', 'core', 'ControlNames.def')
NAME_ROW = re.compile(r'^ORV_CONTROL_NAME\((\w+), (\w+), "([^"]+)"\)$', re.M)
PAGE_TEXTS = os.path.join(HERE, '..', 'src', 'skin', 'core', 'PageTexts.def')
PAGE_TEXT_ROW = re.compile(r'^ORV_PAGE_TEXT\((\w+), "([^"]+)", "([^"]+)"\)$', re.M)


def read_rows(path, pattern, prefix):
    with open(path, encoding='ascii') as f:
        text = f.read()
    rows = pattern.findall(text)
    if len(rows) != sum(1 for line in text.splitlines() if line.startswith(prefix)):
        sys.exit(f'check_skin: {path}: a row is not in the form this script reads')
    return rows


def check_message_docs(rep):
    """docs/skin.md lists every numbered message of Messages.def, and no other."""
    documented = documented_messages()
    for number in sorted(set(MESSAGES) - documented):
        rep.error(f'message {number} ({MESSAGES[number][0]}) is missing from the message list of docs/skin.md')
    for number in sorted(documented - set(MESSAGES)):
        rep.error(f'docs/skin.md lists message {number}, which Messages.def does not have')


WORD_ROW = re.compile(r'\{u"(\w+)", &(\w+)::(\w+)\}')
WORD_FIELD = re.compile(r'std::u16string (\w+) = u"((?:[^"\\]|\\.)*)";')
WIZARD_LOOKUP = re.compile(r'GetString\(kWizardTextSection, u"(\w+)", u"((?:[^"\\]|\\.)*)"\)')


def wizard_words_in_code():
    """The [Wizard] keys the program reads, with their built-in English."""
    def source(*parts):
        return open(os.path.join(HERE, '..', *parts), encoding='utf-8').read()
    english = dict(WORD_FIELD.findall(source('src', 'wizard', 'WizardWords.h')))
    words = {key: english.get(field) for key, _struct, field in
             WORD_ROW.findall(source('src', 'skin', 'core', 'SkinWords.cpp'))}
    for path in (('src', 'skin', 'core', 'SkinWords.cpp'), ('src', 'skin', 'core', 'LayoutReader.cpp')):
        words.update(WIZARD_LOOKUP.findall(source(*path)))
    return words


def check_wizard_words(rep):
    """The translators' template offers exactly the [Wizard] words the
    program reads, with the program's own English."""
    code = wizard_words_in_code()
    template = {key: text for key, text, _note in lang_template.WIZARD_TEXTS}
    for key in sorted(set(code) - set(template)):
        rep.error(f'[Wizard] {key} is read by the program but missing from lang_template.WIZARD_TEXTS')
    for key in sorted(set(template) - set(code)):
        rep.error(f'lang_template.WIZARD_TEXTS offers [Wizard] {key}, which the program never reads')
    for key in sorted(set(code) & set(template)):
        if code[key] != template[key]:
            rep.error(f'[Wizard] {key}: the template says "{template[key]}", the program "{code[key]}"')


def check_tables(rep):
    """What a screen reader hears without help from the skin: every page has
    a built-in title and instruction, every control but a printed text a
    built-in name (its page's own or the one every page shares)."""
    names = {(page.lower(), control.lower()) for page, control, _ in
             read_rows(CONTROL_NAMES, NAME_ROW, 'ORV_CONTROL_NAME')}
    texts = {page.lower() for page, _, _ in read_rows(PAGE_TEXTS, PAGE_TEXT_ROW, 'ORV_PAGE_TEXT')}
    for page, controls in PAGES.items():
        if page.lower() not in texts:
            rep.error(f'{page}: no built-in title and instruction in PageTexts.def')
        for name, kind in controls.items():
            if kind != 'text' and (page.lower(), name.lower()) not in names and ('any', name.lower()) not in names:
                rep.error(f'{page}.{name}: no built-in name in ControlNames.def')


def get_key(prof, name):
    section, key, default = KEYS[name]
    return prof.get(section, key, default) if isinstance(default, str) else prof.get_int(section, key, default)

# Sections the default skin leaves out on purpose (a missing section gives a
# zero-size control).
OMITTED = {
    'DlgIdPwd.CKBXID': 'the administrator ID is never changed; the page keeps it disabled',
    'DlgIdPwd.NEWID': 'the administrator ID is never changed; the page keeps it disabled',
    'DlgIdPwd.CHKID': 'the administrator ID is never changed; the page keeps it disabled',
}

# Controls that share a place because only one of them is shown at a time.
SHARED_PLACE = [
    {f'DlgWPSSET.{n}' for n in ['LABPBCNOTE1', 'LABPBCNOTE2', 'LABPBCNOTE3', 'LABPBCNOTE4',
                                'LABPBCNOTE5', 'LABPBCNOTE6', 'LABPINNOTE1', 'LABPINNOTE2',
                                'LABPINNOTE3', 'LABPINNOTE4', 'LABPINNOTE5']},
    {'DlgWPSSET.BUTPBCPUSH', 'DlgWPSSET.BUTPINSTART'},
]

MESSAGE_TABLE = os.path.join(HERE, '..', 'src', 'wizard', 'Messages.def')
MESSAGE_ROW = re.compile(r'^ORV_MESSAGE\((\w+), (\d+),', re.M)
LITERAL = re.compile(r'\s*(?://[^\n]*\n\s*)*u"((?:[^"\\]|\\.)*)"')
SKIN_DOC = os.path.join(HERE, '..', 'docs', 'skin.md')


def read_messages(path=MESSAGE_TABLE):
    """{number: (name, built-in text)} from the message table; the text as the
    settings file writes it (two backslashes for a line break)."""
    source = open(path, encoding='utf-8').read()
    messages = {}
    for m in MESSAGE_ROW.finditer(source):
        at, text = m.end(), ''
        while (lit := LITERAL.match(source, at)):
            text += re.sub(r'\\(.)', r'\1', lit.group(1))
            at = lit.end()
        if not re.match(r'\s*\)', source[at:]):
            raise SystemExit(f'{path}: row {m.group(1)} does not end in ")"')
        messages[int(m.group(2))] = (m.group(1), text)
    return messages


MESSAGES = read_messages()


def documented_messages(path=SKIN_DOC):
    """The numbers the message list of docs/skin.md names: "54 .. 58" and
    "74, 75" name each number between; "500 + code" names 500."""
    doc = open(path, encoding='utf-8').read()
    part = doc[doc.index('## Messages'):]
    part = part[:part.find('\n## ', 1)]
    numbers = set()
    for first in re.findall(r'^\| ([^|]*\d[^|]*) \|', part, re.M):
        if (span := re.fullmatch(r'(\d+) \.\. (\d+)', first)):
            numbers |= set(range(int(span.group(1)), int(span.group(2)) + 1))
        else:
            numbers |= {int(n) for n in re.findall(r'\d+', first) if n != '0'}
    return numbers

COMBO_H = 26          # closed height of a drop-down list in the default font


class Report:
    def __init__(self):
        self.errors, self.warnings = [], []

    def error(self, text):
        self.errors.append(text)

    def warn(self, text):
        self.warnings.append(text)


def check_text(raw, rep):
    try:
        raw.decode('ascii')
    except UnicodeDecodeError as e:
        rep.error(f'settings file: byte {e.start} is not plain ASCII')
    lf = raw.count(b'\n')
    crlf = raw.count(b'\r\n')
    if lf != crlf:
        rep.error(f'settings file: {lf - crlf} of {lf} lines do not end in CR LF')
    for no, line in enumerate(raw.decode('ascii', 'replace').splitlines(), 1):
        if '=' in line and not line.lstrip().startswith(';'):
            if len(line.split('=', 1)[1].strip()) > gen.MAX_VALUE:
                rep.error(f'settings file line {no}: value longer than {gen.MAX_VALUE} characters')


def control_rect(prof, section, kind):
    return prof.rect(section, default_h=COMBO_H if kind == 'combo' else 0)


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def shared(a, b):
    return any(a in group and b in group for group in SHARED_PLACE)


def check_pages(prof, image_dir, rep):
    font = gen.font(14)
    for page, controls in PAGES.items():
        bg_name = prof.get(page, 'background')
        if not bg_name:
            rep.error(f'{page}: no background')
            continue
        bg_path = os.path.join(image_dir, bg_name)
        if not os.path.exists(bg_path):
            rep.error(f'{page}: background {bg_name} does not exist')
            continue
        bw, bh = Image.open(bg_path).size
        placed = []
        for name, kind in controls.items():
            section = f'{page}.{name}'
            if not prof.has(section):
                if section not in OMITTED:
                    rep.error(f'{section}: section missing')
                continue
            x, y, w, h = control_rect(prof, section, kind)
            if w <= 0 or h <= 0:
                rep.error(f'{section}: empty rectangle {w}x{h}')
            if x < 0 or y < 0 or x + w > bw or y + h > bh:
                rep.error(f'{section}: ({x}, {y}, {w}x{h}) lies outside the {bw}x{bh} background')
            placed.append((section, (x, y, w, h)))
            if kind == 'button':
                check_button(prof, section, (w, h), image_dir, rep)
            caption = prof.get(section, 'caption')
            if kind == 'text' and caption:
                lines = gen.wrap(caption, font, w)
                if len(lines) * 17 > h + 2:
                    rep.warn(f'{section}: caption needs {len(lines)} lines, {h} px tall')
        for i, (sa, ra) in enumerate(placed):
            for sb, rb in placed[i + 1:]:
                if overlaps(ra, rb) and not shared(sa, sb):
                    rep.error(f'{sa} and {sb} overlap')
    known = {f'{p}.{n}'.lower() for p, c in PAGES.items() for n in c} | {p.lower() for p in PAGES}
    known |= {'image', 'main.font', 'main.page', 'message', 'dlglistcam.listctrl'}
    for name, _ in prof.sections:
        if name.lower() not in known:
            rep.warn(f'[{name}]: no page reads this section')


def check_button(prof, section, size, image_dir, rep):
    for key in ['normalImage', 'downImage', 'hoverImage', 'disableImage']:
        name = prof.get(section, key)
        if not name:
            (rep.error if key == 'normalImage' else rep.warn)(f'{section}: no {key}')
            continue
        path = os.path.join(image_dir, name)
        if not os.path.exists(path):
            rep.error(f'{section}: {key} {name} does not exist')
            continue
        iw, ih = Image.open(path).size
        if iw < size[0] or ih < size[1]:
            rep.error(f'{section}: {name} is {iw}x{ih}, smaller than the button {size[0]}x{size[1]}')


def check_shared(prof, rep, default_skin):
    if get_key(prof, 'kImagePath') != KEYS['kImagePath'][2]:
        rep.warn('[Image] path is not the default folder')
    for name in ['kMainFontStyle', 'kMainFontSize', 'kMainFontWeight', 'kWpsShow', 'kOnlyWirelessNew']:
        section, key, default = KEYS[name]
        if not prof.get(section, key):
            rep.warn(f'[{section}] {key} missing; {default} applies')
    lc = 'DlgListCam.ListCtrl'
    count = get_key(prof, 'kListColumnCount')
    titles = {}
    for n in range(count):
        index = prof.get_int(lc, f'{n}.index', -1)
        index = n if index == -1 else index
        if index >= 0:
            titles[index] = prof.get(lc, f'{n}.column')
    if not titles.get(0):
        rep.error(f'{lc}: no column 0, so no row would ever be shown')
    for word in ['Model', 'Name', 'IP', 'MAC']:
        if not any(word in t for t in titles.values()):
            rep.error(f'{lc}: no column shows {word}')
    for number, (name, builtin) in sorted(MESSAGES.items()):
        text = prof.get('Message', f'Message{number}')
        if not text or text == '0':
            if not builtin or default_skin:
                rep.error(f'[Message] Message{number} ({name}) has no text')
        elif default_skin and builtin and text != builtin:
            rep.error(f'[Message] Message{number} ({name}) differs from its built-in text in Messages.def')


# Words a translation keeps as they are, wherever the English text has them.
KEPT = ['orvanta-cli doctor', 'tOrvanta', 'rp_filter', '62976', 'Orvanta']
MAX_TRANSLATED = 511
PLACEHOLDER = re.compile(r'%[1-9]')


def template_keys():
    """{(section, key) in lower case: (section, key, English text)} of the
    translation template."""
    return {(section.lower(), key.lower()): (section, key, text)
            for section, rows in lang_template.english_sections() for key, text, _note in rows}


def check_translation(code, path, rep, images=True, template=None):
    """One translation file: encoding, keys, messages, placeholders, kept
    words, painted texts that fit, and (with `images`) its pictures."""
    template = template or template_keys()
    where = f'{code}: {path}'
    raw = open(path, 'rb').read()
    if raw.startswith(b'\xef\xbb\xbf'):
        rep.error(f'{where}: starts with a byte-order mark')
    try:
        text = raw.decode('utf-8-sig')
    except UnicodeDecodeError as e:
        rep.error(f'{where}: byte {e.start} is not UTF-8')
        return
    lf, crlf = raw.count(b'\n'), raw.count(b'\r\n')
    if lf != crlf:
        rep.error(f'{where}: {lf - crlf} of {lf} lines do not end in CR LF')
    prof = gen.Profile(text)
    seen = set()
    for section, entries in prof.sections:
        for key, value in entries:
            name = (section.lower(), key.lower())
            if name in seen:
                rep.warn(f'{where}: [{section}] {key} given twice; the first one counts')
                continue
            seen.add(name)
            if name not in template:
                rep.error(f'{where}: [{section}] {key} is no key of the English template')
                continue
            english = template[name][2]
            if len(value) > MAX_TRANSLATED:
                rep.error(f'{where}: [{section}] {key} is longer than {MAX_TRANSLATED} characters')
            if len(value) >= 2 and value[0] in '"\'' and value[-1] == value[0]:
                rep.error(f'{where}: [{section}] {key} begins and ends with {value[0]}, which the reader drops')
            if sorted(PLACEHOLDER.findall(value)) != sorted(PLACEHOLDER.findall(english)):
                rep.error(f'{where}: [{section}] {key}: placeholders {" ".join(PLACEHOLDER.findall(value)) or "none"}'
                          f', English has {" ".join(PLACEHOLDER.findall(english)) or "none"}')
            if '\\\\' in value and section.lower() != 'message':
                rep.error(f'{where}: [{section}] {key}: "\\\\" breaks lines only in [Message]')
            for word in KEPT:
                if word in english and word not in value:
                    rep.error(f'{where}: [{section}] {key} lacks "{word}", which stays as it is')
    for name, (section, key, _english) in template.items():
        if prof.get(section, key):
            continue
        if section.lower() == 'message':
            rep.error(f'{where}: [Message] {key} missing: the wizard shows it in English')
        else:
            rep.warn(f'{where}: [{section}] {key} missing: it stays English')
    english = gen.Profile.load(gen.INI)
    try:
        made = gen.build(english, code, prof)
    except SystemExit as e:
        rep.error(f'{where}: {e}')
        return
    if images:
        out = os.path.join(gen.LANG_DIR, code, 'Image')
        bad, extra = gen.compare(made, out)
        for name in bad:
            rep.error(f'{code}: {name}: not what gen_skin_images.py --lang {code} makes; run it again')
        for name in extra:
            rep.error(f'{code}: {name}: not made by gen_skin_images.py')


def check_languages(ini, images, rep):
    """Every translation beside the default skin's settings file, the
    template and the packaging fields made from them."""
    if os.path.abspath(ini) != os.path.abspath(gen.INI):
        return
    if lang_template.template() != open(lang_template.TEMPLATE, encoding='utf-8', newline='').read():
        rep.error('data/lang/en.template.ini is out of date: run scripts/lang_template.py --write')
    # Drawing a language's pictures takes a while: the languages are
    # checked side by side, one process per core.
    codes = gen.languages()
    with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, min(len(codes), os.cpu_count() or 1))) as pool:
        for errors, warnings in pool.map(check_language, codes, [images] * len(codes)):
            rep.errors += errors
            rep.warnings += warnings
    for problem in lang_desktop.problems():
        rep.error(problem)


def check_language(code, images):
    """(errors, warnings) of one shipped translation."""
    rep = Report()
    check_translation(code, os.path.join(gen.LANG_DIR, code, 'Orvanta.ini'), rep, images)
    return rep.errors, rep.warnings


def draw_mockup(prof, page, image_dir, state):
    """A preview of a page: background, picture buttons and stand-ins for the
    system controls (edits, lists, radios), in the state named."""
    img = Image.open(os.path.join(image_dir, prof.get(page, 'background'))).convert('RGB')
    d = ImageDraw.Draw(img)
    f = gen.font(13)
    hidden = set()
    if page == 'DlgWPSSET':
        pin = state == 'pin'
        hidden = {'ProgressCtrl', 'LABPBCNOTE6'}
        hidden |= ({f'LABPBCNOTE{i}' for i in range(1, 6)} | {'BUTPBCPUSH'} if pin else
                   {f'LABPINNOTE{i}' for i in range(1, 6)} | {'EDITPIN', 'BUTPINSTART',
                                                            'BUTPINREFALSH', 'BUTPINCOPY'})
    for name, kind in PAGES[page].items():
        section = f'{page}.{name}'
        if not prof.has(section) or name in hidden:
            continue
        x, y, w, h = control_rect(prof, section, kind)
        caption = prof.get(section, 'caption')
        if kind == 'button':
            pic = Image.open(os.path.join(image_dir, prof.get(section, 'normalImage'))).convert('RGB')
            img.paste(pic.crop((0, 0, w, h)), (x, y))
        elif kind == 'text':
            text = caption or ('Version:  1.0.0.0' if name == 'Ver' else '')
            for i, line in enumerate(gen.wrap(text, f, w)):
                d.text((x, y + 17 * i), line, font=f, fill=(0, 0, 0))
        elif kind in ('edit', 'combo'):
            d.rectangle((x, y, x + w - 1, y + h - 1), fill=(255, 255, 255), outline=(160, 170, 182))
            if kind == 'combo':
                d.text((x + w - 14, y + h / 2), 'v', font=f, fill=(90, 100, 110), anchor='mm')
        elif kind in ('radio', 'check'):
            cy = y + h / 2
            if kind == 'radio':
                d.ellipse((x + 2, cy - 6, x + 14, cy + 6), fill=(255, 255, 255), outline=(120, 130, 140))
            else:
                d.rectangle((x + 2, cy - 6, x + 14, cy + 6), fill=(255, 255, 255), outline=(120, 130, 140))
            d.text((x + 20, cy), caption, font=f, fill=(0, 0, 0), anchor='lm')
        elif kind == 'push':
            d.rounded_rectangle((x, y, x + w - 1, y + h - 1), 3, fill=(240, 240, 240), outline=(160, 160, 160))
            d.text((x + w / 2, y + h / 2), prof.get(section, 'Caption'), font=f, fill=(0, 0, 0), anchor='mm')
        elif kind == 'progress':
            d.rectangle((x, y, x + w - 1, y + h - 1), fill=(230, 230, 230), outline=(180, 180, 180))
        elif kind == 'list':
            d.rectangle((x, y, x + w - 1, y + h - 1), fill=(255, 255, 255), outline=(160, 170, 182))
            cx = x + 2
            lc = 'DlgListCam.ListCtrl'
            for n in range(get_key(prof, 'kListColumnCount')):
                cw = prof.get_int(lc, f'{n}.width')
                d.rectangle((cx, y + 2, cx + cw - 1, y + 24), fill=(245, 245, 245), outline=(215, 215, 215))
                d.text((cx + 6, y + 13), prof.get(lc, f'{n}.column'), font=f, fill=(0, 0, 0), anchor='lm')
                cx += cw
    return img


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--ini', default=gen.INI)
    ap.add_argument('--no-images', action='store_true', help='skip comparing data/Image with the generator')
    ap.add_argument('--mockups', metavar='DIR', help='also draw a preview of every page into DIR')
    ap.add_argument('--lang-file', metavar='CODE=FILE', help='check only this translation file')
    args = ap.parse_args()
    rep = Report()
    if args.lang_file:
        code, _, path = args.lang_file.partition('=')
        check_translation(code, path, rep, images=False)
        for w in rep.warnings:
            print('warning:', w)
        for e in rep.errors:
            print('error:', e)
        print(f'check_skin: {code}: {len(rep.errors)} errors, {len(rep.warnings)} warnings')
        return 1 if rep.errors else 0
    raw = open(args.ini, 'rb').read()
    check_text(raw, rep)
    prof = gen.Profile(raw.decode('utf-8', 'replace'))
    image_dir = os.path.join(os.path.dirname(os.path.abspath(args.ini)), get_key(prof, 'kImagePath'))
    check_shared(prof, rep, os.path.samefile(args.ini, gen.INI))
    check_pages(prof, image_dir, rep)
    check_tables(rep)
    check_message_docs(rep)
    check_wizard_words(rep)
    if not args.no_images:
        made = gen.build(prof)
        for name, data in sorted(made.items()):
            path = os.path.join(image_dir, name)
            if not os.path.exists(path) or open(path, 'rb').read() != data:
                rep.error(f'{name}: not what gen_skin_images.py makes; run it again')
    check_languages(args.ini, not args.no_images, rep)
    if args.mockups:
        os.makedirs(args.mockups, exist_ok=True)
        for page in PAGES:
            if prof.get(page, 'background'):
                draw_mockup(prof, page, image_dir, '').save(os.path.join(args.mockups, page + '.png'))
        draw_mockup(prof, 'DlgWPSSET', image_dir, 'pin').save(os.path.join(args.mockups, 'DlgWPSSET-pin.png'))
    for w in rep.warnings:
        print('warning:', w)
    for e in rep.errors:
        print('error:', e)
    print(f'check_skin: {len(rep.errors)} errors, {len(rep.warnings)} warnings')
    return 1 if rep.errors else 0


if __name__ == '__main__':
    sys.exit(main())
