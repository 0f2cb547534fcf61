#!/usr/bin/python3
# Writes the expected outputs of GOLMIRA's end-to-end cases into
# <case>/expected/. Every record is written out by hand from the inputs of
# make_fixtures.py and the rules of the lists; the numbers worked out are
# noted beside them (double-precision arithmetic, printed rounded). A
# station in a list-directed record (the station list, the log, the error
# file) is a double, shown by its shortest digits that read back as the
# value, right-aligned in 20 columns and 5 blanks after a blank
# ("                100.0     "); the tables below note a station's 17
# digits ("   100.00000000000000     ") where they show its exact value.
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fixtures import write  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def out(case, name, records):
    d = os.path.join(HERE, case, 'expected')
    os.makedirs(d, exist_ok=True)
    write(os.path.join(d, name), records)


def listed(rec):
    # the value of a 17-digit record by its shortest digits (Python's repr
    # gives them), right-aligned in the 20 columns before the 5 blanks
    t = repr(float(rec))
    if '.' not in t:
        t += '.0'
    return ' ' + t.rjust(20) + ' ' * 5


def fresh(case):
    d = os.path.join(HERE, case, 'expected')
    if os.path.isdir(d):
        shutil.rmtree(d)


def pad(s, n):
    return s.ljust(n)[:n]


ERR_HEAD = [' Fehlermeldungen : ', '']
LOG_START = ['  AUSWERTUNG von WSP-ERGEBNISSEN ', '', '  Ausgabedateien : *.WKM, *.UEB , *.MAX , *.XLX', '']
END = ['', '         ENDE GOLMIRA']
WKM_HEAD = ['~', '~', '   Station   Q     WSP    U-li     U-re  W-Tiefe   li  Breite re  Froude  IVZ']
UEB_HEAD = ['~', '~', '  Station    Uf-li   Uf-re   Q  ue-li WSP ue-r W-Tiefe   li  Breite re  Froude']
LEGEND = [' ', '##:   Bedeutung der Markierungen', '      --------------------------', '      *  : Ausuferung',
          '      d  : Durchlass', '      u  : ueberfluteter Durchlass',
          '      ~  : sehr flache Neigung des Vorlandes', '      >  : Ueberflutung ueber Profil hinaus', ' ']
MAX_HEAD = ['~', '~', '  Station    Uf-li   Uf-re  Qmax       WSP     Tiefe', ' ']
INPUT_ERROR = [' **** FEHLER EINGABEDATEI ****', '      pruefen, ob verfuegbar']


def log_names(lwa, erg):
    return ['  Datei-Namen aus GOLMIRA.CTR :', '  ' + pad(lwa, 60), '  ' + pad(erg, 60), '']


def log_found(lwa, erg):
    return [' Eingabedaten gefunden, Datei: ' + pad(lwa, 60), ' Ergebnisse gefunden, Datei: ' + pad(erg, 60)]


def log_results(base):
    return ['  Ende dritter Teil', '', '  Ergebnisdateien :',
            '  ' + base + '*.WKM(Profile fuer jeden Abfluss, mit Wassertiefe!',
            '  ' + base + '*.UEB (Abfluesse fuer jedes Profil mit Ueberlast)',
            '  ' + base + '*.MAX (bordvoller Abfluss pro Profil)',
            '  ' + base + '*.XLX (Laengsschnittdaten fuer Excel)']


# ------------------------------------------------------------------ basic
# Profile 100 (mode LU): banks at LU (104.00) and PE (106.50), lowest point
# 3 (y 20, z 100). Profile 200: culvert, soffit 103.50. Profile 300: banks
# LU 103.00, PE 104.00 replaced by the "R" marker of point 5 (103.00);
# flat bottom of points 3 and 4: lowest point y (10 + 15) / 2 = 12.5.
def basic():
    c = 'basic'
    fresh(c)
    out(c, 'GOLMIRA.ERR', ERR_HEAD)
    wkm = WKM_HEAD + [
        # 100, W 102.00: right 100 -> 104.5 over 10 m, s 0.45: 20 + 2 / 0.45 = 24.44, width 4.44;
        # left 104 -> 100, s -0.4: 20 - 5 = 15, width 5.00
        '    100.00 10.00 102.00 104.00   106.50     2.00     5.00   4.44    0.40   0',
        '    200.00 10.00 102.00 103.50   103.50     0.50  d  0.00   0.00 d  0.30   0',
        # 300, W 101.50: right 101 -> 103 over 5 m, s 0.4: 15 + 1.25 = 16.25, width 3.75;
        # left 103 -> 101: 10 - 1.25 = 8.75, width 3.75
        '    300.00 10.00 101.50 103.00   103.00     0.50     3.75   3.75    0.50   0',
        # 100, W 104.20 above LU: right 20 + 4.2 / 0.45 = 29.33 (9.33); left on the segment
        # 106 -> 104 (s -0.2): 10 - 0.2 / 0.2 = 9.00, width 11.00
        '    100.00 20.00 104.20 104.00** 106.50     4.20    11.00   9.33    0.41   0',
        '    200.00 20.00 103.00 103.50   103.50     1.00  d  0.00   0.00 d  0.31   0',
        # 300, W 102.60: 15 + 1.6 / 0.4 = 19.00 (6.50); 10 - 4 = 6.00 (6.50)
        '    300.00 20.00 102.60 103.00   103.00     1.60     6.50   6.50    0.51   0',
        # 100, W 105.00: right 104.5 -> 106.5 (s 0.2): 30 + 2.5 = 32.5 (12.50); left 10 - 5 = 5 (15.00)
        '    100.00 30.00 105.00 104.00** 106.50     5.00    15.00  12.50    0.42   0',
        '    200.00 30.00 104.50 103.50** 103.50**   2.50  d  0.00   0.00 d  0.32   0',
        # 300, W 103.40 above both banks: right 103 -> 104 (s 0.2): 20 + 2 = 22 (9.50);
        # left 105 -> 103 (s -0.4): 5 - 1 = 4 (8.50)
        '    300.00 30.00 103.40 103.00** 103.00**   2.40     8.50   9.50    0.52   0',
    ]
    out(c, 'BSP.WKM', wkm)
    out(c, 'BSP.ueb', UEB_HEAD + [
        '    100.00  104.00  106.50 10.00    102.00      2.00      5.00    4.44    0.40',
        '                           20.00  **104.20      4.20     11.00    9.33    0.41',
        '                           30.00  **105.00      5.00     15.00   12.50    0.42',
        '    200.00  103.50  103.50 10.00    102.00      0.50 d    0.00    0.00 d  0.30',
        '                           20.00    103.00      1.00 d    0.00    0.00 d  0.31',
        '                           30.00  **104.50**    2.50 d    0.00    0.00 d  0.32',
        '    300.00  103.00  103.00 10.00    101.50      0.50      3.75    3.75    0.50',
        '                           20.00    102.60      1.60      6.50    6.50    0.51',
        '                           30.00  **103.40**    2.40      8.50    9.50    0.52',
    ] + LEGEND)
    out(c, 'BSP.XLX', [' Station   10.00   20.00   30.00',
                       '  100.00  102.00  104.20  105.00',
                       '  200.00  102.00  103.00  104.50',
                       '  300.00  101.50  102.60  103.40'])
    out(c, 'statlist.lis', ['                100.0     ', '                200.0     ', '                300.0     '])
    out(c, 'BSP.MAX', MAX_HEAD + [
        # 100: left bank 104.00 passed between 10 (102.00) and 20 (104.20):
        # 10 + 10 / 2.2 * 2 = 19.09; depth 2 + 2.2 / 2.2 * 2 = 4.00
        '    100.00  104.00  106.50  19.09    104.00     4.00',
        # 200: both banks 103.50 between 20 (103.00) and 30 (104.50):
        # 20 + 10 / 1.5 * 0.5 = 23.33; depth 1 + 1.5 / 1.5 * 0.5 = 1.50
        '    200.00  103.50  103.50  23.33    103.50     1.50',
        # 300: both banks 103.00 between 20 (102.60) and 30 (103.40):
        # 20 + 10 / 0.8 * 0.4 = 25.00; depth 1.6 + 0.8 / 0.8 * 0.4 = 2.00
        '    300.00  103.00  103.00  25.00    103.00     2.00',
    ])
    out(c, 'GOLMIRA.LOG', LOG_START + log_names('BSP.LWA', 'BSP.ERG') + log_found('BSP.LWA', 'BSP.ERG') + [
        '  Ende erster Teil',
        ' Station :                100.0     ', ' Station :                200.0     ', ' Station :                300.0     ',
        '', '  Ende zweiter Teil',
        ' Neue Station    100.00  104.00  106.50',
        ' Neue Station    200.00  103.50  103.50',
        ' Neue Station    300.00  103.00  103.00',
    ] + log_results('BSP') + END)


