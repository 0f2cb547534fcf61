#!/usr/bin/python3
# Writes the input files of the TOLBRIN end-to-end cases into <case>/in/.
# The expected outputs in <case>/expected/ are written by hand.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mkfix import L, write, block_a, block_b, block_old, erg_head, erg_page, SEP, lwa_head, profile, f, i  # noqa

HERE = os.path.dirname(os.path.abspath(__file__))


def case(name, files):
    for fname, lines in files.items():
        write(os.path.join(HERE, name, 'in', fname), lines)


def ctr(lwa, erg, veg, liste):
    return ['LWA-Datei' + lwa, 'ERG-Datei' + erg, 'Bewuchs  ' + veg, 'Liste    ' + liste]


def prf(names, end=True):
    out = ['CC Parameterdatei fuer die Pruefliste']
    for n in names:
        if isinstance(n, tuple):
            out.append(L(80).put(1, 'Spalte').put(10, n[0]).put(70, n[1]).s())
        else:
            out.append(L(80).put(1, 'Spalte').put(10, n).s())
    if end:
        out.append('Ende     ENDE')
    return out


KOPF = ['Hochwasserstudie Musterbach', 'Pruefliste Nullzustand', 'notepad.exe']


def values(**kw):
    v = dict(Q=100.0, QL=10.0, QF=80.0, QR=10.0, RKL=20.0, RKF=30.0, RKR=20.0, BL=9.0, BF=18.0, BR=9.0,
             UL=10.0, UF=20.0, UR=10.0, FL=5.0, FF=40.0, FR=5.0, VL=2.0, VF=2.0, VR=2.0, H=103.0, EH=103.2,
             HZV=0.01, FROU=0.4, ALPHA=1.1, ALPHAS=1.05, EJ=0.5, WTIE=3.0)
    v.update(kw)
    return v


# ------------------------------------------------------------------ basic
# Five profiles, NHYD 1, layout-A result blocks; three tables of
# hydraulic columns.
def basic():
    lwa = lwa_head('Datei basic', 0, 1, 5)
    lwa += profile(1050.0, (106.0, 104.0, 100.0, 104.5, 106.5))
    lwa += profile(1100.0, (105.8, 104.2, 99.9, 104.4, 106.2), markers=(' ', 'L', 'R', ' ', ' '))
    lwa += profile(1150.0, (105.5, 104.0, 99.8, 104.1, 105.9), idp=68, dkuk=104.0)
    lwa += profile(1200.0, (105.0, 103.8, 99.7, 103.9, 105.6))
    lwa += profile(1250.0, (104.8, 103.6, 99.6, 103.7, 105.4))
    lwa += ['40 1 0  100.00', '99']

    blocks = [
        (1, 50.0, values()),
        (1, 100.0, values(H=102.95, EH=103.1, WTIE=2.95, FF=45.0, EJ=0.6, FROU=0.41)),
        (1, 150.0, values(H=102.8, EH=103.0, WTIE=2.8, FF=30.0, VF=2.5, EJ=0.7, FROU=0.0)),
        (1, 200.0, values(H=102.7, EH=102.85, WTIE=2.7, FF=50.0, EJ=0.8, FROU=0.42)),
        (1, 250.0, values(H=102.6, EH=102.75, WTIE=2.6, VF=0.01, EJ=0.9, FROU=0.43)),
    ]
    erg = erg_head('   VARIANTE   Ausbau Deich links', 2) + erg_page()
    for km, m, v in blocks:
        erg += block_a(km, m, v) + [SEP]
    erg += [' ', ' SCHLEPPSPANNUNGEN', '   1 + 50.0   9.81']

    case('basic', {
        'KOPF.TXT': KOPF,
        'TOLBRIN.CTR': ctr('BASIC.LWA', 'BASIC.ERG', '#', 'BASIC.PRL'),
        'PRF.CTR': prf(['WSP-L', 'QGES', 'EH', 'WTIE', 'QL', 'QF', 'QR', 'KSTF', 'HYDRF', 'LAMBF', 'TAUF', 'VF',
                        'FROU', 'IE', 'IE-M', 'WSP-DIFF', 'EH-DIFF', 'ZS', 'UFERL', 'UFERR', 'RANDL', 'RANDR',
                        'FREIBL', 'FREIBR', 'MFB', 'IDP', 'IVZ', 'LEER', 'DKUK']),
        'BASIC.LWA': lwa,
        'BASIC.ERG': erg,
    })


