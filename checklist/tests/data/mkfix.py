# Helpers to lay out fixed-column fixture lines (LWA records, result-file
# blocks) for the TOLBRIN tests. Lines are written with CR LF.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'testsupport'))
from fixcols import L, f, i, write  # noqa: E402,F401


def block_a(km, m, v):
    """Three lines of a layout-A block; v is a dict of the values."""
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


def block_b(km, m, v):
    """Three lines of a layout-B block."""
    l1 = L().put(34, f(v['QL'], 9, 2)).put(43, f(v['RKL'], 9, 3)).put(52, f(v['BL'], 9, 2)) \
        .put(61, f(v['UL'], 9, 2)).put(70, f(v['FL'], 9, 2)).put(81, f(v['VL'], 7, 2))
    l2 = L().put(9, i(km, 5)).put(15, '+').put(16, f(m, 7, 2)).put(23, f(v['H'], 9, 2)) \
        .put(35, f(v['QF'], 8, 2)).put(43, f(v['RKF'], 9, 1)).put(52, f(v['BF'], 9, 2)) \
        .put(61, f(v['UF'], 9, 2)).put(70, f(v['FF'], 9, 2)).put(79, f(v['VF'], 9, 2)) \
        .put(88, f(v['HZV'], 9, 3)).put(97, f(v['EH'], 9, 2)).put(106, f(v['FROU'], 7, 3)) \
        .put(114, f(v['ALPHA'], 7, 3)).put(121, i(1, 5))
    l3 = L().put(13, f(v['Q'], 10, 2)).put(23, f(v['WTIE'], 9, 2)).put(32, f(v['QR'], 11, 2)) \
        .put(43, f(v['RKR'], 9, 1)).put(52, f(v['BR'], 9, 2)).put(61, f(v['UR'], 9, 2)) \
        .put(70, f(v['FR'], 9, 2)).put(81, f(v['VR'], 7, 2)).put(106, f(v['EJ'], 8, 2)) \
        .put(114, f(v['ALPHAS'], 8, 3))
    return [l1.s(), l2.s(), l3.s()]


def block_old(km, m, v):
    """Three lines of an older-version block."""
    l1 = L().put(11, i(km, 3)).put(15, '+').put(16, f(m, 7, 1)).put(23, f(v['Q'], 9, 2)) \
        .put(35, f(v['H'], 8, 2)).put(106, f(v['FROU'], 8, 3))
    l2 = L().put(15, '+').put(36, f(v['WTIE'], 7, 2))
    l3 = L().put(20, 'ALTE VERSION')
    return [l1.s(), l2.s(), l3.s()]


def erg_head(title_line, iva):
    return [
        ' WASSERSPIEGELBERECHNUNG',
        title_line,
        ' ',
        '  NPR   IQ   QMIN',
        '    1    1   10.0',
        L().put(5, '1').put(59, i(iva, 2)).s(),
        ' ERGEBNISSE DER BERECHNUNG',
    ]


def erg_page(project='PROJEKT Musterbach'):
    return [
        ' ' + project + '                     DATUM 01.01.2026',
        '   STATION    WSP     Q      K       B       U       F       V',
        '   KM   M      M    M3/S',
        '                       UEBERSICHT',
        ' ----------------------------------------------------------------',
    ]


SEP = ' ' + '-' * 60


def lwa_head(title_a93, ia, nhyd, ie, digits='000', sm='  1.00'):
    l14 = L(120).put(1, '14').put(3, i(ia, 2)).put(5, i(nhyd, 2)).put(7, i(0, 2)).put(9, i(ie, 4)) \
        .put(13, i(0, 4)).put(17, i(0, 4)).put(22, digits)
    for k in range(7):
        l14.put(25 + 4 * k, i(0, 4))
    l14.put(72, sm).put(78, '0')
    l15 = L(120).put(1, '15').put(35, '    0.01').put(43, '    0.01')
    return ['10Musterbach', '11Nullzustand', '12Variante aus LWA', '13' + title_a93, l14.s(), l15.s()]


def sa20(stat, ipe, rll, rlf, rlr, ivz=0, mfb=' 0'):
    return L(120).put(1, '20').put(3, f(stat, 10, 2)).put(13, i(ipe, 4)).put(17, f(rll, 8, 2)) \
        .put(25, f(rlf, 8, 2)).put(33, f(rlr, 8, 2)).put(41, f(0, 8, 2)).put(49, f(0, 8, 2)) \
        .put(57, f(0, 8, 2)).put(67, i(ivz, 4)).put(71, f(0, 7, 2)).put(79, mfb).s()


def sa21(q, kl, kf, kr, idp=0, dkuk=0.0, ikd=0):
    return L(120).put(1, '21').put(13, f(q, 8, 2)).put(21, f(kl, 8, 2)).put(29, f(kf, 8, 2)) \
        .put(37, f(kr, 8, 2)).put(53, f(dkuk, 8, 2)).put(77, i(idp, 2)).put(79, i(ikd, 2)).s()


def sa30(stat, y, z, code='  ', marker=' ', remark=''):
    return L(120).put(1, '30').put(3, f(stat, 10, 2)).put(13, f(y, 12, 3)).put(25, f(z, 12, 3)) \
        .put(38, code).put(40, marker).put(41, remark).s()


def profile(stat, zs, codes=('PA', 'LU', '  ', 'RU', 'PE'), markers=(' ',) * 5, idp=0, dkuk=0.0,
            q=100.0, ys=(0, 10, 20, 30, 40), rll=50.0, rlf=50.0, rlr=50.0, mfb=' 0', ivz=0):
    out = [sa20(stat, len(zs), rll, rlf, rlr, ivz=ivz, mfb=mfb), sa21(q, 20.0, 30.0, 20.0, idp=idp, dkuk=dkuk)]
    for k, z in enumerate(zs):
        out.append(sa30(stat, ys[k], z, codes[k], markers[k]))
    return out
