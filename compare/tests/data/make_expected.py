#!/usr/bin/python3
# Writes the expected outputs of the PARVEX cases into <case>/expected/.
# Every cell below is worked out by hand from the input files that
# make_fixtures.py writes and from the rules of the comparison (the
# differences are single-precision values rounded to two decimals).
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from expect import (ERR_HEAD, cells, i12, input_line, l2, label, line_with, lst, pad, pages, r4,  # noqa
                    row1, row3, write)

HERE = os.path.dirname(os.path.abspath(__file__))
PRUEFEN = '     pr\x81fen, ob verf\x81gbar '  # code page 850


def out(case, name, records):
    write(os.path.join(HERE, case, 'expected', name), records)


def inp(case, name):
    return os.path.join(HERE, case, 'in', name)


def log_names(n1, n2, n3, cna):
    return [lst('Datei-Namen aus "PARVEX.CTR" gelesen')] + [lst(pad(n, 60)) for n in (n1, n2, n3, cna)]


def log_pass(dtyp, opened, nvar):
    return ([lst('DTYP : ', pad(dtyp, 10))] + [lst('Oeffne Datei ', pad(n, 60)) for n in opened] +
            [lst('Anzahl der ERG-Dateien : ', i12(nvar))])


def found(name):
    return ' Ergebnisse gefunden, Datei: ' + pad(name, 60)


def trace(k1, k2):
    return lst('station1,2,statauf ', r4(k1), r4(k2), ' T')


def vergleich(title):
    return lst('Vergleich : ', pad(title, 60))


FAULT = ['  *** Fehler in Ergebnisdatei ***', '      Vergleich unvollstaendig']


def fault_err(name, km, m):
    """The error-file records of a reading ended at a line that does not
    read: the two records of the list and the log, the file's name and the
    last station read (km in 5 columns, ' +', the metres as F7.2)."""
    return [lst(FAULT[0]), lst(FAULT[1]), lst('     Datei : ', name),
            lst('     letzte Station : ', '%5d +%7.2f' % (km, m))]


# ------------------------------------------------------------------ basic
def basic():
    c = 'basic'
    titles = ['Nullzustand', 'Ausbau Deich links']
    L1, L15, L2, L3 = label('1', '100.0'), label('1', '150.0'), label('1', '200.0'), label('1', '300.0')
    # Variant 2 lists 1+150 of its own: a row with variant 2's label and
    # values only. Differences variant 2 minus variant 1.
    abfluss = [
        row3(L1, cells('10.00', '11.00', None, '1.00', None), cells('80.00', '78.00', None, '-2.00', None),
             cells('10.00', '11.00', None, '1.00', None)),
        row3(L15, cells(None, '9.00', None, None, None), cells(None, '82.00', None, None, None),
             cells(None, '9.00', None, None, None)),
        row3(L2, cells('12.50', '12.00', None, '-0.50', None), cells('75.00', '76.50', None, '1.50', None),
             cells('12.50', '11.50', None, '-1.00', None)),
        row3(L3, cells('0.00', '0.00', None, '0.00', None), cells('100.00', '99.50', None, '-0.50', None),
             cells('0.00', '0.50', None, '0.50', None)),
    ]
    # 103.1 - 103.0 = 0.0999985; 102.97 - 102.95 = 0.0200043; 102.75 - 102.8 = -0.0500031
    wspl = [
        row1(L1, cells('103.00', '103.10', None, '0.10', None)),
        row1(L15, cells(None, '103.02', None, None, None)),
        row1(L2, cells('102.95', '102.97', None, '0.02', None)),
        row1(L3, cells('102.80', '102.75', None, '-0.05', None)),
    ]
    out(c, 'VERGLEICH.VGL', pages(titles, 'Abfluss in m3/s', abfluss, 12) + pages(titles, 'WSP-Lage', wspl, 24))
    out(c, 'PARVEX.ERR', ERR_HEAD)
    v1, v2 = inp(c, 'V1.ERG'), inp(c, 'V2.ERG')
    reading = ([found('V1.ERG')] +
               [l2(v1, '     1 + 100.00'), l2(v1, '     1 + 200.00'), l2(v1, '     1 + 300.00'),
                l2(v1, '     1 + 100.00', 2)] +
               [found('v2.erg')] +
               [l2(v2, '     1 + 100.00'), l2(v2, '     1 + 150.00'), l2(v2, '     1 + 200.00'),
                l2(v2, '     1 + 300.00')] +
               [trace('1100.00000', '1100.00000'), trace('1200.00000', '1150.00000'),
                trace('1200.00000', '1200.00000'), trace('1300.00000', '1300.00000')])
    log = log_names('V1.ERG', 'v2.erg', '#', 'VERGLEICH.VGL')
    log += log_pass('ABFLUSS', ['V1.ERG', 'V2.ERG'], 2) + reading + [vergleich('Abfluss in m3/s')]
    log += log_pass('WSP-L', ['V1.ERG', 'V2.ERG'], 2) + reading + [vergleich('WSP-Lage')]
    log += [lst('DTYP : ', pad('ENDE', 10))]
    out(c, 'PARVEX.LOG', log)


