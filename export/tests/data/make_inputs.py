#!/usr/bin/python3
"""Writes the LWA input files of the FEROX end-to-end tests.

Each record is built from (column, text) pairs so that the fixed columns of
the LWA records can be read off here: SA14 (3-4 IA, 5-6 NHYD, 9-12 IE,
22-24 the three digits), SA20 (3-12 station, 13-16 IPE, 17-40 the three
distances, 41-64 FP, UP, B, 67-70 IVZ, 71-77 DEL, 79-80 MFB), SA21 (13-20 Q,
21-44 the K values, 46 flag, 47-52 ZETA, 53-60 DKUK, 61-68 RHK, 69-76 SJOD,
77-78 IDP, 79-80 IKD), SA30 (3-12 station, 13-24 y, 25-36 z, 38-39 code,
40 marker, 50-73 dp, ax, ay for NHYD 4 and above, 74-80 roughness, 81-95
easting, 96-110 northing), SA40 and its value lines.
Run it in this folder; the files are committed, this script documents them.
"""


def rec(*fields):
    line = [' '] * 120
    for col, text in fields:
        for k, ch in enumerate(text):
            line[col - 1 + k] = ch
    return ''.join(line).rstrip()


def head(case, state, ia=0, nhyd=1, ie=0, digits="000", ikonv=0):
    return [
        "10PROJEKT " + case,
        "11" + state,
        "12VARIANTE A",
        "13TITEL " + case,
        rec((1, "14"), (3, "%2d" % ia), (5, "%2d" % nhyd), (7, " 0"), (9, "%4d" % ie), (22, digits),
            (29, "%4d" % ikonv)),
        "15",
    ]


def sa20(st, ipe, rll=100.0, rlf=100.0, rlr=100.0, fp=0.0, up=0.0, b=0.0, ivz=0, dlt=0.0, mfb="",
         rw=None, hw=None, stf="%10.2f"):
    f = [(1, "20"), (3, stf % st), (13, "%4d" % ipe), (17, "%8.2f" % rll), (25, "%8.2f" % rlf),
         (33, "%8.2f" % rlr), (41, "%8.2f" % fp), (49, "%8.2f" % up), (57, "%8.2f" % b), (67, "%4d" % ivz),
         (71, "%7.2f" % dlt), (79, mfb)]
    return rec(*f)


def sa21(q, kl, kf, kr, flag="", zeta=0.0, dkuk=0.0, rhk=0.0, sjod=0.0, idp=0, ikd=0):
    return rec((1, "21"), (13, "%8.2f" % q), (21, "%8.2f" % kl), (29, "%8.2f" % kf), (37, "%8.2f" % kr),
               (46, flag), (47, zeta if isinstance(zeta, str) else "%6.2f" % zeta), (53, "%8.2f" % dkuk), (61, "%8.2f" % rhk),
               (69, "%8.4f" % sjod), (77, "%2d" % idp), (79, "%2d" % ikd))


def sa29(hkru, bwu, rmu, wu, sww=0.0):
    return rec((1, "29"), (17, "%8.2f" % hkru), (25, "%8.2f" % bwu), (33, "%8.2f" % rmu), (41, "%8.2f" % wu),
               (49, "%8.2f" % sww))


def sa30(st, y, z, code="", marker="", sva=None, rough=None, veg=None, rw=None, hw=None, stf="%10.2f"):
    f = [(1, "30"), (3, stf % st), (13, "%12.3f" % y), (25, "%12.3f" % z), (38, code), (40, marker)]
    if veg is not None:
        f += [(50, "%8.3f" % veg[0]), (58, "%8.3f" % veg[1]), (66, "%8.3f" % veg[2])]
    if sva is not None:
        f.append((66, "%8.3f" % sva))
    if rough is not None:
        f.append((74, "%7.0f" % rough))
    if rw is not None:
        f += [(81, "%15.3f" % rw), (96, "%15.3f" % hw)]
    return rec(*f)


