#!/usr/bin/python3
"""Writes the input files of the end-to-end cases (data/<case>/in/).

LWA lines are put together field by field at their columns, so that the
layout of every record can be read here."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def rec(code, *fields):
    """One LWA line: the record code in columns 1-2, each (column, text)
    placed from its 1-based column on; trailing blanks cut."""
    s = [' '] * 120
    s[0:2] = code
    for col, txt in fields:
        for i, ch in enumerate(txt):
            s[col - 1 + i] = ch
    return ''.join(s).rstrip()


def r(text, w):
    return text.rjust(w)


def sa14(ia, nhyd, ie, digits='000', ikonv=0, sm=''):
    f = [(3, r(str(ia), 2)), (5, r(str(nhyd), 2)), (9, r(str(ie), 4)), (22, digits)]
    if ikonv:
        f.append((29, r(str(ikonv), 4)))
    if sm:
        f.append((72, r(sm, 6)))
    return rec('14', *f)


def sa20(stat, ipe, rll='', rlf='', rlr='', tau='', ivz='', mfb=''):
    return rec('20', (3, r(stat, 10)), (13, r(str(ipe), 4)), (17, r(rll, 8)), (25, r(rlf, 8)),
               (33, r(rlr, 8)), (65, r(tau, 2)), (67, r(ivz, 4)), (79, r(mfb, 2)))


def sa21(q='', kl='', kf='', kr='', flag='', dkuk='', rhk='', idp='', ikd=''):
    return rec('21', (13, r(q, 8)), (21, r(kl, 8)), (29, r(kf, 8)), (37, r(kr, 8)), (46, flag),
               (53, r(dkuk, 8)), (61, r(rhk, 8)), (77, r(idp, 2)), (79, r(ikd, 2)))


def sa30(stat, y, z, code='', mark='', k='', rw='', hw=''):
    return rec('30', (3, r(stat, 10)), (13, r(y, 12)), (25, r(z, 12)), (38, code), (40, mark),
               (74, r(k, 7)), (81, r(rw, 15)), (96, r(hw, 15)))


def titles(project, section, variant, title):
    """Records 10 to 13."""
    return [rec('10', (3, project)), rec('11', (3, section)), rec('12', (3, variant)), rec('13', (3, title))]


def flat(stat):
    """Two points, y 0 and 10, at height 1."""
    return [sa30(stat, '0.000', '1.000'), sa30(stat, '10.000', '1.000')]


def write(case, name, lines, end='\r\n'):
    d = os.path.join(HERE, case, 'in')
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), 'w', newline='') as f:
        for l in lines:
            f.write(l + end)


def ctr(case, wsp, erw, erg):
    write(case, 'OSTAVIN.CTR', [wsp, erw, erg])


# ---------------------------------------------------------------- basic
# NHYD 3, no listing, stations falling in both files. Profile 12.700 takes
# one point on the left (its banks move up by one), 12.300, 12.200 and
# 12.100 take the points of the worked examples, in three file orders.
def basic():
    lwa = [
        rec('10', (3, 'PROJEKT OSTAVIN')),
        rec('11', (3, 'ABSCHNITT 1')),
        rec('12', (3, 'VARIANTE 1')),
        rec('13', (3, 'BASIS')),
        sa14(0, 3, 4),
        rec('15'),
        sa20('12.700', 7, '100.00', '100.00', '100.00'),
        sa21('5.00', '30.00', '30.00', '30.00'),
        sa30('12.700', '0.000', '5.000', k='25.0'),
        sa30('12.700', '2.000', '4.000'),
        sa30('12.700', '4.000', '2.000', 'LU'),
        sa30('12.700', '6.000', '1.000'),
        sa30('12.700', '8.000', '2.000'),
        sa30('12.700', '10.000', '4.000'),
        sa30('12.700', '12.000', '5.000', 'RU'),
        sa20('12.300', 3, '100.00', '100.00', '100.00'),
        sa30('12.300', '0.000', '5.000'),
        sa30('12.300', '5.000', '1.000'),
        sa30('12.300', '10.000', '5.000'),
        sa20('12.200', 3, '100.00', '100.00', '100.00'),
        sa30('12.200', '0.000', '5.000'),
        sa30('12.200', '5.000', '1.000'),
        sa30('12.200', '10.000', '5.000'),
        sa20('12.100', 3),
        sa30('12.100', '0.000', '5.000'),
        sa30('12.100', '5.000', '1.000'),
        sa30('12.100', '10.000', '5.000'),
        rec('40', (3, ' 1'), (5, ' 0'), (7, r('3.50', 8)), (40, 'HOCHWASSER 2002'), (76, 'L123')),
        rec('91'), rec('94'), '99',
    ]
    write('basic', 'BASIS.WSP', lwa)
    erw = [
        'NR STATION ART RW HW Z Y',
        '1 12.700 11 4500000.0 5800000.0 6.0 -3.0',
        '2 12.700 11 0 0 4.5 11.0',
        '3 12.305 11 0 0 6.0 -2.0',
        '4 12.305 11 0 0 7.0 -4.0',
        '5 12.305 11 0 0 6.5 12.0',
        '6 12.305 11 0 0 7.5 14.0',
        '7 12,195 11 0 0 6,5 12,0',
        '8 12.200 12 0 0 9.9 30.0',
        '9 12.200 11 0 0 7.5 14.0',
        '10 12.205 11 0 0 6.0 -2.0',
        '11 12.205 11 0 0 7.0 -4.0',
        '12 12.100 11 0 0 7.0 -4.0',
        '13 12.100 11 0 0 6.0 -2.0',
        '14 12.100 11 0 0 6.5 12.0',
        '15 12.100 11 0 0 7.5 14.0',
        '0 0 0 0 0 0 0',
        '16 12.100 11 0 0 9.0 30.0',
    ]
    write('basic', 'ERW.TXT', erw, end='\n')
    ctr('basic', 'BASIS.WSP', 'ERW.TXT', 'NEU.WSP')


# ------------------------------------------------------------- rejected
# NHYD 1, no listing. A line coded 19 (no record code of this program), an
# unreadable line, a profile of kind 7 whose SA28 is missing (its points
# follow, as the reference reader reads them), the messages in the log and
# error files.
def rejected():
    lwa = [
        rec('10', (3, 'PROJEKT ABGELEHNT')),
        rec('11', (3, 'ABSCHNITT 2')),
        rec('19', (3, 'NICHT FUER OSTAVIN')),
        rec('12', (3, 'VARIANTE 2')),
        'XY KEINE SATZART',
        rec('13', (3, 'ABGELEHNT')),
        sa14(0, 1, 3),
        rec('15'),
        sa20('12.300', 2, '50.00', '50.00', '50.00'),
        sa21('4.00', '20.00', '20.00', '20.00'),
        sa30('12.300', '0.000', '3.000', 'pa'),
        sa30('12.300', '8.000', '3.000', 'pe'),
        sa20('12.200', 2, '50.00', '50.00', '50.00'),
        sa21(dkuk='3.00', idp='17'),
        sa30('12.200', '0.000', '3.000'),
        sa30('12.200', '8.000', '3.000'),
        sa20('12.100', 2),
        sa30('12.100', '0.000', '3.000'),
        sa30('12.100', '8.000', '3.000'),
        rec('40', (3, ' 1'), (5, ' 0'), (7, r('2.50', 8))),
        rec('91'), rec('94'), '99',
    ]
    write('rejected', 'REJ.WSP', lwa)
    write('rejected', 'REJ.ERW', ['KOPF', '1 50.0 11 0 0 1.0 -5.0'], end='\n')
    ctr('rejected', 'REJ.WSP', 'REJ.ERW', 'REJ.NEU')


# -------------------------------------------------------------- listing
# NHYD 4 with the input listing (five profiles a page) and profile numbers
# (columns 23-24 "01"), stations rising: a plain profile with coordinates,
# an IDP 77 profile (SVA from the vegetation values), an ARMCO super span
# with its points; the extension appends a point to the first profile and
# puts one in front of the last.
def veg30(stat, y, z, code='', mark='', dp='', ax='', ay='', k='', rw='', hw=''):
    return rec('30', (3, r(stat, 10)), (13, r(y, 12)), (25, r(z, 12)), (38, code), (40, mark),
               (50, r(dp, 8)), (58, r(ax, 8)), (66, r(ay, 8)), (74, r(k, 7)), (81, r(rw, 15)), (96, r(hw, 15)))


def listing():
    lwa = [
        rec('10', (3, 'PROJEKT LISTE')),
        rec('11', (3, 'ABSCHNITT L')),
        rec('12', (3, 'VARIANTE L')),
        rec('13', (3, 'LISTE')),
        sa14(5, 4, 3, digits='001'),
        rec('15'),
        rec('16', (3, r('3.00', 8)), (27, r('0.005', 8)), (35, r('9.00', 8))),
        sa20('1.000', 2, '10.00', '10.00', '10.00'),
        sa21('5.00', '30.00', '30.00', '30.00'),
        veg30('1.000', '0.000', '2.000', ay='2.500', k='150.0', rw='4500000.000', hw='5800000.000'),
        veg30('1.000', '4.000', '2.000', dp='0.050', ax='0.500', ay='0.500'),
        sa20('2.000', 2, '10.00', '10.00', '10.00'),
        sa21(idp='77'),
        veg30('2.000', '0.000', '3.000', 'PA', dp='0.050', ax='0.500', ay='0.500', k='100.0'),
        veg30('2.000', '6.000', '3.000', 'PE', ay='3.000'),
        sa20('3.000', 2),
        sa21(dkuk='3.00', idp='19'),
        rec('28', (13, 'A123'), (17, r('1.000', 8)), (25, r('2.000', 8)), (33, r('3.000', 8)), (41, r('4.000', 8)),
            (49, r('5.000', 8)), (57, r('6.000', 8)), (65, r('7.000', 8)), (73, r('0.900', 8))),
        veg30('3.000', '0.000', '1.000', mark='l', k='200.0'),
        veg30('3.000', '3.000', '1.000', mark='R'),
        rec('40', (3, ' 2'), (5, ' 3'), (7, r('101.25', 8)), (23, r('0.00125', 10)), (35, '1'), (38, '12'),
            (40, 'ABFLUSS HQ100'), (78, 'AB')),
        '99',
    ]
    write('listing', 'LISTE.WSP', lwa)
    write('listing', 'LISTE.ERW', ['NR STATION ART RW HW Z Y', '1 1.0 11 0 0 2.5 6.0', '2 1.0 11 0 0 9.0 2.0',
                                   '3 3.0 11 0 0 1.5 -1.0'], end='\n')
    ctr('listing', 'LISTE.WSP', 'LISTE.ERW', 'LISTE.NEU')


# ----------------------------------------------------------- structures
# NHYD 2, no listing: SL of a million and more, a branch reach with its
# SA50 line, a side weir, a weir (IDP 72), an SA24 culvert with its SA29,
# an SA28 shape, bank codes on the first point.
def structures():
    lwa = [
        rec('10', (3, 'PROJEKT BAUWERKE')),
        rec('11', (3, 'ABSCHNITT S')),
        rec('12', (3, 'VARIANTE S')),
        rec('13', (3, 'BAUWERKE')),
        sa14(0, 2, 6),
        rec('15', (3, '1234567.')),
        sa20('6.000', 2, '10.00', '10.00', '10.00'),
        sa21('5.00', '30.00', '30.00', '30.00'),
        sa30('6.000', '0.000', '1.000', 'LU'),
        sa30('6.000', '10.000', '1.000', 'RU'),
        sa20('5.000', 2, '10.00', '10.00', '10.00', ivz='1'),
        sa21(idp='70'),
        rec('27', (17, r('4.00', 8)), (25, r('12.00', 8)), (33, r('0.50', 8)), (41, r('1.00', 8))),
        sa30('5.000', '0.000', '1.000'),
        sa30('5.000', '10.000', '1.000'),
        sa20('4.000', 2, '10.00', '10.00', '10.00', ivz='1'),
        sa21(idp='72'),
        rec('29', (17, r('3.50', 8)), (25, r('8.00', 8)), (33, r('0.60', 8)), (41, r('1.20', 8)), (49, r('0.30', 8))),
        sa30('4.000', '0.000', '1.000'),
        sa30('4.000', '10.000', '1.000'),
        sa20('3.000', 0, '10.00', '10.00', '10.00'),
        sa21(dkuk='2.00', idp='34', ikd='1'),
        rec('24', (13, 'K1  '), (21, r('1.50', 8)), (29, r('2.00', 8)), (37, r('0.50', 8)), (45, r('0.60', 8)),
            (53, r('0.70', 8)), (61, r('0.80', 8)), (69, r('0.90', 8))),
        rec('29', (17, r('2.80', 8)), (25, r('6.00', 8)), (33, r('0.55', 8))),
        sa20('2.000', 0, '10.00', '10.00', '10.00'),
        sa21(dkuk='2.00', idp='17'),
        rec('28', (13, 'H7'), (17, r('1.00', 8)), (25, r('2.00', 8)), (33, r('3.00', 8)), (41, r('4.00', 8)),
            (65, r('5.00', 8)), (73, r('0.80', 8))),
        sa20('1.000', 2),
        sa30('1.000', '0.000', '1.000'),
        sa30('1.000', '10.000', '1.000'),
        rec('50', (3, r('1', 3)), (26, r('100.00', 10)), (40, '1')),
        rec('40', (3, ' 1'), (5, ' 0'), (7, r('3.20', 8))),
        rec('91'), rec('94'), '99',
    ]
    write('structures', 'BAU.WSP', lwa)
    write('structures', 'BAU.ERW', ['NR STATION ART RW HW Z Y', '1 6.0 11 0 0 2.0 -5.0', '2 1.0 11 0 0 2.0 15.0'],
          end='\n')
    ctr('structures', 'BAU.WSP', 'BAU.ERW', 'BAU.NEU')


# ------------------------------------------------------------- readback
# NHYD 3 with the input listing (IA 3) and comment lines, IKONV 1, stations
# with three decimals, the SA21 flag blank, 'P' (K values 150 as ks values)
# and 'S'; two boundary records with their value lines and a full event
# text. The extension profiles lie 0.005 below and above the stations.
def readback():
    lwa = [
        rec('10', (3, 'PROJEKT LESBAR')),
        rec('CC', (3, 'KOMMENTAR NACH SA10')),
    ] + titles('PROJEKT LESBAR', 'ABSCHNITT R', 'VARIANTE R', 'LESBAR')[1:] + [
        sa14(3, 3, 4, ikonv=1),
        rec('15'),
        rec('cc', (3, 'kommentar klein')),
        sa20('12.400', 4, '100.00', '100.00', '100.00'),
        sa21('5.00', '30.00', '30.00', '30.00'),
        sa30('12.400', '0.000', '5.000', k='30.0'),
        sa30('12.400', '2.000', '2.000', 'LU', k='30.0'),
        sa30('12.400', '8.000', '2.000', 'RU', k='30.0'),
        sa30('12.400', '10.000', '5.000', k='30.0'),
        sa20('12.245', 3, '100.00', '100.00', '100.00'),
        sa21('5.00', '150.00', '150.00', '150.00', flag='P'),
        sa30('12.245', '0.000', '5.000', k='150.0'),
        sa30('12.245', '5.000', '1.000'),
        sa30('12.245', '10.000', '5.000', k='150.0'),
        rec('CC', (3, 'KOMMENTAR ZWISCHEN PROFILEN')),
        sa20('12.100', 3, '100.00', '100.00', '100.00'),
        sa21('5.00', '25.00', '25.00', '25.00', flag='S'),
        sa30('12.100', '0.000', '5.000', k='25.0'),
        sa30('12.100', '5.000', '1.000', k='25.0'),
        sa30('12.100', '10.000', '5.000', k='25.0'),
        sa20('12.000', 3),
        sa30('12.000', '0.000', '5.000'),
        sa30('12.000', '5.000', '1.000'),
        sa30('12.000', '10.000', '5.000'),
        rec('40', (3, ' 1'), (5, ' 1'), (7, r('3.50', 8)), (15, r('3.75', 8)), (23, r('0.00100', 10)), (35, '1'),
            (38, '12'), (40, 'HQ100 MIT EINEM EREIGNISTEXT VON 40 ZCH.')),
        rec('CC', (3, 'KOMMENTAR IM RANDBEDINGUNGSTEIL')),
        rec('91', (13, r('50.00', 8)), (21, r('20.00', 8)), (29, r('30.00', 8)), (37, r('25.00', 8))),
        rec('40', (3, ' 2'), (5, ' 3'), (40, 'ZWEITES EREIGNIS')),
        rec('90', (13, r('12.50', 8))),
        '99',
    ]
    write('readback', 'LESBAR.WSP', lwa)
    write('readback', 'LESBAR.ERW', ['NR STATION ART RW HW Z Y', '1 12.395 11 0 0 6.0 -2.0',
                                     '2 12.395 11 0 0 6.5 12.0', '3 12,25 11 0 0 7,0 12,0',
                                     '4 12.100 12 0 0 9.0 -9.0'], end='\n')
    ctr('readback', 'LESBAR.WSP', 'LESBAR.ERW', 'LESBAR.NEU')


# ---------------------------------------------------------------- checks
# NHYD 1, a branch reach with its SA50 line, a profile without its channel
# distance (DF04): the checks reject the data set, which is written whole,
# with its network line, its SA40 and the value line after it.
def checks():
    lwa = titles('PROJEKT GEPRUEFT', 'ABSCHNITT C', 'VARIANTE C', 'GEPRUEFT') + [
        sa14(0, 1, 4),
        rec('15'),
        sa20('4.000', 2, '10.00', '10.00', '10.00'),
        sa21('5.00', '30.00', '30.00', '30.00'),
    ] + flat('4.000') + [
        sa20('3.000', 2, '10.00', '', '10.00', ivz='1'),
    ] + flat('3.000') + [
        sa20('2.000', 2, '10.00', '10.00', '10.00', ivz='1'),
    ] + flat('2.000') + [
        sa20('1.000', 2),
    ] + flat('1.000') + [
        rec('50', (3, r('1', 3)), (26, r('100.00', 10)), (40, '1')),
        rec('40', (3, ' 1'), (5, ' 1'), (7, r('3.20', 8)), (40, 'ABGELEHNT UND DOCH GESCHRIEBEN')),
        rec('91', (13, r('40.00', 8)), (21, r('30.00', 8)), (29, r('30.00', 8)), (37, r('30.00', 8))),
        '99',
    ]
    write('checks', 'GEPR.WSP', lwa)
    write('checks', 'GEPR.ERW', ['NR STATION ART RW HW Z Y', '1 4.0 11 0 0 2.0 12.0'], end='\n')
    ctr('checks', 'GEPR.WSP', 'GEPR.ERW', 'GEPR.NEU')


# -------------------------------------------------------------- bauwerke
# NHYD 1, every structure record the writer knows: a bridge with SA23 and
# no SA29, a weir (IDP 72) and a culvert (IDP 34) with SA29, shapes of kind
# 7 (no points) and 9 (with points), an IDP 51 profile with points and a
# fill-height profile (IDP 35) with its SA25 rows and its SA29.
def bauwerke():
    lwa = titles('PROJEKT BAUWERKE 2', 'ABSCHNITT B', 'VARIANTE B', 'BAUWERKE 2') + [
        sa14(0, 1, 10),
        rec('15'),
        sa20('6.000', 3, '10.00', '10.00', '10.00'),
        sa21('5.00', '30.00', '30.00', '30.00'),
        sa30('6.000', '0.000', '3.000'),
        sa30('6.000', '5.000', '1.000', 'LU'),
        sa30('6.000', '10.000', '3.000', 'RU'),
        sa20('5.000', 3, '10.00', '10.00', '10.00'),
        sa21(dkuk='2.00', idp='11'),
        rec('23', (13, r('2.10', 8)), (21, r('3.50', 8)), (31, 'BRUECKE OHNE WEHR'), (77, 'BR')),
        sa30('5.000', '0.000', '3.000'),
        sa30('5.000', '5.000', '1.000'),
        sa30('5.000', '10.000', '3.000'),
        sa20('4.000', 2, '10.00', '10.00', '10.00'),
        sa21(idp='72'),
        rec('29', (17, r('3.50', 8)), (25, r('8.00', 8)), (33, r('0.60', 8)), (41, r('1.20', 8)), (49, r('0.30', 8))),
    ] + flat('4.000') + [
        sa20('3.000', 0, '10.00', '10.00', '10.00'),
        sa21(dkuk='2.00', idp='34', ikd='1'),
        rec('24', (13, 'K1  '), (21, r('1.50', 8)), (29, r('2.00', 8)), (37, r('0.50', 8)), (45, r('0.60', 8)),
            (53, r('0.70', 8)), (61, r('0.80', 8)), (69, r('0.90', 8))),
        rec('29', (17, r('2.80', 8)), (25, r('6.00', 8)), (33, r('0.55', 8))),
        sa20('2.500', 2, '10.00', '10.00', '10.00'),
        sa21(),
    ] + flat('2.500') + [
        sa20('2.000', 0, '10.00', '10.00', '10.00'),
        sa21(dkuk='2.00', idp='17'),
        rec('28', (13, 'H7'), (17, r('1.00', 8)), (25, r('2.00', 8)), (33, r('3.00', 8)), (41, r('4.00', 8)),
            (65, r('5.00', 8)), (73, r('0.80', 8))),
        sa20('1.500', 2, '10.00', '10.00', '10.00'),
        sa21(dkuk='2.00', idp='19'),
        rec('28', (13, 'S9'), (17, r('1.00', 8)), (25, r('2.00', 8)), (33, r('3.00', 8)), (41, r('4.00', 8)),
            (57, r('80.00', 8)), (65, r('62.00', 8)), (73, r('0.70', 8))),
        sa30('1.500', '0.000', '2.000'),
        sa30('1.500', '4.000', '2.000'),
        sa20('1.000', 2, '10.00', '10.00', '10.00'),
        sa21(dkuk='2.00', idp='51'),
    ] + flat('1.000') + [
        sa20('0.500', 0, '10.00', '10.00', '10.00'),
        sa21(dkuk='2.00', idp='35', ikd='5'),
        rec('25', (17, r('0.50', 8)), (25, r('2.00', 8)), (33, r('3.00', 8)), (41, r('0.75', 8))),
        rec('25', (17, r('1.00', 8)), (25, r('2.00', 8)), (33, r('4.00', 8)), (41, r('1.75', 8))),
        rec('25', (17, r('1.50', 8)), (25, r('2.00', 8)), (33, r('5.00', 8)), (41, r('2.75', 8))),
        rec('25', (17, r('2.00', 8)), (25, r('2.00', 8)), (33, r('6.00', 8)), (41, r('3.75', 8))),
        rec('25', (17, r('2.50', 8)), (25, r('2.00', 8)), (33, r('7.00', 8)), (41, r('4.50', 8))),
        rec('29', (17, r('3.00', 8)), (25, r('4.00', 8)), (33, r('0.60', 8)), (41, r('0.50', 8))),
        sa20('0.250', 2),
    ] + flat('0.250') + [
        rec('40', (3, ' 1'), (5, ' 0'), (7, r('3.20', 8))),
        '99',
    ]
    write('bauwerke', 'BAU2.WSP', lwa)
    write('bauwerke', 'BAU2.ERW', ['NR STATION ART RW HW Z Y', '1 6.0 11 0 0 4.0 -5.0', '2 3.0 11 0 0 4.0 -5.0',
                                   '3 1.0 11 0 0 2.0 15.0'], end='\n')
    ctr('bauwerke', 'BAU2.WSP', 'BAU2.ERW', 'BAU2.NEU')


# ---------------------------------------------------------- fuellhoehe
def fill_rows(n, h0):
    """n SA25 rows: HKD rising from h0 by 0.25, BKD 2.0, UKD and FKD rising."""
    return [rec('25', (17, r('%.2f' % (h0 + 0.25 * k), 8)), (25, r('2.00', 8)), (33, r('%.2f' % (0.5 + 0.5 * k), 8)),
                (41, r('%.2f' % (0.75 + k), 8))) for k in range(n)]


def fill_weir():
    return rec('29', (17, r('102.50', 8)), (25, r('4.00', 8)), (33, r('0.60', 8)), (41, r('0.50', 8)))


def rt_fill_heights():
    """NHYD 1, fill-height profiles with IKD 8 (IDP 15 and 25) and 20: a
    table without its SA29 (DR01), a table with it, a table of 21 rows (the
    reader takes 20 and passes the last over); record 14 with -5 in columns
    33-36 and SM 2.50."""
    return titles('PROJEKT FUELLHOEHEN', 'ABSCHNITT F', 'VARIANTE F', 'FUELLHOEHEN') + [
        rec('14', (3, ' 0'), (5, ' 1'), (9, r('5', 4)), (22, '000'), (33, r('-5', 4)), (72, r('2.50', 6))),
        rec('15'),
        sa20('5.000', 2, '10.00', '10.00', '10.00'),
        sa21('5.00', '30.00', '30.00', '30.00'),
    ] + flat('5.000') + [
        sa20('4.000', 0, '10.00', '10.00', '10.00'),
        sa21(dkuk='103.00', rhk='0.50', idp='15', ikd='8'),
    ] + fill_rows(8, 100.0) + [
        sa20('3.000', 0, '10.00', '10.00', '10.00'),
        sa21(dkuk='103.00', rhk='0.50', idp='25', ikd='8'),
    ] + fill_rows(8, 100.5) + [
        fill_weir(),
        sa20('2.000', 0, '10.00', '10.00', '10.00'),
        sa21(dkuk='103.00', rhk='0.50', idp='15', ikd='20'),
    ] + fill_rows(21, 99.0) + [
        fill_weir(),
        sa20('1.000', 2),
        sa21('5.00', '30.00', '30.00', '30.00'),
    ] + flat('1.000') + [
        rec('40', (3, ' 1'), (7, r('102.00', 8))),
        '99',
    ]


def fuellhoehe():
    write('fuellhoehe', 'FUELL.WSP', rt_fill_heights())
    write('fuellhoehe', 'FUELL.ERW', ['NR STATION ART RW HW Z Y', '1 5.0 11 0 0 2.0 12.0', '2 4.0 11 0 0 2.0 15.0'],
          end='\n')
    ctr('fuellhoehe', 'FUELL.WSP', 'FUELL.ERW', 'FUELL.NEU')


# ------------------------------------------------------------ roundtrip
# Data sets the reference reader accepts, for the round trip through
# OSTAVIN and FEROX (data/roundtrip/): every value and record of them must
# come back.
def write_rt(name, lines):
    d = os.path.join(HERE, 'roundtrip')
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), 'w', newline='') as f:
        for l in lines:
            f.write(l + '\r\n')


def sa30r(stat, y, z, code='', mark='', remark='', k=''):
    """SA30 of NHYD 1 to 3: remark in columns 41-65, K value in 74-80."""
    return rec('30', (3, r(stat, 10)), (13, r(y, 12)), (25, r(z, 12)), (38, code), (40, mark), (41, remark),
               (74, r(k, 7)))


def rt_asread():
    """NHYD 3: numbers the layouts of the writer cannot carry as they stand
    (stations and K values without a point, a third decimal in F8.2
    fields, ZETA -0.002, SJOD 0.000015, FP 999999.99), K values with their
    sign, markers 'B' and remarks, the output switches, SA15 with a
    negative CWR and the DELCAR default, SA16 with FAKLHGR 0.005, a flag
    derived from IDP 21 that the profile after it, without SA21, takes
    over, point counts that differ from SA20."""
    return [
        *titles('PROJEKT WIE GELESEN', 'ABSCHNITT W', 'VARIANTE W', 'WIE GELESEN'),
        rec('14', (3, ' 0'), (5, ' 3'), (7, ' 2'), (9, r('4', 4)), (22, '000'), (53, ' 0 0 1 0 1 0 0 2')),
        rec('15', (35, r('0.004', 8)), (71, r('-1.00', 10))),
        rec('16', (3, r('2.50', 8)), (19, r('0.005', 8)), (27, r('0.005', 8)), (35, r('5.00', 8))),
        rec('20', (3, r('1000', 10)), (13, r('5', 4)), (17, r('12.345', 8)), (25, r('100', 8)), (33, r('12.5', 8)),
            (41, r('99999999', 8)), (65, 'kk'), (71, r('0.5', 7)), (81, r('4500000.25', 15)), (96, r('5800000.75', 15))),
        rec('21', (13, r('12.5', 8)), (21, r('-25.00', 8)), (29, r('33.33', 8)), (37, r('30', 8)), (47, r('-0.002', 6)),
            (69, r('-0.0015', 8))),
        sa30r('1000', '0.000', '106.000', 'PA', '', 'PROFILANFANG', '30'),
        sa30r('1000', '4.000', '102.125', 'LU', 'B', 'LINKES UFER', '33.33'),
        sa30r('1000', '10.000', '100.000', '', 'L', '', ''),
        sa30r('1000', '16.000', '102.000', 'RU', 'B', 'RECHTES UFER', '-28.5'),
        sa30r('1000', '20.000', '106.000', 'PE', '', '', '150'),
        rec('20', (3, r('950.5', 10)), (13, r('3', 4)), (17, r('50.00', 8)), (25, r('50.00', 8)), (33, r('50.00', 8))),
        rec('21', (13, r('12.5', 8)), (21, r('20.00', 8)), (29, r('20.00', 8)), (37, r('20.00', 8)), (53, r('101.00', 8)),
            (69, r('0.000015', 8)), (77, '21')),
        sa30r('950.5', '0.000', '105.000', k='150'),
        sa30r('950.5', '5.000', '101.000', k='120'),
        sa30r('950.5', '10.000', '101.000'),
        sa30r('950.5', '15.000', '105.000', k='150'),
        rec('20', (3, r('900', 10)), (13, r('3', 4)), (17, r('50.00', 8)), (25, r('50.00', 8)), (33, r('50.00', 8))),
        sa30r('900', '0.000', '104.000', k='120'),
        sa30r('900', '12.000', '104.000', k='120'),
        rec('20', (3, r('850', 10)), (13, r('3', 4))),
        rec('21', (29, r('25.00', 8)), (46, 'S')),
        sa30r('850', '0.000', '104.000', k='25'),
        sa30r('850', '5.000', '100.000', 'LU', 'R'),
        sa30r('850', '10.000', '104.000'),
        rec('40', (3, ' 1'), (5, ' 1'), (7, r('101.255', 8)), (23, r('0.000125', 10)), (35, '1'), (38, '12'),
            (40, 'HQ100 WIE GELESEN')),
        rec('91', (13, r('12.50', 8)), (21, r('20.00', 8)), (29, r('30.00', 8)), (37, r('25.125', 8))),
        '99',
    ]


def veg4(stat, y, z, code='', mark='', remark='', dp='', ax='', ay='', k=''):
    return rec('30', (3, r(stat, 10)), (13, r(y, 12)), (25, r(z, 12)), (38, code), (40, mark), (41, remark),
               (50, r(dp, 8)), (58, r(ax, 8)), (66, r(ay, 8)), (74, r(k, 7)))


def rt_vegetation(nhyd):
    """NHYD 4 (with a negative CWR) or 8: the values dp, ax, ay and the K
    value of every point, also for an IDP 77 profile, whose SVA the
    reference reader takes from columns 66-73."""
    return [
        *titles('PROJEKT BEWUCHS', 'ABSCHNITT B', 'VARIANTE B', 'BEWUCHS'),
        sa14(0, nhyd, 3),
        rec('15', (71, r('-1.00' if nhyd == 4 else '', 10))),
        sa20('300.00', 4, '20.00', '20.00', '20.00'),
        sa21('8.00', '30.00', '30.00', '30.00'),
        veg4('300.00', '0.000', '105.000', 'PA', '', 'ANFANG', k='150'),
        veg4('300.00', '5.000', '101.000', 'LU', 'B', 'BUSCH', '0.05', '0.5', '0.5', '200'),
        veg4('300.00', '15.000', '101.000', 'RU', 'B', '', '0.125', '1.25', '2.5'),
        veg4('300.00', '20.000', '105.000', 'PE', '', '', '', '', '2.5', '80'),
        sa20('200.00', 2, '20.00', '20.00', '20.00'),
        sa21(idp='77'),
        veg4('200.00', '0.000', '104.000', '', '', 'WEHR', '0.05', '0.6', '0.7', '100'),
        veg4('200.00', '10.000', '104.000', '', '', '', '', '', '0.625'),
        sa20('100.00', 2),
        veg4('100.00', '0.000', '103.000', k='150'),
        veg4('100.00', '10.000', '103.000', dp='0.08', ax='0.9', ay='1.1'),
        rec('40', (3, ' 1'), (7, r('104.50', 8))),
        '99',
    ]


def rt_structures():
    """NHYD 1, structure records as the reference reader reads them: a
    mouth profile with points, a culvert IDP 34 with a blank IKD (SA24
    with its type name, then SA29), an arch with IKD 8 (SA29, then
    points), a fill-height profile with IKD 8 (its table, then SA29), a
    bridge with SA23 (plot text, ART) and SA26, a profile with SA22, a
    side weir, HAMCO ellipse and ARMCO super span with their SA28 as read,
    a weir IDP 72 with IKD 75 (no SA29, points)."""
    def flat2(stat):
        return [sa30(stat, '0.000', '101.000'), sa30(stat, '10.000', '101.000')]
    rows = [('100.125', '2.00', '0.50', '0.75'), ('100.25', '2.00', '1.00', '1.75'), ('100.50', '2.25', '1.50', '2.75'),
            ('100.75', '2.50', '2.00', '3.75'), ('101.00', '2.75', '2.50', '4.50'), ('101.25', '3.00', '3.00', '5.25'),
            ('101.50', '3.25', '3.50', '6.00'), ('101.75', '3.50', '4.00', '6.75')]
    lwa = [
        *titles('PROJEKT BAUWERKE', 'ABSCHNITT R', 'VARIANTE R', 'BAUWERKE'),
        sa14(0, 1, 13),
        rec('15'),
        sa20('13.000', 2, '10.00', '10.00', '10.00'),
        sa21('5.00', '30.00', '30.00', '30.00'),
    ] + flat2('13.000') + [
        sa20('12.000', 3, '10.00', '10.00', '10.00'),
        sa21(dkuk='105.00', rhk='1.00', idp='13'),
        sa30('12.000', '0.000', '103.500'), sa30('12.000', '1.000', '103.000'), sa30('12.000', '2.000', '103.500'),
        sa20('11.000', 2, '10.00', '10.00', '10.00'),
    ] + flat2('11.000') + [
        sa20('10.000', 0, '10.00', '10.00', '10.00'),
        sa21(dkuk='104.00', idp='34'),
        rec('24', (13, 'AR12'), (21, r('1.50', 8)), (29, r('2.125', 8)), (37, r('0.50', 8)), (45, r('0.60', 8)),
            (53, r('0.70', 8)), (61, r('0.80', 8)), (69, r('0.90', 8))),
        rec('29', (17, r('104.125', 8)), (25, r('4.00', 8)), (33, r('0.60', 8)), (41, r('0.50', 8)), (49, r('0.25', 8))),
        sa20('9.000', 2, '10.00', '10.00', '10.00'),
        sa21(dkuk='104.00', rhk='5.50', idp='12', ikd='8'),
        rec('29', (17, r('104.50', 8)), (25, r('5.00', 8)), (33, r('0.55', 8)), (41, r('0.40', 8))),
    ] + flat2('9.000') + [
        sa20('8.000', 0, '10.00', '10.00', '10.00'),
        sa21(dkuk='103.00', rhk='0.50', idp='15', ikd='8'),
    ] + [rec('25', (17, r(h, 8)), (25, r(b, 8)), (33, r(u, 8)), (41, r(f, 8))) for h, b, u, f in rows] + [
        rec('29', (17, r('102.50', 8)), (25, r('4.00', 8)), (33, r('0.60', 8)), (41, r('0.50', 8))),
        sa20('7.000', 2, '10.00', '10.00', '10.00'),
        sa21(dkuk='104.00', idp='11'),
        rec('23', (13, r('104.00', 8)), (21, r('105.125', 8)), (31, 'BRUECKE KREISSTRASSE'), (77, 'BR01')),
        rec('26', (21, r('0.50', 8)), (29, r('0.80', 8)), (37, r('0.90', 8)), (45, r('0.10', 8)), (53, r('0.20', 8)),
            (61, r('0.30', 8))),
    ] + flat2('7.000') + [
        sa20('6.000', 2, '10.00', '10.00', '10.00'),
        rec('22', (21, r('0.75', 8)), (29, r('0.85', 8)), (37, r('0.95', 8))),
    ] + flat2('6.000') + [
        sa20('5.000', 2, '10.00', '10.00', '10.00'),
        sa21(idp='70'),
        rec('27', (17, r('103.125', 8)), (25, r('12.00', 8)), (33, r('0.50', 8)), (41, r('1.00', 8))),
    ] + flat2('5.000') + [
        sa20('4.000', 2, '10.00', '10.00', '10.00'),
        sa21(dkuk='104.00', idp='18'),
        rec('28', (13, 'EL05'), (17, r('3.00', 8)), (25, r('2.00', 8)), (33, r('1.50', 8)), (41, r('2.50', 8)),
            (49, r('0.00', 8)), (57, r('50.00', 8)), (65, r('0.00', 8)), (73, r('0.85', 8))),
    ] + flat2('4.000') + [
        sa20('3.000', 2, '10.00', '10.00', '10.00'),
        sa21(dkuk='104.00', idp='19'),
        rec('28', (13, 'SS07'), (17, r('3.00', 8)), (25, r('2.00', 8)), (33, r('1.50', 8)), (41, r('2.50', 8)),
            (49, r('0.00', 8)), (57, r('70.00', 8)), (65, r('55.00', 8)), (73, r('0.75', 8))),
    ] + flat2('3.000') + [
        sa20('2.000', 2, '10.00', '10.00', '10.00'),
        sa21(idp='72', ikd='75'),
    ] + flat2('2.000') + [
        sa20('1.000', 2),
    ] + flat2('1.000') + [
        rec('40', (3, ' 1'), (7, r('102.00', 8))),
        '99',
    ]
    return lwa


def rt_network():
    """NHYD 1: a branch reach 25 with 25 network lines (a chain), more than
    the 20 OSTAVIN's network table held."""
    lwa = [
        *titles('PROJEKT NETZ', 'ABSCHNITT N', 'VARIANTE N', 'NETZ'),
        sa14(0, 1, 3),
        rec('15'),
        sa20('3.000', 2, '10.00', '10.00', '10.00'),
        sa21('5.00', '30.00', '30.00', '30.00'),
        sa30('3.000', '0.000', '1.000'), sa30('3.000', '10.000', '1.000'),
        sa20('2.000', 2, '10.00', '10.00', '10.00', ivz='25'),
        sa30('2.000', '0.000', '1.000'), sa30('2.000', '10.000', '1.000'),
        sa20('1.000', 2),
        sa30('1.000', '0.000', '1.000'), sa30('1.000', '10.000', '1.000'),
    ]
    for j in range(1, 26):
        lwa.append(rec('50', (3, r(str(j), 3)), (6, r(str(j - 1) if j > 1 else '0', 5)),
                       (16, r(str(j + 1) if j < 25 else '0', 5)), (26, r('100.00' if j > 1 else '', 10)),
                       (40, '1' if j == 1 else '')))
    lwa += [rec('40', (3, ' 1'), (7, r('3.00', 8))), '99']
    return lwa