# ---------------------------------------------------------------- layouts
# Mode PA. Profile 12345.50: banks PA (point 2, 104.00) and PE (point 5,
# 102.00); lowest point 3 (y 10); limit points of the water line PA and PE.
# Profile 12400.00 (no SA21): banks PA 105.00 replaced by the "L" marker of
# point 4 (102.50) and PE 106.00; vertical steps at y 0 and y 20.
def layouts():
    c = 'layouts'
    fresh(c)
    out(c, 'ERGEBNIS.WKM', WKM_HEAD + [
        # W 101.50: right on 101 -> 102 over 20 m, s 0.05 < 0.1: 20 + 10 = 30, width 20.00, "~";
        # left on 104 -> 100 over 10 m: 10 - 1.5 / 0.4 = 6.25, width 3.75
        '  12345.50100.00 101.50 104.00   102.00     1.50     3.75  20.00 ~  0.30   0',
        # W 101.00: right 100 -> 102.5 (s 0.25): 10 + 4 = 14 (4.00); left 102 -> 100: 10 - 5 = 5 (5.00)
        '  12400.00100.00 101.00 102.50   106.00     1.00     5.00   4.00    0.25   0',
        # older layout, W 102.50 above PE (102.00): ">", to the last point 45 - 10 = 35.00;
        # left 10 - 2.5 / 0.4 = 3.75, width 6.25
        '  12345.50200.00 102.50 104.00   102.00**   2.50     6.25  35.00 >  0.35   0',
        # W 103.00 above the left bank 102.50: right on the step at y 20 (10.00),
        # left on the step at y 0 (10.00)
        '  12400.00200.00 103.00 102.50** 106.00     3.00    10.00  10.00    0.33   0',
        # discharge 1250.00 too wide for F6.2 with its decimals: F6.1;
        # W 104.50 above PA and PE: "<" (10 - (-5) = 15.00)
        '  12345.501250.0 104.50 104.00** 102.00**   4.50  < 15.00  35.00 >  0.40   0',
        ' ABBRUCH RECHNUNG',
        '  12400.001250.0 105.00 102.50** 106.00     5.00    10.00  10.00    0.41   0',
    ])
    # The records of the third run read back like the others (its discharge
    # in F6.1); the abort record stops nothing but gives its message.
    out(c, 'ERGEBNIS.ueb', UEB_HEAD + [
        '  12345.50  104.00  102.00100.00    101.50      1.50      3.75   20.00 ~  0.30',
        '                          200.00    102.50**    2.50      6.25   35.00 >  0.35',
        '                          1250.0  **104.50**    4.50 <   15.00   35.00 >  0.40',
        '  12400.00  102.50  106.00100.00    101.00      1.00      5.00    4.00    0.25',
        '                          200.00  **103.00      3.00     10.00   10.00    0.33',
        '                          1250.0  **105.00      5.00     10.00   10.00    0.41',
    ] + LEGEND)
    out(c, 'ERGEBNIS.XLX', [' Station  100.00  200.00 1250.00',
                            '12345.50  101.50  102.50  104.50',
                            '12400.00  101.00  103.00  105.00'])
    out(c, 'statlist.lis', ['              12345.5     ', '              12400.0     '])
    out(c, 'ERGEBNIS.MAX', MAX_HEAD + [
        # right bank 102.00 between 100 (101.50) and 200 (102.50): 100 + 100 * 0.5 = 150.00;
        # depth 1.5 + 1 * 0.5 = 2.00
        '  12345.50  104.00  102.00 150.00    102.00     2.00',
        # left bank 102.50 between 100 (101.00) and 200 (103.00): 100 + 50 * 1.5 = 175.00;
        # depth 1 + 1 * 1.5 = 2.50
        '  12400.00  102.50  106.00 175.00    102.50     2.50',
    ])
    out(c, 'GOLMIRA.ERR', ERR_HEAD + [' Abbruch bei Station:              12345.5     '])
    out(c, 'GOLMIRA.LOG', LOG_START + log_names('LAUF.LWA', 'LAUF.ERG') + log_found('LAUF.LWA', 'LAUF.ERG') + [
        '      In *.ERG ist die Rechnung abgebrochen',
        '        1250.00 war der letzte Abfluss',
        '     pruefen, ob Auswertung sinnvoll moeglich',
        '  Ende erster Teil',
        ' Abbruch bei Station:              12345.5     ',
        ' Station :              12345.5     ', ' Station :              12400.0     ',
        '', '  Ende zweiter Teil',
        ' Neue Station  12345.50  104.00  102.00',
        ' Neue Station  12400.00  102.50  106.00',
    ] + log_results('ERGEBNIS') + [
        '', ' Rechnung mit aelterer Version als TALVO', ' Achtung : Ergebnisformat hat sich geaendert', '',
    ] + END)


# --------------------------------------------------------------- notfound
# Station 250 is searched for six times over the file; the line read last
# without error is the "99" line (station field blank: 0). The station is
# 250 rounded to 0.001: 250000 / 1000 = 250 exactly. Its block is missing
# from the lists: status 1.
def notfound():
    c = 'notfound'
    fresh(c)
    out(c, 'BSP.WKM', WKM_HEAD + [
        '    100.00 10.00 102.00 104.00   106.50     2.00     5.00   4.44    0.40   0',
        '    300.00 10.00 101.50 103.00   103.00     0.50     3.75   3.75    0.50   0',
    ])
    out(c, 'GOLMIRA.ERR', ERR_HEAD + [' Stat nicht gefunden:                250.0     '] * 4 + [
        ' Vergleich:               statwsp               station     station - statwsp',
        ' Vergleich:          0.0000000000        250.0000000000        250.0000000000',
        # the block is left out of the lists: the result file and the station
        '      Datei : BSP.ERG', '      Station :     250.000',
    ])
    # one discharge per station: the bank is never reached (" >>")
    out(c, 'BSP.MAX', MAX_HEAD + ['    100.00  104.00  106.50  10.00    102.00 >>  2.00',
                                  '    300.00  103.00  103.00  10.00    101.50 >>  0.50'])
    out(c, 'GOLMIRA.LOG', LOG_START + log_names('BSP.LWA', 'BSP.ERG') + log_found('BSP.LWA', 'BSP.ERG') + [
        '  Ende erster Teil', ' Station :                100.0     ', ' Station :                300.0     ',
        '', '  Ende zweiter Teil',
        ' Neue Station    100.00  104.00  106.50', ' Neue Station    300.00  103.00  103.00',
    ] + log_results('BSP') + END)