# ------------------------------------------------------------------ sediment
# NHYD 2, layout-B result blocks; shear stress, Shields parameter and
# transport columns with grain diameters in columns 70-79 of PRF.CTR.
def sediment():
    lwa = lwa_head('Datei sediment', 0, 2, 4)
    for k in range(4):
        lwa += profile(2010.0 + 10 * k, (106.0, 104.0, 100.0, 104.5, 106.5))
    lwa += ['40 1 0  100.00', '99']

    blocks = [
        values(RKL=0.32, EJ=2.0, FL=3.0, UL=6.0, FF=30.0, UF=20.0, FR=4.0, UR=8.0, VL=0.5, VF=1.5, VR=0.6),
        values(RKL=0.32, EJ=1.0, FL=0.0, UL=0.0, FF=40.0, UF=20.0, FR=2.0, UR=4.0, VL=0.0, VF=2.0, VR=0.4),
        values(RKL=0.32, EJ=0.5, FL=2.0, UL=4.0, FF=10.0, UF=10.0, FR=2.0, UR=4.0, VL=0.5, VF=0.01, VR=0.5),
        values(RKL=0.32, Q=1234567.89, EJ=-0.2, FL=1.0, UL=2.0, FF=20.0, UF=10.0, FR=1.0, UR=2.0, VL=0.5,
               VF=1.0, VR=0.5),
    ]
    erg = [' WASSERSPIEGELBERECHNUNG', '     VARIANTE     Sohlumlagerung', ' ERGEBNISSE'] + erg_page()
    for k, v in enumerate(blocks):
        erg += block_b(2, 10.0 + 10 * k, v) + [SEP]

    case('sediment', {
        'KOPF.TXT': KOPF,
        'TOLBRIN.CTR': ctr('sed.lwa', 'SED.ERG', '   ', 'sed.prl'),
        'PRF.CTR': prf(['KSTL', 'QGES', 'TAUF', ('THETAF', '0.002'), ('PHIEHF', '       200'),
                        ('PHIMPF', '   0.002'), ('PHIMPFV', '0.002'), ('MGEHF', '0.002'), 'MGEHG',
                        ('MGMPFV', '0.002'), ('MGEHL', '0.002'), 'LAMBL', 'TAUL', ('THETAR', '0.001'),
                        'MGMPG', 'HYDRR', 'PHIMPR']),
        'SED.LWA': lwa,
        'SED.ERG': erg,
    })


# ------------------------------------------------------------------ rates
# The data of the sediment case; bed-load rate columns alone, after their
# dimensionless-rate column with the same diameter and form, and after one
# with another diameter or form; the sums over the three parts.
def rates():
    src = os.path.join(HERE, 'sediment', 'in')
    files = {}
    for name in ('SED.LWA', 'SED.ERG'):
        with open(os.path.join(src, name), 'rb') as fh:
            files[name] = fh.read().decode('latin-1').split('\r\n')[:-1]
    case('rates', {
        'KOPF.TXT': KOPF,
        'TOLBRIN.CTR': ctr('SED.LWA', 'SED.ERG', '#', 'RATES.PRL'),
        'PRF.CTR': prf([('MGEHF', '0.002'), ('MGMPF', '0.002'), ('MGMPFV', '0.002'), ('PHIEHF', '0.015'),
                        ('MGEHF', '0.002'), ('PHIMPF', '0.015'), ('MGMPF', '0.002'), ('PHIMPF', '0.002'),
                        ('MGMPF', '0.002'), ('PHIEHF', '0.002'), ('MGEHF', '0.002'), 'MGMPG',
                        ('MGEHR', '0.001'), ('MGMPRV', '0.001'), 'MGEHG', 'MGMPG']),
        **files,
    })