def rt_ikonv(ikonv):
    """IKONV 2 (stations with four implied decimals) or 3 (SA21 K values
    times 1000)."""
    st = ['120000', '110000'] if ikonv == 2 else ['12.000', '11.000']
    k = '0.030' if ikonv == 3 else '30.00'
    return [
        *titles('PROJEKT IKONV', 'ABSCHNITT K', 'VARIANTE K', 'IKONV'),
        sa14(0, 1, 2, ikonv=ikonv),
        rec('15'),
        rec('20', (3, r(st[0], 10)), (13, r('2', 4)), (17, r('10.00', 8)), (25, r('10.00', 8)), (33, r('10.00', 8))),
        sa21('5.00', k, k, k),
        rec('30', (3, r(st[0], 10)), (13, r('0.000', 12)), (25, r('1.000', 12))),
        rec('30', (3, r(st[0], 10)), (13, r('10.000', 12)), (25, r('1.000', 12))),
        rec('20', (3, r(st[1], 10)), (13, r('2', 4))),
        rec('30', (3, r(st[1], 10)), (13, r('0.000', 12)), (25, r('1.000', 12))),
        rec('30', (3, r(st[1], 10)), (13, r('10.000', 12)), (25, r('1.000', 12))),
        rec('40', (3, ' 1'), (7, r('3.00', 8))),
        '99',
    ]