# --------------------------------------------------------------- branches
# Four profiles of the shape of basic's profile 100 (banks LU 104.00 and PE
# 106.50, lowest point y 20): the widths of basic's station 100 at the
# water levels 102.00 and 104.20. Branch 2 holds 100 and 200, branch 1 300
# and 400. Station list: 100 (branch 2) pending; 200 of the same branch
# lists 100; 300 (branch 1 begins, lower) lists the pending 200 first, then
# 300 - 0.001 = 299.99900000000002 is pending; 400 lists it; 100 (branch 2 begins
# again in the second run) lists the pending 400; the second run's stations
# are all in the list and add nothing.
def branches():
    c = 'branches'
    fresh(c)
    out(c, 'GOLMIRA.ERR', ERR_HEAD)
    # station, branch number, Froude number of each run
    stations = (('100.00', '2', '0.40', '0.50'), ('200.00', '2', '0.41', '0.51'),
                ('300.00', '1', '0.42', '0.52'), ('400.00', '1', '0.43', '0.53'))
    runs = ('10.00 102.00 104.00   106.50     2.00     5.00   4.44', '20.00 104.20 104.00** 106.50     4.20    11.00   9.33')
    out(c, 'ZWEIG.WKM', WKM_HEAD + ['    %s %s    %s   %s' % (st, runs[k], fr[k], ivz)
                                   for k in (0, 1) for st, ivz, *fr in stations])
    out(c, 'statlist.lis', ['                100.0     ', '                200.0     ', '              299.999     ',
                            '                400.0     '])
    # 299.99900000000002 prints as 300.00 and collects the records of 300.00
    # (0.001 apart, tolerance 0.01)
    ueb = UEB_HEAD
    for st, f1, f2 in (('100.00', '0.40', '0.50'), ('200.00', '0.41', '0.51'), ('300.00', '0.42', '0.52'),
                       ('400.00', '0.43', '0.53')):
        ueb = ueb + ['    ' + st + '  104.00  106.50 10.00    102.00      2.00      5.00    4.44    ' + f1,
                     '                           20.00  **104.20      4.20     11.00    9.33    ' + f2]
    out(c, 'ZWEIG.ueb', ueb + LEGEND)
    out(c, 'ZWEIG.XLX', [' Station   10.00   20.00',
                         '  100.00  102.00  104.20',
                         '  200.00  102.00  104.20',
                         '  300.00  102.00  104.20',
                         '  400.00  102.00  104.20'])
    # left bank 104.00 between 10 (102.00) and 20 (104.20): 10 + 10 / 2.2 * 2 = 19.09;
    # depth 2 + 2.2 / 2.2 * 2 = 4.00
    out(c, 'ZWEIG.MAX', MAX_HEAD + ['    ' + st + '  104.00  106.50  19.09    104.00     4.00'
                                    for st in ('100.00', '200.00', '300.00', '400.00')])
    out(c, 'GOLMIRA.LOG', LOG_START + log_names('ZWEIG.LWA', 'ZWEIG.ERG') + log_found('ZWEIG.LWA', 'ZWEIG.ERG') + [
        '  Ende erster Teil',
        ' Station :                100.0     ', ' Station :                200.0     ', ' Station :              299.999     ',
        ' Station :                400.0     ',
        '', '  Ende zweiter Teil',
        ' Neue Station    100.00  104.00  106.50', ' Neue Station    200.00  104.00  106.50',
        ' Neue Station    300.00  104.00  106.50', ' Neue Station    400.00  104.00  106.50',
    ] + log_results('ZWEIG') + END)


# ------------------------------------------------- branches below pending
# Profiles of the shape of basic's profile 100 (banks LU 104.00 and PE
# 106.50, lowest point 3 at y 20, z 100). Widths at a water level W: right
# on 100 -> 104.5 (s 0.45): (W - 100) / 0.45, above 104.5 on 104.5 -> 106.5
# (s 0.2): 10 + (W - 104.5) / 0.2; left on 104 -> 100 (s -0.4):
# (W - 100) / 0.4, above 104 on 106 -> 104 (s -0.2): 10 + (W - 104) / 0.2.
#   W 101.80: left 4.50, right 4.00    W 104.50: left 12.50, right 10.00
#   W 102.70: left 6.75, right 6.00    W 105.00: left 15.00, right 12.50
#   W 103.60: left 9.00, right 8.00    W 104.90: left 14.50, right 12.00
#   W 102.20: left 5.50, right 4.89    W 104.20: left 11.00, right  9.33
# The second run lies above the left bank (104.00) only: "**" after U-li,
# and the bank-full discharge between 10 at W1 and 20 at W2 is
# 10 + 10 / (W2 - W1) * (104 - W1), the depth W1 - 100 + (104 - W1) = 4.00:
#   101.80 / 104.50: 10 + 10 / 2.7 * 2.2 = 18.15
#   102.70 / 105.00: 10 + 10 / 2.3 * 1.3 = 15.65
#   103.60 / 104.90: 10 + 10 / 1.3 * 0.4 = 13.08
#   102.20 / 104.20: 10 + 10 / 2.0 * 1.8 = 19.00
def branch_case(c, stations, wkm, ueb, xlx, maxl):
    fresh(c)
    out(c, 'GOLMIRA.ERR', ERR_HEAD)
    out(c, 'ZWEIG.WKM', WKM_HEAD + wkm)
    out(c, 'statlist.lis', [listed(v) for v, _ in stations])
    out(c, 'ZWEIG.ueb', UEB_HEAD + ueb + LEGEND)
    out(c, 'ZWEIG.XLX', [' Station   10.00   20.00'] + xlx)
    out(c, 'ZWEIG.MAX', MAX_HEAD + maxl)
    out(c, 'GOLMIRA.LOG', LOG_START + log_names('ZWEIG.LWA', 'ZWEIG.ERG') + log_found('ZWEIG.LWA', 'ZWEIG.ERG') +
        ['  Ende erster Teil'] + [' Station :' + listed(v) for v, _ in stations] + ['', '  Ende zweiter Teil'] +
        [' Neue Station' + st + '  104.00  106.50' for _, st in stations] + log_results('ZWEIG') + END)


# 100 of branch 2, then 50 and 60 of branch 1, in each run. Station list:
# 100 pending; 50 (branch 1 begins, lower) lists 100, then 50 - 0.001 =
# 49.999000000000002 is pending; 60 lists it; 100 (branch 2 begins again in
# the second run) lists the pending 60; nothing else is new. 49.999 prints
# as 50.00 and collects the records of 50.00 (0.001 apart, tolerance 0.01).
def branches_lower_below():
    branch_case('branches_lower_below',
                [('   100.00000000000000     ', '    100.00'), ('   49.999000000000002     ', '     50.00'),
                 ('   60.000000000000000     ', '     60.00')],
                ['    100.00 10.00 101.80 104.00   106.50     1.80     4.50   4.00    0.41   2',
                 '     50.00 10.00 102.70 104.00   106.50     2.70     6.75   6.00    0.42   1',
                 '     60.00 10.00 103.60 104.00   106.50     3.60     9.00   8.00    0.43   1',
                 '    100.00 20.00 104.50 104.00** 106.50     4.50    12.50  10.00    0.51   2',
                 '     50.00 20.00 105.00 104.00** 106.50     5.00    15.00  12.50    0.52   1',
                 '     60.00 20.00 104.90 104.00** 106.50     4.90    14.50  12.00    0.53   1'],
                ['    100.00  104.00  106.50 10.00    101.80      1.80      4.50    4.00    0.41',
                 '                           20.00  **104.50      4.50     12.50   10.00    0.51',
                 '     50.00  104.00  106.50 10.00    102.70      2.70      6.75    6.00    0.42',
                 '                           20.00  **105.00      5.00     15.00   12.50    0.52',
                 '     60.00  104.00  106.50 10.00    103.60      3.60      9.00    8.00    0.43',
                 '                           20.00  **104.90      4.90     14.50   12.00    0.53'],
                ['  100.00  101.80  104.50',
                 '   50.00  102.70  105.00',
                 '   60.00  103.60  104.90'],
                ['    100.00  104.00  106.50  18.15    104.00     4.00',
                 '     50.00  104.00  106.50  15.65    104.00     4.00',
                 '     60.00  104.00  106.50  13.08    104.00     4.00'])