# ------------------------------------------------------------------ matching
# Older-version result blocks; a single multi-span profile and a group of
# three; a block whose third line warns; warning pairs; a page break; a
# station without results; the abort text of the calculation.
def matching():
    lwa = lwa_head('Datei matching', 0, 1, 10)
    lwa += profile(3100.0, (106.0, 104.0, 100.0, 104.5, 106.5))
    lwa += profile(3200.0, (106.0, 104.0, 100.0, 104.5, 106.5), mfb='LL')
    lwa += profile(3300.0, (106.0, 104.0, 100.0, 104.5, 106.5))
    lwa += profile(3400.0, (106.0, 104.0, 100.0, 104.5, 106.5), mfb='LL')
    lwa += profile(3400.0, (106.0, 104.0, 100.0, 104.5, 106.5), mfb='FF')
    lwa += profile(3400.0, (106.0, 104.0, 100.0, 104.5, 106.5), mfb='RR')
    for st in (3500.0, 3600.0, 3700.0, 3800.0):
        lwa += profile(st, (106.0, 104.0, 100.0, 104.5, 106.5))
    lwa += ['40 1 0  100.00', '99']

    def old(m, q, h, fr, wt):
        return block_old(3, m, values(Q=q, H=h, FROU=fr, WTIE=wt))

    b3 = old(300.0, 130.0, 103.9, 0.33, 3.3)
    b3[2] = b3[2] + '   !!! Grenztiefe'
    erg = erg_head('  VARIANTE    Hochwasser HQ100', 3) + erg_page()
    erg += old(100.0, 110.0, 104.1, 0.31, 3.1) + [SEP]
    erg += old(200.0, 120.0, 104.0, 0.32, 3.2) + [SEP]
    erg += b3
    erg += ['  ++++ WARNUNG: Fliesswechsel', '   !!! Profil 3+300 zu schmal', '   (Fortsetzung der Warnung)']
    erg += old(400.0, 140.0, 103.8, 0.34, 3.4) + [SEP]
    erg += ['  ++++ HINWEIS: Abflussaufteilung', ' ']
    erg += old(500.0, 150.0, 103.7, 0.35, 3.5) + [SEP]
    erg += erg_page()
    erg += old(701.0, 160.0, 103.6, 0.36, 3.6) + [SEP]
    erg += ['  rechnung abgebrochen bei station 3+800', ' ']
    erg += old(800.0, 170.0, 103.5, 0.37, 3.7) + [SEP]

    case('matching', {
        'KOPF.TXT': KOPF,
        'TOLBRIN.CTR': ctr('MATCH.LWA', 'MATCH.ERG', '#MATCH.VEG', 'MATCH.PRL'),
        'PRF.CTR': prf(['WSP-L', 'QGES', 'WTIE', 'FROU', 'KSTF', 'MFB']),
        'MATCH.LWA': lwa,
        'MATCH.ERG': erg,
    })


# ------------------------------------------------------------------ paging
# 100 profiles (two marked ones side by side, one alone); 13 columns and no
# ENDE in PRF.CTR, with a comment line, a name in lower case moved to the
# right, a name not in the catalogue and a blank name.
def paging():
    n = 100
    marks = {20: 'LL', 21: 'RR', 60: 'LL'}
    lwa = lwa_head('Datei paging', 0, 1, n)
    # Profile 21 is the second span of the bridge at profile 20's station;
    # the result file lists that station once.
    def station(k):
        return 10 * (k - 1) if k != 21 else 10 * 19
    for k in range(1, n + 1):
        lwa += profile(10000.0 + station(k), (106.0, 104.0, 100.0, 104.5, 106.5), mfb=marks.get(k, ' 0'))
    lwa += ['40 1 0  100.00', '99']
    erg = erg_head('  VARIANTE    Seitenumbruch', 1) + erg_page()
    for k in range(1, n + 1):
        if k == 21:
            continue
        v = values(H=100.0 + k, EH=100.25 + k, Q=10.0 * k, WTIE=0.1 * k)
        erg += block_a(10, float(station(k)), v) + [SEP]
    lines = ['CC Parameterdatei fuer die Pruefliste', 'Spalte   WSP-L', 'Spalte      wsp-l', 'Spalte   QGES',
             'cc Kommentarzeile', 'Spalte   IDP', 'Spalte   MFB', 'Spalte   QQQ', 'Spalte   EH', 'Spalte',
             'Spalte   LEER', 'Spalte   WTIE', 'Spalte   HZV', 'Spalte   ALPHA', 'Spalte   ALPHAS', 'Spalte   IE',
             'Spalte   FROU']
    case('paging', {
        'KOPF.TXT': KOPF,
        'TOLBRIN.CTR': ctr('PAGE.LWA', 'PAGE.ERG', '#', 'PAGE.PRL'),
        'PRF.CTR': lines,
        'PAGE.LWA': lwa,
        'PAGE.ERG': erg,
    })