def rt_extended(lines, station, front, back, ipe):
    """The data set with the points an extension adds put into the profile
    at `station` by hand: `front` before its first point, `back` after its
    last, its SA20 point count `ipe`."""
    out = []
    for l in lines:
        if l.startswith('20') and l[2:12].strip() == station:
            l = l[:12] + r(str(ipe), 4) + l[16:]
        if l.startswith('30') and l[2:12].strip() == station and front is not None:
            out += front
            front = None
        out.append(l)
    i = max(k for k, l in enumerate(out) if l.startswith('30') and l[2:12].strip() == station)
    return out[:i + 1] + back + out[i + 1:]


# -------------------------------------------------------------- gelesen
# The data set of the round trip with values the layouts cannot carry as
# they stand (rt_asread), extended on both sides of its profile 950.5.
def gelesen():
    write('gelesen', 'GELESEN.WSP', rt_asread())
    write('gelesen', 'GELESEN.ERW', ['NR STATION ART RW HW Z Y', '1 950,50 11 0 0 107.0 18.0',
                                     '2 950.50 12 0 0 100.0 9.0', '3 950.5 11 0 0 108.0 -3.0',
                                     '4 950.5 11 0 0 109.0 20.0'], end='\n')
    ctr('gelesen', 'GELESEN.WSP', 'GELESEN.ERW', 'GELESEN.NEU')


