#!/usr/bin/python3
"""The list page as the wizard draws it in German and Japanese: the words
painted into its pictures (the page's heading and the Next button) are the
translation's, read back by OCR from what orvanta-skinshot renders, and the
rendered pixels are the language's own pictures, not the English ones.

    painted_words_test.py BIN_DIR SOURCE_DIR

Needs tesseract-ocr with its deu and jpn models (Debian's tesseract-ocr-deu
and tesseract-ocr-jpn); exits 77 (skipped) without them.
"""
import difflib
import os
import shutil
import subprocess
import sys
import tempfile

from PIL import Image, ImageOps

BIN, SRC = sys.argv[1], sys.argv[2]
sys.path.insert(0, os.path.join(SRC, 'scripts'))
import gen_skin_images as gen  # noqa: E402

# (language, tesseract model)
LANGUAGES = [('de', 'deu'), ('ja', 'jpn')]
HEADING = (20, 64, 620, 100)        # the page's heading line (gen_skin_images: title at y 78)
SCALE = 4                           # OCR reads small text better enlarged


def ocr(img, model, inset=0):
    """The text tesseract reads in `img` (one line), made dark on light:
    `inset` page pixels of edge (a button's border) cut off; light text on
    a dark ground (a primary button) is told from it by being far lighter."""
    big = img.resize((img.width * SCALE, img.height * SCALE), Image.LANCZOS)
    gray = ImageOps.grayscale(big)
    gray = gray.crop((inset * SCALE, inset * SCALE, gray.width - inset * SCALE, gray.height - inset * SCALE))
    if sum(gray.getdata()) / (gray.width * gray.height) >= 128:
        text = ImageOps.autocontrast(gray)
    else:
        text = gray.point(lambda v: 0 if v > 200 else 255)
    text = ImageOps.expand(text, border=20, fill=255)
    with tempfile.NamedTemporaryFile(suffix='.png') as f:
        text.save(f.name)
        run = subprocess.run(['tesseract', f.name, 'stdout', '-l', model, '--psm', '7'],
                             capture_output=True, text=True, check=True)
    return run.stdout.strip()


def normal(text):
    """Letters and digits only, in one case: an icon read as '>' or a
    space between two Japanese characters does not count."""
    return ''.join(ch for ch in text.casefold() if ch.isalnum())


def similar(a, b):
    return difflib.SequenceMatcher(None, a, b).ratio()


def same_pixels(a, b):
    """True when two crops agree but for a few smoothed edge pixels."""
    if a.size != b.size:
        return False
    differ = sum(1 for p, q in zip(a.getdata(), b.getdata()) if max(abs(x - y) for x, y in zip(p, q)) > 8)
    return differ <= a.width * a.height // 100


def main():
    if not shutil.which('tesseract'):
        print('skipped: no tesseract')
        return 77
    models = subprocess.run(['tesseract', '--list-langs'], capture_output=True, text=True).stdout.split()
    if any(model not in models for _, model in LANGUAGES):
        print('skipped: tesseract lacks deu or jpn')
        return 77
    english = gen.Profile.load(os.path.join(BIN, 'Orvanta.ini'))
    x, y, w, h = english.rect('DlgListCam.Next')
    next_box = (x, y, x + w, y + h)
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        for code, model in LANGUAGES:
            env = dict(os.environ, QT_QPA_PLATFORM='offscreen', LC_ALL='C.UTF-8', LANGUAGE=code)
            env.pop('LC_MESSAGES', None)
            out = os.path.join(tmp, code)
            subprocess.run([os.path.join(BIN, 'orvanta-skinshot'), '--skin', BIN, '--out', out, 'DlgListCam'],
                           check=True, env=env, stdout=subprocess.DEVNULL)
            shot = Image.open(os.path.join(out, 'DlgListCam.png')).convert('RGB')
            texts = gen.Profile.load(os.path.join(BIN, 'lang', code, 'Orvanta.ini'))
            pictures = os.path.join(BIN, 'lang', code, 'Image')
            cases = [('heading', HEADING, texts.get('DlgListCam', 'title'), english.get('DlgListCam', 'title'),
                      Image.open(os.path.join(pictures, english.get('DlgListCam', 'background'))).convert('RGB')
                      .crop(HEADING)),
                     ('Next', next_box, texts.get('Picture', 'btn_next'), 'Next',
                      Image.open(os.path.join(pictures, english.get('DlgListCam.Next', 'normalImage')))
                      .convert('RGB').crop((0, 0, w, h)))]
            for what, box, want, english_text, picture in cases:
                crop = shot.crop(box)
                if not same_pixels(crop, picture):
                    failures.append(f'{code} {what}: the page does not show the language\'s picture')
                read = ocr(crop, model, inset=4 if what == 'Next' else 0)
                mine, theirs = similar(normal(read), normal(want)), similar(normal(read), normal(english_text))
                print(f'{code} {what}: OCR "{read}", translation "{want}" ({mine:.2f}), English ({theirs:.2f})')
                # The icon beside a caption may be read as a letter or two.
                if (normal(want) not in normal(read) and mine < 0.8) or mine <= theirs:
                    failures.append(f'{code} {what}: OCR read "{read}", not "{want}"')
    for f in failures:
        print('FAIL:', f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