# ------------------------------------------------------------------ three
def three():
    c = 'three'
    titles = ['Nullzustand', 'Variante A: Deich', 'Variante B: Flutmulde']
    # Rows in descending order; 2+350 and 2+250 from variant 2 alone,
    # 2+200 without variant 3 (no differences at all). Row bound 4 + 2 = 6.
    L350, L300, L250, L200, L100, L000 = (label('2', m) for m in ('350.0', '300.0', '250.0', '200.0', '100.0',
                                                                  '0.0'))

    wsp = [
        row3(L350, cells(None, '105.10', None, None, None), cells(None, '105.35', None, None, None),
             cells(None, '3.10', None, None, None)),
        # 105.05-105.0 = 0.050003; 104.9-105.0 = -0.099998; 105.25-105.2 = 0.050003;
        # 105.15-105.2 = -0.049995; 3.05-3.0 = 0.05; 2.9-3.0 = -0.1
        row3(L300, cells('105.00', '105.05', '104.90', '0.05', '-0.10'),
             cells('105.20', '105.25', '105.15', '0.05', '-0.05'),
             cells('3.00', '3.05', '2.90', '0.05', '-0.10')),
        row3(L250, cells(None, '104.95', None, None, None), cells(None, '105.10', None, None, None),
             cells(None, '3.00', None, None, None)),
        row3(L200, cells('104.80', '104.85', None, None, None), cells('105.00', '105.05', None, None, None),
             cells('2.90', '2.95', None, None, None)),
        row3(L100, cells('104.50', '104.55', '104.40', '0.05', '-0.10'),
             cells('104.70', '104.75', '104.60', '0.05', '-0.10'),
             cells('2.80', '2.85', '2.70', '0.05', '-0.10')),
        # 104.35-104.3 = 0.049995; 104.5-104.45 = 0.050003; 2.8-2.75 = 0.05
        row3(L000, cells('104.30', '104.30', '104.35', '0.00', '0.05'),
             cells('104.45', '104.45', '104.50', '0.00', '0.05'),
             cells('2.75', '2.75', '2.80', '0.00', '0.05')),
    ]
    # Shear stress 10 * EJ * F / U: 10*0.5*5/10 = 2.5, 10*0.5*40/20 = 10,
    # with EJ 0.6: 3 and 12; area 0 or velocity 0.01: 0; 10*0.5*50/25 = 10.
    tau = [
        row3(L350, cells(None, '2.50', None, None, None), cells(None, '10.00', None, None, None),
             cells(None, '2.50', None, None, None)),
        row3(L300, cells('2.50', '3.00', '2.50', '0.50', '0.00'), cells('10.00', '12.00', '10.00', '2.00', '0.00'),
             cells('2.50', '3.00', '2.50', '0.50', '0.00')),
        row3(L250, cells(None, '2.50', None, None, None), cells(None, '10.00', None, None, None),
             cells(None, '2.50', None, None, None)),
        row3(L200, cells('0.00', '2.50', None, None, None), cells('10.00', '10.00', None, None, None),
             cells('2.50', '2.50', None, None, None)),
        row3(L100, cells('2.50', '2.50', '2.50', '0.00', '0.00'), cells('0.00', '10.00', '10.00', '10.00', '10.00'),
             cells('2.50', '2.50', '2.50', '0.00', '0.00')),
        row3(L000, cells('2.50', '2.50', '2.50', '0.00', '0.00'), cells('10.00', '10.00', '10.00', '0.00', '0.00'),
             cells('2.50', '2.50', '2.50', '0.00', '0.00')),
    ]
    # Hydraulic radius F / U: 5/10 = 0.5, 40/20 = 2, 50/25 = 2; 0 where the
    # area is 0 or the velocity only 0.01.
    hydr = [
        row3(L350, cells(None, '0.50', None, None, None), cells(None, '2.00', None, None, None),
             cells(None, '0.50', None, None, None)),
        row3(L300, cells('0.50', '0.50', '0.50', '0.00', '0.00'), cells('2.00', '2.00', '2.00', '0.00', '0.00'),
             cells('0.50', '0.50', '0.50', '0.00', '0.00')),
        row3(L250, cells(None, '0.50', None, None, None), cells(None, '2.00', None, None, None),
             cells(None, '0.50', None, None, None)),
        row3(L200, cells('0.00', '0.50', None, None, None), cells('2.00', '2.00', None, None, None),
             cells('0.50', '0.50', None, None, None)),
        row3(L100, cells('0.50', '0.50', '0.50', '0.00', '0.00'), cells('0.00', '2.00', '2.00', '2.00', '2.00'),
             cells('0.50', '0.50', '0.50', '0.00', '0.00')),
        row3(L000, cells('0.50', '0.50', '0.50', '0.00', '0.00'), cells('2.00', '2.00', '2.00', '0.00', '0.00'),
             cells('0.50', '0.50', '0.50', '0.00', '0.00')),
    ]
    # Froude number, energy coefficient (columns 114-121, so the first digit
    # of the integer after it counts: 1.0051 -> 1.01, 1.0051 - 1.1 =
    # -0.094900012), loss height (0.16 - 0.01 = 0.15).
    froude = [
        row3(L350, cells(None, '0.40', None, None, None), cells(None, '1.10', None, None, None),
             cells(None, '0.01', None, None, None)),
        row3(L300, cells('0.40', '0.40', '0.40', '0.00', '0.00'), cells('1.10', '1.10', '1.01', '0.00', '-0.09'),
             cells('0.01', '0.01', '0.01', '0.00', '0.00')),
        row3(L250, cells(None, '0.40', None, None, None), cells(None, '1.10', None, None, None),
             cells(None, '0.01', None, None, None)),
        row3(L200, cells('0.40', '0.45', None, None, None), cells('1.10', '1.10', None, None, None),
             cells('0.01', '0.01', None, None, None)),
        row3(L100, cells('0.40', '0.40', '0.40', '0.00', '0.00'), cells('1.10', '1.10', '1.10', '0.00', '0.00'),
             cells('0.01', '0.01', '0.01', '0.00', '0.00')),
        row3(L000, cells('0.40', '0.40', '0.40', '0.00', '0.00'), cells('1.10', '1.10', '1.10', '0.00', '0.00'),
             cells('0.01', '0.01', '0.16', '0.00', '0.15')),
    ]
    t_wsp, t_tau = 'WSP-Lage, Energiehoehen und Fliesstiefen', 'Sohlschubspannung in N/m2'
    t_hydr, t_fr = 'Hydraulischer Radius in m', 'Froude, Energiestrombeiwerte, oertl. Verluste'
    out(c, 'DREI.VGL', pages(titles, t_wsp, wsp, 12) + pages(titles, t_tau, tau, 12) +
        pages(titles, t_hydr, hydr, 12) + pages(titles, t_fr, froude, 12))
    out(c, 'PARVEX.ERR', ERR_HEAD)
    n, a, b = inp(c, 'NULL.ERG'), inp(c, 'VARA.ERG'), inp(c, 'VARB.ERG')
    def st(m):  # the beginning of a layout-B line 2 at km 2
        return ' ' * 12 + '2 + ' + m.rjust(6)

    reading = ([found('NULL.ERG')] + [l2(n, st(m)) for m in ('300.00', '200.00', '100.00', '0.00')] +
               [found('VARA.ERG')] +
               [l2(a, st(m)) for m in ('350.00', '300.00', '250.00', '200.00', '100.00', '0.00')] +
               [l2(a, st('350.00'), 2)] +
               [found('VARB.ERG')] + [l2(b, st(m)) for m in ('300.00', '100.00', '0.00')])
    log = log_names('NULL.ERG', 'VARA.ERG', 'VARB.ERG', 'DREI.VGL')
    for dtyp, title in (('WSP', t_wsp), ('TAU', t_tau), ('HYDR', t_hydr), ('FROUDE', t_fr)):
        log += log_pass(dtyp, ['NULL.ERG', 'VARA.ERG', 'VARB.ERG'], 3) + reading + [vergleich(title)]
    log += [lst('DTYP : ', pad('ENDE', 10))]
    out(c, 'PARVEX.LOG', log)


