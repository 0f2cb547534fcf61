#!/usr/bin/python3
# Writes the input files of the PARVEX end-to-end cases into <case>/in/.
# The expected outputs in <case>/expected/ are written by hand
# (make_expected.py).
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mkfix import L, write, block_a, block_b, block_old, header, page, blocks, SEP, SHEAR, title3, title6  # noqa

HERE = os.path.dirname(os.path.abspath(__file__))
KOPF = ['Hochwasserstudie Musterbach', 'Variantenvergleich', 'notepad.exe']


def case(name, files, dirs=()):
    d = os.path.join(HERE, name, 'in')
    if os.path.isdir(d):
        shutil.rmtree(d)
    os.makedirs(d)
    for fname, lines in files.items():
        write(os.path.join(d, fname), lines)
    for dname in dirs:
        os.makedirs(os.path.join(d, dname))
        # git keeps no empty directory
        write(os.path.join(d, dname, 'keep'), [])


def ctr(v1, v2, v3, liste):
    return ['Variante1' + v1, 'Variante2' + v2, 'Variante3' + v3, 'Liste    ' + liste]


def vgl(*names, end=True):
    out = ['CC Kenngroessen fuer den Variantenvergleich']
    for n in names:
        out.append(L(80).put(1, 'Wert').put(10, n).s())
    if end:
        out.append('Ende     ENDE')
    return out


# ------------------------------------------------------------------ basic
# Two variants in layout A, ascending; a comment line in lower case,
# discharges (rows of three lines), water levels (rows of one line).
def basic():
    v1 = header(title3('Nullzustand')) + page() + blocks([
        block_a(1, 100.0, QL=10.0, QF=80.0, QR=10.0, H=103.00),
    ]) + [' ++++ WARNUNG: Grenztiefe unterschritten', '      bei der folgenden Station'] + blocks([
        block_a(1, 200.0, QL=12.5, QF=75.0, QR=12.5, H=102.95),
        block_a(1, 300.0, QL=0.0, QF=100.0, QR=0.0, H=102.80),
    ]) + page() + blocks([
        block_a(1, 100.0, Q=200.0, QL=20.0, QF=160.0, QR=20.0, H=104.00),
        block_a(1, 200.0, Q=200.0, H=103.90),
    ]) + SHEAR
    v2 = header(title6('Ausbau Deich links')) + page() + blocks([
        block_a(1, 100.0, QL=11.0, QF=78.0, QR=11.0, H=103.10),
        block_a(1, 150.0, QL=9.0, QF=82.0, QR=9.0, H=103.02),
        block_a(1, 200.0, QL=12.0, QF=76.5, QR=11.5, H=102.97),
        block_a(1, 300.0, QL=0.0, QF=99.5, QR=0.5, H=102.75),
    ]) + SHEAR
    vg = ['CC Vergleich Nullzustand / Ausbau', 'cc zweite Kommentarzeile',
          L(80).put(1, 'Abfluss').put(10, 'ABFLUSS').s(),
          L(80).put(1, 'Lage').put(10, 'wsp-l').s(),
          'Ende     Ende',
          L(80).put(1, 'Wert').put(10, 'BREITE').s()]
    case('basic', {'V1.ERG': v1, 'V2.ERG': v2, 'KOPF.TXT': KOPF,
                   'PARVEX.CTR': ctr('V1.ERG', 'v2.erg', '#', 'Vergleich.erg'), 'VGL.CTR': vg})


