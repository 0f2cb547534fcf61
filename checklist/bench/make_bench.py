#!/usr/bin/python3
# Writes a TOLBRIN benchmark data set into the directory given: 1000
# profiles of 40 points (LWA), a result file with one layout-A block per
# profile and a second discharge run, and a dozen check names.
# Usage: make_bench.py DIR, then run TOLBRIN in DIR.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'data'))
from mkfix import L, write, block_a, erg_head, erg_page, SEP, lwa_head, sa20, sa21, sa30  # noqa

N = 1000
PTS = 40


def main(out):
    lwa = lwa_head('Datei benchmark', 0, 1, N)
    for k in range(N):
        st = 100000.0 + 10.0 * k
        lwa += [sa20(st, PTS, 10.0, 10.0, 10.0), sa21(100.0, 20.0, 30.0, 20.0)]
        for j in range(PTS):
            code = {0: 'PA', 5: 'LU', PTS - 6: 'RU', PTS - 1: 'PE'}.get(j, '  ')
            z = 100.0 + abs(j - PTS / 2) * 0.25
            lwa.append(sa30(st, 2.5 * j, z, code))
    lwa += ['40 1 0  100.00', '99']

    erg = erg_head('  VARIANTE    Benchmark', 1) + erg_page()
    for run in range(2):
        for k in range(N):
            if k and k % 40 == 0:
                erg += erg_page()
            v = dict(Q=100.0 + run, QL=10.0, QF=80.0, QR=10.0, RKL=20.0, RKF=30.0, RKR=20.0, BL=9.0, BF=18.0,
                     BR=9.0, UL=10.0, UF=20.0, UR=10.0, FL=5.0, FF=40.0 + k % 7, FR=5.0, VL=1.0, VF=2.0, VR=1.0,
                     H=110.0 - 0.001 * k, EH=110.2 - 0.001 * k, HZV=0.01, FROU=0.4, ALPHA=1.1, ALPHAS=1.05,
                     EJ=0.5 + 0.001 * (k % 11), WTIE=3.0)
            erg += block_a(100 + k // 100, 10.0 * (k % 100), v) + [SEP]
    erg += [' SCHLEPPSPANNUNGEN']

    prf = ['CC Benchmark']
    for n, d in [('WSP-L', ''), ('QGES', ''), ('EH', ''), ('HYDRF', ''), ('LAMBF', ''), ('TAUF', ''),
                 ('THETAF', '0.002'), ('PHIEHF', '0.002'), ('PHIMPFV', '0.002'), ('MGMPFV', '0.002'),
                 ('FREIBL', ''), ('FREIBR', ''), ('IE-M', ''), ('WSP-DIFF', '')]:
        prf.append(L(80).put(1, 'Spalte').put(10, n).put(70, d).s())
    prf.append('Ende     ENDE')

    write(os.path.join(out, 'KOPF.TXT'), ['Benchmark', 'TOLBRIN', 'viewer'])
    write(os.path.join(out, 'TOLBRIN.CTR'), ['LWA-Datei' + 'BENCH.LWA', 'ERG-Datei' + 'BENCH.ERG',
                                             'Bewuchs  #', 'Liste    BENCH.PRL'])
    write(os.path.join(out, 'PRF.CTR'), prf)
    write(os.path.join(out, 'BENCH.LWA'), lwa)
    write(os.path.join(out, 'BENCH.ERG'), erg)


if __name__ == '__main__':
    main(sys.argv[1])