# ------------------------------------------------------------- bauteile
# The structure records of the round trip (rt_structures), with an
# extension file whose station matches no profile.
def bauteile():
    write('bauteile', 'BAUTEILE.WSP', rt_structures())
    write('bauteile', 'BAUTEILE.ERW', ['NR STATION ART RW HW Z Y', '1 500.0 11 0 0 1.0 -1.0'], end='\n')
    ctr('bauteile', 'BAUTEILE.WSP', 'BAUTEILE.ERW', 'BAUTEILE.NEU')


# ----------------------------------------------------------- netzfehler
# NHYD 1, two branch reaches whose second network line carries the number
# 3 (DR07): the network reader stops there; every network line is written
# as it stood.
def netzfehler():
    lwa = [
        *titles('PROJEKT NETZFEHLER', 'ABSCHNITT F', 'VARIANTE F', 'NETZFEHLER'),
        sa14(0, 1, 4),
        rec('15'),
        sa20('4.000', 2, '10.00', '10.00', '10.00'),
        sa21('5.00', '30.00', '30.00', '30.00'),
    ] + flat('4.000') + [
        sa20('3.000', 2, '10.00', '10.00', '10.00', ivz='1'),
    ] + flat('3.000') + [
        sa20('2.000', 2, '10.00', '10.00', '10.00', ivz='2'),
    ] + flat('2.000') + [
        sa20('1.000', 2),
    ] + flat('1.000') + [
        rec('50', (3, r('1', 3)), (16, r('2', 5)), (40, '1')),
        rec('50', (3, r('3', 3)), (6, r('1', 5)), (26, r('100.00', 10))),
        rec('50', (3, r('2', 3)), (6, r('1', 5)), (26, r('100.00', 10))),
        rec('40', (3, ' 1'), (5, ' 0'), (7, r('3.00', 8))),
        '99',
    ]
    write('netzfehler', 'NETZ.WSP', lwa)
    write('netzfehler', 'NETZ.ERW', ['NR STATION ART RW HW Z Y', '1 500.0 11 0 0 1.0 -1.0'], end='\n')
    ctr('netzfehler', 'NETZ.WSP', 'NETZ.ERW', 'NETZ.NEU')


