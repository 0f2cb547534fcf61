// The LWA writer of the data extension: the data set as the reader read it
// and the passes changed it, written as records 10 to 16, per profile the
// records it had (20 to 30), the network table, the boundary records that
// followed the profile list in the input, and SA99. The records are placed
// where the reference reader looks for them, and every value is written so
// that the reference reader reads back the value it read from the input.
// The title records and SA99 are those of the LWA record writers, SA40 and
// its value lines those of the boundary records; the other records have
// layouts of their own here (their reals as fields that read back). The
// stations, distances, discharges, lower chords and the points' positions
// across and heights are written as read (in double precision), rounded
// only by their fields.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/fmtrec.hpp"
#include "common/text.hpp"
#include "extension/ostavin.hpp"
#include "reader/lwa_writer.hpp"

namespace ostavin {

fmtrec::Text station_field(float st) { return fmtrec::reading_back(st, 10, 3); }

namespace {

// A real field of the layout Fw.d that reads back as the value.
fmtrec::Text F(float v, int w, int d) { return fmtrec::reading_back(v, w, d); }

// The same for a value kept as read, `read` (as the reader's accessors
// give it, or as read before that), that the data model holds as `model`:
// the value as read where the model holds it (wsp::held), else the model's
// value as a single-precision real (the accessors give it as a double),
// each as the field that reads back as it.
fmtrec::Text F(double read, float model, int w, int d) {
    const bool as_read = wsp::to_real(read) == model && read != static_cast<double>(model);
    return as_read ? fmtrec::reading_back(read, w, d) : fmtrec::reading_back(model, w, d);
}

}  // namespace

fmtrec::Text station_field(double read, float model) { return F(read, model, 10, 3); }

namespace {

void header(wspio::Units& u, int unit, const wsp::Comwsp& c, const OstavinReader& rd) {
    static const fmtrec::Format F14("(A2,3I2,3I4,1X,I3,7I4,A16,3X,A6,I1)");
    static const fmtrec::Format F15("(A2,7A8,2X,2A10)");
    static const fmtrec::Format F16("(A2,5A8)");
    u.put(unit, wsp::lwa::title("10", c.A90));
    u.put(unit, wsp::lwa::title("11", c.A91));
    u.put(unit, wsp::lwa::title("12", c.A92));
    u.put(unit, wsp::lwa::title("13", c.A93));
    // IA, NHYD, IE, the value of columns 33-36, the output switches and SM
    // as read (the reader lists the network table of a rejected data set
    // by setting IA, turns NHYD 8 into 5, IE into the number of profiles
    // read, a value of columns 33-36 of 0 or less into 67, and keeps SM
    // within 1.0 and 2.0); a blank field is written as 0. IKONV 1 would make
    // the reader turn the blanks of the fields written here into zeros
    // ("   -5.000" becomes "000-5.000"): it is written as 0.
    const OstavinReader::Sa14Read& h = rd.sa14();
    const int ikonv = rd.ikonv() == 1 ? 0 : rd.ikonv();
    u.put(unit, F14,
          {"14", h.ia, h.nhyd, c.NCAR, h.ie, c.IPR, c.IPAU, c.IDAT, c.IAUTO, ikonv, h.kzeil, c.NPOSEY, c.NBETA,
           c.IFORM, c.NN, h.switches, F(h.sm, 6, 2), c.NFROU});
    // SA15 only where the data set had one (without it the reader applies
    // none of its defaults); CWR as read, whose sign counts.
    if (rd.had_sa15())
        u.put(unit, F15,
              {"15", F(c.SL, 8, 2), F(c.HKRONE, 8, 2), F(c.BW, 8, 2), F(c.RMUE, 8, 2), F(c.EPSH, 8, 3),
               F(c.EPSV, 8, 3), F(c.DELCAR, 8, 3), F(rd.rny_input(), 10, 3), F(rd.cwr_input(), 10, 3)});
    u.put(unit, F16,
          {"16", F(c.DHWMAX, 8, 2), F(c.VFMAX, 8, 2), F(c.HZVMAX, 8, 2), F(c.FAKLHGR, 8, 2), F(c.FFMAX, 8, 1)});
}

// The point records of profile I.
void points(wspio::Units& u, int unit, const wsp::Comwsp& c, const OstavinReader& rd, int I,
            const fmtrec::Text& st) {
    // Layouts after column 40 (remark, values of columns 50-80), and the
    // coordinates in columns 81-94 and 95-108.
    static const fmtrec::Format FVEG("(A2,A10,2A12,1X,A2,A1,A9,3A8,A7)");
    static const fmtrec::Format FSVA("(A2,A10,2A12,1X,A2,A1,A25,A8,A7)");
    static const fmtrec::Format FK("(A2,A10,2A12,1X,A2,A1,A25,8X,A7)");
    static const fmtrec::Format FPLAIN("(A2,A10,2A12,1X,A2,A1,A25,15X)");
    static const fmtrec::Format FSHORT("(A2,A10,2A12,1X,A2,A1,A)");
    static const fmtrec::Format FCOORD("(2A14)");

    // A profile with points that carry coordinates writes them for all its
    // points (0 where a point has none).
    const int n = std::min(c.IPE(I), c.lim.maxpts);
    bool coords = c.NGK(I) >= 1;
    for (int J = 1; J <= n && !coords; ++J) coords = c.RW(I, J) != 0.0 || c.HW(I, J) != 0.0;
    for (int J = 1; J <= n; ++J) {
        const OstavinReader::PointRead& p = rd.point(I, J);
        const std::string code(p.code, 2), mark(1, p.mark), remark(p.remark, sizeof p.remark);
        const fmtrec::Text y = F(rd.y(I, J), c.Y(I, J), 12, 3), z = F(rd.z(I, J), c.Z(I, J), 12, 3);
        fmtrec::Text rec;
        if (c.NHYD >= 4) {
            rec = fmtrec::write(FVEG, {"30", st, y, z, code, mark, remark.substr(0, 9), F(p.dp, 8, 3), F(p.ax, 8, 3),
                                       F(p.ay, 8, 3), F(p.k, 7, 1)})
                      .front();
        } else if (wsp::is_weir_with_fields(c.IDP(I))) {
            rec = fmtrec::write(FSVA, {"30", st, y, z, code, mark, remark, F(p.ay, 8, 3), F(p.k, 7, 1)}).front();
        } else if (c.NHYD == 3) {
            rec = fmtrec::write(FK, {"30", st, y, z, code, mark, remark, F(p.k, 7, 1)}).front();
        } else if (coords) {
            rec = fmtrec::write(FPLAIN, {"30", st, y, z, code, mark, remark}).front();
        } else {
            // Nothing after the remark: the record ends with it.
            rec = fmtrec::write(FSHORT, {"30", st, y, z, code, mark, wsp::trim_right(remark)}).front();
        }
        if (coords) {
            rec.resize(80, ' ');
            rec += fmtrec::write(FCOORD, {fmtrec::reading_back(c.RW(I, J), 14, 4),
                                          fmtrec::reading_back(c.HW(I, J), 14, 4)})
                       .front();
        }
        u.put(unit, rec);
    }
}

void profile(wspio::Units& u, int unit, const wsp::Comwsp& c, const OstavinReader& rd, int I) {
    static const fmtrec::Format F20("(A2,A10,I4,6A8,A2,I4,A7,1X,A2)");
    static const fmtrec::Format F20C("(2A15)");
    static const fmtrec::Format F21("(A2,A10,4A8,1X,A1,A6,2A8,A7,1X,2I2)");
    static const fmtrec::Format F22("(A2,A10,8X,6A8)");
    static const fmtrec::Format F23("(A2,A10,2A8)");
    static const fmtrec::Format F24("(A2,A10,A4,4X,7A8)");
    static const fmtrec::Format F25("(A2,A10,4X,4A8)");
    static const fmtrec::Format F28("(A2,A10,A4,8A8)");
    static const fmtrec::Format F29("(A2,A10,4X,5A8)");
    const fmtrec::Text st = station_field(rd.stat(I), c.STAT(I));
    const OstavinReader::StructRead& s = rd.structs(I);

    // Record 20, with the coordinates of columns 81-110 where it had them,
    // and the branch index as read.
    fmtrec::Text rec20 =
        fmtrec::write(F20, {"20", st, rd.ipe_sa20(I), F(rd.rll(I), c.RLL(I), 8, 2), F(rd.rlf(I), c.RLF(I), 8, 2),
                            F(rd.rlr(I), c.RLR(I), 8, 2),
                            F(c.FP(I), 8, 2), F(c.UP(I), 8, 2), F(c.B(I), 8, 2), wsp::fixlen(c.KZTAU(I), 2),
                            rd.ivz_read(I), F(c.DEL(I), 7, 2), wsp::fixlen(c.MFB(I), 2)})
            .front();
    if (c.RWP(I, 3) != 0.0 || c.HWP(I, 3) != 0.0) {
        rec20.resize(80, ' ');
        rec20 += fmtrec::write(F20C, {fmtrec::reading_back(c.RWP(I, 3), 15, 3),
                                      fmtrec::reading_back(c.HWP(I, 3), 15, 3)})
                     .front();
    }
    u.put(unit, rec20);

    // Record 21 only for a profile that had one (a profile without takes
    // over from the one before as it did in the input), with its fields as
    // read: the K values in the unit and with the sign they were read in,
    // the flag of column 46 as it stood (a flag the reader derived is not
    // written), ZETA in columns 47-52, SJOD in 69-75; the discharge and the
    // lower chord as read.
    const OstavinReader::Sa21Read& r = rd.sa21(I);
    if (r.had)
        u.put(unit, F21,
              {"21", st, F(rd.q(I), r.q, 8, 2), F(r.k[0], 8, 2), F(r.k[1], 8, 2), F(r.k[2], 8, 2),
               std::string(1, r.flag), F(r.zeta, 6, 2), F(rd.dkuk(I), r.dkuk, 8, 2), F(r.rhk, 8, 2), F(r.sjod, 7, 4),
               r.idp, r.ikd});

    // The structure records the profile had, in the order the reader takes
    // them: SA23, SA22 or SA26, SA24 / SA25 rows / SA27 / SA28, SA29.
    // SA23 holds its DKUK and DKOK only: nothing is written after column 28.
    if (s.had23) u.put(unit, F23, {"23", st, F(c.DKUK23(I), 8, 2), F(s.dkok23, 8, 2)});
    if (!s.code22.empty())
        u.put(unit, F22,
              {s.code22, st, F(s.p22[0], 8, 2), F(s.p22[1], 8, 2), F(s.p22[2], 8, 2), F(s.p22[3], 8, 2),
               F(s.p22[4], 8, 2), F(s.p22[5], 8, 2)});
    if (s.had24)
        u.put(unit, F24,
              {"24", st, wsp::fixlen(s.name24, 4), F(c.SCO(I), 8, 3), F(c.HCO(I), 8, 3), F(c.RCO(I), 8, 3),
               F(c.R1CO(I), 8, 3), F(c.R2CO(I), 8, 3), F(c.BCO(I), 8, 3), F(c.FCRED(I), 8, 3)});
    // The rows of the profile's fill-height table as read, whether a weir
    // record follows them or not, then the lines beyond the rows a table
    // holds as they stood.
    for (const std::array<float, 4>& row : s.rows25)
        u.put(unit, F25, {"25", st, F(row[0], 8, 3), F(row[1], 8, 3), F(row[2], 8, 3), F(row[3], 8, 3)});
    for (const std::string& line : s.lines25) u.put(unit, line);
    if (s.had27)
        u.put(unit, F29, {"27", st, F(c.HKRO(I), 8, 3), F(c.SWL(I), 8, 3), F(c.SRMUE(I), 8, 3), F(c.SWW(I), 8, 3)});
    if (s.had28)
        u.put(unit, F28,
              {"28", st, wsp::fixlen(s.name28, 4), F(c.SCO(I), 8, 3), F(c.HCO(I), 8, 3), F(c.RCO(I), 8, 3),
               F(c.R1CO(I), 8, 3), F(c.R2CO(I), 8, 3), F(c.BCO(I), 8, 3), F(s.v7, 8, 3), F(c.FCRED(I), 8, 3)});
    if (s.had29)
        u.put(unit, F29,
              {"29", st, F(c.HKRU(I), 8, 3), F(c.BWU(I), 8, 3), F(c.RMU(I), 8, 3), F(c.WU(I), 8, 3),
               F(s.sww29, 8, 3)});
    if (rd.points_read(I)) points(u, unit, c, rd, I, st);
}

}  // namespace

void write_lwa(wspio::Units& u, int unit, wsp::Comwsp& c, OstavinReader& rd) {
    header(u, unit, c, rd);
    const int n = rd.profiles_read();
    for (int I = 1; I <= n; ++I) profile(u, unit, c, rd, I);
    // The network lines the reader took, as they stood.
    for (const std::string& line : rd.network_lines()) u.put(unit, line);
    write_trailer(u, unit, rd);
    u.put(unit, wsp::lwa::sa99());
}

void write_trailer(wspio::Units& u, int unit, OstavinReader& rd) {
    const wsp::Comwsp& c = rd.c;
    auto end = [&] { return c.KARTE == "99" || c.KARTE == "10"; };
    while (c.KARTE == "50") {
        u.put(unit, wsp::trim_right(c.CARD));
        rd.readn();
    }
    while (c.KARTE != "40" && !end()) rd.readn();
    // A data set without boundary records gets none.
    if (c.KARTE != "40") return;
    wsp::Sa40 sa40;
    wsp::read_sa40(c.CARD, sa40);
    sa40.text = wsp::fixlen(sa40.text, 40);
    sa40.code = "40";
    rd.readn();
    u.put(unit, wsp::write_sa40(sa40, wsp::Sa40Layout::Full));
    const wsp::ValueLineRule rule = wsp::value_line_rule(sa40.iqtyp, c.IE);
    if (end() || (rule.max_lines == 0 && c.KARTE == "40")) {
        // The value lines 91 and 94 without values: their codes alone.
        for (const char* code : {"91", "94"}) {
            wsp::ValueLine none;
            none.code = code;
            u.put(unit, wsp::write_value_line(none, 0));
        }
    }
    for (; !end(); rd.readn()) u.put(unit, wsp::trim_right(c.CARD));
}

}  // namespace ostavin
