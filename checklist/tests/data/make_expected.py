#!/usr/bin/python3
# Writes the expected outputs of the TOLBRIN cases into <case>/expected/.
# Every value below is worked out by hand from the input files that
# make_fixtures.py writes and from the rules of the check list.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from expect import FF, write, page_header, label, row, pad  # noqa

HERE = os.path.dirname(os.path.abspath(__file__))
KOPF = ('Hochwasserstudie Musterbach', 'Pruefliste Nullzustand')


def out(case, name, records):
    write(os.path.join(HERE, case, 'expected', name), records)


ERR_EMPTY = [' Fehlermeldungen : ', ' ']


# ------------------------------------------------------------------ basic
def basic():
    titles = ('Musterbach', 'Nullzustand', 'Ausbau Deich links', 'Datei basic')
    labs = [label(1, '  50.0'), label(1, ' 100.0'), label(1, ' 150.0'), label(1, ' 200.0'), label(1, ' 250.0')]
    recs = []
    # Table 1: WSP-L QGES EH WTIE QL QF QR KSTF HYDRF LAMBF TAUF VF
    heads = [' WSP-Lage', '   Qges  ', '    EH   ', '  WTiefe ', '   QL    ', '    QF   ', '    QR   ',
             '   KSTF  ', '  hydrF  ', '  LAMBF  ', '  TauF   ', '   VF    ']
    units = ['  m+NN   ', '   m3/s  ', '   NN+m  ', '    m    ', '  m3/s   ', '   m3/s  ', '   m3/s  ',
             '  m^.33/s', '    m    ', '    -    ', '  N/m2   ', '   m/s   ']
    recs += page_header(KOPF, titles, 1, heads, units)
    # HYDRF = FF/UF: 2.00 2.25 1.50 2.50 2.00
    # LAMBF = 0.07848*HYDRF*EJ/VF^2: 0.01962 0.026487 0.0131846 0.03924 (VF 0.01: 0)
    # TAUF = 9.81*EJ*HYDRF: 9.81 13.2435 10.3005 19.62 17.658
    recs.append(row(labs[0], ['   103.00', '   100.00', '   103.20', '     3.00', '    10.00', '    80.00',
                              '    10.00', '     30.0', '     2.00', '    0.020', '     9.81', '     2.00']))
    recs.append(row(labs[1], ['   102.95', '   100.00', '   103.10', '     2.95', '    10.00', '    80.00',
                              '    10.00', '     30.0', '     2.25', '    0.026', '    13.24', '     2.00']))
    recs.append(row(labs[2], ['   102.80', '   100.00', '   103.00', '     2.80', '    10.00', '    80.00',
                              '    10.00', '     30.0', '     1.50', '    0.013', '    10.30', '     2.50']))
    recs.append(row(labs[3], ['   102.70', '   100.00', '   102.85', '     2.70', '    10.00', '    80.00',
                              '    10.00', '     30.0', '     2.50', '    0.039', '    19.62', '     2.00']))
    recs.append(row(labs[4], ['   102.60', '   100.00', '   102.75', '     2.60', '    10.00', '    80.00',
                              '    10.00', '     30.0', '     2.00', '    0.000', '    17.66', '     0.01']))
    # Table 2: FROU IE IE-M WSP-DIFF EH-DIFF ZS UFERL UFERR RANDL RANDR FREIBL FREIBR
    heads = [' Froude  ', '   IE    ', '   IE-M  ', ' WSP-Diff', '  EH-Diff', '   ZS    ', '  Uferl  ',
             '  UferR  ', '  RandL  ', '  RandR  ', ' FreibL  ', ' FreibR  ']
    units = ['   -     ', '   o/oo  ', '   o/oo  ', '    m    ', '    m    ', '  m+NN   ', '   m+NN  ',
             '   m+NN  ', '   m+NN  ', '   m+NN  ', '    m    ', '    m    ']
    recs += page_header(KOPF, titles, 2, heads, units)
    # Profile 1: points 106.0 104.0(LU) 100.0 104.5(RU) 106.5; edges: start, end.
    # Profile 2: marker L on point 2 (left edge 104.2), R on point 3 before the
    # right bank (right edge: profile end 106.2).
    # Profile 3: IDP 68 (bridge), DKUK 104.00, Froude 0: freeboards 0.
    recs.append(row(labs[0], ['     0.40', '    0.500', '     0.50', '     0.00', '     0.00', '   100.00',
                              '   104.00', '   104.50', '   106.00', '   106.50', '     3.00', '     3.50']))
    recs.append(row(labs[1], ['     0.41', '    0.600', '     0.55', '    -0.05', '    -0.10', '    99.90',
                              '   104.20', '   104.40', '   104.20', '   106.20', '     1.25', '     3.25']))
    recs.append(row(labs[2], ['     0.00', '    0.700', '     0.65', '    -0.15', '    -0.10', '    99.80',
                              '   104.00', '   104.00', '   104.00', '   104.00', '     0.00', '     0.00']))
    recs.append(row(labs[3], ['     0.42', '    0.800', '     0.75', '    -0.10', '    -0.15', '    99.70',
                              '   103.80', '   103.90', '   105.00', '   105.60', '     2.30', '     2.90']))
    recs.append(row(labs[4], ['     0.43', '    0.900', '     0.85', '    -0.10', '    -0.10', '    99.60',
                              '   103.60', '   103.70', '   104.80', '   105.40', '     2.20', '     2.80']))
    # Table 3: MFB IDP IVZ LEER DKUK, then ENDE.
    heads = ['  MFB    ', '  IDP    ', '  IVZ    ', '         ', '  DKUK   ']
    units = ['   -     ', '   -     ', '   -     ', '         ', '  m+NN   ']
    recs += page_header(KOPF, titles, 3, heads, units)
    for k, (idp, dkuk) in enumerate([('  0', '     0.00'), ('  0', '     0.00'), (' 68', '   104.00'),
                                     ('  0', '     0.00'), ('  0', '     0.00')]):
        recs.append(row(labs[k], ['     0   ', '    ' + idp + '  ', '      0  ', '         ', dkuk]))
    recs.append(FF)
    out('basic', 'BASIC.PRL', recs)
    out('basic', 'TOLBRIN.ERR', ERR_EMPTY)
    names = ['WSP-L', 'QGES', 'EH', 'WTIE', 'QL', 'QF', 'QR', 'KSTF', 'HYDRF', 'LAMBF', 'TAUF', 'VF',
             'FROU', 'IE', 'IE-M', 'WSP-DIFF', 'EH-DIFF', 'ZS', 'UFERL', 'UFERR', 'RANDL', 'RANDR',
             'FREIBL', 'FREIBR', 'MFB', 'IDP', 'IVZ', 'LEER', 'DKUK', 'ENDE']
    log = [' Datei-Namen aus "TOLBRIN.CTR" :', pad('BASIC.LWA', 60), pad('BASIC.ERG', 60), pad('#', 60),
           pad('BASIC.PRL', 60), ' Versuche Datei BASIC.LWA zu oeffnen', ' Versuche Datei BASIC.ERG zu oeffnen',
           ' Eingabedaten, Datei: ' + pad('BASIC.LWA', 60), '   Eingabedaten gelesen ',
           ' ' + pad('Musterbach', 60), ' ' + pad('Nullzustand', 60), ' ' + pad('Variante aus LWA', 60),
           ' ' + pad('Datei basic', 60),
           ' Ergebnisdaten, Datei: ' + pad('BASIC.ERG', 60), '  Zustand  : IVA =           2',
           ' Profilanzahl            5']
    for t in range(3):
        log.append(' Tabelle  :            %d' % (t + 1))
        for k, n in enumerate(names[12 * t:12 * t + 12]):
            log.append('%4d  %s' % (k + 1, pad(n, 10)))
    out('basic', 'TOLBRIN.LOG', log)