def sa40(irb, iqtyp, wsp=0.0, he=0.0, sjo=0.0, text=""):
    return rec((1, "40"), (3, "%2d" % irb), (5, "%2d" % iqtyp), (7, "%8.2f" % wsp), (15, "%8.2f" % he),
               (23, "%10.5f" % sjo), (40, text))


def value(code, *v):
    f = [(1, code)]
    for k, x in enumerate(v):
        f.append((13 + 8 * k, "%8.2f" % x))
    return rec(*f)


def write(path, lines):
    with open(path, "w", newline="") as f:
        f.write("\r\n".join(lines) + "\r\n")


def points(st, pts, stf="%10.2f"):
    return [sa30(st, y, z, code, stf=stf) for (y, z, code) in pts]


# ---------------------------------------------------------------- plain
# Six profiles falling; profile 3 is a Naudascher-Medlarz bridge (IDP 85)
# and gets no file; DEL on profile 4 makes profile 5 a drop (IDP 80).
L = head("PLAIN", "IST-ZUSTAND 2025", ie=6)
five = [(0, 104, ""), (2, 101, "LU"), (5, 100, ""), (8, 101, "RU"), (10, 104, "")]
four = [(0, 104, ""), (4, 100, ""), (6, 100, ""), (10, 104, "")]
L += [sa20(1500, 5), sa21(25, 20, 35, 25)] + points(1500, five)
L += [sa20(1400, 5), sa21(25, 20, 35, 25, zeta=0.2)] + points(1400, five)
L += [sa20(1300, 4), sa21(25, 20, 35, 25, idp=85)] + points(1300, four)
L += [sa20(1200, 4, dlt=0.5), sa21(25, 20, 35, 25)] + points(1200, four)
L += [sa20(1100, 4), sa21(25, 20, 35, 25)] + points(1100, four)
L += [sa20(1000, 4, 0, 0, 0), sa21(25, 20, 35, 25)] + points(1000, four)
L += [sa40(1, 1, 105.5, 0.0, 0.001, "ABFLUSS" + " " * 28 + "HQ100"), value("90", 25, 20, 35, 25), "99"]
write("plain/input/PLAIN.WSP", L)


# -------------------------------------------------------------- culvert
# NHYD 2: a circular culvert (IDP 30) with a bridge deck (SA29) between two
# ordinary profiles; loss coefficients on every profile, one of them 0.001.
L = head("CULVERT", "PLANUNG 2030", nhyd=2, ie=4)
four = [(0, 54, ""), (3, 50, ""), (7, 50, ""), (10, 54, "")]
L += [sa20(2300, 4, 50, 50, 50), sa21(12.5, 50, 100, 50, zeta=0.1)] + points(2300, four)
L += [sa20(2250, 0, 50, 50, 50), sa21(12.5, 50, 100, 50, zeta=0.5, dkuk=52, rhk=1, sjod=0.002, idp=30),
      sa29(55, 6, 0.6, 0.5)]
L += [sa20(2200, 4, 50, 50, 50), sa21(12.5, 50, 100, 50, zeta=" -.002")] + points(2200, four)
L += [sa20(2150, 4, 0, 0, 0), sa21(12.5, 50, 100, 50, zeta=" 0.001")] + points(2150, four)
L += [sa40(44, 3, 53.2), value("91", 12.5), sa40(7, 0, 53.0), "99"]
write("culvert/input/CULV.WSP", L)


# ---------------------------------------------------------------- weirs
# A fill-height profile (IDP 15, eight table rows and its weir record), a
# side weir (70), a roof weir (72), a weir with its fields (77, IKD 77) and
# a weir without parameter line (75). No boundary record follows.
def sa25(h, b, u, f):
    return rec((1, "25"), (17, "%8.2f" % h), (25, "%8.2f" % b), (33, "%8.2f" % u), (41, "%8.2f" % f))


def sa27(hkro, swl, srmue, sww):
    return rec((1, "27"), (17, "%8.2f" % hkro), (25, "%8.2f" % swl), (33, "%8.2f" % srmue), (41, "%8.2f" % sww))