# --------------------------------------------------------------- layout_b
def layout_b():
    c = 'layout_b'
    titles = ['Nullzustand', 'Ausbau']
    # Froude numbers and energy coefficients of eight columns, read whole:
    # 0.398 -> 0.40, 1.066 -> 1.07 (seven columns would give 0.39 and 1.06).
    # Differences: 0.412 - 0.398 = 0.0139999986, 1.073 - 1.066 = 0.0069999695,
    # 0.016 - 0.012 = 0.0040000007; 0.433 - 0.406 = 0.0270000100,
    # 1.052 - 1.044 = 0.0080000162, 0.027 - 0.020 = 0.0070000011.
    froude = [
        row3(label('4', '100.0'), cells('0.40', '0.41', None, '0.01', None),
             cells('1.07', '1.07', None, '0.01', None), cells('0.01', '0.02', None, '0.00', None)),
        row3(label('4', '200.0'), cells('0.41', '0.43', None, '0.03', None),
             cells('1.04', '1.05', None, '0.01', None), cells('0.02', '0.03', None, '0.01', None)),
    ]
    t_fr = 'Froude, Energiestrombeiwerte, oertl. Verluste'
    out(c, 'LISTE.VGL', pages(titles, t_fr, froude, 12))
    out(c, 'PARVEX.ERR', ERR_HEAD)
    v1, v2 = inp(c, 'V1.ERG'), inp(c, 'V2.ERG')
    st = ' ' * 12 + '4 + '
    log = log_names('V1.ERG', 'V2.ERG', '#', 'LISTE.VGL')
    log += log_pass('FROUDE', ['V1.ERG', 'V2.ERG'], 2)
    log += [found('V1.ERG'), l2(v1, st + '100.00'), l2(v1, st + '200.00')]
    log += [found('V2.ERG'), l2(v2, st + '100.00'), l2(v2, st + '200.00')]
    log += [trace('4100.00000', '4100.00000'), trace('4200.00000', '4200.00000')]
    log += [vergleich(t_fr), lst('DTYP : ', pad('ENDE', 10))]
    out(c, 'PARVEX.LOG', log)


# ------------------------------------------------------------------ names
def names():
    c = 'names'
    titles = ['Nullzustand', 'Ausbau']
    lab = label('3', '0.0')
    # Variant 1 has a single station: a descending comparison. Variant 2's
    # second station 2+900 (which lies below 3+000, so variant 2 runs
    # downwards too) gets a row of its own, variant 2's values alone (the
    # default values of its block, water level 105.50).
    lab2 = label('2', '900.0')

    def alone(q1, q2, q3):
        return row3(lab2, cells(None, q1, None, None, None), cells(None, q2, None, None, None),
                    cells(None, q3, None, None, None))

    k = [row3(lab, cells('15.00', '12.50', None, '-2.50', None), cells('35.00', '35.50', None, '0.50', None),
              cells('25.00', '20.00', None, '-5.00', None)), alone('20.00', '30.00', '20.00')]
    area = [row3(lab, cells('4.00', '3.50', None, '-0.50', None), cells('45.00', '46.00', None, '1.00', None),
                 cells('3.00', '2.50', None, '-0.50', None)), alone('5.00', '40.00', '5.00')]
    vel = [row3(lab, cells('1.25', '1.00', None, '-0.25', None), cells('2.00', '2.25', None, '0.25', None),
                cells('1.50', '1.75', None, '0.25', None)), alone('2.00', '2.00', '2.00')]
    per = [row3(lab, cells('9.00', '8.00', None, '-1.00', None), cells('22.00', '23.50', None, '1.50', None),
                cells('7.00', '7.50', None, '0.50', None)), alone('10.00', '20.00', '10.00')]
    wid = [row3(lab, cells('8.00', '7.50', None, '-0.50', None), cells('20.00', '21.00', None, '1.00', None),
                cells('6.00', '6.50', None, '0.50', None)), alone('9.00', '18.00', '9.00')]
    eh = [row1(lab, cells('106.25', '106.00', None, '-0.25', None)), row1(lab2, cells(None, '103.20', None, None, None))]
    wt = [row1(lab, cells('3.50', '3.25', None, '-0.25', None)), row1(lab2, cells(None, '3.00', None, None, None))]
    wl = [row1(lab, cells('106.00', '105.75', None, '-0.25', None)), row1(lab2, cells(None, '105.50', None, None, None))]
    comps = [('KST-WERT', 'K-Wert in m*.33/s', k, 12), ('KS-WERT', 'K-Wert in mm', k, 12), ('KSX', '', k, 12),
             ('LAMBDA', 'Lambda-Werte', k, 12), ('FLIESSTIEF', 'Flaeche in m2', area, 12),
             ('GESCHWI', 'Geschwindigkeit in m/s', vel, 12), ('UMFANG', 'Umfang in m', per, 12),
             ('BREITE', 'Breite in m', wid, 12), ('XYZ', None, None, 0), ('', None, None, 0),
             ('E-H', 'Energiehoehe', eh, 24), ('W-T', 'Fliesstiefe', wt, 24), ('WSP-LAENGS', 'WSP-Lage', wl, 24)]
    v1, v2 = inp(c, 'V1.ERG'), inp(c, 'V2.ERG')
    log = log_names('V1.ERG', 'V2.ERG', '   x', '.VGL')
    lst_ = []
    err = list(ERR_HEAD)
    for dtyp, title, rows, rpp in comps:
        log += log_pass(dtyp, ['V1.ERG', 'V2.ERG'], 2) + [found('V1.ERG'), l2(v1, '     3 +   0.00')]
        if title is None:
            # The name is applied at variant 1's first block and reported,
            # the name named after the message.
            err += [lst('**** unzul. Vergleichswert  ****'), lst('s. Liste der zulaessigen Namen '),
                    lst('     Name  : ', dtyp)]
            continue
        log += [found('V2.ERG'), l2(v2, '     3 +   0.00'), l2(v2, '     2 + 900.00'), vergleich(title)]
        lst_ += pages(titles, title, rows, rpp)
    lst_ += [lst('*** Daten unvollstaendig ***')]
    out(c, '.VGL', lst_)
    out(c, 'PARVEX.LOG', log)
    out(c, 'PARVEX.ERR', err)