def roundtrip():
    # The extension files: one whose stations match no profile, and one
    # for each of two profiles, with the data sets extended by hand: the
    # points in the order the passes put them (the one in front with the K
    # value of the point it is put before, the ones behind without values).
    d = os.path.join(HERE, 'roundtrip')
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, 'FERN.ERW'), 'w', newline='') as f:
        f.write('NR STATION ART RW HW Z Y\n1 5000.0 11 0 0 1.0 1.0\n2 5000.0 11 0 0 1.0 -1.0\n')
    with open(os.path.join(d, 'ASREAD.ERW'), 'w', newline='') as f:
        f.write('NR STATION ART RW HW Z Y\n1 950,50 11 0 0 107.0 18.0\n2 950.50 12 0 0 100.0 9.0\n'
                '3 950.5 11 0 0 108.0 -3.0\n4 950.5 11 0 0 109.0 20.0\n')
    with open(os.path.join(d, 'VEG4.ERW'), 'w', newline='') as f:
        f.write('NR STATION ART RW HW Z Y\n1 300.0 11 0 0 106.0 -2.0\n2 300.0 11 0 0 106.5 22.0\n')
    write_rt('ASREAD_ERW.WSP', rt_extended(rt_asread(), '950.5', [sa30r('950.5', '-3.000', '108.000', k='150')],
                                           [sa30r('950.5', '18.000', '107.000'), sa30r('950.5', '20.000', '109.000')],
                                           6))
    write_rt('VEG4_ERW.WSP', rt_extended(rt_vegetation(4), '300.00', [veg4('300.00', '-2.000', '106.000', k='150')],
                                         [veg4('300.00', '22.000', '106.500')], 6))
    write_rt('ASREAD.WSP', rt_asread())
    write_rt('VEG4.WSP', rt_vegetation(4))
    write_rt('VEG8.WSP', rt_vegetation(8))
    write_rt('BAUWERK.WSP', rt_structures())
    write_rt('NETZ25.WSP', rt_network())
    write_rt('IKONV2.WSP', rt_ikonv(2))
    write_rt('IKONV3.WSP', rt_ikonv(3))
    write_rt('FUELL.WSP', rt_fill_heights())


