#!/usr/bin/python3
# Writes the input files of GOLMIRA's end-to-end cases into <case>/in/.
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fixtures import (block_a, block_b, block_old, ctr, erg_head, erg_tail, lwa_head, lwa_tail,  # noqa: E402
                      page_head, sa20, sa21, sa30, write)

HERE = os.path.dirname(os.path.abspath(__file__))
KOPF = ['Wasserwirtschaftsamt Musterstadt', 'Musterbach Ausbau', 'Projekt 4711', 'Bearbeiter', 'notepad.exe']


def case_dir(name):
    d = os.path.join(HERE, name, 'in')
    if os.path.isdir(d):
        shutil.rmtree(d)
    os.makedirs(d)
    return d


def out(case, name, lines, crlf=True):
    path = os.path.join(HERE, case, 'in', name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    write(path, lines, crlf)


def start(case, ctr_lines):
    """A fresh case with the header file and the control file."""
    case_dir(case)
    out(case, 'KOPF.TXT', KOPF)
    out(case, 'GOLMIRA.CTR', ctr_lines)


def v_profile(st):
    """The points of a V-shaped profile: PA, LU, the lowest point, RU, PE."""
    return [sa30(st, 0, 106.0, 'PA'), sa30(st, 10, 104.0, 'LU'), sa30(st, 20, 100.0),
            sa30(st, 30, 104.5, 'RU'), sa30(st, 40, 106.5, 'PE')]


# Three profiles of one branch: an ordinary one, a culvert, one with a flat
# bottom and a right-bank marker.
def lwa_three():
    recs = lwa_head()
    recs.append('CC  Profil 1: Bankpunkte LU und PE')
    recs += [sa20(100.0, 5), sa21()] + v_profile(100.0)
    recs += [sa20(200.0, 3), sa21(dkuk=103.5, idp='13')]
    recs += [sa30(200.0, 0, 104.0, 'PA'), 'DD' + sa30(200.0, 5, 101.0)[2:], sa30(200.0, 5, 101.0),
             sa30(200.0, 10, 104.0, 'PE')]
    recs += [sa20(300.0, 6), sa21(idp='55')]
    recs += [sa30(300.0, 0, 105.0, 'PA'), sa30(300.0, 5, 103.0, 'LU'), sa30(300.0, 10, 101.0),
             sa30(300.0, 15, 101.0), sa30(300.0, 20, 103.0, 'RU', 'R'), sa30(300.0, 25, 104.0, 'PE')]
    return recs + lwa_tail()


RUNS = [  # discharge; per station 100, 200, 300: water level, depth, Froude number
    (10.0, [(102.00, 2.00, 0.400), (102.00, 0.50, 0.300), (101.50, 0.50, 0.500)]),
    (20.0, [(104.20, 4.20, 0.410), (103.00, 1.00, 0.310), (102.60, 1.60, 0.510)]),
    (30.0, [(105.00, 5.00, 0.420), (104.50, 2.50, 0.320), (103.40, 2.40, 0.520)]),
]


def basic():
    c = 'basic'
    start(c, ctr('BSP.LWA', 'bsp.erg', 'bsp.x', 'LU'))
    out(c, 'BSP.LWA', lwa_three())
    erg = erg_head() + page_head()
    (q1, s1), (q2, s2), (q3, s3) = RUNS
    # run 1, a warning of two lines between the second and third block
    erg += block_a(0, 100.0, s1[0][0], q1, s1[0][1], s1[0][2])
    erg += block_a(0, 200.0, s1[1][0], q1, s1[1][1], s1[1][2])
    erg += [' ++++ WARNUNG: Grenztiefe unterschritten !!!', '       + Fortsetzung der Warnung']
    erg += block_a(0, 300.0, s1[2][0], q1, s1[2][1], s1[2][2])
    # run 2, a deactivated line and a one-line warning
    erg += block_a(0, 100.0, s2[0][0], q2, s2[0][1], s2[0][2])
    erg += [' DD    +  ausgeblendet']
    erg += block_a(0, 200.0, s2[1][0], q2, s2[1][1], s2[1][2])
    erg += [' ++++ WARNUNG: Fliesswechsel']
    erg += block_a(0, 300.0, s2[2][0], q2, s2[2][1], s2[2][2])
    # run 3 on a new page
    erg += page_head()
    for k, st in enumerate((100.0, 200.0, 300.0)):
        erg += block_a(0, st, s3[k][0], q3, s3[k][1], s3[k][2])
    erg += erg_tail()
    out(c, 'bsp.erg', erg)


# Mode PA, layouts B and the older layout, stations above 10 km, an
# aborted calculation, a discharge too wide for its field.
def lwa_layouts():
    recs = lwa_head()
    recs += [sa20(12345.5, 6), 'dd' + sa20(12345.5, 6)[2:], sa21(),
             '23        102.00  103.00  Bruecke']
    recs += [sa30(12345.5, -5, 103.0), sa30(12345.5, 0, 104.0, 'PA'), sa30(12345.5, 10, 100.0),
             sa30(12345.5, 20, 101.0), sa30(12345.5, 40, 102.0, 'PE'), sa30(12345.5, 45, 106.0)]
    # no SA21 record; a vertical step on both sides, a marker "L"
    recs += [sa20(12400.0, 5)]
    recs += [sa30(12400.0, 0, 105.0, 'PA'), sa30(12400.0, 0, 102.0), sa30(12400.0, 10, 100.0),
             sa30(12400.0, 20, 102.5, '  ', 'L'), sa30(12400.0, 20, 106.0, 'PE')]
    return recs + lwa_tail()


def layouts():
    c = 'layouts'
    start(c, ctr('lauf.lwa', 'lauf.erg', 'ergebnis', 'PA'))
    out(c, 'lauf.lwa', lwa_layouts(), crlf=False)
    erg = erg_head() + page_head()
    erg += block_b(12, 345.50, 101.50, 100.0, 1.50, 0.300)
    erg += block_b(12, 400.00, 101.00, 100.0, 1.00, 0.250)
    erg += block_old(12, 345.5, 102.50, 200.0, 2.50, 0.350)
    erg += block_old(12, 400.0, 103.00, 200.0, 3.00, 0.330)
    b = block_b(12, 345.50, 104.50, 1250.0, 4.50, 0.400)
    b[1] = b[1][:7] + '+' + b[1][8:]  # "+" in column 8 too: still layout B
    erg += b
    erg += [' rechnung abgebrochen bei station 12.400']
    erg += block_b(12, 400.00, 105.00, 1250.0, 5.00, 0.410)
    erg += erg_tail()
    out(c, 'lauf.erg', erg)


# A result station that the LWA file does not hold.
def notfound():
    c = 'notfound'
    start(c, ctr('BSP.LWA', 'BSP.ERG', 'BSP', 'LU'))
    out(c, 'BSP.LWA', lwa_three())
    erg = erg_head() + page_head()
    erg += block_a(0, 100.0, 102.00, 10.0, 2.00, 0.400)
    erg += block_a(0, 250.0, 101.00, 10.0, 1.00, 0.350)
    erg += block_a(0, 300.0, 101.50, 10.0, 0.50, 0.500)
    erg += erg_tail()
    out(c, 'BSP.ERG', erg)


# Two branches, the higher number first: stations 100 and 200 of branch 2,
# then 300 and 400 of branch 1, in two discharge runs. All four profiles
# have the shape of profile 100 of lwa_three.
def branches():
    c = 'branches'
    start(c, ctr('ZWEIG.LWA', 'ZWEIG.ERG', 'zweig.lis', 'LU'))
    lwa = lwa_head()
    for st, ivz in ((100.0, 2), (200.0, 2), (300.0, 1), (400.0, 1)):
        lwa += [sa20(st, 5, ivz), sa21()] + v_profile(st)
    out(c, 'ZWEIG.LWA', lwa + lwa_tail())
    erg = erg_head() + page_head()
    for q, w, frou in ((10.0, 102.00, (0.400, 0.410, 0.420, 0.430)), (20.0, 104.20, (0.500, 0.510, 0.520, 0.530))):
        for k, st in enumerate((100.0, 200.0, 300.0, 400.0)):
            erg += block_a(0, st, w, q, w - 100.0, frou[k])
    erg += erg_tail()
    out(c, 'ZWEIG.ERG', erg)


# Two branches whose first stations lie below the station pending when they
# begin, in two discharge runs (10 and 20): (water level in run 1, in run 2,
# Froude number in run 1, in run 2) per station; every profile has the shape
# of profile 100 of lwa_three and its lowest point at 100.00, so the depth is
# the water level less 100.
def branch_case(c, lwa_order, erg_order):
    start(c, ctr('ZWEIG.LWA', 'ZWEIG.ERG', 'zweig', 'LU'))
    lwa = lwa_head()
    for st, ivz in lwa_order:
        lwa += [sa20(st, 5, ivz), sa21()] + v_profile(st)
    out(c, 'ZWEIG.LWA', lwa + lwa_tail())
    erg = erg_head() + page_head()
    for run, q in ((0, 10.0), (1, 20.0)):
        for st, w, frou in erg_order:
            erg += block_a(0, st, w[run], q, w[run] - 100.0, frou[run])
    erg += erg_tail()
    out(c, 'ZWEIG.ERG', erg)


# 100 of branch 2, then 50 and 60 of branch 1.
def branches_lower_below():
    branch_case('branches_lower_below', ((50.0, 1), (60.0, 1), (100.0, 2)),
                ((100.0, (101.80, 104.50), (0.41, 0.51)), (50.0, (102.70, 105.00), (0.42, 0.52)),
                 (60.0, (103.60, 104.90), (0.43, 0.53))))


# 300 and 400 of branch 1, then 100 and 200 of branch 2.
def branches_higher_below():
    branch_case('branches_higher_below', ((100.0, 2), (200.0, 2), (300.0, 1), (400.0, 1)),
                ((300.0, (101.80, 104.50), (0.41, 0.51)), (400.0, (102.70, 105.00), (0.42, 0.52)),
                 (100.0, (103.60, 104.90), (0.43, 0.53)), (200.0, (102.20, 104.20), (0.44, 0.54))))


# Stations of long rivers: 300 km + 123.45 m, 1000 km + 200.00 m (layout B)
# and 2400 km + 150.15 m, in two discharge runs; every profile has the
# shape of profile 100 of lwa_three.
def long_river():
    c = 'long_river'
    start(c, ctr('LANG.LWA', 'LANG.ERG', 'lang', 'LU'))
    lwa = lwa_head()
    for st in (300123.45, 1000200.0, 2400150.15):
        lwa += [sa20(st, 5), sa21()] + v_profile(st)
    out(c, 'LANG.LWA', lwa + lwa_tail())
    erg = erg_head() + page_head()
    for q, levels, frou in ((10.0, (101.80, 102.70, 103.60), (0.41, 0.42, 0.43)),
                            (20.0, (104.50, 105.00, 104.90), (0.51, 0.52, 0.53))):
        erg += block_a(300, 123.45, levels[0], q, levels[0] - 100.0, frou[0])
        erg += block_b(1000, 200.00, levels[1], q, levels[1] - 100.0, frou[1])
        erg += block_a(2400, 150.15, levels[2], q, levels[2] - 100.0, frou[2])
    erg += erg_tail()
    out(c, 'LANG.ERG', erg)


# Discharges of 999.99 to 15000 m3/s at two stations of 150 km, in three
# discharge runs (layout B, whose fields hold them); the profiles have the
# shape of profile 100 of lwa_three.
def large_discharges():
    c = 'large_discharges'
    start(c, ctr('GROSS.LWA', 'GROSS.ERG', 'gross', 'LU'))
    lwa = lwa_head()
    for st in (150000.0, 150100.0):
        lwa += [sa20(st, 5), sa21()] + v_profile(st)
    out(c, 'GROSS.LWA', lwa + lwa_tail())
    erg = erg_head() + page_head()
    # per run: (discharge, water level, Froude number) at 150.000 and 150.100
    for a, b in (((999.99, 102.00, 0.40), (1000.0, 101.80, 0.41)),
                 ((1500.0, 103.50, 0.50), (1500.0, 104.50, 0.51)),
                 ((15000.0, 105.00, 0.60), (15000.0, 104.90, 0.61))):
        erg += block_b(150, 0.0, a[1], a[0], a[1] - 100.0, a[2])
        erg += block_b(150, 100.0, b[1], b[0], b[1] - 100.0, b[2])
    erg += erg_tail()
    out(c, 'GROSS.ERG', erg)


# A profile of a mountain river, 1300 m wide to the left at a water level
# of 1200 m: a flat foreland from y 60 (1200.00, LU) to y 1350 (1198.70),
# the lowest point at y 1360 (1194.70).
def wide_high():
    c = 'wide_high'
    start(c, ctr('BERG.LWA', 'BERG.ERG', 'berg', 'LU'))
    st = 5000.0
    lwa = lwa_head() + [sa20(st, 7), sa21()]
    lwa += [sa30(st, 0, 1203.0, 'PA'), sa30(st, 60, 1200.0, 'LU'), sa30(st, 1350, 1198.7), sa30(st, 1360, 1194.7),
            sa30(st, 1370, 1198.7), sa30(st, 1380, 1200.5, 'RU'), sa30(st, 1390, 1203.5, 'PE')]
    out(c, 'BERG.LWA', lwa + lwa_tail())
    erg = erg_head() + page_head()
    erg += block_a(5, 0.0, 1200.00, 50.0, 5.30, 0.200)
    erg += block_a(5, 0.0, 1201.00, 80.0, 6.30, 0.250)
    erg += erg_tail()
    out(c, 'BERG.ERG', erg)


# "~~temp.CTR" with three records, the header file found through the
# command prefix (a directory named KOPF.TXT does not count).
def tilde():
    c = 'tilde'
    d = case_dir(c)
    os.makedirs(os.path.join(d, 'PROJ1', 'WSP'))
    os.makedirs(os.path.join(d, 'work', 'KOPF.TXT'))
    out(c, 'PROJ1/WSP/kopf.txt', KOPF)
    out(c, 'work/KOPF.TXT/leer', ['kein Kopf'])
    out(c, 'work/~~temp.CTR', ctr('bsp.lwa', 'bsp.erg', '.x'))
    out(c, 'work/bsp.lwa', lwa_three())
    erg = erg_head() + page_head()
    erg += block_a(0, 300.0, 101.50, 10.0, 0.50, 0.500)
    erg += erg_tail()
    out(c, 'work/bsp.erg', erg)


def small_erg():
    return erg_head() + page_head() + block_a(0, 100.0, 102.00, 10.0, 2.00, 0.400) + erg_tail()


def frame_case(c, files):
    case_dir(c)
    for name, lines in files.items():
        out(c, name, lines)


def failures():
    std = {'KOPF.TXT': KOPF, 'BSP.LWA': lwa_three(), 'BSP.ERG': small_erg()}
    ctr_std = ctr('BSP.LWA', 'BSP.ERG', 'BSP')
    frame_case('no_kopf', {'GOLMIRA.CTR': ctr_std, 'BSP.LWA': lwa_three(), 'BSP.ERG': small_erg()})
    # no header file where a command prefix of 7 characters points (its name
    # keeps a blank before "\WSP")
    frame_case('no_kopf_prefix', {'work/GOLMIRA.CTR': ctr_std, 'work/BSP.LWA': lwa_three(),
                                  'work/BSP.ERG': small_erg(), 'kopf/WSP/KOPF.TXT': KOPF})
    # a header file of one line in the working directory
    frame_case('short_kopf', dict(std, **{'GOLMIRA.CTR': ctr_std, 'KOPF.TXT': KOPF[:1]}))
    frame_case('no_ctr', dict(std))
    frame_case('short_ctr', dict(std, **{'GOLMIRA.CTR': ctr_std[:2]}))
    frame_case('no_result', dict(std, **{'GOLMIRA.CTR': ctr('BSP.LWA', 'FEHLT.ERG', 'BSP')}))
    frame_case('no_lwa', dict(std, **{'GOLMIRA.CTR': ctr('FEHLT.LWA', 'BSP.ERG', 'BSP')}))
    # the result file has the name of the list per discharge
    frame_case('wkm_is_input', {'KOPF.TXT': KOPF, 'BSP.LWA': lwa_three(), 'BSP.WKM': small_erg(),
                                'GOLMIRA.CTR': ctr('BSP.LWA', 'bsp.wkm', 'bsp')})
    # the LWA file has the name of the list per profile
    frame_case('ueb_is_input', {'KOPF.TXT': KOPF, 'BSP.ueb': lwa_three(), 'BSP.ERG': small_erg(),
                                'GOLMIRA.CTR': ctr('BSP.UEB', 'BSP.ERG', 'BSP')})
    # the output name lies in a folder that does not exist
    frame_case('no_folder', dict(std, **{'GOLMIRA.CTR': ctr('BSP.LWA', 'BSP.ERG', 'FEHLT\\bsp.x')}))
    frame_case('err_blocked', dict(std, **{'GOLMIRA.CTR': ctr_std, 'GOLMIRA.ERR/leer': ['x']}))
    frame_case('log_blocked', dict(std, **{'GOLMIRA.CTR': ctr_std, 'GOLMIRA.LOG/leer': ['x']}))
    frame_case('log_full', dict(std, **{'GOLMIRA.CTR': ctr_std}))
    # the LWA file ends inside the points of the third profile
    frame_case('lwa_ends', dict(std, **{'GOLMIRA.CTR': ctr_std, 'BSP.LWA': lwa_three()[:-5],
                                        'BSP.ERG': erg_head() + page_head() +
                                        block_a(0, 100.0, 102.00, 10.0, 2.00, 0.400) +
                                        block_a(0, 300.0, 101.50, 10.0, 0.50, 0.500)}))
    lwa = lwa_three()
    k = lwa.index(sa30(100.0, 20, 100.0))
    lwa[k] = lwa[k][:28] + 'x' + lwa[k][29:]
    frame_case('lwa_garbled', dict(std, **{'GOLMIRA.CTR': ctr_std, 'BSP.LWA': lwa}))
    lwa = lwa_three()
    lwa[lwa.index(sa20(100.0, 5))] = sa20(100.0, 1001)
    frame_case('lwa_points', dict(std, **{'GOLMIRA.CTR': ctr_std, 'BSP.LWA': lwa}))
    # the calculation aborted before its first station: no station list
    frame_case('abort_first', dict(std, **{'GOLMIRA.CTR': ctr_std, 'BSP.ERG': erg_head() + page_head() + [
        ' RECHNUNG ABGEBROCHEN: KEINE LOESUNG BEI STATION 0.100'] + erg_tail()}))
    # a discharge of 123456 m3/s, too wide for its field in the list per
    # discharge even without decimals
    frame_case('too_wide', dict(std, **{'GOLMIRA.CTR': ctr_std, 'BSP.ERG': erg_head() + page_head() +
                                        block_a(0, 100.0, 102.00, 10.0, 2.00, 0.400) +
                                        block_b(0, 100.0, 104.20, 123456.0, 4.20, 0.410) + erg_tail()}))
    # no "ERGEBNISSE" line: nothing to list
    frame_case('no_results', dict(std, **{'GOLMIRA.CTR': ctr_std, 'BSP.ERG': erg_head()[:-1] + erg_tail()}))
    # a water level field of asterisks
    bad = block_a(0, 200.0, 102.00, 10.0, 0.50, 0.300)
    bad[1] = bad[1][:15] + '********' + bad[1][23:]
    frame_case('block_bad', dict(std, **{'GOLMIRA.CTR': ctr_std, 'BSP.ERG': erg_head() + page_head() + bad +
                                         block_a(0, 300.0, 101.50, 10.0, 0.50, 0.500)}))


# Banks and water levels above 1000 m: station 100 has the shape of profile
# 100 of lwa_three 1130 m higher (left bank LU at 1234.00), station 200 the
# same shape 1000 m lower (LU at 234.00); Q 10 reaches 1233.96 / 233.96, Q 20
# 1234.04 / 234.04.
def mountain():
    c = 'mountain'
    start(c, ctr('BERG.LWA', 'BERG.ERG', 'berg', 'LU'))
    lwa = lwa_head()
    for st, dz in ((100.0, 1130.0), (200.0, 130.0)):
        lwa += [sa20(st, 5), sa21()]
        lwa += [sa30(st, 0, 106.0 + dz, 'PA'), sa30(st, 10, 104.0 + dz, 'LU'), sa30(st, 20, 100.0 + dz),
                sa30(st, 30, 104.5 + dz, 'RU'), sa30(st, 40, 106.5 + dz, 'PE')]
    out(c, 'BERG.LWA', lwa + lwa_tail())
    erg = erg_head() + page_head()
    for q, w, frou in ((10.0, 1233.96, 0.40), (20.0, 1234.04, 0.41)):
        erg += block_a(0, 100.0, w, q, round(w - 1230.0, 2), frou)
        erg += block_a(0, 200.0, round(w - 1000.0, 2), q, round(w - 1230.0, 2), frou + 0.1)
    erg += erg_tail()
    out(c, 'BERG.ERG', erg)


# Discharges of 1234.56, 12345.67 and 100000 m3/s at one station of the
# shape of profile 100 of lwa_three (layout B, whose fields hold them).
def big_q():
    c = 'big_q'
    start(c, ctr('BIG.LWA', 'BIG.ERG', 'big', 'LU'))
    out(c, 'BIG.LWA', lwa_head() + [sa20(100.0, 5), sa21()] + v_profile(100.0) + lwa_tail())
    erg = erg_head() + page_head()
    for q, w, frou in ((1234.56, 102.00, 0.40), (12345.67, 104.20, 0.41), (100000.0, 105.00, 0.42)):
        erg += block_b(0, 100.0, w, q, round(w - 100.0, 2), frou)
    erg += erg_tail()
    out(c, 'BIG.ERG', erg)


# Three runs over stations 100 and 200 (shape of profile 100 of lwa_three)
# in the order given: discharge, water levels at 100 and 200, Froude numbers.
ORDER_RUNS = {85.0: (103.50, 104.50, 0.45, 0.55), 48.0: (102.80, 103.00, 0.44, 0.54),
              3.2: (100.90, 101.00, 0.43, 0.53)}


def order_case(c, qs):
    start(c, ctr('FOLGE.LWA', 'FOLGE.ERG', 'folge', 'LU'))
    lwa = lwa_head()
    for st in (100.0, 200.0):
        lwa += [sa20(st, 5), sa21()] + v_profile(st)
    out(c, 'FOLGE.LWA', lwa + lwa_tail())
    erg = erg_head() + page_head()
    for q in qs:
        w1, w2, f1, f2 = ORDER_RUNS[q]
        erg += block_a(0, 100.0, w1, q, round(w1 - 100.0, 2), f1)
        erg += block_a(0, 200.0, w2, q, round(w2 - 100.0, 2), f2)
    erg += erg_tail()
    out(c, 'FOLGE.ERG', erg)


def runs_descending():
    order_case('runs_descending', (85.0, 48.0, 3.2))


def runs_mixed():
    order_case('runs_mixed', (48.0, 3.2, 85.0))


# Stations close together: 100.01 and 100.02, 150 km + 0.00 and + 0.60,
# 1000 km + 0.00 and + 0.50, each a profile of the shape of profile 100 of
# lwa_three, in two runs (Q 10 at 102.00, Q 20 at 104.20); the Froude
# numbers tell the stations apart.
CLOSE = [(0, 100.01), (0, 100.02), (150, 0.0), (150, 0.60), (1000, 0.0), (1000, 0.50)]


def close_stations():
    c = 'close_stations'
    start(c, ctr('NAH.LWA', 'NAH.ERG', 'nah', 'LU'))
    lwa = lwa_head()
    for km, m in CLOSE:
        st = km * 1000.0 + m
        lwa += [sa20(st, 5), sa21()] + v_profile(st)
    out(c, 'NAH.LWA', lwa + lwa_tail())
    erg = erg_head() + page_head()
    for q, w, f0 in ((10.0, 102.00, 0.41), (20.0, 104.20, 0.51)):
        for k, (km, m) in enumerate(CLOSE):
            erg += block_a(km, m, w, q, round(w - 100.0, 2), round(f0 + 0.01 * k, 2))
    erg += erg_tail()
    out(c, 'NAH.ERG', erg)


# A result station 0.06 m off its profile (100.06 for 100.00; the
# tolerance is 0.05), then station 300 of lwa_three.
def off_profile():
    c = 'off_profile'
    start(c, ctr('BSP.LWA', 'BSP.ERG', 'BSP', 'LU'))
    out(c, 'BSP.LWA', lwa_three())
    erg = erg_head() + page_head()
    erg += block_a(0, 100.06, 102.00, 10.0, 2.00, 0.400)
    erg += block_a(0, 300.0, 101.50, 10.0, 0.50, 0.500)
    erg += erg_tail()
    out(c, 'BSP.ERG', erg)


CASES = {'mountain': mountain, 'big_q': big_q, 'runs_descending': runs_descending, 'runs_mixed': runs_mixed,
         'close_stations': close_stations, 'off_profile': off_profile,
'basic': basic, 'layouts': layouts, 'notfound': notfound, 'branches': branches,
         'branches_lower_below': branches_lower_below, 'branches_higher_below': branches_higher_below,
         'tilde': tilde, 'long_river': long_river, 'large_discharges': large_discharges, 'wide_high': wide_high,
         'failures': failures}

if __name__ == '__main__':
    for name in (sys.argv[1:] or CASES):
        CASES[name]()