# ------------------------------------------------------------------ sediment
def sediment():
    titles = ('Musterbach', 'Nullzustand', 'Sohlumlagerung', 'Datei sediment')
    labs = [label(2, '  10.0'), label(2, '  20.0'), label(2, '  30.0'), label(2, '  40.0')]
    recs = []
    heads = ['   KSTL  ', '   Qges  ', '  TauF   ', '  ThetaF ', '  PHIehF ', '  PHImpF ', '  PHImpFV',
             '  mGehF  ', '  mGehG  ', '  mGmpFV ', '  mGehL  ', '  LAMBL  ']
    units = ['    mm   ', '   m3/s  ', '  N/m2   ', '    -    ', '    -    ', '    -    ', '    -    ',
             '   t/md  ', '   t/md  ', '   t/md  ', '   t/md  ', '    -    ']
    recs += page_header(KOPF, titles, 1, heads, units)
    # Main channel: EJ 2.0 1.0 0.5 -0.2; HYDRF 1.5 2.0 1.0 2.0; VF 1.5 2.0 0.01 1.0.
    # TAUF = 9.81 EJ HYDRF: 29.43 19.62 4.905 -3.924
    # THETAF (d 0.002): TAUF / 32.400002: 0.908333 0.605556 0.151389 -0.121111
    # LAMBF: 0.10464 0.03924 0 (VF 0.01) -0.031392 (not above 1e-5: no PHIEH)
    # PHIEHF = 0.4 th^2 sqrt(th) / LAMBF: 3.005905 2.908810 0 0
    # PHIMPF (0.047): 8 (th-0.047)^1.5: 6.395092 3.339560 0.269817 0
    # PHIMPFV (Shields curve, D = 50.6: 0.0453981): 6.412941 3.353940 0.276048 0
    # factor 228960.016 sqrt(16.2 * 0.002^3) = 82.425613
    # MGEHF = 82.425613 PHIEHF: 247.7636 239.7607 0 0; MGEHG the same (L, R not computed)
    # MGMPFV computes PHIMPF with the Shields curve, as the PHIMPFV column before it:
    # 82.425613 PHIMPFV = 528.5906 276.4504 22.7538 0
    # MGEHL (d 0.002) computes PHIEHL of its own: TAUL = 9.81 EJ HYDRL (HYDRL 0.5 0 0.5 0.5):
    # 9.81 0 2.4525 -0.981; THETAL = TAUL / 32.400002: 0.302778 0 0.075694 -0.030278;
    # LAMBL (below): 0.31392 0 0.07848 -0.031392 (not above 1e-5: no PHIEH);
    # PHIEHL = 0.4 th^2 sqrt(th) / LAMBL: 0.0642763 0 0.0080345 0
    # MGEHL = 82.425613 PHIEHL: 5.29803 0 0.66225 0
    # LAMBL = 0.07848 HYDRL EJ / VL^2 (HYDRL 0.5 0 0.5 0.5; VL 0.5 0 0.5 0.5): 0.31392 0 0.07848 -0.031392
    # QGES of profile 4 (1234567.89) does not fit F9.2: F9.1 keeps it.
    recs.append(row(labs[0], ['      0.3', '   100.00', '    29.43', '     0.91', '    3.006', '    6.395',
                              '    6.413', '    247.8', '    247.8', '    528.6', '      5.3', '    0.314']))
    recs.append(row(labs[1], ['      0.3', '   100.00', '    19.62', '     0.61', '    2.909', '    3.340',
                              '    3.354', '    239.8', '    239.8', '    276.5', '      0.0', '    0.000']))
    recs.append(row(labs[2], ['      0.3', '   100.00', '     4.91', '     0.15', '    0.000', '    0.270',
                              '    0.276', '      0.0', '      0.0', '     22.8', '      0.7', '    0.078']))
    recs.append(row(labs[3], ['      0.3', '1234567.9', '    -3.92', '    -0.12', '    0.000', '    0.000',
                              '    0.000', '      0.0', '      0.0', '      0.0', '      0.0', '   -0.031']))
    heads = ['  TauL   ', '  ThetaR ', '  mGmpG  ', '  hydrR  ', '  PHImpR ']
    units = ['  N/m2   ', '    -    ', '   t/md  ', '    m    ', '    -    ']
    recs += page_header(KOPF, titles, 2, heads, units)
    # TAUL = 9.81 EJ HYDRL: 9.81 0 2.4525 -0.981
    # THETAR (d 0.001, HYDRR 0.5): TAUR / 16.200001: 0.605556 0.302778 0.151389 -0.060556
    # MGMPG = MGMPF + MGMPL + MGMPR: the MGMPFV values
    # PHIMPR: no diameter on its line: d = 0, no Shields parameter, 0
    recs.append(row(labs[0], ['     9.81', '     0.61', '    528.6', '     0.50', '    0.000']))
    recs.append(row(labs[1], ['     0.00', '     0.30', '    276.5', '     0.50', '    0.000']))
    recs.append(row(labs[2], ['     2.45', '     0.15', '     22.8', '     0.50', '    0.000']))
    recs.append(row(labs[3], ['    -0.98', '    -0.06', '      0.0', '     0.50', '    0.000']))
    recs.append(FF)
    out('sediment', 'SED.PRL', recs)
    out('sediment', 'TOLBRIN.ERR', ERR_EMPTY)