L = head("WEIRS", "IST 2024", ie=7)
four = [(0, 24, ""), (4, 20, ""), (6, 20, ""), (10, 24, "")]
L += [sa20(3000, 4, 50, 50, 50), sa21(30, 20, 35, 25)] + points(3000, four)
L += [sa20(2950, 0), sa21(30, 20, 35, 25, dkuk=22, idp=15, ikd=8)]
L += [sa25(20 + 0.25 * k, 2.0, 4.0, 0.5 * k) for k in range(1, 9)]
L += [sa29(22.5, 4, 0.6, 0.5)]
L += [sa20(2900, 4), sa21(30, 20, 35, 25, idp=70), sa27(23, 15, 0.5, 0.2)] + points(2900, four)
L += [sa20(2850, 4), sa21(30, 20, 35, 25, idp=72), sa29(22.5, 10, 0.55, 1.5, 0.3)] + points(2850, four)
L += [sa20(2800, 4), sa21(30, 20, 35, 25, idp=77, ikd=77)]
L += [sa30(2800, y, z, sva=s) for (y, z, _), s in zip(four, (0.5, 0.6, 0.6, 0.5))]
L += [sa20(2750, 4), sa21(30, 20, 35, 25, idp=75), sa29(21.8, 10, 0.6, 1.2)] + points(2750, four)
L += [sa20(2700, 4, 0, 0, 0), sa21(30, 20, 35, 25)] + points(2700, four)
L += ["99"]
write("weirs/input/WEHR.WSP", L)


# ----------------------------------------------------------- vegetation
# NHYD 5 (dp, ax, ay per point, roughness as ks); banks marked B on
# profile 1, a multi-span bridge LL, FF, RR on profiles 2 to 4, bank-full
# points L and R on profile 5; boundary layouts 5 (flow-change lines and
# the end line) and 6.
veg = [(0, 34, 0, 0, 0), (2, 31, 0.05, 0.5, 0.5), (5, 30, 0.04, 0.8, 0.6), (8, 31, 0.02, 0.4, 0.4),
       (10, 34, 0, 0, 0)]


def vpoints(st, codes=("", "", "", "", ""), markers=("", "", "", "", "")):
    return [sa30(st, y, z, code=c, marker=m, veg=(d, ax, ay), rough=50)
            for (y, z, d, ax, ay), c, m in zip(veg, codes, markers)]


L = head("VEGETATION", "IST 2023", nhyd=5, ie=5)
L += [sa20(4500, 5), sa21(40, 30, 40, 30)] + vpoints(4500, codes=("", "LU", "", "RU", ""),
                                                     markers=("", "B", "", "B", ""))
L += [sa20(4450, 5, mfb="LL"), sa21(40, 30, 40, 30)] + vpoints(4450)
L += [sa20(4450, 5, mfb="FF"), sa21(40, 30, 40, 30)] + vpoints(4450)
L += [sa20(4450, 5, mfb="RR"), sa21(40, 30, 40, 30)] + vpoints(4450)
L += [sa20(4400, 5, 0, 0, 0), sa21(40, 30, 40, 30)] + vpoints(4400, markers=("", "L", "", "R", ""))
L += [sa40(5, 5, 35.4, 35.6, 0.0005, " " * 36 + "HQ10"), value("21", 40), value("21", 45), "41"]
L += [sa40(6, 6, 35.0), value("92", 1.5, 2.5, 3.5), "99"]
write("vegetation/input/VEG.WSP", L)


# ---------------------------------------------------------- coordinates
# Easting and northing on some points: profile 1 (eastings above 4.0E6) and
# profile 2 (below) have them on the end points only, profile 3 on every
# point, profile 4 on point 1 and a point with too small values, profile 5
# on one point.
def cpoints(st, pts):
    return [sa30(st, y, z, rw=c[0] if c else None, hw=c[1] if c else None) for (y, z, c) in pts]


L = head("COORDINATES", "IST 2022", ie=5)
L += [sa20(5000, 5), sa21(20, 20, 35, 25)]
L += cpoints(5000, [(0, 14, (4500000, 5600000)), (2.5, 11, None), (5, 10, None), (7.5, 11, None),
                    (10, 14, (4500100, 5600200))])