# ------------------------------------------------------------------ faults
def faults():
    c = 'faults'
    titles = ['', 'Variante zwei', 'Altversion']
    L1, L2, L3, L4 = (label('0', m) for m in ('100.0', '200.0', '300.0', '400.0'))
    # Variant 1: 0+100 to 0+400, then the abort; variant 2: 0+100, 0+200
    # ("***" in line 3 of 0+300); variant 3 (older version): flow depths
    # only, 0+400 after the shear-stress table. Differences only where all
    # three meet and both values exist.
    # 101.1-101.0 = 0.099998; 101.35-101.3 = 0.049995; 2.1-2.0 = 0.1;
    # 2.05-2.0 = 0.05; 100.95-100.9 = 0.049995; 101.15-101.1 = 0.050003;
    # 1.95-1.9 = 0.050000; 1.92-1.9 = 0.019999981
    wsp = [
        row3(L1, cells('101.00', '101.10', None, '0.10', None), cells('101.30', '101.35', None, '0.05', None),
             cells('2.00', '2.10', '2.05', '0.10', '0.05')),
        row3(L2, cells('100.90', '100.95', None, '0.05', None), cells('101.10', '101.15', None, '0.05', None),
             cells('1.90', '1.95', '1.92', '0.05', '0.02')),
        row3(L3, cells('100.80', None, None, None, None), cells('101.00', None, None, None, None),
             cells('1.80', None, '1.81', None, None)),
        row3(L4, cells('100.70', None, None, None, None), cells('100.85', None, None, None, None),
             cells('1.70', None, '1.71', None, None)),
    ]
    meet = cells('10.00', '10.00', None, '0.00', None)
    meetf = cells('80.00', '80.00', None, '0.00', None)
    alone = cells('10.00', None, None, None, None)
    alonef = cells('80.00', None, None, None, None)
    abfluss = [row3(L1, meet, meetf, meet), row3(L2, meet, meetf, meet), row3(L3, alone, alonef, alone),
               row3(L4, alone, alonef, alone)]
    v1, v2, v3 = inp(c, 'V1.ERG'), inp(c, 'V2.ERG'), inp(c, 'V3.ERG')
    faulty = line_with(v2, '***')
    fault = ['  *** Fehler in Ergebnisdatei ***', '      Vergleich unvollstaendig']
    before = [lst('ABBRUCH RECHNUNG'), lst(''), lst(' ' * 12, fault[0]), lst(' ' * 12, fault[1])]
    t_wsp, t_q = 'WSP-Lage, Energiehoehen und Fliesstiefen', 'Abfluss in m3/s'
    out(c, 'A.VGL', before + pages(titles, t_wsp, wsp, 12) + before + pages(titles, t_q, abfluss, 12))
    # Variant 2's reading ends after 0+200, in both comparisons.
    out(c, 'PARVEX.ERR', ERR_HEAD + fault_err('V2.ERG', 0, 200.0) * 2)
    reading = ([found('V1.ERG')] + [l2(v1, '     0 + ' + m) for m in ('100.00', '200.00', '300.00', '400.00')] +
               [lst('     In *.ERG ist die Rechnung abgebrochen'), '         125.00 war der letzte Abfluss',
                lst('    pruefen, ob Auswertung sinnvoll moeglich')] +
               [found('V2.ERG')] + [l2(v2, '     0 + ' + m) for m in ('100.00', '200.00')] +
               [lst(fault[0]), lst(fault[1]), lst(faulty)] +
               [found('V3.ERG')] + [l2(v3, ' ' * 14 + '+', n) for n in (1, 2, 3, 4)])
    log = log_names('V1.ERG', 'V2.ERG', 'V3.ERG', 'A.VGL')
    for dtyp, title in (('WSP', t_wsp), ('ABFLUSS', t_q)):
        log += log_pass(dtyp, ['V1.ERG', 'V2.ERG', 'V3.ERG'], 3) + reading + [vergleich(title)]
    log += [lst('DTYP : ', pad('ENDE', 10))]
    out(c, 'PARVEX.LOG', log)


# ---------------------------------------------------------- small cases
SMALL_TITLES = ['Nullzustand', 'Ausbau']
ONE_ROW = [row3(label('1', '100.0'), cells('10.00', '11.00', None, '1.00', None),
                cells('80.00', '78.00', None, '-2.00', None), cells('10.00', '11.00', None, '1.00', None))]