# ------------------------------------------ extension profiles not used
# NHYD 1, three profiles at 3.000, 2.000 and 1.000, each of three points
# (y 0, 5, 10); SA21 on the first. The data sets of the cases of the
# extension file that is missing, that does not read, and whose stations
# are not all used.
def three_profiles(title):
    lwa = titles('PROJEKT ' + title, 'ABSCHNITT 1', 'VARIANTE 1', title) + [sa14(0, 1, 3), rec('15')]
    for st in ('3.000', '2.000', '1.000'):
        lwa.append(sa20(st, 3, '10.00', '10.00', '10.00'))
        if st == '3.000':
            lwa.append(sa21('5.00', '30.00', '30.00', '30.00'))
        lwa += [sa30(st, '0.000', '4.000'), sa30(st, '5.000', '1.000'), sa30(st, '10.000', '4.000')]
    return lwa + [rec('40', (3, ' 1'), (5, ' 0'), (7, r('3.50', 8))), rec('91'), rec('94'), '99']


# Stations of the extension file in file order 3.0, 2.5, 1.0, 2.0 (two
# points), 0.5: 3.0 and 1.0 are used; 2.5 and 0.5 match no profile; 2.0
# matches profile 2.000, whose scan ends at 1.0 before it.
def reihenfolge():
    write('reihenfolge', 'RF.WSP', three_profiles('REIHENFOLGE'))
    write('reihenfolge', 'RF.ERW', ['NR STATION ART RW HW Z Y', '1 3.000 11 0 0 5.0 12.0', '2 2.500 11 0 0 5.0 12.0',
                                    '3 1.000 11 0 0 5.0 -2.0', '4 2.000 11 0 0 5.0 -2.0', '5 2.000 11 0 0 5.0 12.0',
                                    '6 0.500 11 0 0 5.0 12.0'], end='\n')
    ctr('reihenfolge', 'RF.WSP', 'RF.ERW', 'RF.NEU')