# ------------------------------------------------------------------ three
# Three variants in layout B, descending; variant 2 begins one station
# earlier than variant 1 and has a station of its own between two of
# variant 1's; variant 3 lacks one of variant 1's stations. Variant 3's
# block at 2+300 holds a five-digit integer in columns 121-125, right after
# the energy coefficient: its first digit stands in the last column of the
# energy coefficient as this program reads it (114-121).
def three():
    v1 = header(title3('Nullzustand')) + page() + blocks([
        block_b(2, 300.0, H=105.00, EH=105.20, WTIE=3.00),
        block_b(2, 200.0, H=104.80, EH=105.00, WTIE=2.90, FL=0.0),
        block_b(2, 100.0, H=104.50, EH=104.70, WTIE=2.80, VF=0.01),
        block_b(2, 0.0, H=104.30, EH=104.45, WTIE=2.75, FF=50.0, UF=25.0, VF=1.5),
    ]) + SHEAR
    second = [block_b(2, 350.0, Q=150.0, H=106.00), block_b(2, 300.0, Q=150.0, H=105.90)]
    v2 = header(title3('Variante A: Deich')) + page() + blocks([
        block_b(2, 350.0, H=105.10, EH=105.35, WTIE=3.10),
        block_b(2, 300.0, H=105.05, EH=105.25, WTIE=3.05, EJ=0.6),
        block_b(2, 250.0, H=104.95, EH=105.10, WTIE=3.00),
        block_b(2, 200.0, H=104.85, EH=105.05, WTIE=2.95, FROU=0.45),
        block_b(2, 100.0, H=104.55, EH=104.75, WTIE=2.85),
        block_b(2, 0.0, H=104.30, EH=104.45, WTIE=2.75, FF=50.0, UF=25.0, VF=1.5),
    ]) + blocks(second) + SHEAR
    v3 = header(title6('Variante B: Flutmulde')) + page() + blocks([
        block_b(2, 300.0, nr=12345, H=104.90, EH=105.15, WTIE=2.90, ALPHA=1.005),
        block_b(2, 100.0, H=104.40, EH=104.60, WTIE=2.70),
        block_b(2, 0.0, H=104.35, EH=104.50, WTIE=2.80, HZV=0.160),
    ]) + SHEAR
    case('three', {'NULL.ERG': v1, 'VARA.ERG': v2, 'VARB.ERG': v3, 'KOPF.TXT': KOPF,
                   'PARVEX.CTR': ctr('NULL.ERG', 'VARA.ERG', 'VARB.ERG', 'drei.txt'),
                   'VGL.CTR': vgl('WSP', 'TAU', 'HYDR', 'FROUDE')})


# --------------------------------------------------------------- layout_b
# Two variants in layout B whose Froude numbers and energy coefficients
# fill their eight columns (106-113, 114-121): the last digit counts.
def layout_b():
    v1 = header(title3('Nullzustand')) + page() + blocks([
        block_b(4, 100.0, wide=True, FROU=0.398, ALPHA=1.066, HZV=0.012),
        block_b(4, 200.0, wide=True, FROU=0.406, ALPHA=1.044, HZV=0.020),
    ]) + SHEAR
    v2 = header(title3('Ausbau')) + page() + blocks([
        block_b(4, 100.0, wide=True, FROU=0.412, ALPHA=1.073, HZV=0.016),
        block_b(4, 200.0, wide=True, FROU=0.433, ALPHA=1.052, HZV=0.027),
    ]) + SHEAR
    case('layout_b', {'V1.ERG': v1, 'V2.ERG': v2, 'KOPF.TXT': KOPF,
                      'PARVEX.CTR': ctr('V1.ERG', 'V2.ERG', '#', 'liste.vgl'), 'VGL.CTR': vgl('FROUDE')})


# ------------------------------------------------------------------ names
# One station per variant file (variant 2 has one more, beyond the row
# bound of 1); every value name of the table once, an unknown name, a
# line with ENDE in columns 1-4 only (blank value name), no closing ENDE.
def names():
    v1 = header(title3('Nullzustand')) + page() + blocks([
        block_a(3, 0.0, QL=5.0, QF=90.0, QR=5.0, RKL=15.0, RKF=35.0, RKR=25.0, BL=8.0, BF=20.0, BR=6.0,
                UL=9.0, UF=22.0, UR=7.0, FL=4.0, FF=45.0, FR=3.0, VL=1.25, VF=2.0, VR=1.5,
                H=106.0, EH=106.25, WTIE=3.5),
    ]) + SHEAR
    v2 = header(title3('Ausbau')) + page() + blocks([
        block_a(3, 0.0, QL=4.0, QF=92.5, QR=3.5, RKL=12.5, RKF=35.5, RKR=20.0, BL=7.5, BF=21.0, BR=6.5,
                UL=8.0, UF=23.5, UR=7.5, FL=3.5, FF=46.0, FR=2.5, VL=1.0, VF=2.25, VR=1.75,
                H=105.75, EH=106.0, WTIE=3.25),
        block_a(2, 900.0, H=105.5),
    ]) + SHEAR
    vg = ['CC alle Namen der Tabelle', L(80).put(10, 'kst-wert').s(), L(80).put(10, 'KS-WERT').s(),
          L(80).put(10, 'KSX').s(), L(80).put(10, 'LAMBDA').s(), L(80).put(10, 'FLIESSTIEFE').s(),
          L(80).put(10, 'GESCHWI').s(), L(80).put(10, 'UMFANG').s(), L(80).put(10, 'BREITE').s(),
          L(80).put(10, 'XYZ').s(), 'ENDE', L(80).put(10, 'E-H').s(), L(80).put(10, 'W-T').s(),
          L(80).put(10, 'WSP-LAENGS').s()]
    case('names', {'V1.ERG': v1, 'V2.ERG': v2, 'KOPF.TXT': KOPF,
                   'PARVEX.CTR': ctr('V1.ERG', 'V2.ERG', '   x', 'ergebnis'), 'VGL.CTR': vg})