L += [sa20(4900, 5), sa21(20, 20, 35, 25)]
L += cpoints(4900, [(0, 14, (3500000, 5700000)), (2.5, 11, None), (5, 10, None), (7.5, 11, None),
                    (10, 14, (3500100, 5700200))])
L += [sa20(4800, 4), sa21(20, 20, 35, 25)]
L += cpoints(4800, [(0, 14, (4400000.5, 5500000.25)), (4, 10, (4400004.5, 5500004.25)),
                    (6, 10, (4400006.5, 5500006.25)), (10, 14, (4400010.5, 5500010.25))])
L += [sa20(4700, 4), sa21(20, 20, 35, 25)]
L += cpoints(4700, [(0, 14, (4600000, 5800000)), (4, 10, None), (6, 10, (50, 2)), (10, 14, None)])
L += [sa20(4600, 4, 0, 0, 0), sa21(20, 20, 35, 25)]
L += cpoints(4600, [(0, 14, (4600000, 5800000)), (4, 10, None), (6, 10, None), (10, 14, None)])
L += [sa40(1, 0, 12.0), "99"]
write("coordinates/input/GK.WSP", L)


# ------------------------------------------------------------- branched
# Two branch reaches (profiles 3-4 and 6-7) with their network table; the
# boundary record gives discharge and K values per profile (layout 2).
def sa50(ivz, zu1, zu2, ab1, ab2, qproz, kqv):
    return rec((1, "50"), (3, "%3d" % ivz), (6, "%5d" % zu1), (11, "%5d" % zu2), (16, "%5d" % ab1),
               (21, "%5d" % ab2), (26, "%10.2f" % qproz), (40, "%1d" % kqv))


L = head("BRANCHES", "IST 2021", ie=8)
four = [(0, 64, ""), (4, 60, ""), (6, 60, ""), (10, 64, "")]
for k, ivz in enumerate((0, 0, 1, 1, 0, 2, 2, 0)):
    st = 6700 - 100 * k
    d = 0 if k == 7 else 100
    L += [sa20(st, 4, d, d, d, ivz=ivz), sa21(20, 20, 35, 25)] + points(st, four)
L += [sa50(1, 0, 0, 2, 0, 100, 1), sa50(2, 1, 0, 0, 0, -100, 0)]
L += [sa40(2, 2, 65.0)]
L += [value("94" if k < 7 else "93", 11 + k, 30, 35, 30) for k in range(8)]
L += ["99"]
write("branched/input/NETZ.WSP", L)


# ---------------------------------------------------------------- empty
# A data set without profiles (SA14 asks for two); boundary layout 4.
L = head("EMPTY", "NULLVARIANTE", ie=2)
L += [sa40(-1, 4, 7.5), value("92", 9, 20, 30, 25), "99"]
write("empty/input/LEER.WSP", L)


# ---------------------------------------------------------------- pairs
# Structure pairs: an arch bridge (IDP 32, IKD 77) with its deck profile,
# and an arch bridge pair on the last profile, which has no deck profile
# after it; the second arch's lower chord lies above its radius.
L = head("PAIRS", "IST 2020", ie=5)
four = [(0, 84, ""), (4, 80, ""), (6, 80, ""), (10, 84, "")]
deck = [(0, 87, ""), (4, 86.5, ""), (6, 86.5, ""), (10, 87, "")]
L += [sa20(7400, 4, 50, 50, 50), sa21(15, 20, 35, 25)] + points(7400, four)
L += [sa20(7350, 4, 50, 50, 50), sa21(15, 20, 35, 25, dkuk=86, rhk=6, sjod=0.001, idp=32, ikd=77)]
L += points(7350, four)
L += [sa20(7340, 4, 50, 50, 50), sa21(15, 20, 35, 25)] + points(7340, deck)
L += [sa20(7300, 4, 50, 50, 50), sa21(15, 20, 35, 25)] + points(7300, four)
L += [sa20(7250, 4, 0, 0, 0), sa21(15, 20, 35, 25, dkuk=95, rhk=6, sjod=0.001, idp=32, ikd=77)]
L += points(7250, four)
L += [sa40(4, 0, 85.0), "99"]
write("pairs/input/PAAR.WSP", L)