# ------------------------------------------------------------------ rates
def rates():
    # The data of the sediment case. Main channel: EJ 2.0 1.0 0.5 -0.2;
    # HYDRF 1.5 2.0 1.0 2.0; VF 1.5 2.0 0.01 1.0; TAUF 29.43 19.62 4.905 -3.924;
    # LAMBF 0.10464 0.03924 0 -0.031392 (no PHIEH where not above 1e-5).
    # Right foreland: HYDRR 0.5 everywhere, VR 0.6 0.4 0.5 0.5; TAUR 9.81 4.905
    # 2.4525 -0.981; LAMBR = 0.07848 HYDRR EJ / VR^2: 0.218 0.24525 0.07848 -0.031392.
    # Factor 228960.016 sqrt(16.2 d^3): d 0.002: 82.425613; d 0.001: 29.141847.
    #
    # d 0.002: THETAF = TAUF / 32.400002: 0.908333 0.605556 0.151389 -0.121111
    #   PHIEHF 3.005905 2.908814 0 0 -> MGEHF 247.7636 239.7607 0 0
    #   PHIMPF (0.047) = 8 (th - 0.047)^1.5: 6.395092 3.339562 0.269818 0
    #     -> MGMPF 527.1194 275.2654 22.2399 0
    #   PHIMPFV (Shields curve, D = 50.6: 0.0453981): 6.412941 3.353940 0.276048 0
    #     -> MGMPFV 528.5906 276.4504 22.7538 0
    # d 0.015: THETAF = TAUF / 243.00002: 0.121111 0.080741 0.020185 -0.016148
    #   PHIEHF 0.019513 0.018883 0 0; PHIMPF 0.161404 0.049582 0 0
    #   (the rates after them compute their own with d 0.002, not 1.6 and 13.3)
    # d 0.001, right foreland: THETAR = TAUR / 16.200001: 0.605556 0.302778 0.151389 -0.060556
    #   PHIEHR 0.523586 0.082274 0.045450 0 -> MGEHR 15.2583 2.3976 1.3245 0
    #   Shields curve, D = 25.3, T = 0.651852: 0.0346892
    #   PHIMPRV 3.450576 1.110471 0.318929 0 -> MGMPRV 100.5562 32.3612 9.2942 0
    # Sums: MGMPG (first) = MGMPF as the last MGMPF column left it: 527.1 275.3 22.2 0;
    # MGEHG = 247.7636 + 15.2583 ...: 263.0219 242.1583 1.3245 0;
    # MGMPG = 527.1194 + 100.5562 ...: 627.6756 307.6266 31.5341 0.
    titles = ('Musterbach', 'Nullzustand', 'Sohlumlagerung', 'Datei sediment')
    labs = [label(2, '  10.0'), label(2, '  20.0'), label(2, '  30.0'), label(2, '  40.0')]
    t, n = '   t/md  ', '    -    '
    heads = ['  mGehF  ', '  mGmpF  ', '  mGmpFV ', '  PHIehF ', '  mGehF  ', '  PHImpF ', '  mGmpF  ',
             '  PHImpF ', '  mGmpF  ', '  PHIehF ', '  mGehF  ', '  mGmpG  ']
    units = [t, t, t, n, t, n, t, n, t, n, t, t]
    recs = page_header(KOPF, titles, 1, heads, units)
    cols = [('    247.8', '    239.8', '      0.0', '      0.0'),
            ('    527.1', '    275.3', '     22.2', '      0.0'),
            ('    528.6', '    276.5', '     22.8', '      0.0'),
            ('    0.020', '    0.019', '    0.000', '    0.000'),
            ('    247.8', '    239.8', '      0.0', '      0.0'),
            ('    0.161', '    0.050', '    0.000', '    0.000'),
            ('    527.1', '    275.3', '     22.2', '      0.0'),
            ('    6.395', '    3.340', '    0.270', '    0.000'),
            ('    527.1', '    275.3', '     22.2', '      0.0'),
            ('    3.006', '    2.909', '    0.000', '    0.000'),
            ('    247.8', '    239.8', '      0.0', '      0.0'),
            ('    527.1', '    275.3', '     22.2', '      0.0')]
    for k in range(4):
        recs.append(row(labs[k], [c[k] for c in cols]))
    heads = ['  mGehR  ', '  mGmpRV ', '  mGehG  ', '  mGmpG  ']
    recs += page_header(KOPF, titles, 2, heads, [t, t, t, t])
    cols = [('     15.3', '      2.4', '      1.3', '      0.0'),
            ('    100.6', '     32.4', '      9.3', '      0.0'),
            ('    263.0', '    242.2', '      1.3', '      0.0'),
            ('    627.7', '    307.6', '     31.5', '      0.0')]
    for k in range(4):
        recs.append(row(labs[k], [c[k] for c in cols]))
    recs.append(FF)
    out('rates', 'RATES.PRL', recs)
    out('rates', 'TOLBRIN.ERR', ERR_EMPTY)