# ------------------------------------------------------------------ faults
# Line kinds of the result table: a header without a variant title, a
# warning pair with "!!!" (three lines dropped), "datum" in lower case in
# line 1 (back to the table-head search), a pair with UEBERFALL (one more
# line dropped), "rechnung abgebrochen" beyond column 80 (no abort) and
# within it (abort); "***" in line 3 of a block; older-version blocks and
# a shear-stress table found in the table-head search.
def faults():
    v1 = header(' KEIN TITEL') + page() + blocks([
        block_a(0, 100.0, Q=110.0, H=101.00, EH=101.30, WTIE=2.00),
    ]) + [' ++++ WARNUNG: Fliesswechsel', ' !!! Grenztiefe', ' Ende der Warnung'] + blocks([
        block_a(0, 200.0, Q=120.0, H=100.90, EH=101.10, WTIE=1.90),
    ]) + [' Fortsetzung Seite 2                datum 01.01.2026', ' ',
          '   STATION    WSP     Q', '   KM   M', ' -------'] + blocks([
        block_a(0, 300.0, Q=123.45, H=100.80, EH=101.00, WTIE=1.80),
    ]) + [' Wehr Mitte', '     UEBERFALL   vollkommen', '     Beiwert 0.65'] +         [L().put(90, 'rechnung abgebrochen').s(), ' Fortsetzung'] + blocks([
        block_a(0, 400.0, Q=125.0, H=100.70, EH=100.85, WTIE=1.70),
    ]) + [' Rechnung abgebrochen bei Station 0+450', ' Grenztiefe'] + blocks([
        block_a(0, 500.0, H=100.60),
    ]) + SHEAR
    v2 = header(title3('Variante zwei')) + page() + blocks([
        block_a(0, 100.0, H=101.10, EH=101.35, WTIE=2.10),
        block_a(0, 200.0, H=100.95, EH=101.15, WTIE=1.95),
    ])
    bad = block_a(0, 300.0, H=100.85)
    bad[2] = bad[2] + '   ***'
    v2 += bad + [SEP] + blocks([block_a(0, 400.0, H=100.75)]) + SHEAR
    v3 = header(title6('Altversion')) + page() + blocks([
        block_old(0, 100.0, Q=110.0, H=101.05, WTIE=2.05),
        block_old(0, 200.0, Q=120.0, H=100.92, WTIE=1.92),
        block_old(0, 300.0, Q=123.0, H=100.81, WTIE=1.81),
    ]) + [' PROJEKT Musterbach                     DATUM 01.01.2026', ' SCHLEPPSPANNUNGEN', ' ---'] + blocks([
        block_old(0, 400.0, Q=125.0, H=100.71, WTIE=1.71),
    ])
    case('faults', {'V1.ERG': v1, 'V2.ERG': v2, 'V3.ERG': v3, 'KOPF.TXT': KOPF,
                    'PARVEX.CTR': ctr('V1.ERG', 'V2.ERG', 'V3.ERG', 'a.b.c'),
                    'VGL.CTR': vgl('WSP', 'ABFLUSS')})