# ------------------------------------------------------------------ vegetation
def veg_station(km, m):
    return L().put(2, 'Station').put(16, i(km, 5)).put(21, ' +').put(23, f(m, 6, 2)).put(40, 'Bewuchs').s()


def veg7_block(km, m, left, right):
    head = [veg_station(km, m), '   Bewuchsparameter dp ax ay', '   Trennflaechen links / rechts',
            '   Seite   Typ                        HTR    LAMTR    VTR']
    lines = []
    for side, v in (('links', left), ('rechts', right)):
        lines.append(L().put(4, side).put(49, f(v[0], 7, 2)).put(56, f(v[1], 7, 2)).put(63, f(v[2], 7, 2)).s())
    return head + lines


def veg56_block(km, m, left, right):
    head = [veg_station(km, m), '   Trennflaechen', '   Seite        HTR          C      LAMTR']
    lines = []
    for side, v in (('links', left), ('rechts', right)):
        lines.append(L().put(4, side).put(24, f(v[0], 7, 3)).put(38, f(v[1], 7, 2)).put(45, f(v[2], 7, 2)).s())
    return head + lines


def veg_lwa(name, nhyd, n, km):
    lwa = lwa_head(name, 0, nhyd, n)
    for k in range(n):
        lwa += profile(1000.0 * km + 100.0 * (k + 1), (106.0, 104.0, 100.0, 104.5, 106.5))
    return lwa + ['40 1 0  100.00', '99']


def veg_erg(n, km):
    erg = erg_head('  VARIANTE    Bewuchs', 1) + erg_page()
    for k in range(n):
        erg += block_a(km, 100.0 * (k + 1), values()) + [SEP]
    return erg


# NHYD 7: HTR, LAMTR and VTR of both sides; the file lists its stations
# twice; a line with the word in capitals is no station line.
def vegetation7():
    veg = [' Bewuchsdaten der Berechnung', ' STATION  4 + 100.00   (Uebersicht, keine Station)']
    veg += veg7_block(4, 100.0, (1.25, 0.35, 2.5), (1.5, 0.4, 3.0))
    veg += veg7_block(4, 200.0, (0.75, 0.15, 1.75), (0.5, 0.2, 1.25))
    veg += veg7_block(4, 300.0, (2.0, 0.5, 4.0), (2.25, 0.6, 4.5))
    veg += [' ', ' Zweiter Abfluss']
    veg += veg7_block(4, 100.0, (9.0, 9.0, 9.0), (9.0, 9.0, 9.0))
    case('vegetation7', {
        'KOPF.TXT': KOPF,
        'TOLBRIN.CTR': ctr('VEG7.LWA', 'VEG7.ERG', 'VEG7.BEW', 'VEG7.PRL'),
        'PRF.CTR': prf(['HTRL', 'HTRR', 'LAMTRL', 'LAMTRR', 'VTRL', 'VTRR', 'LAMBF', ('PHIEHF', '0.002'),
                        ('MGEHF', '0.002'), 'KSTF']),
        'VEG7.LWA': veg_lwa('Datei bewuchs 7', 7, 3, 4),
        'VEG7.ERG': veg_erg(3, 4),
        'VEG7.BEW': veg,
    })


# NHYD 6 and 5 read the same file: LAMTR from columns 45-51 (6) or 38-44 (5).
def vegetation56():
    veg = veg56_block(5, 100.0, (1.25, 0.11, 0.21), (1.5, 0.12, 0.22))
    veg += veg56_block(5, 200.0, (0.85, 0.13, 0.23), (0.675, 0.14, 0.24))
    for nhyd in (6, 5):
        name = 'vegetation%d' % nhyd
        case(name, {
            'KOPF.TXT': KOPF,
            'TOLBRIN.CTR': ctr('VEG.LWA', 'VEG.ERG', 'VEG.BEW', 'VEG.PRL'),
            'PRF.CTR': prf(['HTRL', 'HTRR', 'LAMTRL', 'LAMTRR', 'VTRL']),
            'VEG.LWA': veg_lwa('Datei bewuchs %d' % nhyd, nhyd, 2, 5),
            'VEG.ERG': veg_erg(2, 5),
            'VEG.BEW': veg,
        })