# ------------------------------------------------------------------ matching
def matching():
    titles = ('Musterbach', 'Nullzustand', 'Hochwasser HQ100', 'Datei matching')
    blank = ' ' * 17
    heads = [' WSP-Lage', '   Qges  ', '  WTiefe ', ' Froude  ', '   KSTF  ', '  MFB    ']
    units = ['  m+NN   ', '   m3/s  ', '    m    ', '   -     ', '  m^.33/s', '   -     ']
    # The abort record is written while the result file is read, before the pages.
    recs = [' ABBRUCH RECHNUNG']
    recs += page_header(KOPF, titles, 1, heads, units)
    # Profile 1: block 3+100. Profile 2 (LL, alone): block 3+200, printed.
    # Profile 3: its block warns in line 3: no values from the result file,
    # no label (Q from SA21, FROU 0.5 and H 0 as the reader left them).
    # Profiles 4-6 (LL FF RR): 4 gets block 3+400, 5 and 6 none; the group
    # is not printed. Profile 7 gets block 3+500.
    # Profile 8 (3600.0) lies 101 m from block 3+701.0: "no", all values 0,
    # label of its own station. Profile 9 (3700.0) matches 3+701.0 (1.0 m).
    # Profile 10: the calculation was aborted before it; no label.
    recs.append(row(label(3, ' 100.0'), ['   104.10', '   110.00', '     3.10', '     0.31', '     30.0',
                                         '     0   ']))
    recs.append(row(label(3, ' 200.0'), ['   104.00', '   120.00', '     3.20', '     0.32', '     30.0',
                                         '    LL   ']))
    recs.append(row(blank, ['     0.00', '   100.00', '     0.00', '     0.50', '     30.0', '     0   ']))
    recs.append(row(label(3, ' 500.0'), ['   103.70', '   150.00', '     3.50', '     0.35', '     30.0',
                                         '     0   ']))
    recs.append(row(label(3, ' 600.0'), ['     0.00', '     0.00', '     0.00', '     0.00', '      0.0',
                                         '     0   ']))
    recs.append(row(label(3, ' 701.0'), ['   103.60', '   160.00', '     3.60', '     0.36', '     30.0',
                                         '     0   ']))
    recs.append(row(blank, ['     0.00', '   100.00', '     0.00', '     0.50', '     30.0', '     0   ']))
    recs.append(FF)
    out('matching', 'MATCH.PRL', recs)
    out('matching', 'TOLBRIN.ERR', ERR_EMPTY)
    log = [' Datei-Namen aus "TOLBRIN.CTR" :', pad('MATCH.LWA', 60), pad('MATCH.ERG', 60), pad('#MATCH.VEG', 60),
           pad('MATCH.PRL', 60), ' Versuche Datei MATCH.LWA zu oeffnen', ' Versuche Datei MATCH.ERG zu oeffnen',
           ' Eingabedaten, Datei: ' + pad('MATCH.LWA', 60), '   Eingabedaten gelesen ',
           ' ' + pad('Musterbach', 60), ' ' + pad('Nullzustand', 60), ' ' + pad('Variante aus LWA', 60),
           ' ' + pad('Datei matching', 60),
           ' Ergebnisdaten, Datei: ' + pad('MATCH.ERG', 60), '  Zustand  : IVA =           3',
           ' no ',
           '      In *.ERG ist die Rechnung abgebrochen',
           '         160.00 war der letzte Abfluss',
           '     pruefen, ob Auswertung sinnvoll moeglich',
           ' Profilanzahl           10',
           ' Tabelle  :            1',
           '   1  WSP-L     ', '   2  QGES      ', '   3  WTIE      ', '   4  FROU      ', '   5  KSTF      ',
           '   6  MFB       ', '   7  ENDE      ']
    out('matching', 'TOLBRIN.LOG', log)


