# Helpers that lay out the fixed columns of the PARVEX fixture files
# (result files, control files). Lines are written with CR LF.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'testsupport'))
from fixcols import L, f, i, write  # noqa: E402,F401


DEFAULTS = dict(Q=100.0, QL=10.0, QF=80.0, QR=10.0, RKL=20.0, RKF=30.0, RKR=20.0, BL=9.0, BF=18.0,
                BR=9.0, UL=10.0, UF=20.0, UR=10.0, FL=5.0, FF=40.0, FR=5.0, VL=2.0, VF=2.0, VR=2.0,
                H=103.0, EH=103.2, HZV=0.01, FROU=0.4, ALPHA=1.1, ALPHAS=1.05, EJ=0.5, WTIE=3.0)


def values(**kw):
    v = dict(DEFAULTS)
    v.update(kw)
    return v


def block_a(km, m, **kw):
    """Three lines of a layout-A block."""
    v = values(**kw)
    l1 = L().put(25, f(v['QL'], 9, 2)).put(34, f(v['RKL'], 9, 1)).put(43, f(v['BL'], 9, 2)) \
        .put(52, f(v['UL'], 9, 2)).put(61, f(v['FL'], 9, 2)).put(72, f(v['VL'], 7, 2))
    l2 = L().put(2, i(km, 5)).put(8, '+').put(9, f(m, 7, 2)).put(16, f(v['H'], 8, 2)) \
        .put(27, f(v['QF'], 7, 2)).put(34, f(v['RKF'], 9, 1)).put(43, f(v['BF'], 9, 2)) \
        .put(52, f(v['UF'], 9, 2)).put(61, f(v['FF'], 9, 2)).put(70, f(v['VF'], 9, 2)) \
        .put(79, f(v['HZV'], 8, 3)).put(87, f(v['EH'], 9, 2)).put(96, f(v['FROU'], 7, 3)) \
        .put(104, f(v['ALPHA'], 7, 3)).put(111, i(1, 4))
    l3 = L().put(6, f(v['Q'], 10, 2)).put(16, f(v['WTIE'], 8, 2)).put(24, f(v['QR'], 10, 2)) \
        .put(34, f(v['RKR'], 9, 3)).put(43, f(v['BR'], 9, 2)).put(52, f(v['UR'], 9, 2)) \
        .put(61, f(v['FR'], 9, 2)).put(72, f(v['VR'], 7, 2)).put(95, f(v['EJ'], 8, 2)) \
        .put(103, f(v['ALPHAS'], 8, 3))
    return [l1.s(), l2.s(), l3.s()]


def block_b(km, m, nr=1, wide=False, **kw):
    """Three lines of a layout-B block; nr is the integer in columns 121-125.
    wide: FROU and ALPHA fill eight columns each (106-113, 114-121), and
    no integer follows."""
    v = values(**kw)
    l1 = L().put(34, f(v['QL'], 9, 2)).put(43, f(v['RKL'], 9, 3)).put(52, f(v['BL'], 9, 2)) \
        .put(61, f(v['UL'], 9, 2)).put(70, f(v['FL'], 9, 2)).put(81, f(v['VL'], 7, 2))
    l2 = L().put(9, i(km, 5)).put(15, '+').put(16, f(m, 7, 2)).put(23, f(v['H'], 9, 2)) \
        .put(35, f(v['QF'], 8, 2)).put(43, f(v['RKF'], 9, 1)).put(52, f(v['BF'], 9, 2)) \
        .put(61, f(v['UF'], 9, 2)).put(70, f(v['FF'], 9, 2)).put(79, f(v['VF'], 9, 2)) \
        .put(88, f(v['HZV'], 9, 3)).put(97, f(v['EH'], 9, 2))
    if wide:
        l2.put(106, f(v['FROU'], 8, 3)).put(114, f(v['ALPHA'], 8, 3))
    else:
        l2.put(106, f(v['FROU'], 7, 3)).put(114, f(v['ALPHA'], 7, 3)).put(121, i(nr, 5))
    l3 = L().put(13, f(v['Q'], 10, 2)).put(23, f(v['WTIE'], 9, 2)).put(32, f(v['QR'], 11, 2)) \
        .put(43, f(v['RKR'], 9, 1)).put(52, f(v['BR'], 9, 2)).put(61, f(v['UR'], 9, 2)) \
        .put(70, f(v['FR'], 9, 2)).put(81, f(v['VR'], 7, 2)).put(106, f(v['EJ'], 8, 2)) \
        .put(114, f(v['ALPHAS'], 8, 3))
    return [l1.s(), l2.s(), l3.s()]


def block_old(km, m, **kw):
    """Three lines of an older-version block."""
    v = values(**kw)
    l1 = L().put(11, i(km, 3)).put(15, '+').put(16, f(m, 7, 1)).put(23, f(v['Q'], 9, 2)) \
        .put(35, f(v['H'], 8, 2)).put(106, f(v['FROU'], 8, 3))
    l2 = L().put(15, '+').put(36, f(v['WTIE'], 7, 2))
    l3 = L().put(20, 'ALTE VERSION')
    return [l1.s(), l2.s(), l3.s()]


SEP = ' ' + '-' * 60


def header(title_line, iva=1):
    """Result header up to the line holding ERGEBNISSE."""
    return [
        ' WASSERSPIEGELBERECHNUNG',
        ' ',
        title_line,
        ' ',
        '  NPR   IQ   QMIN',
        '    1    1   10.0',
        L().put(5, '1').put(59, i(iva, 2)).s(),
        ' ERGEBNISSE DER BERECHNUNG',
    ]


def page(project='PROJEKT Musterbach'):
    """Page header and table head of the result table."""
    return [
        ' ' + project + '                     DATUM 01.01.2026',
        '   STATION    WSP     Q      K       B       U       F       V',
        '   KM   M      M    M3/S',
        '                       UEBERSICHT',
        ' ----------------------------------------------------------------',
    ]


def blocks(bs):
    """Blocks, each followed by its separator line."""
    out = []
    for b in bs:
        out += b + [SEP]
    return out


SHEAR = [' ', ' SCHLEPPSPANNUNGEN', '   1 + 50.0   9.81']


def title3(text):
    """Header line with the keyword VARIANTE in column 3 (title from column 15)."""
    return L().put(3, 'VARIANTE').put(15, text).s()


def title6(text):
    """Header line with the keyword VARIANTE in column 6 (title from column 19)."""
    return L().put(6, 'VARIANTE').put(19, text).s()