# ----------------------------------------------------------------- misc
# NHYD 4 (SVA values), stations of 1.0E6 m and more, a low-water channel,
# a gate (IDP 67) and a profile with IDP 55 whose distances are not in
# order (its separation and flowed area follow the extreme points).
L = head("MISC", "IST 2019", nhyd=4, ie=4)
svas = (0.0, 1.5, 2.5, 0.0)


def spoints(st, pts):
    return [sa30(st, y, z, veg=(0, 0, s), rough=30) for (y, z), s in zip(pts, svas)]


four = [(0, 14), (4, 10), (6, 10), (10, 14)]
L += [sa20(1000500, 4, fp=2.5, up=3.5, b=4.5), sa21(8, 30, 30, 30)] + spoints(1000500, four)
L += [sa20(1000400, 4), sa21(8, 30, 30, 30, dkuk=12, idp=67)] + spoints(1000400, four)
L += [sa20(999999, 4), sa21(8, 30, 30, 30, idp=55)] + spoints(999999, [(2, 13), (0, 10), (10, 10), (8, 14)])
L += [sa20(999900, 4, 0, 0, 0), sa21(8, 30, 30, 30)] + spoints(999900, four)
L += [sa40(89, 0, 11.0), "99"]
write("misc/input/MISC.WSP", L)


# --------------------------------------------------------------- blocks
# Blocks written that the block list does not count: the lower chord of a
# profile before a drop coded 81 (the profile has a lower chord of its
# own), and the low-water channel and coordinates of the first profile of a
# structure pair.
L = head("BLOCKS", "IST 2018", ie=5)
four = [(0, 84, ""), (4, 80, ""), (6, 80, ""), (10, 84, "")]
deck = [(0, 87, ""), (4, 86.5, ""), (6, 86.5, ""), (10, 87, "")]
L += [sa20(8400, 4, 50, 50, 50), sa21(15, 20, 35, 25, dkuk=5)] + points(8400, four)
L += [sa20(8350, 4, 50, 50, 50), sa21(15, 20, 35, 25, idp=81)] + points(8350, four)
L += [sa20(8300, 4, 50, 50, 50, fp=1.5, up=2.0, b=3.0),
      sa21(15, 20, 35, 25, dkuk=86, rhk=6, sjod=0.001, idp=32, ikd=77)]
L += [sa30(8300, y, z, rw=4700000 + y, hw=5900000 + y) for (y, z, _) in four]
L += [sa20(8290, 4, 50, 50, 50), sa21(15, 20, 35, 25)] + points(8290, deck)
L += [sa20(8250, 4, 0, 0, 0), sa21(15, 20, 35, 25)] + points(8250, four)
L += [sa40(1, 0, 85.0), "99"]
write("blocks/input/BLK.WSP", L)


# --------------------------------------------------------------- narrow
# A bridge (IDP 31) of one point between two ordinary profiles: its ground
# line is drawn from three fixed points, while the bridge deck and the upper
# ground span the profile's own single point. The reader rejects the data
# set (DF22) and passes over the boundary record up to SA99; the export
# still converts it.
L = head("NARROW", "IST 2016", ie=3)
four = [(0, 88, ""), (4, 84, ""), (6, 84, ""), (10, 88, "")]
L += [sa20(9500, 4, 50, 50, 50), sa21(18, 20, 35, 25)] + points(9500, four)
L += [sa20(9450, 1, 50, 50, 50), sa21(18, 20, 35, 25, dkuk=86, idp=31), sa29(88, 8, 0.6, 0.5)]
L += [sa30(9450, 5, 84)]
L += [sa20(9400, 4, 0, 0, 0), sa21(18, 20, 35, 25)] + points(9400, four)
L += [sa40(1, 1, 89.0), value("93", 18, 20, 35, 25), "99"]
write("narrow/input/NARR.WSP", L)