# ------------------------------------------------------------------ paging
def paging():
    titles = ('Musterbach', 'Nullzustand', 'Seitenumbruch', 'Datei paging')

    def m(k):  # metres of profile k; profile 21 shares profile 20's station
        return 10.0 * (k - 1) if k != 21 else 190.0

    def lab(k):
        return label(10, '%6.1f' % m(k))

    # Rows printed: profiles 20 and 21 (LL, RR side by side) are left out,
    # profile 60 (LL alone) is printed. 45 rows a page.
    printed = [k for k in range(1, 101) if k not in (20, 21)]
    pages = [printed[0:45], printed[45:90], printed[90:]]
    assert pages[0][-1] == 47 and pages[1][0] == 48 and pages[1][-1] == 92 and pages[2] == list(range(93, 101))

    heads = [' WSP-Lage', ' WSP-Lage', '   Qges  ', '  IDP    ', '  MFB    ', '    EH   ', '         ',
             '  WTiefe ', '   HZV   ', ' Alpha   ', ' AlphaS  ', '   IE    ']
    units = ['  m+NN   ', '  m+NN   ', '   m3/s  ', '   -     ', '   -     ', '   NN+m  ', '         ',
             '    m    ', '    m    ', '   -     ', '   -     ', '   o/oo  ']
    recs = []
    page = 1
    for rows in pages:
        recs += page_header(KOPF, titles, page, heads, units)
        page += 1
        for k in rows:
            h = '%9.2f' % (100.0 + k)
            recs.append(row(lab(k), [h, h, '%9.2f' % (10.0 * k), '      0  ',
                                     '    LL   ' if k == 60 else '     0   ', '%9.2f' % (100.25 + k),
                                     '         ', '%9.2f' % (k / 10.0), '     0.01', '    1.100', '    1.050',
                                     '    0.500']))
    # PRF.CTR ends without ENDE: the message stands before the last table,
    # which has one column (FROU) and is printed.
    recs.append(' *** Daten unvollstaendig ***')
    for rows in pages:
        recs += page_header(KOPF, titles, page, [' Froude  '], ['   -     '])
        page += 1
        for k in rows:
            recs.append(row(lab(k), ['     0.40']))
    recs.append(FF)
    out('paging', 'PAGE.PRL', recs)
    out('paging', 'TOLBRIN.ERR', ERR_EMPTY + [
        ' **** unzul. Pruef-Name QQQ        ****',
        ' s. Liste der zulaessigen Namen ',
        '',
        ' *** Daten unvollstaendig ***',
        ' Formular mit Kennwort ENDE ',
        '      abschliessen !!   '])
    log = [' Datei-Namen aus "TOLBRIN.CTR" :', pad('PAGE.LWA', 60), pad('PAGE.ERG', 60), pad('#', 60),
           pad('PAGE.PRL', 60), ' Versuche Datei PAGE.LWA zu oeffnen', ' Versuche Datei PAGE.ERG zu oeffnen',
           ' Eingabedaten, Datei: ' + pad('PAGE.LWA', 60), '   Eingabedaten gelesen ',
           ' ' + pad('Musterbach', 60), ' ' + pad('Nullzustand', 60), ' ' + pad('Variante aus LWA', 60),
           ' ' + pad('Datei paging', 60),
           ' Ergebnisdaten, Datei: ' + pad('PAGE.ERG', 60), '  Zustand  : IVA =           1',
           ' Profilanzahl          100',
           ' Tabelle  :            1',
           '   1  WSP-L     ', '   2  WSP-L     ', '   3  QGES      ', '   4  IDP       ', '   5  MFB       ',
           '   6  QQQ       ', ' **** unzul. Pruef-Name  ****', '   6  EH        ', '   7            ',
           '   7  LEER      ', '   8  WTIE      ', '   9  HZV       ', '  10  ALPHA     ', '  11  ALPHAS    ',
           '  12  IE        ',
           ' Tabelle  :            2',
           '   1  FROU      ']
    out('paging', 'TOLBRIN.LOG', log)