# ------------------------------------------------------------------ failures
def failures():
    lwa = lwa_head('Datei fehler', 0, 1, 2)
    lwa += profile(1050.0, (106.0, 104.0, 100.0, 104.5, 106.5))
    lwa += profile(1100.0, (106.0, 104.0, 100.0, 104.5, 106.5))
    lwa += ['40 1 0  100.00', '99']
    erg = erg_head('  VARIANTE    Fehlerfall', 1) + erg_page()
    erg += block_a(1, 50.0, values()) + [SEP] + block_a(1, 100.0, values()) + [SEP]
    names = prf(['WSP-L', 'QGES'])
    good = {'KOPF.TXT': KOPF, 'TOLBRIN.CTR': ctr('F.LWA', 'F.ERG', '#', 'F.PRL'), 'PRF.CTR': names,
            'F.LWA': lwa, 'F.ERG': erg}

    def variant(name, **changes):
        files = dict(good)
        for k, v in changes.items():
            k = k.replace('_', '.')
            if v is None:
                files.pop(k, None)
            else:
                files[k] = v
        case(name, files)

    variant('no_kopf', KOPF_TXT=None)
    variant('short_kopf', KOPF_TXT=['nur eine Zeile'])
    variant('no_ctr', TOLBRIN_CTR=None)
    variant('short_ctr', TOLBRIN_CTR=ctr('F.LWA', 'F.ERG', '#', 'F.PRL')[:3])
    variant('no_prf', PRF_CTR=None)
    variant('no_input', TOLBRIN_CTR=ctr('MISSING.LWA', 'F.ERG', '#', 'F.PRL'))
    # The check list named like the result file: the result file must stay.
    variant('list_is_input', TOLBRIN_CTR=ctr('F.LWA', 'F.ERG', '#', 'f.erg'))
    # Input data and result file not given: they read as empty files; the
    # vegetation file is opened but not read.
    variant('not_given', TOLBRIN_CTR=ctr('#F.LWA', '   ', 'F.BEW', 'F.PRL'), F_BEW=['Station nicht gelesen'])
    # An empty data-set file: no profile to check.
    variant('lwa_empty', F_LWA=[])
    # The result file of another river: none of its stations (km 7) lies
    # within 1 m of a profile of the data set (km 1).
    other = erg_head('  VARIANTE    Anderer Fluss', 1) + erg_page('PROJEKT Nachbarbach')
    other += block_a(7, 50.0, values()) + [SEP] + block_a(7, 100.0, values()) + [SEP]
    variant('no_match', F_ERG=other)
    # A result file marked as not given reads as an empty one: no profile
    # is found in either.
    variant('erg_not_given', TOLBRIN_CTR=ctr('F.LWA', '#', '#', 'F.PRL'))
    variant('erg_empty', F_ERG=[])
    # Numbers too wide for their columns even without decimals: the
    # kilometre 12345 in the station labels (I4) and a discharge of
    # 123456789 m3/s in QGES (F9.2).
    def km12345(lines):
        return [ln.replace('   1050.00', '12345050.0').replace('   1100.00', '12345100.0') for ln in lines]
    wide_lwa = km12345(lwa)
    wide_erg = erg_head('  VARIANTE    Fehlerfall', 1) + erg_page()
    wide_erg += block_a(12345, 50.0, values()) + [SEP] + block_a(12345, 100.0, values(Q=123456789.0)) + [SEP]
    variant('too_wide', F_LWA=wide_lwa, F_ERG=wide_erg)
    # A field of a block that is not a number.
    bad = list(erg)
    k = bad.index(block_a(1, 100.0, values())[1])
    bad[k] = bad[k][:20] + 'x' + bad[k][21:]
    variant('read_error', F_ERG=bad)
    # The result file ends with a warning pair that wants a further line.
    variant('warning_eof', F_ERG=erg[:-8] + ['  ++++ WARNUNG', '  !!! Fortsetzung'])
    # A grain diameter that is not a number.
    variant('bad_diameter', PRF_CTR=prf(['WSP-L', ('THETAF', '0.0x2')]))
    # The error file or the log file cannot be created (a directory has the name).
    variant('err_blocked')
    variant('log_blocked')
    for name, blocked in (('err_blocked', 'TOLBRIN.ERR'), ('log_blocked', 'TOLBRIN.LOG')):
        os.makedirs(os.path.join(HERE, name, 'in', blocked), exist_ok=True)
        write(os.path.join(HERE, name, 'in', blocked, 'keep'), ['a directory in place of the file'])


if __name__ == '__main__':
    basic()
    sediment()
    rates()
    matching()
    paging()
    vegetation7()
    vegetation56()
    failures()