PRUEFEN_LST = lst(PRUEFEN)
# Variant 2's 1+200 (discharges 11.50, 77.00, 11.50) above the row of 1+100.
V2_FIRST = [row3(label('1', '200.0'), cells(None, '11.50', None, None, None), cells(None, '77.00', None, None, None),
                 cells(None, '11.50', None, None, None))] + ONE_ROW


def small_names(c, n2='V2.ERG', n3='#', cna='LISTE.VGL'):
    return log_names('V1.ERG', n2, n3, cna)


def bad_field():
    c = 'bad_field'
    v1, v2 = inp(c, 'V1.ERG'), inp(c, 'V2.ERG')
    bad = input_line(v1, '     1 + 200.00')
    fault = ['  *** Fehler in Ergebnisdatei ***', '      Vergleich unvollstaendig']
    # Variant 1 keeps its one station 1+100: a single station gives a
    # descending comparison; variant 2 (1+100, 1+200) runs the other way and
    # is taken from its last station: 1+200 (variant 2 alone), 1+100.
    log = small_names(c) + log_pass('ABFLUSS', ['V1.ERG', 'V2.ERG'], 2)
    log += [found('V1.ERG'), l2(v1, '     1 + 100.00'), lst('l2', bad[:75]), lst(fault[0]), lst(fault[1]),
            lst(bad)]
    log += [found('V2.ERG'), l2(v2, '     1 + 100.00'), l2(v2, '     1 + 200.00')]
    log += [vergleich('Abfluss in m3/s'), lst('DTYP : ', pad('ENDE', 10))]
    out(c, 'PARVEX.LOG', log)
    # Variant 1's reading ends at 1+200, after 1+100.
    out(c, 'PARVEX.ERR', ERR_HEAD + fault_err('V1.ERG', 1, 100.0))
    out(c, 'LISTE.VGL', [lst(''), lst(' ' * 12, fault[0]), lst(' ' * 12, fault[1])] +
        pages(SMALL_TITLES, 'Abfluss in m3/s', V2_FIRST, 12))


def truncated():
    c = 'truncated'
    v1, v2 = inp(c, 'V1.ERG'), inp(c, 'V2.ERG')
    log = small_names(c) + log_pass('ABFLUSS', ['V1.ERG', 'V2.ERG'], 2)
    log += [found('V1.ERG'), l2(v1, '     1 + 100.00')]
    log += [found('V2.ERG'), l2(v2, '     1 + 100.00'), l2(v2, '     1 + 200.00')]
    log += [vergleich('Abfluss in m3/s'), lst('DTYP : ', pad('ENDE', 10))]
    out(c, 'PARVEX.LOG', log)
    out(c, 'PARVEX.ERR', ERR_HEAD)
    # As in bad_field: variant 1 has the one station 1+100.
    out(c, 'LISTE.VGL', pages(SMALL_TITLES, 'Abfluss in m3/s', V2_FIRST, 12))


def fault_first():
    c = 'fault_first'
    v1, v2 = inp(c, 'V1.ERG'), inp(c, 'V2.ERG')
    # Variant 2's reading ends before its first station: variant 1's two
    # stations alone; the trace shows 0 for the variant without a station.
    rows = [row3(label('1', '100.0'), cells('10.00', None, None, None, None), cells('80.00', None, None, None, None),
                 cells('10.00', None, None, None, None)),
            row3(label('1', '200.0'), cells('12.00', None, None, None, None), cells('76.00', None, None, None, None),
                 cells('12.00', None, None, None, None))]
    out(c, 'LISTE.VGL', [lst(''), lst(' ' * 12, FAULT[0]), lst(' ' * 12, FAULT[1])] +
        pages(SMALL_TITLES, 'Abfluss in m3/s', rows, 12))
    out(c, 'PARVEX.ERR', ERR_HEAD + [lst(FAULT[0]), lst(FAULT[1]), lst('     Datei : V2.ERG'),
                                     lst('     keine Station gelesen')])
    log = small_names(c) + log_pass('ABFLUSS', ['V1.ERG', 'V2.ERG'], 2)
    log += [found('V1.ERG'), l2(v1, '     1 + 100.00'), l2(v1, '     1 + 200.00')]
    log += [found('V2.ERG'), lst(FAULT[0]), lst(FAULT[1]), lst(line_with(v2, '***'))]
    log += [trace('1100.00000', '0.00000000'), trace('1200.00000', '0.00000000')]
    log += [vergleich('Abfluss in m3/s'), lst('DTYP : ', pad('ENDE', 10))]
    out(c, 'PARVEX.LOG', log)


def no_stations():
    c = 'no_stations'
    # No file reaches a block: the unknown name is reported after the
    # reading; ABFLUSS prints one page with an empty row.
    log = small_names(c)
    log += log_pass('XYZ', ['V1.ERG', 'V2.ERG'], 2) + [found('V1.ERG'), found('V2.ERG')]
    log += log_pass('ABFLUSS', ['V1.ERG', 'V2.ERG'], 2) + [found('V1.ERG'), found('V2.ERG')]
    log += [vergleich('Abfluss in m3/s'), lst('DTYP : ', pad('ENDE', 10))]
    out(c, 'PARVEX.LOG', log)
    out(c, 'PARVEX.ERR', ERR_HEAD + [lst('**** unzul. Vergleichswert  ****'), lst('s. Liste der zulaessigen Namen '),
                                     lst('     Name  : XYZ')])
    out(c, 'LISTE.VGL', pages(['Leer', 'Leer'], 'Abfluss in m3/s', [], 12))


def limit():
    c = 'limit'
    out(c, 'PARVEX.ERR', ERR_HEAD + [lst('**** FEHLER EINGABEDATEI ****'), lst('     Datei : V1.ERG'),
                                     ' MAXPRF = 999'])
    out(c, 'LISTE.VGL', [])