# ---------------------------------------------------------------- merging
# Every station of every variant is listed: variant 2 with four stations
# more than variant 1 (beyond one and a half times variant 1's count).
def more_stations():
    v1 = header(title3('Nullzustand')) + page() + blocks([
        block_a(1, m, H=h) for m, h in ((100.0, 103.00), (300.0, 102.80), (500.0, 102.60), (700.0, 102.40))
    ]) + SHEAR
    v2 = header(title3('Ausbau')) + page() + blocks([
        block_a(1, m, H=h) for m, h in ((100.0, 103.10), (200.0, 103.00), (300.0, 102.90), (400.0, 102.80),
                                        (500.0, 102.70), (600.0, 102.60), (700.0, 102.50), (800.0, 102.40))
    ]) + SHEAR
    case('more_stations', {'V1.ERG': v1, 'V2.ERG': v2, 'KOPF.TXT': KOPF,
                           'PARVEX.CTR': ctr('V1.ERG', 'V2.ERG', '#', 'liste.vgl'), 'VGL.CTR': vgl('WSP-L')})


# Variant 1 of a single station: a descending comparison; variant 2, which
# lists its stations upwards, is taken the other way round.
def one_station():
    v1 = header(title3('Nullzustand')) + page() + blocks([block_a(1, 200.0, H=102.90)]) + SHEAR
    v2 = header(title3('Ausbau')) + page() + blocks([
        block_a(1, 100.0, H=103.05), block_a(1, 200.0, H=102.95), block_a(1, 300.0, H=102.85),
    ]) + SHEAR
    case('one_station', {'V1.ERG': v1, 'V2.ERG': v2, 'KOPF.TXT': KOPF,
                         'PARVEX.CTR': ctr('V1.ERG', 'V2.ERG', '#', 'liste.vgl'), 'VGL.CTR': vgl('WSP-L')})


# Variant 2 lists its stations downstream, variant 1 upstream; variant 2
# has a station of its own and lacks one of variant 1's.
def opposite_two():
    v1 = header(title3('Nullzustand')) + page() + blocks([
        block_a(1, m, H=h) for m, h in ((100.0, 103.00), (200.0, 102.90), (300.0, 102.80), (400.0, 102.70))
    ]) + SHEAR
    v2 = header(title3('Ausbau')) + page() + blocks([
        block_a(1, m, H=h) for m, h in ((400.0, 102.75), (300.0, 102.85), (250.0, 102.90), (100.0, 103.05))
    ]) + SHEAR
    case('opposite_two', {'V1.ERG': v1, 'V2.ERG': v2, 'KOPF.TXT': KOPF,
                          'PARVEX.CTR': ctr('V1.ERG', 'V2.ERG', '#', 'liste.vgl'), 'VGL.CTR': vgl('WSP-L')})


# Variant 1 downstream, variants 2 and 3 upstream; variant 3 has a station
# of its own and lacks one of the others'.
def opposite_three():
    v1 = header(title3('Nullzustand')) + page() + blocks([
        block_b(2, m, H=h) for m, h in ((300.0, 105.00), (200.0, 104.80), (100.0, 104.50))
    ]) + SHEAR
    v2 = header(title3('Variante A')) + page() + blocks([
        block_b(2, m, H=h) for m, h in ((100.0, 104.55), (200.0, 104.85), (300.0, 105.10))
    ]) + SHEAR
    v3 = header(title3('Variante B')) + page() + blocks([
        block_b(2, m, H=h) for m, h in ((100.0, 104.40), (150.0, 104.45), (300.0, 104.90))
    ]) + SHEAR
    case('opposite_three', {'V1.ERG': v1, 'V2.ERG': v2, 'V3.ERG': v3, 'KOPF.TXT': KOPF,
                            'PARVEX.CTR': ctr('V1.ERG', 'V2.ERG', 'V3.ERG', 'liste.vgl'), 'VGL.CTR': vgl('WSP-L')})


# Numbers too wide for their columns even without decimals: kilometre
# 12345 (the labels' I4) and a discharge of the right foreland of
# 1234567890 m3/s (columns 32-42 of line 3 of a layout-B block).
def too_wide():
    b1 = block_b(12345, 100.0)
    b1[2] = b1[2][:31] + '1234567890.' + b1[2][42:]
    v1 = header(title3('Nullzustand')) + page() + blocks([b1, block_b(12345, 200.0)]) + SHEAR
    v2 = header(title3('Ausbau')) + page() + blocks([block_b(12345, 100.0), block_b(12345, 200.0)]) + SHEAR
    case('too_wide', {'V1.ERG': v1, 'V2.ERG': v2, 'KOPF.TXT': KOPF,
                      'PARVEX.CTR': ctr('V1.ERG', 'V2.ERG', '#', 'liste.vgl'), 'VGL.CTR': vgl('ABFLUSS', 'WSP-L')})