# The extension file named in the control file does not exist.
def ohneerw():
    write('ohneerw', 'OHNE.WSP', three_profiles('OHNE ERW'))
    ctr('ohneerw', 'OHNE.WSP', 'OHNE.ERW', 'OHNE.NEU')


# The third line of the extension file holds six values.
def erwfehler():
    write('erwfehler', 'FEHL.WSP', three_profiles('ERW FEHLER'))
    write('erwfehler', 'FEHL.ERW', ['NR STATION ART RW HW Z Y', '1 3.000 11 0 0 5.0 12.0', '2 3.000 11 0 0 5.0',
                                    '3 3.000 11 0 0 5.0 14.0'], end='\n')
    ctr('erwfehler', 'FEHL.WSP', 'FEHL.ERW', 'FEHL.NEU')


# Extension points too wide for the y field of record 30 (F12.3): 2**27
# takes two decimals, 2**50 does not fit even without decimals.
def zubreit():
    write('zubreit', 'BREIT.WSP', three_profiles('ZU BREIT'))
    write('zubreit', 'BREIT.ERW', ['NR STATION ART RW HW Z Y', '1 3.000 11 0 0 5.0 134217728',
                                   '2 3.000 11 0 0 5.0 1125899906842624', '3 2.000 11 0 0 5.0 12.0',
                                   '4 1.000 11 0 0 5.0 12.0'], end='\n')
    ctr('zubreit', 'BREIT.WSP', 'BREIT.ERW', 'BREIT.NEU')