# 300 and 400 of branch 1, then 100 and 200 of branch 2 (a higher branch
# beginning below the pending 400), in each run. Station list: 300 pending;
# 400 lists 300; 100 (branch 2 begins below the pending 400) lists 400, then
# 100 - 0.001 = 99.998999999999995 is pending; 200 lists it; 300 (branch 1 begins
# again in the second run) lists the pending 200; nothing else is new.
def branches_higher_below():
    branch_case('branches_higher_below',
                [('   300.00000000000000     ', '    300.00'), ('   400.00000000000000     ', '    400.00'),
                 ('   99.998999999999995     ', '    100.00'), ('   200.00000000000000     ', '    200.00')],
                ['    300.00 10.00 101.80 104.00   106.50     1.80     4.50   4.00    0.41   1',
                 '    400.00 10.00 102.70 104.00   106.50     2.70     6.75   6.00    0.42   1',
                 '    100.00 10.00 103.60 104.00   106.50     3.60     9.00   8.00    0.43   2',
                 '    200.00 10.00 102.20 104.00   106.50     2.20     5.50   4.89    0.44   2',
                 '    300.00 20.00 104.50 104.00** 106.50     4.50    12.50  10.00    0.51   1',
                 '    400.00 20.00 105.00 104.00** 106.50     5.00    15.00  12.50    0.52   1',
                 '    100.00 20.00 104.90 104.00** 106.50     4.90    14.50  12.00    0.53   2',
                 '    200.00 20.00 104.20 104.00** 106.50     4.20    11.00   9.33    0.54   2'],
                ['    300.00  104.00  106.50 10.00    101.80      1.80      4.50    4.00    0.41',
                 '                           20.00  **104.50      4.50     12.50   10.00    0.51',
                 '    400.00  104.00  106.50 10.00    102.70      2.70      6.75    6.00    0.42',
                 '                           20.00  **105.00      5.00     15.00   12.50    0.52',
                 '    100.00  104.00  106.50 10.00    103.60      3.60      9.00    8.00    0.43',
                 '                           20.00  **104.90      4.90     14.50   12.00    0.53',
                 '    200.00  104.00  106.50 10.00    102.20      2.20      5.50    4.89    0.44',
                 '                           20.00  **104.20      4.20     11.00    9.33    0.54'],
                ['  300.00  101.80  104.50',
                 '  400.00  102.70  105.00',
                 '  100.00  103.60  104.90',
                 '  200.00  102.20  104.20'],
                ['    300.00  104.00  106.50  18.15    104.00     4.00',
                 '    400.00  104.00  106.50  15.65    104.00     4.00',
                 '    100.00  104.00  106.50  13.08    104.00     4.00',
                 '    200.00  104.00  106.50  19.00    104.00     4.00'])


# ------------------------------------------------------------- long river
# Stations of km 300, 1000 and 2400: 300123.45, 1000200.00 and 2400150.15
# as read. The profiles and water levels are those of branches_lower_below
# (widths and bank-full discharges worked out there), all of branch 0. The
# station list holds the doubles read from the list per discharge
# (300123.45 is a little above its decimal value, 2400150.15 a little
# below); the spreadsheet table's F8.2 holds them with fewer decimals:
# 300123.5, 1000200. and 2400150.
def long_river():
    c = 'long_river'
    fresh(c)
    out(c, 'GOLMIRA.ERR', ERR_HEAD)
    out(c, 'LANG.WKM', WKM_HEAD + [
        ' 300123.45 10.00 101.80 104.00   106.50     1.80     4.50   4.00    0.41   0',
        '1000200.00 10.00 102.70 104.00   106.50     2.70     6.75   6.00    0.42   0',
        '2400150.15 10.00 103.60 104.00   106.50     3.60     9.00   8.00    0.43   0',
        ' 300123.45 20.00 104.50 104.00** 106.50     4.50    12.50  10.00    0.51   0',
        '1000200.00 20.00 105.00 104.00** 106.50     5.00    15.00  12.50    0.52   0',
        '2400150.15 20.00 104.90 104.00** 106.50     4.90    14.50  12.00    0.53   0',
    ])
    stations = ['   300123.45000000001     ', '   1000200.0000000000     ', '   2400150.1499999999     ']
    out(c, 'statlist.lis', [listed(v) for v in stations])
    out(c, 'LANG.ueb', UEB_HEAD + [
        ' 300123.45  104.00  106.50 10.00    101.80      1.80      4.50    4.00    0.41',
        '                           20.00  **104.50      4.50     12.50   10.00    0.51',
        '1000200.00  104.00  106.50 10.00    102.70      2.70      6.75    6.00    0.42',
        '                           20.00  **105.00      5.00     15.00   12.50    0.52',
        '2400150.15  104.00  106.50 10.00    103.60      3.60      9.00    8.00    0.43',
        '                           20.00  **104.90      4.90     14.50   12.00    0.53',
    ] + LEGEND)
    out(c, 'LANG.XLX', [' Station   10.00   20.00',
                        '300123.5  101.80  104.50',
                        '1000200.  102.70  105.00',
                        '2400150.  103.60  104.90'])
    out(c, 'LANG.MAX', MAX_HEAD + [
        ' 300123.45  104.00  106.50  18.15    104.00     4.00',
        '1000200.00  104.00  106.50  15.65    104.00     4.00',
        '2400150.15  104.00  106.50  13.08    104.00     4.00',
    ])
    out(c, 'GOLMIRA.LOG', LOG_START + log_names('LANG.LWA', 'LANG.ERG') + log_found('LANG.LWA', 'LANG.ERG') +
        ['  Ende erster Teil'] + [' Station :' + listed(v) for v in stations] + ['', '  Ende zweiter Teil'] +
        [' Neue Station' + st + '  104.00  106.50' for st in (' 300123.45', '1000200.00', '2400150.15')] +
        log_results('LANG') + END)


# ------------------------------------------------------- large discharges
# Profiles of the shape of basic's profile 100 (banks LU 104.00 and PE
# 106.50), widths as worked out for branches_lower_below; at W 103.50: left
# 3.5 / 0.4 = 8.75, right 3.5 / 0.45 = 7.78. A discharge too wide for its
# F6.2 field keeps its value with fewer decimals (1000.0, 1500.0, 15000.),
# and every run is in every list. Bank-full discharges, the discharges read
# back from the list per profile:
#   150000.00: left bank 104.00 between 1500.0 (103.50) and 15000. (105.00):
#     1500 + 13500 / 1.5 * 0.5 = 6000.00; depth 3.5 + 1.5 / 1.5 * 0.5 = 4.00
#   150100.00: left bank between 1000.0 (101.80) and 1500.0 (104.50):
#     1000 + 500 / 2.7 * 2.2 = 1407.41; depth 1.8 + 2.7 / 2.7 * 2.2 = 4.00
# The stations print as 150000.0 and 150100.0 in the F8.2 columns of the
# spreadsheet table.
def large_discharges():
    c = 'large_discharges'
    fresh(c)
    out(c, 'GOLMIRA.ERR', ERR_HEAD)
    out(c, 'GROSS.WKM', WKM_HEAD + [
        ' 150000.00999.99 102.00 104.00   106.50     2.00     5.00   4.44    0.40   0',
        ' 150100.001000.0 101.80 104.00   106.50     1.80     4.50   4.00    0.41   0',
        ' 150000.001500.0 103.50 104.00   106.50     3.50     8.75   7.78    0.50   0',
        ' 150100.001500.0 104.50 104.00** 106.50     4.50    12.50  10.00    0.51   0',
        ' 150000.0015000. 105.00 104.00** 106.50     5.00    15.00  12.50    0.60   0',
        ' 150100.0015000. 104.90 104.00** 106.50     4.90    14.50  12.00    0.61   0',
    ])
    stations = ['   150000.00000000000     ', '   150100.00000000000     ']
    out(c, 'statlist.lis', [listed(v) for v in stations])
    out(c, 'GROSS.ueb', UEB_HEAD + [
        ' 150000.00  104.00  106.50999.99    102.00      2.00      5.00    4.44    0.40',
        '                          1500.0    103.50      3.50      8.75    7.78    0.50',
        '                          15000.  **105.00      5.00     15.00   12.50    0.60',
        ' 150100.00  104.00  106.501000.0    101.80      1.80      4.50    4.00    0.41',
        '                          1500.0  **104.50      4.50     12.50   10.00    0.51',
        '                          15000.  **104.90      4.90     14.50   12.00    0.61',
    ] + LEGEND)
    out(c, 'GROSS.XLX', [' Station  999.99 1500.0015000.00',
                         '150000.0  102.00  103.50  105.00',
                         '150100.0  101.80  104.50  104.90'])
    out(c, 'GROSS.MAX', MAX_HEAD + [
        ' 150000.00  104.00  106.506000.00    104.00     4.00',
        ' 150100.00  104.00  106.501407.41    104.00     4.00',
    ])
    out(c, 'GOLMIRA.LOG', LOG_START + log_names('GROSS.LWA', 'GROSS.ERG') + log_found('GROSS.LWA', 'GROSS.ERG') +
        ['  Ende erster Teil'] + [' Station :' + listed(v) for v in stations] + ['', '  Ende zweiter Teil'] +
        [' Neue Station' + st + '  104.00  106.50' for st in (' 150000.00', ' 150100.00')] +
        log_results('GROSS') + END)