# ---------------------------------------------------------------- merging
def wspl_case(c, files, titles, rows, trace=()):
    """A comparison of water levels (WSP-L) of the variants in `files`:
    its list, an empty error file and the log; `files` maps each variant
    file to the beginnings of its blocks' second lines."""
    out(c, 'LISTE.VGL', pages(titles, 'WSP-Lage', rows, 24))
    out(c, 'PARVEX.ERR', ERR_HEAD)
    names = list(files)
    log = log_names(*(names + ['#'] * (3 - len(names))), 'LISTE.VGL')
    log += log_pass('WSP-L', names, len(names))
    for n, starts in files.items():
        log += [found(n)] + [l2(inp(c, n), st) for st in starts]
    log += [trace_record for trace_record in trace]
    log += [vergleich('WSP-Lage'), lst('DTYP : ', pad('ENDE', 10))]
    out(c, 'PARVEX.LOG', log)


def a2(m, km='1'):  # the beginning of a layout-A line 2
    return ' ' * (6 - len(km)) + km + ' + ' + m.rjust(6)


def more_stations():
    # Variant 2 has four stations more than variant 1: all eight listed,
    # ascending. 103.1 - 103.0 = 0.0999985; 102.9 - 102.8 = 0.0999985;
    # 102.7 - 102.6 = 0.0999985; 102.5 - 102.4 = 0.0999985.
    L = {m: label('1', m + '.0') for m in ('100', '200', '300', '400', '500', '600', '700', '800')}
    rows = [row1(L['100'], cells('103.00', '103.10', None, '0.10', None)),
            row1(L['200'], cells(None, '103.00', None, None, None)),
            row1(L['300'], cells('102.80', '102.90', None, '0.10', None)),
            row1(L['400'], cells(None, '102.80', None, None, None)),
            row1(L['500'], cells('102.60', '102.70', None, '0.10', None)),
            row1(L['600'], cells(None, '102.60', None, None, None)),
            row1(L['700'], cells('102.40', '102.50', None, '0.10', None)),
            row1(L['800'], cells(None, '102.40', None, None, None))]
    # Trace: the current keys; variant 1 used up shows its last key, 1700.
    keys = [('1100', '1100'), ('1300', '1200'), ('1300', '1300'), ('1500', '1400'), ('1500', '1500'),
            ('1700', '1600'), ('1700', '1700'), ('1700', '1800')]
    wspl_case('more_stations',
              {'V1.ERG': [a2(m) for m in ('100.00', '300.00', '500.00', '700.00')],
               'V2.ERG': [a2(m) for m in ('100.00', '200.00', '300.00', '400.00', '500.00', '600.00', '700.00',
                                          '800.00')]},
              SMALL_TITLES, rows, [trace(a + '.00000', b + '.00000') for a, b in keys])


def one_station():
    # Variant 1's single station: descending; variant 2 upwards, taken from
    # its last station. 102.95 - 102.9 = 0.0499954.
    rows = [row1(label('1', '300.0'), cells(None, '102.85', None, None, None)),
            row1(label('1', '200.0'), cells('102.90', '102.95', None, '0.05', None)),
            row1(label('1', '100.0'), cells(None, '103.05', None, None, None))]
    wspl_case('one_station', {'V1.ERG': [a2('200.00')], 'V2.ERG': [a2(m) for m in ('100.00', '200.00', '300.00')]},
              SMALL_TITLES, rows)


def opposite_two():
    # Variant 1 upwards, variant 2 downwards: merged upwards, every station
    # once. 103.05 - 103.0 = 0.0500031; 102.85 - 102.8 = 0.0499954;
    # 102.75 - 102.7 = 0.0500031.
    rows = [row1(label('1', '100.0'), cells('103.00', '103.05', None, '0.05', None)),
            row1(label('1', '200.0'), cells('102.90', None, None, None, None)),
            row1(label('1', '250.0'), cells(None, '102.90', None, None, None)),
            row1(label('1', '300.0'), cells('102.80', '102.85', None, '0.05', None)),
            row1(label('1', '400.0'), cells('102.70', '102.75', None, '0.05', None))]
    # Trace: the keys of variant 2 in the order it is taken (1100 first).
    keys = [('1100', '1100'), ('1200', '1250'), ('1300', '1250'), ('1300', '1300'), ('1400', '1400')]
    wspl_case('opposite_two',
              {'V1.ERG': [a2(m) for m in ('100.00', '200.00', '300.00', '400.00')],
               'V2.ERG': [a2(m) for m in ('400.00', '300.00', '250.00', '100.00')]},
              SMALL_TITLES, rows, [trace(a + '.00000', b + '.00000') for a, b in keys])


def opposite_three():
    # Variant 1 downwards, variants 2 and 3 upwards: merged downwards.
    # 2+300: 105.1 - 105.0 = 0.0999985, 104.9 - 105.0 = -0.0999985;
    # 2+200 lacks variant 3 (no differences); 2+150 is variant 3's alone
    # (its label); 2+100: 104.55 - 104.5 = 0.0500031, 104.4 - 104.5 =
    # -0.0999985.
    rows = [row1(label('2', '300.0'), cells('105.00', '105.10', '104.90', '0.10', '-0.10')),
            row1(label('2', '200.0'), cells('104.80', '104.85', None, None, None)),
            row1(label('2', '150.0'), cells(None, None, '104.45', None, None)),
            row1(label('2', '100.0'), cells('104.50', '104.55', '104.40', '0.05', '-0.10'))]

    def b2(m):  # the beginning of a layout-B line 2 at km 2
        return ' ' * 12 + '2 + ' + m.rjust(6)

    wspl_case('opposite_three',
              {'V1.ERG': [b2(m) for m in ('300.00', '200.00', '100.00')],
               'V2.ERG': [b2(m) for m in ('100.00', '200.00', '300.00')],
               'V3.ERG': [b2(m) for m in ('100.00', '150.00', '300.00')]},
              ['Nullzustand', 'Variante A', 'Variante B'], rows)