# ------------------------------------------------------------------ vegetation
def veg_log(lwa, erg, veg, liste, a93, n, names):
    log = [' Datei-Namen aus "TOLBRIN.CTR" :', pad(lwa, 60), pad(erg, 60), pad(veg, 60), pad(liste, 60),
           ' Versuche Datei %s zu oeffnen' % lwa, ' Versuche Datei %s zu oeffnen' % erg,
           ' Versuche Datei %s zu oeffnen' % veg,
           ' Eingabedaten, Datei: ' + pad(lwa, 60), '   Eingabedaten gelesen ',
           ' ' + pad('Musterbach', 60), ' ' + pad('Nullzustand', 60), ' ' + pad('Variante aus LWA', 60),
           ' ' + pad(a93, 60),
           ' Ergebnisdaten, Datei: ' + pad(erg, 60), '  Zustand  : IVA =           1',
           ' Profilanzahl            %d' % n,
           ' Lese Bewuchsdaten, Datei: ' + pad(veg, 60),
           ' Tabelle  :            1']
    for k, nm in enumerate(names + ['ENDE']):
        log.append('%4d  %s' % (k + 1, pad(nm, 10)))
    return log


def vegetation7():
    titles = ('Musterbach', 'Nullzustand', 'Bewuchs', 'Datei bewuchs 7')
    heads = ['   htrL  ', '   htrR  ', ' LamtrL  ', ' LamtrR  ', '  vtrL   ', '  vtrR   ', '  LAMBF  ',
             '  PHIehF ', '  mGehF  ', '   KSTF  ']
    units = ['     m   ', '     m   ', '   -     ', '   -     ', '   -     ', '   -     ', '    -    ',
             '    -    ', '   t/md  ', '    mm   ']
    recs = page_header(KOPF, titles, 1, heads, units)
    # Blocks 1-3 of the vegetation file; the fourth repeats station 4+100:
    # the second pass, not read. NHYD 7: no friction coefficients, so no
    # Engelund-Hansen transport.
    rest = ['    0.000', '    0.000', '      0.0', '     30.0']
    recs.append(row(label(4, ' 100.0'), ['     1.25', '     1.50', '    0.350', '    0.400', '    2.500',
                                         '    3.000'] + rest))
    recs.append(row(label(4, ' 200.0'), ['     0.75', '     0.50', '    0.150', '    0.200', '    1.750',
                                         '    1.250'] + rest))
    recs.append(row(label(4, ' 300.0'), ['     2.00', '     2.25', '    0.500', '    0.600', '    4.000',
                                         '    4.500'] + rest))
    recs.append(FF)
    out('vegetation7', 'VEG7.PRL', recs)
    out('vegetation7', 'TOLBRIN.ERR', ERR_EMPTY)
    out('vegetation7', 'TOLBRIN.LOG',
        veg_log('VEG7.LWA', 'VEG7.ERG', 'VEG7.BEW', 'VEG7.PRL', 'Datei bewuchs 7', 3,
                ['HTRL', 'HTRR', 'LAMTRL', 'LAMTRR', 'VTRL', 'VTRR', 'LAMBF', 'PHIEHF', 'MGEHF', 'KSTF']))


def vegetation56():
    heads = ['   htrL  ', '   htrR  ', ' LamtrL  ', ' LamtrR  ', '  vtrL   ']
    units = ['     m   ', '     m   ', '   -     ', '   -     ', '   -     ']
    # HTR from columns 24-30 (1.250 1.500 / 0.850 0.675); LAMTR from columns
    # 45-51 with NHYD 6, from 38-44 with NHYD 5; no VTR.
    for nhyd, lam in ((6, (('    0.210', '    0.220'), ('    0.230', '    0.240'))),
                      (5, (('    0.110', '    0.120'), ('    0.130', '    0.140')))):
        name = 'vegetation%d' % nhyd
        titles = ('Musterbach', 'Nullzustand', 'Bewuchs', 'Datei bewuchs %d' % nhyd)
        recs = page_header(KOPF, titles, 1, heads, units)
        recs.append(row(label(5, ' 100.0'), ['     1.25', '     1.50', lam[0][0], lam[0][1], '    0.000']))
        recs.append(row(label(5, ' 200.0'), ['     0.85', '     0.68', lam[1][0], lam[1][1], '    0.000']))
        recs.append(FF)
        out(name, 'VEG.PRL', recs)
        out(name, 'TOLBRIN.ERR', ERR_EMPTY)
        out(name, 'TOLBRIN.LOG', veg_log('VEG.LWA', 'VEG.ERG', 'VEG.BEW', 'VEG.PRL', 'Datei bewuchs %d' % nhyd, 2,
                                         ['HTRL', 'HTRR', 'LAMTRL', 'LAMTRR', 'VTRL']))


