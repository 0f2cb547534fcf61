"""Writes the input files of KURO's end-to-end cases (data/<case>/input).

Run with /usr/bin/python3 from this folder after changing a case. Lines end
with CR LF as on the tools' home platform.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def put(case, name, lines):
    d = os.path.join(HERE, case, "input")
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), "wb") as f:
        for line in lines:
            f.write(line.encode("latin-1") + b"\r\n")


def cols(fields):
    """A line with each text placed from its column (1-based)."""
    s = []
    for col, text in fields:
        need = col - 1 + len(text)
        if len(s) < need:
            s += [" "] * (need - len(s))
        for i, ch in enumerate(text):
            s[col - 1 + i] = ch
    return "".join(s)


def ints(values, width=5):
    return "".join(f"{v:{width}d}" for v in values)


# ------------------------------------------------------------ plot data

def qprof(st, wsp, q, ipa, ire, le, ife, y, z, ibk=0, idp=0, rhk=0.0, iku=0, iko=0, chord=None, sd=4):
    s = (f"{st:10.{sd}f}{wsp:8.2f}{q:8.3f}{ipa:3d}{ire:3d}{le:3d}{ife:3d}{y:7.2f}{z:7.2f}"
         f"{ibk:2d}{idp:2d}{rhk:8.2f}{iku:3d}{iko:3d}")
    if chord:
        s += "".join(f"{v:8.2f}" for v in chord)
    return s


def qpoint(st, y, z, i1=0, i2=0, ibk=0, idp=0, rhk=0.0, f1=0, f2=0, chord=None, sd=4):
    s = (f"{st:10.{sd}f}" + " " * 16 + f"{i1:3d}{i2:3d}" + " " * 6 + f"{y:7.2f}{z:7.2f}"
         f"{ibk:2d}{idp:2d}{rhk:8.2f}{f1:3d}{f2:3d}")
    if chord:
        s += "".join(f"{v:8.2f}" for v in chord)
    return s


def qvar(iva, st, wsp, q, first=False):
    return ("IVA" if first else "   ") + " " * 6 + f"{iva:2d}{st:10.2f}{wsp:7.2f}{q:7.2f}"


# ------------------------------------------------------------ steering

def steering(data, jprof=2, ystemp="J", yrand="J", jwsp="J", idat=0,
             fx=100.0, fy=100.0, tfak=1.0, bezugh=0.0, bezabs=0.0, stbreit=0.0,
             sta=(0.0, 0.0), pens=(1, 2, 3, 4, 5, 6, 7), texts=("TEST", "Zeile 2", "Zeile 3", "Zeile 4"),
             nrabs="A1", plannr="P1", datstr="", nblatt=0,
             lines=((1, 5, 2, "WSP"),), grounds=((1, 3, 1, "GELAENDE"),), comments=True, sta_decimals=2):
    s = []
    if comments:
        s.append("C* Steuerdatei KURO")
    s.append(cols([(1, "DATEI"), (11, data), (26, f"{jprof:5d}"), (40, ystemp), (50, yrand), (60, jwsp),
                   (70, str(idat))]))
    s.append(cols([(1, "MASSST"), (11, f"{fx:10.1f}{fy:10.1f}{tfak:10.1f}{bezugh:10.1f}{bezabs:10.1f}"
                                      f"{stbreit:8.1f}")]))
    s.append(cols([(1, "STATION"), (11, f"{sta[0]:10.{sta_decimals}f}{sta[1]:10.{sta_decimals}f}")]))
    s.append(cols([(1, "STIFTE"), (11, ints(pens))]))
    for t in texts:
        s.append(cols([(1, "TEXT"), (11, t)]))
    s.append(cols([(1, "STEMPEL"), (11, f"{nrabs:<10}{plannr:<10}{datstr:<10}"), (46, f"{nblatt:5d}")]))
    s.append(cols([(1, "WSP"), (11, ints([len(lines)] + [l[0] for l in lines]))]))
    if comments:
        s.append("C* Stifte und Linienarten der Wasserspiegel")
    s.append(cols([(1, "STIFT"), (16, ints([l[1] for l in lines]))]))
    s.append(cols([(1, "LINIE"), (16, ints([l[2] for l in lines]))]))
    for l in lines:
        s.append(cols([(1, "NAME"), (11, l[3])]))
    s.append(cols([(1, "GELAENDE"), (11, ints([len(grounds)] + [g[0] for g in grounds]))]))
    s.append(cols([(1, "STIFT"), (16, ints([g[1] for g in grounds]))]))
    s.append(cols([(1, "LINIE"), (16, ints([g[2] for g in grounds]))]))
    for g in grounds:
        s.append(cols([(1, "NAME"), (11, g[3])]))
    return s


def qpo_basic():
    # Two profiles with rising and falling positions, the water levels of
    # two variants (the second from a variant block).
    q = [
        qprof(100.0, 102.5, 10.0, 1, 4, 1, 4, 10.0, 105.0),
        qpoint(100.0, 14.0, 101.0),
        qpoint(100.0, 16.0, 101.0),
        qpoint(100.0, 20.0, 105.0),
        qprof(200.0, 103.0, 10.0, 1, 4, 1, 4, 30.0, 106.0),
        qpoint(200.0, 26.0, 102.0),
        qpoint(200.0, 24.0, 102.0),
        qpoint(200.0, 20.0, 106.0),
        qvar(3, 100.0, 102.0, 9.0, first=True),
        qvar(3, 200.0, 102.8, 9.0),
    ]
    put("qpo_basic", "RIVER.QPO", q)
    put("qpo_basic", "RIVER.STR",
        steering("RIVER.QPO", sta=(100.0, 200.0), lines=((1, 5, 2, "WSP IST"), (3, 6, 3, "WSP PLAN"))))
    put("qpo_basic", "KURO.CTR", ["RIVER.STR"])


# ------------------------------------------------------------ LWA data

def lwa(code, fields):
    return cols([(1, code)] + list(fields))


def lwa_bridge():
    # An LWA data set: an ordinary profile with start, bank and end codes
    # inside it, a bridge whose lower chord comes from DKUK, a circle
    # profile; a comment, a deactivated line and a bed-load record on the way.
    d = [
        lwa("10", [(3, "Projekt Bruecke")]),
        lwa("11", [(3, "Zustand Ist")]),
        lwa("12", [(3, "Variante 1")]),
        lwa("13", [(3, "Titel")]),
        lwa("CC", [(3, "Plan Bruecke")]),
        lwa("14", [(3, " 0"), (5, " 1"), (9, "   3"), (22, "000")]),
        lwa("15", []),
        lwa("19", [(3, "bed load, not read")]),
        lwa("20", [(3, "    300.00"), (13, "   7"), (17, "   10.00   10.00   10.00"), (71, "   9.00")]),
        lwa("21", [(13, "   10.00"), (21, "   30.00   30.00   30.00")]),
    ]
    for y, z, code in ((20, 106, "  "), (22, 104, "PA"), (24, 101, "LU"), (28, 101, "RU"), (30, 104, "PE"),
                       (32, 106, "  ")):
        d.append(lwa("30", [(3, "    300.00"), (13, f"{y:12.3f}"), (25, f"{z:12.3f}"), (38, code)]))
    d.append("DD deactivated")
    d.append(lwa("20", [(3, "    200.00"), (13, "   4"), (17, "   10.00   10.00   10.00")]))
    d.append(lwa("21", [(13, "   10.00"), (21, "   30.00   30.00   30.00"), (53, "  105.00"), (77, " 1")]))
    for y, z in ((50, 104), (46, 100), (44, 100), (40, 104)):
        d.append(lwa("30", [(3, "    200.00"), (13, f"{y:12.3f}"), (25, f"{z:12.3f}")]))
    d.append(lwa("20", [(3, "    100.00"), (13, "   0"), (17, "   10.00   10.00   10.00")]))
    d.append(lwa("21", [(13, "   10.00"), (21, "   30.00   30.00   30.00"), (53, "  101.50"), (61, "    0.50"),
                        (77, "10")]))
    d.append(lwa("40", []))
    put("lwa_bridge", "BRUECKE.WSP", d)
    put("lwa_bridge", "BRUECKE.STR",
        steering("BRUECKE.WSP", jprof=3, ystemp="N", yrand="N", jwsp="N", idat=1, stbreit=5.0))
    put("lwa_bridge", "KURO.CTR", ["BRUECKE.STR"])


def qpo_structures():
    # One profile per sheet: a special profile (code 15) kept at its
    # positions, then a bridge (code 12) with two lower-chord points and an
    # upper chord; title texts instead of a title block, dashed ground line,
    # height scale 1:50 and a depth below the lowest point.
    q = [
        qprof(10.0, 99.5, 10.0, 1, 3, 1, 3, 2.0, 100.0, ibk=2, idp=15, rhk=1.0),
        qpoint(10.0, 3.0, 99.0, ibk=2),
        qpoint(10.0, 4.0, 100.0, ibk=2),
        qprof(20.0, 100.0, 10.0, 1, 4, 1, 4, 0.0, 102.0, ibk=2, idp=12, rhk=0.5, iku=2, iko=1,
              chord=(1.0, 100.5, 0.0, 101.5)),
        qpoint(20.0, 2.0, 99.0, ibk=2, f1=1, chord=(5.0, 100.4, 0.0, 0.0)),
        qpoint(20.0, 4.0, 99.0, ibk=2),
        qpoint(20.0, 6.0, 102.0, ibk=2, f2=1, chord=(0.0, 0.0, 6.0, 101.6)),
    ]
    put("qpo_structures", "STRUK.QPO", q)
    put("qpo_structures", "STRUK.STR",
        steering("STRUK.QPO", jprof=1, ystemp="T", fy=50.0, bezabs=2.0, lines=((1, 2, 1, "WSP"),),
                 grounds=((1, 3, 2, "GELAENDE"),), comments=False))
    put("qpo_structures", "KURO.CTR", ["STRUK.STR"])


def qpo_km300():
    # Four profiles 20 mm apart at km 300, where single precision steps by
    # 31.25 mm: the range 300000.02 to 300000.04 of record 3 picks the second
    # and the third. The data file is named ".\QP3.QPO". The second profile
    # has its start, left and right bank inside (marks PA, LU, RU) and a long
    # flat stretch at its water level; the third has two points exactly at
    # its water level. No frame, no title.
    def far(st, wsp, ipa, le, ife, pts):
        (y0, z0), rest = pts[0], pts[1:]
        return ([qprof(st, wsp, 10.0, ipa, 0, le, ife, y0, z0, sd=3)] +
                [qpoint(st, y, z, sd=3) for y, z in rest])
    q = (far(300000.0, 103.0, 1, 1, 3, [(0.0, 105.0), (5.0, 101.0), (10.0, 105.0)]) +
         far(300000.02, 102.01, 2, 3, 6, [(0.0, 105.0), (12.0, 104.0), (20.0, 100.0), (30.0, 102.0),
                                          (60.0, 102.01), (70.0, 105.0), (80.0, 106.0)]) +
         far(300000.04, 102.5, 1, 1, 5, [(0.0, 105.0), (20.0, 102.5), (40.0, 102.5), (60.0, 101.0),
                                         (80.0, 106.0)]) +
         far(300000.06, 103.0, 1, 1, 3, [(0.0, 105.0), (5.0, 101.0), (10.0, 105.0)]))
    put("qpo_km300", "QP3.QPO", q)
    put("qpo_km300", "KM300.STR",
        steering(".\\QP3.QPO", ystemp="N", yrand="N", fx=1000.0, sta=(300000.02, 300000.04), sta_decimals=3))
    put("qpo_km300", "KURO.CTR", ["KM300.STR"])


def lwa_rejected():
    # An LWA data set with a point code KURO does not know ("LF"): the
    # reader rejects it, and nothing is drawn.
    d = [
        lwa("10", [(3, "Projekt")]),
        lwa("11", [(3, "Zustand")]),
        lwa("12", [(3, "Variante")]),
        lwa("13", [(3, "Titel")]),
        lwa("14", [(3, " 0"), (5, " 1"), (9, "   2"), (22, "000")]),
        lwa("15", []),
    ]
    for st in (200.0, 100.0):
        d.append(lwa("20", [(3, f"{st:10.2f}"), (13, "   3"), (17, "   10.00   10.00   10.00")]))
        d.append(lwa("21", [(13, "   10.00"), (21, "   30.00   30.00   30.00")]))
        for y, z, code in ((0, 105, "PA"), (5, 100, "LF" if st == 100.0 else "  "), (10, 105, "PE")):
            d.append(lwa("30", [(3, f"{st:10.2f}"), (13, f"{y:12.3f}"), (25, f"{z:12.3f}"), (38, code)]))
    d.append(lwa("40", []))
    put("lwa_rejected", "FALSCH.WSP", d)
    put("lwa_rejected", "FALSCH.STR", steering("FALSCH.WSP", jwsp="N"))
    put("lwa_rejected", "KURO.CTR", ["FALSCH.STR"])


def steering_igel5():
    # Five ground lines in record 14 of a steering file that ends there.
    s = steering("RIVER.QPO", grounds=((1, 3, 1, "G1"), (1, 3, 1, "G2"), (1, 3, 1, "G3"), (1, 3, 1, "G4"),
                                      (1, 3, 1, "G5")), comments=False)
    put("steering_igel5", "RIVER.STR", s[:14])
    put("steering_igel5", "RIVER.QPO", [qprof(100.0, 102.0, 10.0, 1, 0, 1, 2, 0.0, 105.0),
                                         qpoint(100.0, 10.0, 105.0)])
    put("steering_igel5", "KURO.CTR", ["RIVER.STR"])


def qpo_first_tallest():
    # A sheet of two profiles whose first stands 23 m above the lowest point
    # and the second only 5 m: the sheet is sized for the first. No
    # water-level line, no title block.
    q = [
        qprof(100.0, 0.0, 0.0, 1, 3, 1, 3, 0.0, 123.0),
        qpoint(100.0, 4.0, 100.0),
        qpoint(100.0, 8.0, 123.0),
        qprof(200.0, 0.0, 0.0, 1, 3, 1, 3, 0.0, 105.0),
        qpoint(200.0, 4.0, 100.0),
        qpoint(200.0, 8.0, 105.0),
    ]
    put("qpo_first_tallest", "HOCH.QPO", q)
    put("qpo_first_tallest", "HOCH.STR",
        steering("HOCH.QPO", ystemp="N", jwsp="X", sta=(100.0, 200.0), lines=(), comments=False))
    put("qpo_first_tallest", "KURO.CTR", ["HOCH.STR"])


def lwa_km189():
    # An LWA data set of three cross sections at km 189, drawn on one sheet
    # with the sheet number and the station above the title block: the
    # second section lies 1.5 m deeper than the first.
    d = [
        lwa("10", [(3, "Projekt")]),
        lwa("11", [(3, "Zustand")]),
        lwa("12", [(3, "Variante")]),
        lwa("13", [(3, "Titel")]),
        lwa("14", [(3, " 0"), (5, " 1"), (9, "   3"), (22, "000")]),
        lwa("15", []),
    ]
    for st, bank, low in ((189210.50, 104.0, 100.0), (189105.00, 103.0, 98.5), (189009.20, 104.5, 100.2)):
        d.append(lwa("20", [(3, f"{st:10.2f}"), (13, "   3"), (17, "   10.00   10.00   10.00")]))
        d.append(lwa("21", [(13, "   10.00"), (21, "   30.00   30.00   30.00")]))
        for y, z in ((0, bank), (5, low), (10, bank)):
            d.append(lwa("30", [(3, f"{st:10.2f}"), (13, f"{y:12.3f}"), (25, f"{z:12.3f}")]))
    d.append(lwa("40", []))
    put("lwa_km189", "KM189.WSP", d)
    put("lwa_km189", "KM189.STR", steering("KM189.WSP", jprof=3, jwsp="N", idat=2, lines=(), comments=False))
    put("lwa_km189", "KURO.CTR", ["KM189.STR"])


if __name__ == "__main__":
    qpo_basic()
    lwa_bridge()
    qpo_structures()
    qpo_km300()
    lwa_rejected()
    steering_igel5()
    qpo_first_tallest()
    lwa_km189()