# A table of n rows (999 fill it, 1000 are beyond it): variant 1 at the
# even, variant 2 at the odd stations of n stations 10 m apart, both
# downstream from km n // 100. Written by the test itself
# (make_fixtures.py rows N DIR).
def rows_files(n):
    def block(k):  # the k-th station from the top, water level 200.00 - k / 100
        st = 10 * (n - 1 - k)
        return block_a(st // 1000, float(st % 1000), H=200.0 - k / 100.0)
    v1 = header(title3('Nullzustand')) + page() + blocks([block(k) for k in range(0, n, 2)]) + SHEAR
    v2 = header(title3('Ausbau')) + page() + blocks([block(k) for k in range(1, n, 2)]) + SHEAR
    return {'V1.ERG': v1, 'V2.ERG': v2, 'KOPF.TXT': KOPF, 'PARVEX.CTR': ctr('V1.ERG', 'V2.ERG', '#', 'liste.vgl'),
            'VGL.CTR': vgl('WSP-L')}


# --------------------------------------------------------- small inputs
def small_v1():
    return header(title3('Nullzustand')) + page() + blocks([
        block_a(1, 100.0, QL=10.0, QF=80.0, QR=10.0),
        block_a(1, 200.0, QL=12.0, QF=76.0, QR=12.0),
    ]) + SHEAR


def small_v2():
    return header(title3('Ausbau')) + page() + blocks([
        block_a(1, 100.0, QL=11.0, QF=78.0, QR=11.0),
        block_a(1, 200.0, QL=11.5, QF=77.0, QR=11.5),
    ]) + SHEAR


def small(name, files, dirs=(), ctr_lines=None, vgl_lines=None, kopf=KOPF):
    base = {'V1.ERG': small_v1(), 'V2.ERG': small_v2()}
    if kopf is not None:
        base['KOPF.TXT'] = kopf
    if ctr_lines is not False:
        base['PARVEX.CTR'] = ctr_lines or ctr('V1.ERG', 'V2.ERG', '#', 'liste.vgl')
    if vgl_lines is not False:
        base['VGL.CTR'] = vgl_lines or vgl('ABFLUSS')
    base.update(files)
    for k in [k for k, v in base.items() if v is None]:
        del base[k]
    case(name, base, dirs)


# A station block whose water level does not read as a number (variant 1),
# and lines longer than 132 columns and a NUL byte (variant 2).
def bad_field():
    v1 = small_v1()
    k = v1.index(block_a(1, 200.0, QL=12.0, QF=76.0, QR=12.0)[1])
    v1[k] = v1[k][:17] + 'O' + v1[k][18:]
    v2 = small_v2()
    k = v2.index(block_a(1, 100.0, QL=11.0, QF=78.0, QR=11.0)[1])
    v2[k] = v2[k].ljust(132) + '  1234567.89 rest of a long line'
    # the line dropped after the table head: PROJEKT lies beyond column 132
    v2[k - 2] = b' -------- \x00 --------' + b' ' * 150 + b'PROJEKT'
    small('bad_field', {'V1.ERG': v1, 'V2.ERG': v2})


# Variant 1 ends between line 2 and line 3 of its second block.
def truncated():
    v1 = small_v1()
    k = v1.index(block_a(1, 200.0, QL=12.0, QF=76.0, QR=12.0)[1])
    small('truncated', {'V1.ERG': v1[:k + 1]})


# A line of asterisks among the lines after variant 2's table head: its
# reading ends before its first station.
def fault_first():
    v2 = small_v2()
    k = v2.index(page()[3])
    v2[k] = '   ***   UEBERSICHT'
    small('fault_first', {'V2.ERG': v2})


# Result files without a station; a value name that no reading applies.
def no_stations():
    empty = header(title3('Leer')) + page()
    small('no_stations', {'V1.ERG': empty, 'V2.ERG': empty}, vgl_lines=vgl('XYZ', 'ABFLUSS'))


# More stations in one discharge run than the arrays hold. The long result
# file is written by the test itself (make_fixtures.py limit-erg PATH).
def limit_erg():
    return header(title3('Lang')) + page() + blocks([block_a(k // 10, (k % 10) * 100.0) for k in range(1000)])


def limit():
    small('limit', {'V1.ERG': None})


# A line of asterisks after variant 2's third station ends its reading:
# its six further stations are not compared, and the run ends with status 1.
def asterisks():
    v1 = header(title3('Nullzustand')) + page() + blocks([
        block_a(1, 100.0 * k, H=103.0 - 0.25 * k) for k in range(1, 10)]) + SHEAR
    v2 = header(title3('Ausbau')) + page() + blocks([
        block_a(1, 100.0 * k, H=103.25 - 0.25 * k) for k in range(1, 10)]) + SHEAR
    k = v2.index(block_a(1, 300.0, H=102.5)[1]) + 2
    assert v2[k] == SEP
    v2[k] = ' ' + '*' * 131
    case('asterisks', {'V1.ERG': v1, 'V2.ERG': v2, 'KOPF.TXT': KOPF,
                       'PARVEX.CTR': ctr('V1.ERG', 'V2.ERG', '#', 'liste.vgl'), 'VGL.CTR': vgl('WSP-L')})


# Stations beyond 262 km a centimetre apart: 300+000.00 and 300+000.01 of
# variant 1, 300+000.01 of variant 2, and 300+020.00 in both.
def far_stations():
    v1 = header(title3('Nullzustand')) + page() + blocks([
        block_a(300, 0.0, H=110.0), block_a(300, 0.01, H=110.25), block_a(300, 20.0, H=109.5)]) + SHEAR
    v2 = header(title3('Ausbau')) + page() + blocks([
        block_a(300, 0.01, H=110.5), block_a(300, 20.0, H=109.75)]) + SHEAR
    case('far_stations', {'V1.ERG': v1, 'V2.ERG': v2, 'KOPF.TXT': KOPF,
                          'PARVEX.CTR': ctr('V1.ERG', 'V2.ERG', '#', 'liste.vgl'), 'VGL.CTR': vgl('WSP-L')})


def failures():
    small('no_kopf', {}, kopf=None)
    small('short_kopf', {}, kopf=['nur eine Zeile'])
    small('no_ctr', {}, ctr_lines=False)
    small('short_ctr', {}, ctr_lines=ctr('V1.ERG', 'V2.ERG', '#', 'x')[:3])
    small('no_vgl', {}, vgl_lines=False)
    small('no_result', {'V2.ERG': None})
    small('second_absent', {}, ctr_lines=ctr('V1.ERG', '#', 'V2.ERG', 'liste'))
    small('list_is_input', {'X.VGL': small_v2()}, ctr_lines=ctr('V1.ERG', 'x.vgl', '#', 'X.erg'))
    small('empty_vgl', {}, vgl_lines=['CC nur ein Kommentar'])
    # no value name, and the list would replace a result file that is not open
    small('empty_vgl_list_is_input', {'X.VGL': small_v2()}, ctr_lines=ctr('V1.ERG', 'x.vgl', '#', 'X.erg'),
          vgl_lines=['CC nur ein Kommentar'])
    small('only_ende', {}, vgl_lines=['Ende     ende'])
    small('log_blocked', {}, dirs=['PARVEX.LOG'])
    small('err_blocked', {}, dirs=['PARVEX.ERR'])


def main():
    basic()
    three()
    layout_b()
    names()
    faults()
    bad_field()
    truncated()
    fault_first()
    no_stations()
    limit()
    more_stations()
    one_station()
    opposite_two()
    opposite_three()
    too_wide()
    asterisks()
    far_stations()
    failures()


if __name__ == '__main__':
    if len(sys.argv) == 3 and sys.argv[1] == 'limit-erg':
        write(sys.argv[2], limit_erg())
    elif len(sys.argv) == 4 and sys.argv[1] == 'rows':
        for fname, lines in rows_files(int(sys.argv[2])).items():
            write(os.path.join(sys.argv[3], fname), lines)
    else:
        main()
