#!/usr/bin/python3
# Building blocks of GOLMIRA's test inputs: LWA records and station blocks
# of result files in their fixed columns. Only inputs are built here; the
# expected outputs are written out by hand in make_expected.py.


def F(v, w, d):
    """A fixed-point field of w columns with d decimals (inputs only)."""
    s = '%.*f' % (d, v)
    assert len(s) <= w, (v, w, d)
    return s.rjust(w)


def I(v, w):
    s = str(v)
    assert len(s) <= w, (v, w)
    return s.rjust(w)


def place(rec, col, text):
    """Puts text into the record from column col (1-based)."""
    rec = rec.ljust(col - 1 + len(text))
    return rec[:col - 1] + text + rec[col - 1 + len(text):]


# ------------------------------------------------------------------ LWA

def sa20(stat, ipe, ivz=0, stat_text=None):
    r = '20' + (stat_text if stat_text is not None else F(stat, 10, 2)) + I(ipe, 4)
    r += F(50, 8, 2) * 3 + F(0, 8, 2) * 3
    r = place(r, 65, ' 0' + I(ivz, 4) + F(0, 7, 2) + '  0')
    return r


def sa21(dkuk=0.0, idp=' 0', ikd=' 0'):
    r = '21' + ' ' * 10 + F(100, 8, 2) + F(20, 8, 2) + F(30, 8, 2) + F(20, 8, 2)
    r = place(r, 53, F(dkuk, 8, 2))
    r = place(r, 77, idp + ikd)
    return r


def sa30(stat, y, z, code='  ', marker=' '):
    return '30' + F(stat, 10, 2) + F(y, 12, 3) + F(z, 12, 3) + ' ' + code + marker


def lwa_head(title='Musterbach'):
    return ['10' + title, '11Nullzustand', '12Variante', '13Datei',
            '14 0 1 0   5   0   0 000   0   0   0   0   0   0   0                     1.000',
            '15                                    0.01    0.01']


def lwa_tail():
    return ['40', '99']


# ------------------------------------------------------------- results

def erg_head(title='Musterbach'):
    return [' WASSERSPIEGELBERECHNUNG',
            '   VARIANTE   ' + title,
            ' ',
            '  NPR   IQ   QMIN',
            '    1    1   10.0',
            '    1                                                      2',
            ' ERGEBNISSE DER BERECHNUNG']


def page_head():
    return [' PROJEKT Musterbach                     DATUM 01.01.2026',
            '   STATION    WSP     Q      K       B       U       F       V',
            '   KM   M      M    M3/S',
            '                       UEBERSICHT',
            ' ----------------------------------------------------------------']


SEP = ' ------------------------------------------------------------'


def block_a(km, m, H, Q, D, FROU):
    """Station block in layout A ("+" in column 8) and its separator."""
    l1 = ' ' * 24 + F(Q * 0.1, 9, 2) + F(20, 9, 1) + F(9, 9, 2) + F(10, 9, 2) + F(5, 9, 2) + '  ' + F(2, 7, 2)
    l2 = (' ' + I(km, 5) + ' +' + F(m, 7, 2) + F(H, 8, 2) + '   ' + F(Q * 0.8, 7, 2) + F(30, 9, 1) +
          F(18, 9, 2) + F(20, 9, 2) + F(40, 9, 2) + F(2, 9, 2) + F(0.01, 8, 3) + F(H + 0.2, 9, 2) +
          F(FROU, 7, 3) + ' ' + F(1.1, 7, 3) + I(1, 4))
    l3 = (' ' * 5 + F(Q, 10, 2) + F(D, 8, 2) + F(Q * 0.1, 10, 2) + F(20, 9, 3) + F(9, 9, 2) + F(10, 9, 2) +
          F(5, 9, 2) + '  ' + F(2, 7, 2) + ' ' * 16 + F(0.5, 8, 2) + F(1.05, 8, 3))
    return [l1, l2, l3, SEP]


def block_b(km, m, H, Q, D, FROU):
    """Station block in layout B ("+" in column 15, metres in 16-22)."""
    l1 = ' ' * 33 + F(Q * 0.1, 9, 2) + F(0.02, 9, 3) + F(9, 9, 2) + F(10, 9, 2) + F(5, 9, 2) + '  ' + F(2, 7, 2)
    l2 = (' ' * 8 + I(km, 5) + ' +' + F(m, 7, 2) + F(H, 9, 2) + '   ' + F(Q * 0.8, 8, 2) + F(30, 9, 1) +
          F(18, 9, 2) + F(20, 9, 2) + F(40, 9, 2) + F(2, 9, 2) + F(0.01, 9, 3) + F(H + 0.2, 9, 2) +
          F(FROU, 7, 3) + ' ' + F(1.1, 7, 3) + I(1, 5))
    l3 = (' ' * 12 + F(Q, 10, 2) + F(D, 9, 2) + F(Q * 0.1, 11, 2) + F(20, 9, 1) + F(9, 9, 2) + F(10, 9, 2) +
          F(5, 9, 2) + '  ' + F(2, 7, 2) + ' ' * 18 + F(0.5, 8, 2) + F(1.05, 8, 3))
    return [l1, l2, l3, SEP]


def block_old(km, m, H, Q, D, FROU):
    """Block of the older result layout: "+" in column 15 of its first two
    lines, the second blank in columns 16-22."""
    l1 = ' ' * 10 + I(km, 3) + ' +' + F(m, 7, 1) + F(Q, 9, 2) + '   ' + F(H, 8, 2) + ' ' * 63 + F(FROU, 8, 3)
    l2 = ' ' * 14 + '+' + ' ' * 20 + F(D, 7, 2)
    l3 = ' ' * 5 + 'ALTE FASSUNG'
    return [l1, l2, l3, SEP]


def erg_tail():
    return [' ', ' SCHLEPPSPANNUNGEN', '   1 + 50.0   9.81']


# ---------------------------------------------------------------- files

def write(path, lines, crlf=True):
    with open(path, 'wb') as f:
        for line in lines:
            f.write(line.encode('latin-1') + (b'\r\n' if crlf else b'\n'))


def ctr(lwa, erg, out, mode=None):
    recs = ['LWA      ' + lwa, 'ERG      ' + erg, 'AUSGABE  ' + out]
    if mode is not None:
        recs.append('MODUS    ' + mode)
    return recs