# ------------------------------------------------------------------ failures
def failures():
    head = [' Datei-Namen aus "TOLBRIN.CTR" :', pad('F.LWA', 60), pad('F.ERG', 60), pad('#', 60),
            pad('F.PRL', 60), ' Versuche Datei F.LWA zu oeffnen', ' Versuche Datei F.ERG zu oeffnen']
    data = [' Eingabedaten, Datei: ' + pad('F.LWA', 60), '   Eingabedaten gelesen ',
            ' ' + pad('Musterbach', 60), ' ' + pad('Nullzustand', 60), ' ' + pad('Variante aus LWA', 60),
            ' ' + pad('Datei fehler', 60), ' Ergebnisdaten, Datei: ' + pad('F.ERG', 60),
            '  Zustand  : IVA =           1']

    kopf = [' **** FEHLER DATEI KOPF.TXT ****', '      pruefen, ob verfuegbar ']
    for name in ('no_kopf', 'short_kopf'):
        out(name, 'TOLBRIN.ERR', ERR_EMPTY + kopf)
        out(name, 'TOLBRIN.LOG', [])
    ctrmsg = [' **** FEHLER STEUERDATEI ****', '      pruefen, ob TOLBRIN.CTR verfuegbar ']
    for name in ('no_ctr', 'short_ctr'):
        out(name, 'TOLBRIN.ERR', ERR_EMPTY + ctrmsg)
        out(name, 'TOLBRIN.LOG', [])
    out('no_prf', 'TOLBRIN.ERR', ERR_EMPTY + [' **** FEHLER Steuerdatei  ****'])
    out('no_prf', 'TOLBRIN.LOG', [])

    out('no_input', 'TOLBRIN.ERR', ERR_EMPTY + [' **** FEHLER EINGABEDATEI ****', '      Datei : MISSING.LWA',
                                                '      pruefen, ob verfuegbar '])
    out('no_input', 'TOLBRIN.LOG', [' Datei-Namen aus "TOLBRIN.CTR" :', pad('MISSING.LWA', 60), pad('F.ERG', 60),
                                    pad('#', 60), pad('F.PRL', 60), ' Versuche Datei MISSING.LWA zu oeffnen'])

    # The check list would overwrite the result file: refused, the result
    # file stays as it was.
    out('list_is_input', 'TOLBRIN.ERR', ERR_EMPTY + [' **** FEHLER ERGEBNISDATEI ****',
                                                     ' pruefen, ob genuegend Platz auf der Festplatte',
                                                     '      Datei : F.ERG'])
    out('list_is_input', 'TOLBRIN.LOG', head[:4] + [pad('F.ERG', 60)] + head[5:])
    with open(os.path.join(HERE, 'list_is_input', 'in', 'F.ERG'), 'rb') as fh:
        original = fh.read()
    with open(os.path.join(HERE, 'list_is_input', 'expected', 'F.ERG'), 'wb') as fh:
        fh.write(original)

    # Input data and result file not given: no profiles, no rows, no pages;
    # the error file names the data-set file, status 1.
    out('not_given', 'F.PRL', [FF])
    out('not_given', 'TOLBRIN.ERR', ERR_EMPTY + [' **** FEHLER EINGABEDATEI ****', '      Datei : #F.LWA',
                                                 '      pruefen, ob verfuegbar '])
    out('not_given', 'TOLBRIN.LOG', [' Datei-Namen aus "TOLBRIN.CTR" :', pad('#F.LWA', 60), pad('', 60),
                                     pad('F.BEW', 60), pad('F.PRL', 60), ' Versuche Datei F.BEW zu oeffnen',
                                     ' Eingabedaten, Datei: ' + pad('#F.LWA', 60), '   Eingabedaten gelesen ',
                                     ' ' + pad('', 60), ' ' + pad('', 60), ' ' + pad('', 60), ' ' + pad('', 60),
                                     ' Profilanzahl            0', ' Tabelle  :            1',
                                     '   1  WSP-L     ', '   2  QGES      ', '   3  ENDE      '])

    # An empty data-set file: no profile, no rows; the titles blank, the
    # result file opened and its head read; the error file names the
    # data-set file, status 1.
    out('lwa_empty', 'F.PRL', [FF])
    out('lwa_empty', 'TOLBRIN.ERR', ERR_EMPTY + [' **** FEHLER EINGABEDATEI ****', '      Datei : F.LWA',
                                                 '      pruefen, ob verfuegbar '])
    out('lwa_empty', 'TOLBRIN.LOG', head + data[:2] + [' ' + pad('', 60)] * 4 + data[6:8] + [
        ' Profilanzahl            0', ' Tabelle  :            1', '   1  WSP-L     ', '   2  QGES      ',
        '   3  ENDE      '])

    # The result file of another river: its blocks (7+050.0, 7+100.0) lie
    # more than 1 m from every profile (1+050.0, 1+100.0). Block 7+050.0
    # meets profile 1 ("no", its values 0), then profile 2, the last ("no",
    # its values 0): no profile is found. The check list is written as ever,
    # every value 0 and each label the profile's own station; the error
    # file says why the run ends with status 1.
    titles = ('Musterbach', 'Nullzustand', 'Anderer Fluss', 'Datei fehler')
    recs = page_header(KOPF, titles, 1, [' WSP-Lage', '   Qges  '], ['  m+NN   ', '   m3/s  '])
    recs.append(row(label(1, '  50.0'), ['     0.00', '     0.00']))
    recs.append(row(label(1, ' 100.0'), ['     0.00', '     0.00']))
    recs.append(FF)
    out('no_match', 'F.PRL', recs)
    out('no_match', 'TOLBRIN.ERR', ERR_EMPTY + [' *** Kein Profil in der Ergebnisdatei gefunden ***',
                                                '      Datei : F.ERG'])
    out('no_match', 'TOLBRIN.LOG', head + data + [' no ', ' no ', ' Profilanzahl            2',
                                                  ' Tabelle  :            1', '   1  WSP-L     ', '   2  QGES      ',
                                                  '   3  ENDE      '])

    # A result file that is empty, or marked as not given ("#"), which
    # reads as an empty file: no line, so no header, no block and no
    # profile found. The check list of the two profiles is written with
    # blank labels, water levels 0 and the discharges of the data set's
    # SA21 (100.00); the error file names the file as the control file
    # gives it; status 1.
    recs = page_header(KOPF, ('Musterbach', 'Nullzustand', 'Variante aus LWA', 'Datei fehler'), 1,
                       [' WSP-Lage', '   Qges  '], ['  m+NN   ', '   m3/s  '])
    recs.append(row(' ' * 17, ['     0.00', '   100.00']))
    recs.append(row(' ' * 17, ['     0.00', '   100.00']))
    recs.append(FF)
    tables = [' Profilanzahl            2', ' Tabelle  :            1', '   1  WSP-L     ', '   2  QGES      ',
              '   3  ENDE      ']
    for name, erg, opened in (('erg_not_given', '#', head[5:6]), ('erg_empty', 'F.ERG', head[5:7])):
        out(name, 'F.PRL', recs)
        out(name, 'TOLBRIN.ERR', ERR_EMPTY + [' *** Kein Profil in der Ergebnisdatei gefunden ***',
                                              '      Datei : ' + erg])
        out(name, 'TOLBRIN.LOG', head[:2] + [pad(erg, 60)] + head[3:5] + opened + data[:6] + tables)

    # Kilometre 12345 does not fit the labels' I4, and 123456789 m3/s (as a
    # single-precision real 123456792) not QGES's F9.2, not even as F9.0
    # ("123456792." has ten characters): asterisks, charged to the check
    # list in the order they stand there (the label of profile 1 first),
    # named in the error file; status 1. Everything else as in a normal run.
    recs = page_header(KOPF, ('Musterbach', 'Nullzustand', 'Fehlerfall', 'Datei fehler'), 1,
                       [' WSP-Lage', '   Qges  '], ['  m+NN   ', '   m3/s  '])
    recs.append(row(label('****', '  50.0'), ['   103.00', '   100.00']))
    recs.append(row(label('****', ' 100.0'), ['   103.00', '*********']))
    recs.append(FF)
    out('too_wide', 'F.PRL', recs)
    out('too_wide', 'TOLBRIN.ERR', ERR_EMPTY + [' *****  Zahl zu breit fuer ihr Feld *****',
                                                '      Datei : F.PRL', '      erster Wert : 12345 (I4)',
                                                '      Anzahl der Werte :           3'])
    out('too_wide', 'TOLBRIN.LOG', head + data +
        [' Profilanzahl            2', ' Tabelle  :            1', '   1  WSP-L     ', '   2  QGES      ',
         '   3  ENDE      '])

    # Line 2 of the second block holds "103x00" in the water-level field.
    faulty = pad('     1 + 100.00  103x00     80.00     30.0    18.00    20.00    40.00     2.00   0.010'
                 '   103.20  0.400   1.100   1', 132)
    out('read_error', 'TOLBRIN.ERR', ERR_EMPTY + ['      *****     interner Lesefehler     *****', faulty])
    out('read_error', 'TOLBRIN.LOG', head + data)
    write(os.path.join(HERE, 'read_error', 'expected', 'F.PRL'), [])

    out('warning_eof', 'TOLBRIN.ERR', ERR_EMPTY + [' **** FEHLER EINGABEDATEI ****', '      Datei : F.ERG'])
    out('warning_eof', 'TOLBRIN.LOG', head + data)
    write(os.path.join(HERE, 'warning_eof', 'expected', 'F.PRL'), [])

    # The PRF.CTR line as read: upper-cased, 132 characters.
    out('bad_diameter', 'TOLBRIN.ERR', ERR_EMPTY + ['      *****     interner Lesefehler     *****',
                                                    pad('SPALTE   THETAF' + ' ' * 54 + '0.0X2', 132)])
    out('bad_diameter', 'TOLBRIN.LOG', head + data + [' Profilanzahl            2', ' Tabelle  :            1',
                                                      '   1  WSP-L     ', '   2  THETAF    '])
    write(os.path.join(HERE, 'bad_diameter', 'expected', 'F.PRL'), [])

    out('log_blocked', 'TOLBRIN.ERR', ERR_EMPTY + [' **** LOG-File nicht zu oeffnen ****'])


if __name__ == '__main__':
    basic()
    sediment()
    rates()
    matching()
    paging()
    vegetation7()
    vegetation56()
    failures()
