"""Writes the input files of MAVE's end-to-end cases (fixed columns, CR LF).

Run with /usr/bin/python3 from this folder; the files it writes are kept in
the repository, so it is needed only to change a case.
"""
import os


def c10(label):
    return f"{label:<10s}"


def i5(*values):
    return "".join(f"{v:5d}" for v in values)


def f10(*values):
    return "".join(f"{v:10.1f}" for v in values)


def record1(lpo, nprof, nwsp, ntxt, kmod, ivar, flag):
    return c10("LPO") + f"{lpo:<15s}" + i5(nprof, nwsp, ntxt, kmod, ivar) + "    " + flag


def record2(fx, fy, fak, bezugh, wstamp):
    return c10("MASSSTAB") + f10(fx, fy, fak, bezugh) + " " * 10 + f"{wstamp:8.1f}"


def profile(stat, z1, w1, abst, imark=0, idp=0, ivp=0, kenn="  ", z2=0.0, z3=0.0, more=(0.0, 0.0, 0.0, 0.0)):
    return (f"{stat:10.2f}{z1:8.2f}{z2:8.2f}{z3:8.2f}{w1:8.2f}{0:8.2f}{abst:8.2f}"
            f"{imark:2d}{idp:2d}{0:2d}{ivp:4d}{kenn:2s}{0:8.2f}{0:8.2f}"
            + "".join(f"{v:8.2f}" for v in more))


def titles(first=""):
    """Records 5 to 11: four title lines, the first one given, the others
    and the three title-block rows blank."""
    return ([c10("TITEL 1") + first] + [c10("TITEL %d" % k) for k in (2, 3, 4)] +
            [c10("STEMPEL %d" % k) for k in (1, 2, 3)])


def structure(stat, hu, ho, name, typ):
    return f"{stat:10.2f}{hu:8.2f}{ho:8.2f}  {name:<40s}      {typ:<4s}"


def variant(stat, level):
    return f"{stat:10.2f}{level:8.2f}{0:8.2f}{0:2d}"


def write(folder, name, lines):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write("".join(l + "\r\n" for l in lines).encode("cp850"))


# basic: frame and title block, kilometre marks, two water-level lines,
# one ground line, a weir, one section text.
write("basic/input", "MAVE.CTR", ["TEST.STR", ""])
write("basic/input", "TEST.STR", [
    "C* Laengsschnitt Testfluss",
    record1("TEST.LPO", 4, 2, 1, 0, 0, "J"),
    record2(1000, 100, 1.0, 0.0, 0.0),
    c10("BEREICH") + f10(1000, 1300),
    c10("STIFTE") + i5(1, 2, 3, 4, 5, 6, 7),
    c10("TITEL 1") + "TESTFLUSS",
    c10("TITEL 2") + "LAENGSSCHNITT",
    c10("TITEL 3"),
    c10("TITEL 4"),
    c10("STEMPEL 1") + f"{'AB':<12s}" + "BLATT 1",
    c10("STEMPEL 2"),
    c10("STEMPEL 3") + f"{'HOEHE 1:':<12s}",
    "C* Wasserspiegellagen",
    c10("WSP") + i5(2, 1, 2),
    c10("STIFTE") + i5(0, 1, 3),
    c10("TYPEN") + i5(0, 1, 2),
    c10("NAME 1") + "WSP HQ100",
    c10("NAME 2") + "WSP HQ1",
    c10("GELAENDE") + i5(1, 1),
    c10("STIFTE") + i5(0, 8),
    c10("TYPEN") + i5(0, 1),
    c10("NAME") + "SOHLE",
    c10("TEXT") + f10(1000, 1300) + "STRECKE A",
])
write("basic/input", "TEST.LPO", [
    profile(1000, 100.0, 103.0, 100),
    profile(1100, 100.5, 102.8, 50, idp=75),
    structure(1100, 101.0, 102.0, "WEHR MUEHLE", "XXXX"),
    profile(1150, 100.8, 103.2, 150),
    profile(1300, 101.0, 103.5, 0),
    variant(1000, 102.5),
    variant(1100, 102.4),
    variant(1150, 102.6),
    variant(1300, 102.9),
])