# -------------------------------------------------------------- wide high
# Mode LU: banks LU (point 2, 1200.00) and PE (point 7, 1203.50); lowest
# point 4 (y 1360, z 1194.70).
#   W 1200.00 (not above the left bank): left on 1200.00 -> 1198.70 over
#     1290 m (s -0.001, "~"): 1350 - 1.3 / (1.3 / 1290) = 60, width 1300.00;
#     right on 1198.70 -> 1200.50 over 10 m (s 0.18): 1370 + 1.3 / 0.18 =
#     1377.22, width 17.22
#   W 1201.00 (above LU): left on 1203.00 -> 1200.00 over 60 m (s -0.05,
#     "~"): 60 - 1 / 0.05 = 40, width 1320.00; right on 1200.50 -> 1203.50
#     (s 0.3): 1380 + 0.5 / 0.3 = 1381.67, width 21.67
# A width of 1300 and more and a water level of 1000 and more keep their
# values with fewer decimals where their fields are narrow (F6.2). Bank-full:
# the left bank 1200.00 between 50.00 (1200.0) and 80.00 (1201.0):
# 50 + 30 / 1 * 0 = 50.00, depth 5.30; the bank height 1200.0 in F6.2.
def wide_high():
    c = 'wide_high'
    fresh(c)
    out(c, 'GOLMIRA.ERR', ERR_HEAD)
    out(c, 'BERG.WKM', WKM_HEAD + [
        '   5000.00 50.001200.001200.00  1203.50     5.30  ~1300.0  17.22    0.20   0',
        '   5000.00 80.001201.001200.00**1203.50     6.30  ~1320.0  21.67    0.25   0',
    ])
    out(c, 'statlist.lis', ['               5000.0     '])
    out(c, 'BERG.ueb', UEB_HEAD + [
        '   5000.00 1200.00 1203.50 50.00    1200.0      5.30 ~ 1300.00   17.22    0.20',
        '                           80.00  **1201.0      6.30 ~ 1320.00   21.67    0.25',
    ] + LEGEND)
    out(c, 'BERG.XLX', [' Station   50.00   80.00',
                        ' 5000.00 1200.00 1201.00'])
    out(c, 'BERG.MAX', MAX_HEAD + ['   5000.00 1200.00 1203.50  50.00    1200.0     5.30'])
    out(c, 'GOLMIRA.LOG', LOG_START + log_names('BERG.LWA', 'BERG.ERG') + log_found('BERG.LWA', 'BERG.ERG') +
        ['  Ende erster Teil', ' Station :               5000.0     ', '', '  Ende zweiter Teil',
         ' Neue Station   5000.00 1200.00 1203.50'] + log_results('BERG') + END)


# ------------------------------------------------------------------ tilde
# Output name ".x": the whole name is the base name. Three control records:
# mode LU. The header file is ..\PROJ1\WSP\KOPF.TXT.
def tilde():
    c = 'tilde'
    fresh(c)
    out(c, 'GOLMIRA.ERR', ERR_HEAD)
    out(c, '.X.WKM', WKM_HEAD + ['    300.00 10.00 101.50 103.00   103.00     0.50     3.75   3.75    0.50   0'])
    out(c, '.X.ueb', UEB_HEAD + ['    300.00  103.00  103.00 10.00    101.50      0.50      3.75    3.75    0.50'] +
        LEGEND)
    out(c, '.X.XLX', [' Station   10.00', '  300.00  101.50'])
    out(c, '.X.MAX', MAX_HEAD + ['    300.00  103.00  103.00  10.00    101.50 >>  0.50'])
    out(c, 'statlist.lis', ['                300.0     '])
    out(c, 'GOLMIRA.LOG', LOG_START + log_names('BSP.LWA', 'BSP.ERG') + log_found('BSP.LWA', 'BSP.ERG') + [
        '  Ende erster Teil', ' Station :                300.0     ', '', '  Ende zweiter Teil',
        ' Neue Station    300.00  103.00  103.00',
    ] + log_results('.X') + END)