# -------------------------------------------------------------- listing
# The input listing switched on (IA 1: one profile per listing page), a
# comment between the profiles and one after the boundary record's value
# line, echoed into the listing when the reach file reads it.
L = head("LISTE", "IST 2017", ia=1, ie=2)
L += [sa20(1500, 4), sa21(25, 20, 35, 25)]
L += [sa30(1500, 0, 104), rec((1, "30"), (3, "%10.2f" % 1500), (13, "%12.3f" % 4), (25, "%12.3f" % 100),
                               (38, "LU"), (41, "UFER LINKS")),
      sa30(1500, 6, 100, "RU"), rec((1, "30"), (3, "%10.2f" % 1500), (13, "%12.3f" % 10), (25, "%12.3f" % 104),
                                    (41, "DEICH"))]
L += ["CC ZWEITES PROFIL"]
L += [sa20(1400, 4, 0, 0, 0), sa21(25, 20, 35, 25)]
L += [sa30(1400, y, z) for (y, z) in ((0, 104), (4, 100), (6, 100), (10, 104))]
L += [sa40(1, 1, 105.5, 105.6, 0.001, " " * 36 + "HQ20"), value("90", 25, 20, 35, 25), "CC NACH DEN RANDWERTEN",
      "99"]
write("listing/input/LST.WSP", L)


# --------------------------------------------------------------- gkback
# Coordinate completion over distances across that do not increase (the
# reader reports them, DF07, and goes on): profile 1 steps back to the
# point before last when the references cross; profile 2 advances its
# cursor past a reference and later steps back over it; profile 3 (eastings
# below 4,000,000, so every point is recomputed) steps back at its second
# point and keeps its first two references for the rest.
L = head("GKBACK", "IST 2015", ie=3)
L += [sa20(3000, 5), sa21(20, 20, 35, 25)]
L += cpoints(3000, [(0, 14, (4500000, 5600000)), (10, 11, None), (5, 10, None), (20, 11, (4500200, 5600400)),
                    (30, 14, None)])
L += [sa20(2900, 6), sa21(20, 20, 35, 25)]
L += cpoints(2900, [(0, 14, (4600000, 5800000)), (30, 12, None), (10, 10, None), (20, 11, (4600200, 5800400)),
                    (25, 12, None), (40, 14, (3900000, 5800800))])
L += [sa20(2800, 6, 0, 0, 0), sa21(20, 20, 35, 25)]
L += cpoints(2800, [(0, 14, (3500000, 5700000)), (20, 12, (3500200, 5700400)), (15, 11, (3500900, 5700900)),
                    (12, 10, None), (30, 12, (3500700, 5700700)), (40, 14, None)])
L += [sa40(1, 0, 12.0), "99"]
write("gkback/input/GKW.WSP", L)


# ----------------------------------------------------------------- typo
# A height typed with two letters O for the zeros ("1OO.100"): the reader
# cannot read the point record (DL02) and rejects the data set; the export
# still writes every file, the point with the height 0.000.
L = head("TYPO", "IST 2026", ie=3)
five = [(0, 104, ""), (2, 101, "LU"), (5, 100.1, ""), (8, 101, "RU"), (10, 104, "")]
L += [sa20(1200, 5), sa21(25, 20, 35, 25)] + points(1200, five)
typo = points(1100, five)
typo[2] = typo[2].replace("     100.100", "     1OO.100")
L += [sa20(1100, 5), sa21(25, 20, 35, 25)] + typo
L += [sa20(1000, 5, 0, 0, 0), sa21(25, 20, 35, 25)] + points(1000, five)
L += [sa40(1, 1, 105.5, 0.0, 0.001), value("90", 25, 20, 35, 25), "99"]
write("typo/input/TYPO.WSP", L)