def too_wide():
    c = 'too_wide'
    # Kilometre 12345 does not fit the labels' I4 ("****"); the discharge
    # right of variant 1 at 12345+100, 1234567890 (as a single-precision
    # real 1234567936), fits F10.2 not even as F10.0 ("1234567936." has 11
    # characters), nor does its difference 10 - 1234567936 = -1234567926,
    # which rounds to the single-precision -1234567936. Asterisks, charged
    # to the comparison list as they stand in it: the discharge comparison
    # (rows of three lines) shows two labels, the discharge and the
    # difference; the water-level comparison (rows of one line: the water
    # levels) two labels more. Six in all, the first the label of
    # 12345+100; status 1.
    L1, L2 = label('****', '100.0'), label('****', '200.0')
    q = cells('10.00', '10.00', None, '0.00', None)
    qf = cells('80.00', '80.00', None, '0.00', None)
    abfluss = [row3(L1, q, qf, cells('**********', '10.00', None, '**********', None)), row3(L2, q, qf, q)]
    wspl = [row1(L1, cells('103.00', '103.00', None, '0.00', None)),
            row1(L2, cells('103.00', '103.00', None, '0.00', None))]
    out(c, 'LISTE.VGL', pages(SMALL_TITLES, 'Abfluss in m3/s', abfluss, 12) + pages(SMALL_TITLES, 'WSP-Lage', wspl, 24))
    out(c, 'PARVEX.ERR', ERR_HEAD + [lst('*****  Zahl zu breit fuer ihr Feld *****'),
                                     lst('     Datei : LISTE.VGL'), lst('     erster Wert : 12345 (I4)'),
                                     lst('     Anzahl der Werte :', i12(6))])
    st = ' ' * 8 + '12345 + '
    v1, v2 = inp(c, 'V1.ERG'), inp(c, 'V2.ERG')
    reading = ([found('V1.ERG'), l2(v1, st + '100.00'), l2(v1, st + '200.00'),
                found('V2.ERG'), l2(v2, st + '100.00'), l2(v2, st + '200.00')] +
               [trace('12345100.0', '12345100.0'), trace('12345200.0', '12345200.0')])
    log = log_names('V1.ERG', 'V2.ERG', '#', 'LISTE.VGL')
    log += log_pass('ABFLUSS', ['V1.ERG', 'V2.ERG'], 2) + reading + [vergleich('Abfluss in m3/s')]
    log += log_pass('WSP-L', ['V1.ERG', 'V2.ERG'], 2) + reading + [vergleich('WSP-Lage')]
    log += [lst('DTYP : ', pad('ENDE', 10))]
    out(c, 'PARVEX.LOG', log)