# --------------------------------------------------------------- failures
def failures():
    names = log_names('BSP.LWA', 'BSP.ERG')

    # the header file: the message, then one record per place looked at
    kopf = [' **** FEHLER DATEI KOPF.TXT ****', '      pruefen, ob verfuegbar']
    fresh('no_kopf')
    out('no_kopf', 'GOLMIRA.ERR', ERR_HEAD + kopf + ['      Datei : KOPF.TXT', '      Datei : \\BERGAN\\KOPF.TXT',
                                                     '      Datei : \\MORVA\\WSP\\KOPF.TXT'])
    out('no_kopf', 'GOLMIRA.LOG', END)
    # the prefix "../kopf" padded to 8 characters
    fresh('no_kopf_prefix')
    out('no_kopf_prefix', 'GOLMIRA.ERR', ERR_HEAD + kopf + ['      Datei : KOPF.TXT',
                                                            '      Datei : \\BERGAN\\KOPF.TXT',
                                                            '      Datei : ../kopf \\WSP\\KOPF.TXT'])
    out('no_kopf_prefix', 'GOLMIRA.LOG', END)
    # found in the first place, but of one line
    fresh('short_kopf')
    out('short_kopf', 'GOLMIRA.ERR', ERR_HEAD + kopf + ['      Datei : KOPF.TXT'])
    out('short_kopf', 'GOLMIRA.LOG', END)

    control = [' **** FEHLER STEUERDATEI ****', '      pruefen, ob GOLMIRA.CTR verfuegbar']
    fresh('no_ctr')
    out('no_ctr', 'GOLMIRA.ERR', ERR_HEAD + control)
    out('no_ctr', 'GOLMIRA.LOG', LOG_START + ['         ENDE GOLMIRA'])
    fresh('short_ctr')
    out('short_ctr', 'GOLMIRA.ERR', ERR_HEAD + control)
    out('short_ctr', 'GOLMIRA.LOG', LOG_START + END)

    fresh('no_result')
    out('no_result', 'GOLMIRA.ERR', ERR_HEAD + INPUT_ERROR)
    out('no_result', 'GOLMIRA.LOG', LOG_START + log_names('BSP.LWA', 'FEHLT.ERG') + END)
    fresh('no_lwa')
    out('no_lwa', 'GOLMIRA.ERR', ERR_HEAD + INPUT_ERROR)
    out('no_lwa', 'GOLMIRA.LOG', LOG_START + log_names('FEHLT.LWA', 'BSP.ERG') + END)

    # the list per discharge would replace the result file: refused and
    # reported like a missing input file, the result file stays as it was
    fresh('wkm_is_input')
    out('wkm_is_input', 'GOLMIRA.ERR', ERR_HEAD + INPUT_ERROR)
    out('wkm_is_input', 'GOLMIRA.LOG', LOG_START + log_names('BSP.LWA', 'BSP.WKM') +
        [' Eingabedaten gefunden, Datei: ' + pad('BSP.LWA', 60)] + END)
    with open(os.path.join(HERE, 'wkm_is_input', 'in', 'BSP.WKM'), 'rb') as f:
        kept = f.read()
    with open(os.path.join(HERE, 'wkm_is_input', 'expected', 'BSP.WKM'), 'wb') as f:
        f.write(kept)

    # the list per discharge cannot be created (its folder does not exist):
    # reported like a missing input file
    fresh('no_folder')
    out('no_folder', 'GOLMIRA.ERR', ERR_HEAD + INPUT_ERROR)
    out('no_folder', 'GOLMIRA.LOG', LOG_START + names + [' Eingabedaten gefunden, Datei: ' + pad('BSP.LWA', 60)] + END)

    # the list per profile would replace the LWA file: step 2 stops, step 3
    # writes the head of the list of bank-full discharges only
    fresh('ueb_is_input')
    out('ueb_is_input', 'GOLMIRA.ERR', ERR_HEAD + [' **** FEHLER ERGEBNISDATEI ****'])
    out('ueb_is_input', 'BSP.WKM',
        WKM_HEAD + ['    100.00 10.00 102.00 104.00   106.50     2.00     5.00   4.44    0.40   0'])
    out('ueb_is_input', 'BSP.MAX', MAX_HEAD)
    out('ueb_is_input', 'GOLMIRA.LOG', LOG_START + log_names('BSP.UEB', 'BSP.ERG') +
        log_found('BSP.UEB', 'BSP.ERG') + ['  Ende erster Teil', '', '  Ende zweiter Teil'] +
        log_results('BSP') + END)
    with open(os.path.join(HERE, 'ueb_is_input', 'in', 'BSP.ueb'), 'rb') as f:
        kept = f.read()
    with open(os.path.join(HERE, 'ueb_is_input', 'expected', 'BSP.ueb'), 'wb') as f:
        f.write(kept)

    # error file blocked: the message goes to the standard output (the
    # directory in its place stays)
    fresh('err_blocked')
    out('err_blocked', 'KOPF.TXT', ['Wasserwirtschaftsamt Musterstadt', 'Musterbach Ausbau', 'Projekt 4711',
                                    'Bearbeiter', 'notepad.exe'])

    fresh('log_blocked')
    out('log_blocked', 'GOLMIRA.ERR', ERR_HEAD + [' **** LOG-File nicht zu oeffnen ****'])
    fresh('log_full')
    out('log_full', 'GOLMIRA.ERR', ERR_HEAD + [' **** FEHLER LOG-DATEI ****',
                                               ' *****  Schreibfehler Ausgabe-Datei *****',
                                               '      Datei : GOLMIRA.LOG'])

    one = ['    100.00 10.00 102.00 104.00   106.50     2.00     5.00   4.44    0.40   0']
    fresh('lwa_ends')
    out('lwa_ends', 'BSP.WKM', WKM_HEAD + one)
    out('lwa_ends', 'GOLMIRA.ERR', ERR_HEAD + [' **** FEHLER EINGABEDATEI ****', '      Daten unvollstaendig: BSP.LWA'])
    out('lwa_ends', 'GOLMIRA.LOG', LOG_START + names + log_found('BSP.LWA', 'BSP.ERG') + END)

    fresh('lwa_garbled')
    out('lwa_garbled', 'BSP.WKM', WKM_HEAD)
    out('lwa_garbled', 'GOLMIRA.ERR', ERR_HEAD + [' **** FEHLER EINGABEDATEI ****', '      Lesefehler in BSP.LWA',
                                                  '30    100.00      20.000    x100.000    '])
    out('lwa_garbled', 'GOLMIRA.LOG', LOG_START + names + log_found('BSP.LWA', 'BSP.ERG') + END)

    # the station 100 as a double
    fresh('lwa_points')
    out('lwa_points', 'BSP.WKM', WKM_HEAD)
    out('lwa_points', 'GOLMIRA.ERR', ERR_HEAD + [' *** Punktanzahl unzulaessig ***', ' MAXPKT = 1000',
                                                 ' Station:                100.0     '])
    out('lwa_points', 'GOLMIRA.LOG', LOG_START + names + log_found('BSP.LWA', 'BSP.ERG') + END)

    # nothing found: the station list cannot be built
    fresh('no_results')
    out('no_results', 'BSP.WKM', WKM_HEAD)
    out('no_results', 'BSP.ueb', UEB_HEAD)
    out('no_results', 'BSP.XLX', [])
    out('no_results', 'statlist.lis', [])
    out('no_results', 'BSP.MAX', MAX_HEAD)
    out('no_results', 'GOLMIRA.ERR', ERR_HEAD + ['  Fehler bei Erstellen der Stationsliste'])
    out('no_results', 'GOLMIRA.LOG', LOG_START + names + [' Eingabedaten gefunden, Datei: ' + pad('BSP.LWA', 60)] + [
        '  Ende erster Teil', '  Fehler bei Erstellen der Stationsliste',
        '  Vermutl. zuviele Fehlermeldungen in der *.ERG', '', '', '  Ende zweiter Teil',
    ] + log_results('BSP') + END)

    # the calculation aborted before its first station: the list per
    # discharge holds the abort alone, so no station list can be made; the
    # run goes on to its end and ends with status 1
    fresh('abort_first')
    out('abort_first', 'BSP.WKM', WKM_HEAD + [' ABBRUCH RECHNUNG'])
    out('abort_first', 'BSP.ueb', UEB_HEAD)
    out('abort_first', 'BSP.XLX', [])
    out('abort_first', 'statlist.lis', [])
    out('abort_first', 'BSP.MAX', MAX_HEAD)
    out('abort_first', 'GOLMIRA.ERR', ERR_HEAD + ['  Fehler bei Erstellen der Stationsliste'])
    out('abort_first', 'GOLMIRA.LOG', LOG_START + names + log_found('BSP.LWA', 'BSP.ERG') + [
        '      In *.ERG ist die Rechnung abgebrochen',
        '           0.00 war der letzte Abfluss',
        '     pruefen, ob Auswertung sinnvoll moeglich',
        '  Ende erster Teil', '  Fehler bei Erstellen der Stationsliste',
        '  Vermutl. zuviele Fehlermeldungen in der *.ERG', '', '', '  Ende zweiter Teil',
    ] + log_results('BSP') + END)

    # a discharge too wide for F6.2 even without decimals is written as
    # asterisks in the list per discharge and in the list per profile; the
    # lists after it take its value all the same (the table prints it with
    # one decimal). Bank-full: the left bank 104.00 between 10 (102.00) and
    # 123456 (104.20): 10 + 123446 / 2.2 * 2 = 112233.64, F7.2 without
    # decimals 112234.; depth 2 + 2.2 / 2.2 * 2 = 4.00. The error file names
    # both lists with asterisks, the value and its field: status 1.
    fresh('too_wide')
    out('too_wide', 'BSP.WKM', WKM_HEAD + [
        '    100.00 10.00 102.00 104.00   106.50     2.00     5.00   4.44    0.40   0',
        '    100.00****** 104.20 104.00** 106.50     4.20    11.00   9.33    0.41   0'])
    out('too_wide', 'statlist.lis', ['                100.0     '])
    out('too_wide', 'BSP.ueb', UEB_HEAD + [
        '    100.00  104.00  106.50 10.00    102.00      2.00      5.00    4.44    0.40',
        '                          ******  **104.20      4.20     11.00    9.33    0.41'] + LEGEND)
    out('too_wide', 'BSP.XLX', [' Station   10.00123456.0', '  100.00  102.00  104.20'])
    out('too_wide', 'BSP.MAX', MAX_HEAD + ['    100.00  104.00  106.50112234.    104.00     4.00'])
    out('too_wide', 'GOLMIRA.ERR', ERR_HEAD + overflow('BSP.WKM', '123456.00 (F6.2)') +
        overflow('BSP.ueb', '123456.00 (F6.2)'))
    out('too_wide', 'GOLMIRA.LOG', LOG_START + names + log_found('BSP.LWA', 'BSP.ERG') + [
        '  Ende erster Teil', ' Station :                100.0     ', '', '  Ende zweiter Teil',
        ' Neue Station    100.00  104.00  106.50'] + log_results('BSP') + END)

    # a block whose water level field is asterisks is left out: status 1
    fresh('block_bad')
    out('block_bad', 'BSP.WKM',
        WKM_HEAD + ['    300.00 10.00 101.50 103.00   103.00     0.50     3.75   3.75    0.50   0'])
    out('block_bad', 'GOLMIRA.ERR', ERR_HEAD + [
        '      *****     interner Lesefehler     *****',
        pad('     0 + 200.00********      8.00     30.0    18.00    20.00    40.00     2.00   0.010   102.20  '
            '0.300   1.100   1', 132),
        # the block is left out of the lists: the result file and its station
        '      Datei : BSP.ERG', '      Station :     200.000'])
    out('block_bad', 'BSP.MAX', MAX_HEAD + ['    300.00  103.00  103.00  10.00    101.50 >>  0.50'])