# ------------------------------------------------------------- stations
# Stations of 10000.1 km, 10000.0 km, -150.0 km and -150.1 km (the large
# ones written with one decimal, which is all their ten columns hold),
# distances of 123.45 m, discharges taken over from the profile before
# (blank in SA21), loss coefficients on the first and the last profile;
# boundary layout 2. The third profile lies 16 km off its base line
# (positions across of eight digits).
L = head("STATIONS", "IST 2027", ie=4)
four = [(0, 104, ""), (4, 100, ""), (6, 100, ""), (10, 104, "")]
L += [sa20(10000100, 4, stf="%10.1f"), sa21(1500.25, 20, 35, 25, zeta=0.5)] + points(10000100, four, stf="%10.1f")
L += [sa20(10000000, 4, stf="%10.1f"), sa21(0, 20, 35, 25)] + points(10000000, four, stf="%10.1f")
L += [sa20(-150000, 4, 123.45, 123.45, 123.45), sa21(2345.67, 20, 35, 25)]
L += points(-150000, [(16384.001 + y, z, c) for (y, z, c) in four])
L += [sa20(-150100, 4, 0, 0, 0), sa21(0, 20, 35, 25, zeta=0.25)] + points(-150100, four)
L += [sa40(1, 2, 105.5, 0.0, 0.001)]
L += [value("94", q, 20, 35, 25) for q in (1500.25, 1500.25, 2345.67, 2345.67)]
L += ["99"]
write("stations/input/STAT.WSP", L)


# ------------------------------------------------------------- badvalue
# Value lines whose numbers do not read: a discharge written as asterisks
# (layout 5) and a K value typed with a letter O (layout 1); then a boundary
# record whose energy level is typed with a letter O.
L = head("BADVALUE", "IST 2028", ie=2)
four = [(0, 104, ""), (4, 100, ""), (6, 100, ""), (10, 104, "")]
L += [sa20(1200, 4), sa21(25, 20, 35, 25)] + points(1200, four)
L += [sa20(1100, 4, 0, 0, 0), sa21(25, 20, 35, 25)] + points(1100, four)
L += [sa40(5, 5, 102.5, 0.0, 0.0005), value("21", 25.0), rec((1, "21"), (13, "*" * 8)), "41"]
L += [sa40(1, 1, 102.5, 0.0, 0.001), value("93", 25, 20, 35, 25).replace("   20.00", "   2O.00")]
L += [sa40(4, 0, 102.5, 0.0, 0.002).replace("    0.00", "    O.00"), "99"]
write("badvalue/input/BAD.WSP", L)


# ----------------------------------------------------------------- wide
# Values wider than their columns: discharges of 15000 m3/s in SA21 and in
# boundary layouts 2 and 5, coordinates of ten digits on every point of
# the first profile.
L = head("WIDE", "IST 2029", ie=3)
four = [(0, 104, ""), (4, 100, ""), (6, 100, ""), (10, 104, "")]
L += [sa20(1300, 4), sa21(15000, 20, 35, 25)]
L += [sa30(1300, y, z, rw=1234567890 + y, hw=2345678901 + y) for (y, z, _) in four]
L += [sa20(1200, 4), sa21(15000, 20, 35, 25)] + points(1200, four)
L += [sa20(1100, 4, 0, 0, 0), sa21(15000, 20, 35, 25)] + points(1100, four)
L += [sa40(1, 2, 105.5, 0.0, 0.001)] + [value("94", 15000, 20, 35, 25) for _ in range(3)]
L += [sa40(5, 5, 105.0, 0.0, 0.0005), value("21", 15000), value("21", 15000), "41", "99"]
write("wide/input/WIDE.WSP", L)


# ---------------------------------------------------------------- spans
# A multi-span bridge of twelve fields (LL, ten FF, RR at one station)
# after an ordinary profile: the positions 10 to 12 do not fit their one
# column.
L = head("SPANS", "IST 2030", ie=13)
four = [(0, 104, ""), (4, 100, ""), (6, 100, ""), (10, 104, "")]
L += [sa20(2000, 4), sa21(25, 20, 35, 25)] + points(2000, four)
for k, mfb in enumerate(["LL"] + ["FF"] * 10 + ["RR"]):
    d = 0 if k == 11 else 100
    L += [sa20(1900, 4, d, d, d, mfb=mfb), sa21(25, 20, 35, 25)] + points(1900, four)
L += [sa40(1, 0, 105.5), "99"]
write("spans/input/SPAN.WSP", L)
