// The LWA writer of the data extension: the data set as the reader left it
// and the passes changed it, written as records 10 to 16, per profile
// records 20 to 30, the network table, record 40 with the lines that
// followed it in the input, and SA99. The records are placed where the
// reference reader looks for them, so that the output reads back whole.
#include <algorithm>
#include <string>
#include <vector>

#include "fmtrec.hpp"
#include "ostavin.hpp"
#include "text.hpp"

namespace ostavin {

int shape_class(int idp) {
    int ityp = idp;
    if (idp < 50)
        for (int k = 0; k < 4; ++k)
            if (ityp > 10) ityp -= 10;
    return ityp;
}

std::string station_field(float st) {
    static const fmtrec::Format F[4] = {fmtrec::Format("(F10.3)"), fmtrec::Format("(F10.2)"),
                                        fmtrec::Format("(F10.1)"), fmtrec::Format("(F10.0)")};
    std::string s;
    for (const fmtrec::Format& f : F) {
        s = fmtrec::write(f, {st}).front();
        if (s.find('*') == std::string::npos) break;
    }
    return s;
}

namespace {

void header(wspio::Units& u, int unit, const wsp::Comwsp& c, const OstavinReader& rd) {
    static const fmtrec::Format F10("(A2,A60)");
    static const fmtrec::Format F14("(A2,3I2,3I4,1X,I3,7I4,19X,F6.2,I1)");
    static const fmtrec::Format F15("(A2,4F8.2,3F8.3,2X,2F10.3)");
    static const fmtrec::Format F15BIG("(A2,F8.0,3F8.2,3F8.3,2X,2F10.3)");
    static const fmtrec::Format F16("(A2,4F8.2,F8.1)");
    u.put(unit, F10, {"10", wsp::fixlen(c.A90, 60)});
    u.put(unit, F10, {"11", wsp::fixlen(c.A91, 60)});
    u.put(unit, F10, {"12", wsp::fixlen(c.A92, 60)});
    u.put(unit, F10, {"13", wsp::fixlen(c.A93, 60)});
    // IKONV 1 would make the reader turn the blanks of the fields written
    // here into zeros ("   -5.000" becomes "000-5.000"): it is written as 0.
    const int ikonv = rd.ikonv() == 1 ? 0 : rd.ikonv();
    u.put(unit, F14,
          {"14", c.IA, c.NHYD, c.NCAR, c.IE, c.IPR, c.IPAU, c.IDAT, c.IAUTO, ikonv, c.KZEIL, c.NPOSEY, c.NBETA,
           c.IFORM, c.NN, c.SM, c.NFROU});
    u.put(unit, c.SL < 1000000.0f ? F15 : F15BIG,
          {"15", c.SL, c.HKRONE, c.BW, c.RMUE, c.EPSH, c.EPSV, c.DELCAR, rd.rny_input(), c.CWR});
    u.put(unit, F16, {"16", c.DHWMAX, c.VFMAX, c.HZVMAX, c.FAKLHGR, c.FFMAX});
}

// The point records of profile I.
void points(wspio::Units& u, int unit, const wsp::Comwsp& c, const OstavinReader& rd, int I, const std::string& st) {
    // Layouts after column 40, without and with the coordinates.
    static const fmtrec::Format F77("(A2,A10,2F12.3,1X,A2,A1,25X,F8.3)");
    static const fmtrec::Format F77C("(A2,A10,2F12.3,1X,A2,A1,25X,F8.3,7X,2F14.4)");
    static const fmtrec::Format F4("(A2,A10,2F12.3,1X,A2,A1,25X,F8.3,F7.1)");
    static const fmtrec::Format F4C("(A2,A10,2F12.3,1X,A2,A1,25X,F8.3,F7.1,2F14.4)");
    static const fmtrec::Format F3("(A2,A10,2F12.3,1X,A2,A1,33X,F7.1)");
    static const fmtrec::Format F3C("(A2,A10,2F12.3,1X,A2,A1,33X,F7.1,2F14.4)");
    static const fmtrec::Format F1("(A2,A10,2F12.3,1X,A2,A1)");
    static const fmtrec::Format F1C("(A2,A10,2F12.3,1X,A2,A1,40X,2F14.4)");
    static const fmtrec::Format F5("(A2,A10,2F12.3,1X,A2,A1,9X,3F8.3,F7.1)");
    static const fmtrec::Format F5C("(A2,A10,2F12.3,1X,A2,A1,9X,3F8.3,F7.1,2F14.4)");

    // A profile with points that carry coordinates writes them for all its
    // points (0 where a point has none).
    const bool coords = c.NGK(I) >= 1;
    const int n = std::min(c.IPE(I), c.lim.maxpts);
    std::vector<fmtrec::Item> items;
    for (int J = 1; J <= n; ++J) {
        const std::string code = rd.kzp(I, J);
        const char* mark = J == c.C8B(I) ? "R" : J == c.C8A(I) ? "L" : " ";
        items.clear();
        items.emplace_back("30");
        items.emplace_back(st);
        items.emplace_back(c.Y(I, J));
        items.emplace_back(c.Z(I, J));
        items.emplace_back(code);
        items.emplace_back(mark);
        const fmtrec::Format* f;
        if (c.IDP(I) == 77) {
            items.emplace_back(c.SVA(I, J));
            f = coords ? &F77C : &F77;
        } else if (c.NHYD == 4) {
            items.emplace_back(c.SVA(I, J));
            items.emplace_back(rd.kfile(I, J));
            f = coords ? &F4C : &F4;
        } else if (c.NHYD == 3) {
            items.emplace_back(rd.kfile(I, J));
            f = coords ? &F3C : &F3;
        } else if (c.NHYD < 3) {
            f = coords ? &F1C : &F1;
        } else {
            items.emplace_back(c.dp(I, J));
            items.emplace_back(c.AX(I, J));
            items.emplace_back(c.AY(I, J));
            items.emplace_back(rd.kfile(I, J));
            f = coords ? &F5C : &F5;
        }
        if (coords) {
            items.emplace_back(c.RW(I, J));
            items.emplace_back(c.HW(I, J));
        }
        u.put(unit, *f, items);
    }
}

void profile(wspio::Units& u, int unit, wsp::Comwsp& c, const OstavinReader& rd, int I) {
    static const fmtrec::Format F20("(A2,A10,I4,6F8.2,A2,I4,F7.2,1X,A2)");
    static const fmtrec::Format F21("(A2,A10,4F8.2,1X,A1,F6.2,2F8.2,F7.4,1X,2I2)");
    static const fmtrec::Format F23("(A2,A10,2F8.2)");
    static const fmtrec::Format F24("(A2,A10,8X,7F8.3)");
    static const fmtrec::Format F25("(A2,A10,4X,4F8.3)");
    static const fmtrec::Format F28("(A2,A10,A2,2X,8F8.3)");
    static const fmtrec::Format F27("(A2,A10,4X,8F8.3)");
    const int idp = c.IDP(I);
    const int ityp = shape_class(idp);
    const std::string st = station_field(c.STAT(I));

    u.put(unit, F20,
          {"20", st, c.IPE(I), c.RLL(I), c.RLF(I), c.RLR(I), c.FP(I), c.UP(I), c.B(I), wsp::fixlen(c.KZTAU(I), 2),
           c.IVZ(I), c.DEL(I), wsp::fixlen(c.MFB(I), 2)});
    if (c.SJOD(I) < 0.0f) c.SJOD(I) = 0.0f;
    // The flag of column 46 as it stood in the input (a flag the reader
    // derived is not written); ZETA in columns 47-52.
    u.put(unit, F21,
          {"21", st, c.Q(I), c.RKL(I), c.RKF(I), c.RKR(I), std::string(1, rd.flag_read(I)), c.ZETA(I), c.DKUK(I),
           c.RHK(I), c.SJOD(I), idp, c.IKD(I)});
    // Record 23 only for a profile that had one, with its values as read.
    if (rd.had_sa23(I)) u.put(unit, F23, {"23", st, c.DKUK23(I), rd.dkok23(I)});
    if (ityp == 4)
        u.put(unit, F24, {"24", st, c.SCO(I), c.HCO(I), c.RCO(I), c.R1CO(I), c.R2CO(I), c.BCO(I), c.FCRED(I)});
    // The fill-height table of the profile: its rows, as many as the reader
    // took, from the table the profile's point count names.
    if (ityp == 5) {
        const int table = c.IPE(I);
        const int rows = std::min(c.IKD(I), c.lim.ikdrows);
        if (c.HKD.valid(table, 1))
            for (int K = 1; K <= rows; ++K)
                u.put(unit, F25, {"25", st, c.HKD(table, K), c.BKD(table, K), c.UKD(table, K), c.FKD(table, K)});
    }
    if (ityp >= 7 && ityp <= 9)
        u.put(unit, F28,
              {"28", st, "MA", c.SCO(I), c.HCO(I), c.RCO(I), c.R1CO(I), c.R2CO(I), c.BCO(I), c.SWW(I), c.FCRED(I)});
    if (idp == 70 && I != 1) u.put(unit, F27, {"27", st, c.HKRO(I), c.SWL(I), c.SRMUE(I), c.SWW(I)});
    // One weir record for a profile that had one, after the shape records
    // where the reference reader looks for it, with its five values as read;
    // none after an SA28, since the reference reader reads none there.
    if (rd.had_sa29(I) && !(ityp >= 7 && ityp <= 9))
        u.put(unit, F27, {"29", st, c.HKRU(I), c.BWU(I), c.RMU(I), c.WU(I), rd.sww29(I)});
    if (rd.points_read(I)) points(u, unit, c, rd, I, st);
}

}  // namespace

void write_lwa(wspio::Units& u, int unit, wsp::Comwsp& c, OstavinReader& rd) {
    static const fmtrec::Format F50("(A2,I3,4I5,F10.2,4X,I1)");
    header(u, unit, c, rd);
    const int ie = std::min(c.IE, c.lim.maxprf);
    for (int I = 1; I <= ie; ++I) profile(u, unit, c, rd, I);
    const int nz = std::min(c.IVZZ, c.lim.maxnet);
    for (int m = 1; m <= nz; ++m)
        u.put(unit, F50, {"50", m, c.KZU1(m), c.KZU2(m), c.KAB1(m), c.KAB2(m), c.QPROZ(m), c.KQV(m)});
    write_trailer(u, unit, rd);
    u.put(unit, std::string_view("99"));
}

void write_trailer(wspio::Units& u, int unit, OstavinReader& rd) {
    const wsp::Comwsp& c = rd.c;
    auto end = [&] { return c.KARTE == "99" || c.KARTE == "10"; };
    while (c.KARTE == "50") {
        u.put(unit, wsp::trim_right(c.CARD));
        rd.readn();
    }
    while (c.KARTE != "40" && !end()) rd.readn();
    wsp::Sa40 sa40;
    const bool found = c.KARTE == "40";
    if (found) {
        wsp::read_sa40(c.CARD, sa40);
        sa40.text = wsp::fixlen(sa40.text, 40);
        rd.readn();
    }
    sa40.code = "40";
    u.put(unit, wsp::write_sa40(sa40, wsp::Sa40Layout::Full));
    const wsp::ValueLineRule rule = wsp::value_line_rule(sa40.iqtyp, c.IE);
    if (!found || end() || (rule.max_lines == 0 && c.KARTE == "40")) {
        u.put(unit, std::string_view("91"));
        u.put(unit, std::string_view("94"));
    }
    for (; found && !end(); rd.readn()) u.put(unit, wsp::trim_right(c.CARD));
}

}  // namespace ostavin