def standard_log(lwa, erg, base, stations, firsts):
    """The log of a run without incidents: the station-list values and the
    first 26 columns of each station's first record of the list per
    profile."""
    return (LOG_START + log_names(lwa, erg) + log_found(lwa, erg) + ['  Ende erster Teil'] +
            [' Station :' + listed(v) for v in stations] + ['', '  Ende zweiter Teil'] +
            [' Neue Station' + f for f in firsts] + log_results(base) + END)


def overflow(name, value, count=1):
    return [' *****  Zahl zu breit fuer ihr Feld *****', '      Datei : ' + name,
            '      erster Wert : ' + value, '      Anzahl der Werte :           %d' % count]


# --------------------------------------------------------------- mountain
# Station 100: PA 1236.00 (y 0), LU 1234.00 (y 10), lowest 1230.00 (y 20),
# RU 1234.50 (y 30), PE 1236.50 (y 40); mode LU: banks LU 1234.00 and PE
# 1236.50. Station 200: the same 1000 m lower (banks 234.00 and 236.50).
#   W = lowest + 3.96: right 20 + 3.96 / 0.45 = 28.80 (8.80); left
#     20 - 3.96 / 0.4 = 10.10 (9.90)
#   W = lowest + 4.04, above LU: right 20 + 4.04 / 0.45 = 28.98 (8.98);
#     left on PA -> LU (s -0.2): 10 - 0.04 / 0.2 = 9.80 (10.20)
# The list per profile prints 1233.96 and 1234.04 as 1234.0 (F6.2 with one
# decimal); the bank-full step takes the values: the left bank 1234.00
# between 10 (1233.96) and 20 (1234.04): 10 + 10 / 0.08 * 0.04 = 15.00,
# depth 3.96 + 0.08 / 0.08 * 0.04 = 4.00, as 1000 m lower.
def mountain():
    c = 'mountain'
    fresh(c)
    out(c, 'GOLMIRA.ERR', ERR_HEAD)
    out(c, 'BERG.WKM', WKM_HEAD + [
        '    100.00 10.001233.961234.00  1236.50     3.96     9.90   8.80    0.40   0',
        '    200.00 10.00 233.96 234.00   236.50     3.96     9.90   8.80    0.50   0',
        '    100.00 20.001234.041234.00**1236.50     4.04    10.20   8.98    0.41   0',
        '    200.00 20.00 234.04 234.00** 236.50     4.04    10.20   8.98    0.51   0',
    ])
    stations = ['   100.00000000000000     ', '   200.00000000000000     ']
    out(c, 'statlist.lis', [listed(v) for v in stations])
    out(c, 'BERG.ueb', UEB_HEAD + [
        '    100.00 1234.00 1236.50 10.00    1234.0      3.96      9.90    8.80    0.40',
        '                           20.00  **1234.0      4.04     10.20    8.98    0.41',
        '    200.00  234.00  236.50 10.00    233.96      3.96      9.90    8.80    0.50',
        '                           20.00  **234.04      4.04     10.20    8.98    0.51',
    ] + LEGEND)
    out(c, 'BERG.XLX', [' Station   10.00   20.00', '  100.00 1233.96 1234.04', '  200.00  233.96  234.04'])
    out(c, 'BERG.MAX', MAX_HEAD + ['    100.00 1234.00 1236.50  15.00    1234.0     4.00',
                                   '    200.00  234.00  236.50  15.00    234.00     4.00'])
    out(c, 'GOLMIRA.LOG', standard_log('BERG.LWA', 'BERG.ERG', 'BERG', stations,
                                       ['    100.00 1234.00 1236.50', '    200.00  234.00  236.50']))


# ------------------------------------------------------------------ big q
# Station 100 of the shape of basic's profile 100 (banks 104.00 and 106.50):
# widths as basic's station 100 at 102.00, 104.20 and 105.00. The discharge
# field F6.2 prints 1234.56 as 1234.6 and 12345.67 as 12346.; 100000 does
# not fit even without decimals (asterisks, in the list per discharge and in
# the list per profile; both named in the error file, status 1). The table
# (F8.2) holds all three. Bank-full: the left bank 104.00 between 1234.56
# (102.00) and 12345.67 (104.20): 1234.56 + 11111.11 / 2.2 * 2 = 11335.57,
# F7.2 with one decimal 11335.6; depth 2 + 2.2 / 2.2 * 2 = 4.00.
def big_q():
    c = 'big_q'
    fresh(c)
    out(c, 'BIG.WKM', WKM_HEAD + [
        '    100.001234.6 102.00 104.00   106.50     2.00     5.00   4.44    0.40   0',
        '    100.0012346. 104.20 104.00** 106.50     4.20    11.00   9.33    0.41   0',
        '    100.00****** 105.00 104.00** 106.50     5.00    15.00  12.50    0.42   0',
    ])
    stations = ['   100.00000000000000     ']
    out(c, 'statlist.lis', [listed(v) for v in stations])
    out(c, 'BIG.ueb', UEB_HEAD + [
        '    100.00  104.00  106.501234.6    102.00      2.00      5.00    4.44    0.40',
        '                          12346.  **104.20      4.20     11.00    9.33    0.41',
        '                          ******  **105.00      5.00     15.00   12.50    0.42',
    ] + LEGEND)
    out(c, 'BIG.XLX', [' Station 1234.5612345.67100000.0', '  100.00  102.00  104.20  105.00'])
    out(c, 'BIG.MAX', MAX_HEAD + ['    100.00  104.00  106.5011335.6    104.00     4.00'])
    out(c, 'GOLMIRA.ERR', ERR_HEAD + overflow('BIG.WKM', '100000.00 (F6.2)') + overflow('BIG.ueb', '100000.00 (F6.2)'))
    out(c, 'GOLMIRA.LOG', standard_log('BIG.LWA', 'BIG.ERG', 'BIG', stations, ['    100.00  104.00  106.50']))