# ------------------------------------------------------------- kilometer
# NHYD 1, stations in metres above 100 km that a single-precision real
# does not hold (2400150.15 as 2400150.25, 300123.450 as 300123.4375,
# 100000.010 as 100000.0078), positions across of eight digits before the
# point (12345672.5 as 12345672) and heights of six decimals. With
# `fields`, the first profile's distances left and right, its discharge
# and its lower chord are eight digits without a point (two implied
# decimals: 300123.45, 300123.55, 300123.95), which their fields of eight
# columns give back with one decimal.
def rt_kilometres(fields=False):
    wide = {'rll': '30012345', 'rlr': '30012355', 'q': '30012395', 'dkuk': '30012345'} if fields else {}
    return titles('PROJEKT KILOMETER', 'ABSCHNITT K', 'VARIANTE K', 'KILOMETER') + [
        sa14(0, 1, 3),
        rec('15'),
        sa20('2400150.15', 3, wide.get('rll', '100.00'), '100.00', wide.get('rlr', '100.00')),
        sa21(wide.get('q', '5.00'), '30.00', '30.00', '30.00', dkuk=wide.get('dkuk', '')),
        sa30('2400150.15', '0.000', '312.000'), sa30('2400150.15', '5.000', '310.000'),
        sa30('2400150.15', '10.000', '312.000'),
        sa20('300123.450', 3, '100.00', '100.00', '100.00'),
        sa30('300123.450', '12345670.125', '1234.567891'), sa30('300123.450', '12345672.500', '1230.000'),
        sa30('300123.450', '12345675.750', '1234.567891'),
        sa20('100000.010', 3, '100.00', '100.00', '100.00'),
        sa30('100000.010', '0.000', '4.000'), sa30('100000.010', '5.000', '1.000'),
        sa30('100000.010', '10.000', '4.000'),
        rec('40', (3, ' 1'), (5, ' 0'), (7, r('3.50', 8))), rec('91'), rec('94'), '99',
    ]


# The extension file of rt_kilometres: the profile 300123.455 (its two
# lines 0.005 apart) within 0.01 of the profile 300123.450, with a point
# behind its last (y 12345678.25) and one in front of its first (y
# 12345669.5, which a single-precision real holds as 12345670, the first
# point's value); the profile 100000.0 lies 0.01 from 100000.010 (as
# single-precision reals 0.0078).
KM_ERW = ['NR STATION ART RW HW Z Y', '1 300123.45 11 4500000.25 5800000.75 1235.125 12345678.25',
          '2 300123.455 11 0 0 1235.5 12345669.5', '3 100000.0 11 0 0 5.0 12.0']


def kilometer():
    write('kilometer', 'KM.WSP', rt_kilometres())
    write('kilometer', 'KM.ERW', KM_ERW, end='\n')
    ctr('kilometer', 'KM.WSP', 'KM.ERW', 'KM.NEU')
    write_rt('KM.WSP', rt_kilometres())
    with open(os.path.join(HERE, 'roundtrip', 'KM.ERW'), 'w', newline='') as f:
        f.write(''.join(l + '\n' for l in KM_ERW))
    write_rt('KM_ERW.WSP', rt_extended(rt_kilometres(), '300123.450', [sa30('300123.450', '12345669.500', '1235.500')],
                                       [sa30('300123.450', '12345678.250', '1235.125')], 5))


# The same data set with the wide fields, and no extension file.
def kilometer_ohne_erw():
    write('kilometer_ohne_erw', 'KMF.WSP', rt_kilometres(fields=True))
    ctr('kilometer_ohne_erw', 'KMF.WSP', 'KMF.ERW', 'KMF.NEU')


# The basic data set with extension files as a user may leave them: lines
# read whole (a y in columns 117-123 of a 130-column line, one in columns
# 124-130), a first data line of kind 12, an empty file and a heading
# alone; and the basic data set without its SA10.
def erwzeilen():
    basis = open(os.path.join(HERE, 'basic', 'in', 'BASIS.WSP'), newline='').read().split('\r\n')[:-1]
    head = 'NR STATION ART RW HW Z Y'
    l1 = '1 12.700 11 4500000.0 5800000.0 6.0'
    l1 = (l1.ljust(116) + '-3.0123').ljust(130)
    l2 = '2 12.700 11 0 0 6.5'
    l2 = l2.ljust(123) + '14.0126'
    cases = [('langezeile', [head, l1, l2]),
             ('art12', [head, '1 12.700 12 0 0 9.0 -9.0', '2 12.700 11 0 0 6.0 -3.0']),
             ('leer', []),
             ('nurkopf', [head])]
    for case, erw in cases:
        write(case, 'BASIS.WSP', basis)
        write(case, 'ERW.TXT', erw, end='\n')
        ctr(case, 'BASIS.WSP', 'ERW.TXT', 'NEU.WSP')
    write('ohnesa10', 'OHNE10.WSP', basis[1:])
    write('ohnesa10', 'ERW.TXT', [head, '1 12.700 11 0 0 6.0 -3.0'], end='\n')
    ctr('ohnesa10', 'OHNE10.WSP', 'ERW.TXT', 'NEU.WSP')


if __name__ == '__main__':
    basic()
    rejected()
    listing()
    structures()
    readback()
    checks()
    bauwerke()
    roundtrip()
    gelesen()
    bauteile()
    netzfehler()
    fuellhoehe()
    reihenfolge()
    ohneerw()
    erwfehler()
    zubreit()
    kilometer()
    kilometer_ohne_erw()
    erwzeilen()
