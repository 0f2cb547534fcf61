# Helpers for writing the expected outputs of the TOLBRIN cases. The
# values in the cases are worked out by hand from the rules of the check
# list; these helpers only lay out records (CR LF line ends).
import os

FF = '\f'
DASH = ' ' * 6 + '-' * 120


def write(path, records):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as fh:
        for r in records:
            fh.write(r.encode('latin-1') + b'\r\n')


def pad(s, n):
    assert len(s) <= n, (s, n)
    return s + ' ' * (n - len(s))


def head_row(texts):
    # 8 blanks, "Station", blanks to column 19, the 9-character texts, a blank.
    for t in texts:
        assert len(t) == 9, t
    return ' ' * 8 + 'Station' + ' ' * 4 + ''.join(texts) + ' '


def unit_row(texts):
    for t in texts:
        assert len(t) == 9, t
    return ' ' * 8 + 'km + m' + ' ' * 5 + ''.join(texts) + ' '


def page_header(kopf, titles, page, heads, units, date='01.01.2026'):
    a90, a91, a92, a93 = titles
    return [
        FF,
        ' ' * 6 + pad(kopf[0], 72),
        ' ' * 6 + pad(kopf[1], 72),
        '',
        ' ' * 6 + pad('PROGRAMM TOLBRIN', 32) + ' ' * 14 + 'DATUM : ' + date,
        '',
        ' ' * 6 + 'PROJEKT  ' + ' ' * 3 + pad(a90, 60),
        ' ' * 6 + 'ZUSTAND  ' + ' ' * 3 + pad(a91, 60),
        ' ' * 6 + 'VARIANTE ' + ' ' * 3 + pad(a92, 60),
        ' ' * 6 + 'DATEI    ' + ' ' * 3 + pad(a93, 30)[:30] + ' ' * 11 + 'SEITE' + '%6d' % page,
        '',
        ' ' * 36 + 'PRUEFLISTE',
        ' ' * 36 + '*' * 10,
        '',
        DASH,
        head_row(heads),
        unit_row(units),
        DASH,
    ]


def label(km, m):
    # five blanks, km in 4 columns, " +", metres with one decimal in 6.
    return ' ' * 5 + '%4s' % km + ' +' + m


def row(lab, cells):
    assert len(lab) == 17, lab
    for c in cells:
        assert len(c) == 9, (lab, c)
    return pad(lab + ''.join(cells), 132)