# -------------------------------------------------------------- run order
# Stations 100 and 200 of the shape of basic's profile 100 (banks 104.00
# and 106.50); widths as noted before branch_case:
#   W 103.50: left 8.75, right 7.78    W 104.50: left 12.50, right 10.00
#   W 102.80: left 7.00, right 6.22    W 103.00: left 7.50, right  6.67
#   W 100.90: left 2.25, right 2.00    W 101.00: left 2.50, right  2.22
# The lists per discharge and per profile and the table keep the order of
# the runs. The bank-full step takes 3.2, 48, 85: station 100 never reaches
# a bank (the largest discharge, 85), station 200 passes the left bank
# 104.00 between 48 (103.00) and 85 (104.50): 48 + 37 / 1.5 * 1 = 72.67,
# depth 3 + 1.5 / 1.5 * 1 = 4.00. Both orders give the same list.
RUN_WKM = {
    85: ['    100.00 85.00 103.50 104.00   106.50     3.50     8.75   7.78    0.45   0',
         '    200.00 85.00 104.50 104.00** 106.50     4.50    12.50  10.00    0.55   0'],
    48: ['    100.00 48.00 102.80 104.00   106.50     2.80     7.00   6.22    0.44   0',
         '    200.00 48.00 103.00 104.00   106.50     3.00     7.50   6.67    0.54   0'],
    3: ['    100.00  3.20 100.90 104.00   106.50     0.90     2.25   2.00    0.43   0',
        '    200.00  3.20 101.00 104.00   106.50     1.00     2.50   2.22    0.53   0'],
}
RUN_UEB = {  # continuation records at 100 and at 200
    85: ['                           85.00    103.50      3.50      8.75    7.78    0.45',
         '                           85.00  **104.50      4.50     12.50   10.00    0.55'],
    48: ['                           48.00    102.80      2.80      7.00    6.22    0.44',
         '                           48.00    103.00      3.00      7.50    6.67    0.54'],
    3: ['                            3.20    100.90      0.90      2.25    2.00    0.43',
        '                            3.20    101.00      1.00      2.50    2.22    0.53'],
}
RUN_XLX = {85: ('   85.00', '  103.50', '  104.50'), 48: ('   48.00', '  102.80', '  103.00'),
           3: ('    3.20', '  100.90', '  101.00')}


def order_case(c, qs):
    fresh(c)
    out(c, 'GOLMIRA.ERR', ERR_HEAD)
    out(c, 'FOLGE.WKM', WKM_HEAD + [RUN_WKM[q][k] for q in qs for k in (0, 1)])
    stations = ['   100.00000000000000     ', '   200.00000000000000     ']
    out(c, 'statlist.lis', [listed(v) for v in stations])
    ueb = []
    for k, st in enumerate(('    100.00  104.00  106.50', '    200.00  104.00  106.50')):
        recs = [RUN_UEB[q][k] for q in qs]
        ueb += [st + recs[0][26:]] + recs[1:]
    out(c, 'FOLGE.ueb', UEB_HEAD + ueb + LEGEND)
    out(c, 'FOLGE.XLX', [' Station' + ''.join(RUN_XLX[q][0] for q in qs),
                         '  100.00' + ''.join(RUN_XLX[q][1] for q in qs),
                         '  200.00' + ''.join(RUN_XLX[q][2] for q in qs)])
    out(c, 'FOLGE.MAX', MAX_HEAD + ['    100.00  104.00  106.50  85.00    103.50 >>  3.50',
                                    '    200.00  104.00  106.50  72.67    104.00     4.00'])
    out(c, 'GOLMIRA.LOG', standard_log('FOLGE.LWA', 'FOLGE.ERG', 'FOLGE', stations,
                                       ['    100.00  104.00  106.50', '    200.00  104.00  106.50']))


def runs_descending():
    order_case('runs_descending', (85, 48, 3))


def runs_mixed():
    order_case('runs_mixed', (48, 3, 85))


# --------------------------------------------------------- close stations
# Six profiles of the shape of basic's profile 100, each found by its own
# station; two runs (10 at 102.00, 20 at 104.20: widths as basic's station
# 100). Every station is one of its own in every list, with its two records
# (told apart by their Froude numbers). The table's F8.2 prints 150000.00
# and 150000.60 with one decimal, 1000000.00 and 1000000.50 without
# decimals (1000000.5 rounds to the even 1000000.). Bank-full as in basic's
# station 100: 19.09 and 4.00. Station-list values: the doubles of the
# stations, 17 significant digits.
CLOSE = [('    100.01', '  100.01', '   100.01000000000001     '),
         ('    100.02', '  100.02', '   100.02000000000000     '),
         (' 150000.00', '150000.0', '   150000.00000000000     '),
         (' 150000.60', '150000.6', '   150000.60000000001     '),
         ('1000000.00', '1000000.', '   1000000.0000000000     '),
         ('1000000.50', '1000000.', '   1000000.5000000000     ')]


def close_stations():
    c = 'close_stations'
    fresh(c)
    out(c, 'GOLMIRA.ERR', ERR_HEAD)
    r1 = ' 10.00 102.00 104.00   106.50     2.00     5.00   4.44    0.4%d   0'
    r2 = ' 20.00 104.20 104.00** 106.50     4.20    11.00   9.33    0.5%d   0'
    out(c, 'NAH.WKM', WKM_HEAD + [st + r1 % (k + 1) for k, (st, _, _) in enumerate(CLOSE)] +
        [st + r2 % (k + 1) for k, (st, _, _) in enumerate(CLOSE)])
    stations = [v for _, _, v in CLOSE]
    out(c, 'statlist.lis', [listed(v) for v in stations])
    ueb = []
    for k, (st, _, _) in enumerate(CLOSE):
        ueb += [st + '  104.00  106.50 10.00    102.00      2.00      5.00    4.44    0.4%d' % (k + 1),
                '                           20.00  **104.20      4.20     11.00    9.33    0.5%d' % (k + 1)]
    out(c, 'NAH.ueb', UEB_HEAD + ueb + LEGEND)
    out(c, 'NAH.XLX', [' Station   10.00   20.00'] + [x + '  102.00  104.20' for _, x, _ in CLOSE])
    out(c, 'NAH.MAX', MAX_HEAD + [st + '  104.00  106.50  19.09    104.00     4.00' for st, _, _ in CLOSE])
    out(c, 'GOLMIRA.LOG', standard_log('NAH.LWA', 'NAH.ERG', 'NAH', stations,
                                       [st + '  104.00  106.50' for st, _, _ in CLOSE]))


# ------------------------------------------------------------ off profile
# Station 100.06 is 0.06 from profile 100.00 (tolerance 0.05) and from
# every other: searched six times over the file as in notfound, left out of
# the lists, named with the result file; status 1. Station 300 is found
# after it (the file was rewound at the sixth pass).
def off_profile():
    c = 'off_profile'
    fresh(c)
    out(c, 'BSP.WKM', WKM_HEAD + [
        '    300.00 10.00 101.50 103.00   103.00     0.50     3.75   3.75    0.50   0'])
    out(c, 'GOLMIRA.ERR', ERR_HEAD + [' Stat nicht gefunden:               100.06     '] * 4 + [
        ' Vergleich:               statwsp               station     station - statwsp',
        ' Vergleich:          0.0000000000        100.0600000000        100.0600000000',
        '      Datei : BSP.ERG', '      Station :     100.060',
    ])
    out(c, 'BSP.MAX', MAX_HEAD + ['    300.00  103.00  103.00  10.00    101.50 >>  0.50'])
    out(c, 'GOLMIRA.LOG', standard_log('BSP.LWA', 'BSP.ERG', 'BSP', ['   300.00000000000000     '],
                                       ['    300.00  103.00  103.00']))


CASES = {'mountain': mountain, 'big_q': big_q, 'runs_descending': runs_descending, 'runs_mixed': runs_mixed,
         'close_stations': close_stations, 'off_profile': off_profile,
'basic': basic, 'layouts': layouts, 'notfound': notfound, 'branches': branches,
         'branches_lower_below': branches_lower_below, 'branches_higher_below': branches_higher_below,
         'tilde': tilde, 'long_river': long_river, 'large_discharges': large_discharges, 'wide_high': wide_high,
         'failures': failures}

if __name__ == '__main__':
    for name in (sys.argv[1:] or CASES):
        CASES[name]()