def rows_expected(n, d):
    """The outputs of a table of n rows (make_fixtures.py rows): the k-th
    station from the top, 10 * (n - 1 - k) m, is variant 1's for even k,
    variant 2's for odd k, water level 200.00 - k / 100; no station is
    shared, so no row has a difference. Written into d (the test's
    expected folder); the inputs lie in d/.."""
    def w(name, records):
        write(os.path.join(d, name), records)

    def lines2(name):  # the second lines of the blocks of an input file
        with open(os.path.join(os.path.dirname(os.path.normpath(d)), name), 'rb') as fh:
            lines = fh.read().decode('latin-1').split('\r\n')
        return [ln[:132].ljust(132) for ln in lines if len(ln) > 8 and ln[7] == '+']

    log = log_names('V1.ERG', 'V2.ERG', '#', 'LISTE.VGL') + log_pass('WSP-L', ['V1.ERG', 'V2.ERG'], 2)
    for name in ('V1.ERG', 'V2.ERG'):
        log += [found(name)] + [lst('l2', ln[:75]) for ln in lines2(name)]
    if n > 999:
        # Beyond the table's 999 rows: the run ends, naming the limit;
        # nothing is printed for the comparison.
        w('PARVEX.ERR', ERR_HEAD + [lst('**** Anzahl der Profile zu gross ****'), ' MAXPRF = 999'])
        w('PARVEX.LOG', log)
        w('LISTE.VGL', [])
        return
    rows = []
    for k in range(n):
        st = 10 * (n - 1 - k)
        h = '%.2f' % (200.0 - k / 100.0)
        vals = (h, None) if k % 2 == 0 else (None, h)
        rows.append(row1(label(str(st // 1000), '%.1f' % (st % 1000)), cells(vals[0], vals[1], None, None, None)))
    w('LISTE.VGL', pages(SMALL_TITLES, 'WSP-Lage', rows, 24))
    w('PARVEX.ERR', ERR_HEAD)
    w('PARVEX.LOG', log + [vergleich('WSP-Lage'), lst('DTYP : ', pad('ENDE', 10))])


def failures():
    kopf = ERR_HEAD + [lst('**** FEHLER DATEI KOPF.TXT ****'), PRUEFEN_LST]
    for c in ('no_kopf', 'short_kopf'):
        out(c, 'PARVEX.ERR', kopf)
        out(c, 'PARVEX.LOG', [])
    steuer = [lst('**** FEHLER STEUERDATEI ****'), PRUEFEN_LST]
    for c in ('no_ctr', 'short_ctr'):
        out(c, 'PARVEX.ERR', ERR_HEAD + steuer + [lst('     Datei PARVEX.CTR     ')])
        out(c, 'PARVEX.LOG', [])
    out('no_vgl', 'PARVEX.ERR', ERR_HEAD + steuer + [lst('     Datei VGL.CTR        ')])
    out('no_vgl', 'PARVEX.LOG', small_names('no_vgl'))
    eingabe = ERR_HEAD + [lst('**** FEHLER EINGABEDATEI ****'), PRUEFEN_LST]
    out('no_result', 'PARVEX.ERR', eingabe)
    out('no_result', 'PARVEX.LOG', small_names('no_result') +
        [lst('DTYP : ', pad('ABFLUSS', 10)), lst('Oeffne Datei ', pad('V1.ERG', 60)),
         lst('Oeffne Datei ', pad('V2.ERG', 60))])
    out('second_absent', 'PARVEX.ERR', eingabe)
    out('second_absent', 'PARVEX.LOG', small_names('second_absent', '#', 'V2.ERG', '.VGL') +
        [lst('DTYP : ', pad('ABFLUSS', 10)), lst('Oeffne Datei ', pad('V1.ERG', 60))])
    out('list_is_input', 'PARVEX.ERR', ERR_HEAD + [lst('**** FEHLER ERGEBNISDATEI ****'),
                                                   lst('prfen, ob Name schon vergeben ')])
    out('list_is_input', 'PARVEX.LOG', small_names('list_is_input', 'x.vgl', '#', 'X.VGL') +
        [lst('DTYP : ', pad('ABFLUSS', 10)), lst('Oeffne Datei ', pad('V1.ERG', 60)),
         lst('Oeffne Datei ', pad('X.VGL', 60))])
    with open(inp('list_is_input', 'X.VGL'), 'rb') as fh:  # left as it was
        data = fh.read()
    os.makedirs(os.path.join(HERE, 'list_is_input', 'expected'), exist_ok=True)
    with open(os.path.join(HERE, 'list_is_input', 'expected', 'X.VGL'), 'wb') as fh:
        fh.write(data)
    # no value name: the list is opened for the record, the run ends normally
    out('empty_vgl', 'PARVEX.ERR', ERR_HEAD)
    out('empty_vgl', 'PARVEX.LOG', small_names('empty_vgl'))
    out('empty_vgl', 'LISTE.VGL', [lst('*** Daten unvollstaendig ***')])
    # ... but not over a result file named in the control file
    out('empty_vgl_list_is_input', 'PARVEX.ERR', ERR_HEAD + [lst('**** FEHLER ERGEBNISDATEI ****'),
                                                             lst('pr\x81fen, ob Name schon vergeben ')])
    out('empty_vgl_list_is_input', 'PARVEX.LOG', small_names('empty_vgl_list_is_input', 'x.vgl', '#', 'X.VGL'))
    with open(inp('empty_vgl_list_is_input', 'X.VGL'), 'rb') as fh:  # left as it was
        data = fh.read()
    os.makedirs(os.path.join(HERE, 'empty_vgl_list_is_input', 'expected'), exist_ok=True)
    with open(os.path.join(HERE, 'empty_vgl_list_is_input', 'expected', 'X.VGL'), 'wb') as fh:
        fh.write(data)
    out('only_ende', 'PARVEX.ERR', ERR_HEAD)
    out('only_ende', 'PARVEX.LOG', small_names('only_ende') + [lst('DTYP : ', pad('ENDE', 10))])
    out('log_blocked', 'PARVEX.ERR', ERR_HEAD + [lst('**** LOG-File nicht zu oeffnen ****')])
    out('err_blocked', 'PARVEX.LOG', [])


# ------------------------------------------------------------- asterisks
def asterisks():
    c = 'asterisks'
    v1, v2 = inp(c, 'V1.ERG'), inp(c, 'V2.ERG')
    # Variant 1: 1+100 to 1+900 with levels 102.75 down to 100.75 by 0.25;
    # variant 2 0.25 higher, read up to 1+300: the line of asterisks after
    # that block ends its reading. Rows 1-3 meet (differences 0.25, exact
    # in single precision), rows 4-9 have variant 1's values only.
    rows = []
    for k in range(1, 10):
        h1 = '%.2f' % (103.0 - 0.25 * k)
        if k <= 3:
            rows.append(row1(label('1', '%d00.0' % k), cells(h1, '%.2f' % (103.25 - 0.25 * k), None, '0.25', None)))
        else:
            rows.append(row1(label('1', '%d00.0' % k), cells(h1, None, None, None, None)))
    out(c, 'LISTE.VGL', [lst(''), lst(' ' * 12, FAULT[0]), lst(' ' * 12, FAULT[1])] +
        pages(SMALL_TITLES, 'WSP-Lage', rows, 24))
    out(c, 'PARVEX.ERR', ERR_HEAD + fault_err('V2.ERG', 1, 300.0))
    log = log_names('V1.ERG', 'V2.ERG', '#', 'LISTE.VGL') + log_pass('WSP-L', ['V1.ERG', 'V2.ERG'], 2)
    log += [found('V1.ERG')] + [l2(v1, a2('%d00.00' % k)) for k in range(1, 10)]
    log += [found('V2.ERG')] + [l2(v2, a2('%d00.00' % k)) for k in range(1, 4)]
    log += [lst(FAULT[0]), lst(FAULT[1]), lst(line_with(v2, '*' * 20))]
    # Trace: variant 2 used up after 1+300 shows its last key.
    log += [trace('1%d00.00000' % k, '1%d00.00000' % min(k, 3)) for k in range(1, 10)]
    log += [vergleich('WSP-Lage'), lst('DTYP : ', pad('ENDE', 10))]
    out(c, 'PARVEX.LOG', log)


# ---------------------------------------------------------- far_stations
def far_stations():
    # 300+000.00 of variant 1 alone; 300+000.01 of both (110.5 - 110.25 =
    # 0.25); 300+020.00 of both (109.75 - 109.5 = 0.25). Both labels of the
    # first two rows show the metres with one decimal: 0.0. The trace shows
    # the keys in single precision, which holds 300000.01 as 300000.0.
    rows = [row1(label('300', '0.0'), cells('110.00', None, None, None, None)),
            row1(label('300', '0.0'), cells('110.25', '110.50', None, '0.25', None)),
            row1(label('300', '20.0'), cells('109.50', '109.75', None, '0.25', None))]
    keys = [('300000.000', '300000.000'), ('300000.000', '300000.000'), ('300020.000', '300020.000')]
    wspl_case('far_stations',
              {'V1.ERG': [a2(m, '300') for m in ('0.00', '0.01', '20.00')],
               'V2.ERG': [a2(m, '300') for m in ('0.01', '20.00')]},
              SMALL_TITLES, rows, [trace(a, b) for a, b in keys])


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
    if len(sys.argv) == 4 and sys.argv[1] == 'rows':
        rows_expected(int(sys.argv[2]), sys.argv[3])
    else:
        main()
