# Helpers for writing the expected outputs of the PARVEX cases. Every value
# in the cases is worked out by hand from the inputs and the rules of the
# comparison; these helpers only lay out records (CR LF line ends) and the
# fixed frame of a page.
import os

FF = '\f'
RULE = ' ' * 12 + '-' * 62
NV = '      -   '
HEAD = [' ' * 15 + 'Station       Var.      Var.      Var.    ' + ' Differenz Var1',
        ' ' * 15 + ' km + m        1         2         3     zu ' + ' Var2 zu Var3']
ERR_HEAD = [' Fehlermeldungen : ', ' ']


def write(path, records):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as fh:
        for r in records:
            fh.write((r.encode('latin-1') if isinstance(r, str) else r) + b'\r\n')


def pad(s, n):
    assert len(s) <= n, (s, n)
    return s + ' ' * (n - len(s))


def lst(*texts):
    """A list-directed record of texts: a leading blank, the texts joined."""
    return ' ' + ''.join(texts)


def i12(n):
    """A default integer as list-directed output writes it."""
    return '%12d' % n


def r4(digits):
    """A single-precision real as list-directed output writes it: nine
    significant digits (given) right-aligned in 13 columns, 4 blanks."""
    return digits.rjust(13) + '    '


def cells(*vals):
    """Five value cells; a value is given as its F10.2 text, None is empty."""
    assert len(vals) == 5
    return [NV if v is None else v.rjust(10) for v in vals]


def label(km, m):
    """Station label: 12 blanks, km in 4 columns, ' +', metres in 6."""
    return ' ' * 12 + km.rjust(4) + ' +' + m.rjust(6)


def row3(lab, q1, q2, q3):
    return [' ' * 24 + ''.join(q1), lab + ''.join(q2) + ' ' * 58, ' ' * 24 + ''.join(q3)]


def row1(lab, q):
    return [lab + ''.join(q) + ' ' * 58]


EMPTY3 = row3(' ' * 24, cells(*[None] * 5), cells(*[None] * 5), cells(*[None] * 5))
EMPTY1 = row1(' ' * 24, cells(*[None] * 5))


def pages(titles, cmp_title, rows, rpp, date='01.01.2026'):
    """The pages of one comparison: rows is a list of row record lists."""
    nvar = len(titles)
    out = []
    page = 0
    j = 0
    while True:
        out += [FF, RULE, ' ' * 32 + '- Wasserspiegelberechnung -', ' ' * 32 + '    Kenngroessenvergleich  ',
                RULE]
        for v, t in enumerate(titles, 1):
            out.append(' ' * 12 + 'Var.' + '%2d' % v + ' : ' + pad(t, 60))
        out += [RULE, ' ' * 12 + pad('Vergleich : ' + cmp_title, 72), RULE] + HEAD + [RULE]
        page += 1
        count = 0
        while True:
            if j < len(rows):
                out += rows[j]
            else:
                out += EMPTY3 if rpp == 12 else EMPTY1
            out.append(RULE)
            count += 1
            j += 1
            if not (count < rpp and j < len(rows)):
                break
        if count < rpp - 1:
            out += [''] * ((rpp - count - (1 if nvar == 3 else 0)) * (4 if rpp == 12 else 2))
        if count < rpp:
            out.append(RULE)
        out.append(' ' * 12 + 'Datum: ' + date + ' ' * 36 + 'Seite  ' + ('%2d' % page if page < 100 else '**'))
        out.append(RULE)
        if j >= len(rows):
            break
    return out


def input_line(path, text, n=1):
    """The n-th line of an input file that begins with `text`, as read:
    cut or blank-padded to 132 columns."""
    with open(path, 'rb') as fh:
        lines = fh.read().decode('latin-1').split('\r\n')
    hits = [ln for ln in lines if ln.startswith(text)]
    return hits[n - 1][:132].ljust(132)


def l2(path, text, n=1):
    """The log record of a block: "l2" and the first 75 columns of line 2."""
    return lst('l2', input_line(path, text, n)[:75])


def line_with(path, text):
    """The first line of an input file that holds `text`, as read."""
    with open(path, 'rb') as fh:
        lines = fh.read().decode('latin-1').split('\r\n')
    return [ln for ln in lines if text in ln][0][:132].ljust(132)
