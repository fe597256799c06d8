#!/usr/bin/python3
"""Where the picture script breaks a painted text into lines: at ordinary
spaces of Latin script and between Chinese or Japanese characters, never at
a no-break space (French puts one before : ; ? ! and inside « »), never
before the punctuation that may not start a line.

    line_wrap_test.py SOURCE_DIR
"""
import os
import sys

sys.path.insert(0, os.path.join(sys.argv[1], 'scripts'))
import gen_skin_images as gen  # noqa: E402


class Mono:
    """Every character 10 px wide: the lines depend on the text alone."""

    @staticmethod
    def getlength(text):
        return 10 * len(text)


NB, NNB = '\u00a0', '\u202f'
CASES = [
    # (what, text, width in characters, the lines)
    ('Latin breaks at spaces', 'Mot de passe admin', 12, ['Mot de passe', 'admin']),
    ('no-break space before a colon holds', 'Mot de passe' + NB + ':', 13,
     ['Mot de', 'passe' + NB + ':']),
    ('narrow no-break space holds', 'Attendez' + NNB + '!', 9, ['Attendez' + NNB + '!']),
    ('quotes hold their word', 'Cliquez sur «' + NB + 'Suivant' + NB + '»', 12,
     ['Cliquez sur', '«' + NB + 'Suivant' + NB + '»']),
    ('a number keeps its unit', 'Attente 30' + NB + 's', 8, ['Attente', '30' + NB + 's']),
    ('Japanese breaks between characters', 'カメラを選択', 4, ['カメラを', '選択']),
    ('punctuation stays with its character', 'カメラ。次へ', 4, ['カメラ。', '次へ']),
]


def main():
    failures = 0
    for what, text, chars, want in CASES:
        got = gen.wrap(text, Mono(), 10 * chars)
        if got != want:
            failures += 1
            print(f'FAIL: {what}: {got!r}, not {want!r}')
    print(f'line_wrap_test: {len(CASES) - failures} of {len(CASES)} cases as expected')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