# bands: no frame (flag n, free width 5), profile numbers and distances,
# "S" marker, a bridge over two profiles, selection by code and branch, an
# invalid structure code, a missing variant, a level below the ground.
NAME26 = "BÖSCHUNG LINKS 12345678901"
NAME27 = "BÖSCHUNG RECHTS 12345678901"
assert len(NAME26) == 26 and len(NAME27) == 27
write("bands/input", "MAVE.CTR", ["bands.str", "BANDS.DXF"])
write("bands/input", "BANDS.STR", [
    record1("BANDS.LPO", 7, 2, 0, 1, 3, "n"),
    record2(500, 50, 0.0, 98.0, 5.0),
    c10("BEREICH") + f10(9999, 2250),
    c10("STIFTE") + i5(1, 0, 3, 4, 5, 6, 7),
    *titles("NICHT GEZEICHNET"),
    c10("WSP") + i5(2, 2, 3),
    c10("STIFTE") + i5(0, 5, 6),
    c10("TYPEN") + i5(0, 12, 3),
    c10("NAME 1") + "WSP IST",
    "C* die Variante 3 fehlt in der LPO-Datei",
    c10("NAME 2") + "WSP FEHLT",
    c10("GELAENDE") + i5(2, 7, 2),
    c10("STIFTE") + i5(0, 2, 4),
    c10("TYPEN") + i5(0, 0, 4),
    c10("NAME") + NAME26,
    c10("NAME") + NAME27,
])
write("bands/input", "BANDS.LPO", [
    profile(2000, 99.0, 101.0, 100, z2=100.0, more=(0, 0, 0, 100.5)),
    profile(2050, 99.1, 101.1, 50, idp=12, kenn="LL", z2=100.1, more=(0, 0, 0, 100.55)),
    structure(2050, 100.0, 101.0, "NICHT GEZEICHNET", ""),
    profile(2100, 99.15, 101.15, 0, ivp=2, z2=100.15, more=(0, 0, 0, 100.55)),
    profile(2100, 99.2, 101.2, 100, imark=3, idp=15, ivp=3, kenn="FF", z2=100.2, more=(0, 0, 0, 100.6)),
    structure(2100, 101.5, 102.5, "BRUECKE", ""),
    profile(2150, 99.3, 101.3, 50, idp=3, kenn="FF", z2=100.3, more=(0, 0, 0, 100.65)),
    profile(2200, 99.4, 101.4, 50, idp=16, ivp=1, z2=100.4, more=(0, 0, 0, 100.7)),
    structure(2200, 101.5, 102.5, "", ""),
    profile(2250, 99.6, 101.6, 0, ivp=-1, z2=100.6, more=(0, 0, 0, 100.8)),
    variant(2000, 100.8),
    variant(2050, 110.0),
    variant(2100, 110.0),
    variant(2100, 101.0),
    variant(2150, 110.0),
    variant(2200, 99.3),
    variant(2250, 101.3),
])

# ground: no water-level line (IWSP 0: one name record stands for the
# three records), two ground lines (values 1 and 4), no frame, no values
# in the lowest row (band mode 2), no structure, no section text.
write("ground/input", "MAVE.CTR", ["GELAENDE.STR", ""])
write("ground/input", "GELAENDE.STR", [
    record1("GEL.LPO", 3, 1, 0, 2, 0, "N"),
    record2(1000, 100, 1.0, 95.0, 5.0),
    c10("BEREICH") + f10(1000, 1200),
    c10("STIFTE") + i5(1, 2, 3, 4, 5, 6, 7),
    *titles("GELAENDE"),
    c10("WSP") + i5(0),
    c10("STIFTE") + i5(0),
    c10("TYPEN") + i5(0),
    c10("NAME"),
    c10("GELAENDE") + i5(2, 1, 4),
    c10("STIFTE") + i5(0, 8, 9),
    c10("TYPEN") + i5(0, 1, 2),
    c10("NAME") + "SOHLE",
    c10("NAME") + "BOESCHUNG",
])
write("ground/input", "GEL.LPO", [
    profile(1000, 100.0, 102.0, 100, more=(101.5, 0, 0, 0)),
    profile(1100, 100.4, 102.3, 100, more=(101.9, 0, 0, 0)),
    profile(1200, 100.8, 102.7, 0, more=(102.2, 0, 0, 0)),
])

# ground5: one ground line drawing ground value 5, which is the highest
# value at every profile: the sheet is sized for it. No water-level line, no
# frame, no values in the lowest row.
write("ground5/input", "MAVE.CTR", ["UFER5.STR", ""])
write("ground5/input", "UFER5.STR", [
    record1("UFER5.LPO", 3, 1, 0, 2, 0, "N"),
    record2(1000, 100, 1.0, 95.0, 5.0),
    c10("BEREICH") + f10(1000, 1200),
    c10("STIFTE") + i5(1, 2, 3, 4, 5, 6, 7),
    *titles("UFER"),
    c10("WSP") + i5(0),
    c10("STIFTE") + i5(0),
    c10("TYPEN") + i5(0),
    c10("NAME"),
    c10("GELAENDE") + i5(1, 5),
    c10("STIFTE") + i5(0, 8),
    c10("TYPEN") + i5(0, 1),
    c10("NAME") + "UFER",
])
write("ground5/input", "UFER5.LPO", [
    profile(1000, 100.0, 102.0, 100, more=(0, 110.0, 0, 0)),
    profile(1100, 100.4, 102.3, 100, more=(0, 125.0, 0, 0)),
    profile(1200, 100.8, 102.7, 0, more=(0, 108.0, 0, 0)),
])
