// Reach file: project texts, control lines, the reach table and the
// boundary conditions read from the SA40 records after the profile list.
#include <algorithm>
#include <string>
#include <vector>

#include "export/ferox.hpp"
#include "reader/boundary.hpp"
#include "reader/numconv.hpp"

namespace ferox {

using fmtrec::Format;

namespace {

// Boundary name by the boundary-condition code; empty when the code has
// none.
std::string name_of_irb(int irb) {
    switch (irb) {
    case 1: return "WSP   ";
    case -1: return "WSP-  ";
    case 2: return "EICHFL";
    case 3: return "EICHVO";
    case 4: return "HGRENZ";
    case -4: return "HGREN-";
    case 44: return "HGRALL";
    case 5: return "HNORM ";
    case -5: return "HNORM-";
    case 55: return "HNORMA";
    case 6: return "WEHRAN";
    case 85: return "NASABS";
    case 86: return "NASALL";
    case 89: return "KALMIN";
    default: return {};
    }
}

// Boundary name by the record code of a value line; empty when none.
std::string name_of_code(const std::string& code) {
    if (code == "93") return "LPLOT ";
    if (code == "91") return "QLPLOT";
    if (code == "90") return "QPLOT ";
    return {};
}

}  // namespace

void write_reach_file(Export& x) {
    static const Format A10("(A10)");
    static const Format A60("(A60)");
    static const Format A13("(A13)");
    static const Format A120("(A120)");
    static const Format CTRL1("(14I4,F8.3)");
    static const Format CTRL2("(4F8.3,3X,4F9.2,F9.1)");
    static const Format ROW("(I5,4X,A12,2X,A12,2X,3F8.2,F8.2,8X,A2)");
    static const Format BLINE("(A10,A15,A6,5X,F10.4,5X,2F8.2,F8.5)");
    static const Format WQBEZ("(A10,A15,A6,5X,F10.4,5X,5F8.2)");
    static const Format STQ("(F10.4,5X,4F8.3)");
    static const Format A6("(A6)");
    static const Format QN("(A7,I8)");
    wsp::Comwsp& c = x.c;
    wsp::Reader& rd = x.rd;
    const int ie = x.ie();

    if (!x.u.open_out(UOUT, trimmed(x.job.pronam) + ".STR"))
        x.tool.fatal_list({"*****  Fehler beim Anlegen der STR-DATEI *****"});

    const int d100 = c.IDAT / 100;
    const int d10 = (c.IDAT % 100) / 10;
    const int d1 = c.IDAT % 10;

    x.u.put(UOUT, A10, {"CC Projekt"});
    x.u.put(UOUT, A60, {c.A90});
    x.u.put(UOUT, A60, {c.A91});
    x.u.put(UOUT, A60, {c.A92});
    x.u.put(UOUT, CTRL1,
            {c.IA, c.NHYD, c.NCAR, d1, c.IAUTO, c.NFROU, d100, d10, 0, c.KZEIL, c.NPOSEY, c.NBETA, 0, c.NN, c.SM});
    x.u.put(UOUT, CTRL2,
            {c.EPSH, c.EPSV, c.RNY * 1.0E6f, c.CWR, c.DHWMAX, c.VFMAX, c.HZVMAX, c.FAKLHGR, c.FFMAX});
    x.u.put(UOUT, A120, {"CC Str *  UW            OW                  L   LF         LR      Q     KT"});

    for (int I = 1; I <= ie - 1; ++I) {
        if (!x.has_file(I)) continue;
        const bool jump = wsp::is_naudascher_medlarz(x.idp(I + 1)) || x.fill_height(I + 1) || x.structure_pair(I);
        const int J = jump ? I + 2 : I + 1;
        if (J > ie) continue;
        x.u.put(UOUT, ROW, {I, x.prf(I), x.prf(J), x.rd.rll(I), x.rd.rlf(I), x.rd.rlr(I), x.rd.q(I), c.KZTAU(I)});
    }

    x.u.put(UOUT, A13, {"RANDBEDINGUNG"});
    x.u.put(UOUT, A120,
            {wsp::fixlen(wsp::blanks(52) + "CC Gewaesser  Ereignis   Typ          STATION   WSP     HE     SJO", 120)});

    // Boundary records (SA40 and its value lines, read with the record type of
    // the reader). The name and the code of the last value line read
    // carry over from one record to the next. A record whose numbers do
    // not read is a read error of its line (the line reader's record); the
    // fields from the faulty one on are taken as 0, and the run ends with
    // status 1.
    const std::string river10 = wsp::fixlen(c.A91, 10);
    std::string name = wsp::blanks(6);
    std::string last_code = wsp::blanks(2);
    bool end = false;
    while (!end) {
        if (c.KARTE == "99") break;
        if (c.KARTE != "40") {
            rd.readn();
            continue;
        }
        wsp::Sa40 b;
        if (wsp::read_sa40(c.CARD, b) != fmtrec::Status::Ok) {
            rd.read_error_record();
            ++x.read_errors;
        }
        const std::string event = wsp::fixlen(b.text, 40).substr(36, 4);
        c.NPR = b.irb;
        c.HA = b.wsp;
        c.HE = b.he;
        c.IDRUCK = b.flag35;

        // Value lines of the layout; layouts 2 and 5 give the discharge and
        // the K values of profile 1, 2, ... line by line. The end of the
        // data ends them.
        const wsp::ValueLineRule rule = wsp::value_line_rule(b.iqtyp, ie);
        std::vector<wsp::ValueLine> lines;
        for (int n = 1; n <= rule.max_lines; ++n) {
            rd.readn();
            if (c.KARTE == "99") {
                end = true;
                break;
            }
            if (rule.until_end_line && wsp::is_end_line(c.CARD)) break;
            wsp::ValueLine v;
            if (wsp::read_value_line(c.CARD, v) != fmtrec::Status::Ok) {
                rd.read_error_record();
                ++x.read_errors;
            }
            lines.push_back(v);
            if (b.iqtyp == 2 || b.iqtyp == 5) {
                x.rd.set_q(n, v.v[0]);
                c.RKL(n) = wsp::to_real(v.v[1]);
                c.RKF(n) = wsp::to_real(v.v[2]);
                c.RKR(n) = wsp::to_real(v.v[3]);
            }
        }
        const int count = static_cast<int>(lines.size());
        if (!lines.empty()) last_code = lines.back().code;

        if (const std::string n = name_of_irb(b.irb); !n.empty()) name = n;
        if (const std::string n = name_of_code(last_code); !n.empty()) name = n;

        const double st1 = x.rd.stat(1) * 0.001;
        x.u.put(UOUT, BLINE, {river10, event, name, st1, c.HA, c.HE, b.sjo});
        const wsp::ValueLine v = lines.empty() ? wsp::ValueLine() : lines.front();
        switch (b.iqtyp) {
        case 1:
        case 4:
            x.u.put(UOUT, A10, {"Q+K-WERTE"});
            x.u.put(UOUT, STQ, {st1, b.iqtyp == 4 ? 0.0 : v.v[0], v.v[1], v.v[2], v.v[3]});
            break;
        case 3:
            x.u.put(UOUT, A6, {"Q-WERT"});
            x.u.put(UOUT, STQ, {st1, v.v[0]});
            break;
        case 2:
        case 5: {
            const int n = b.iqtyp == 2 ? ie : count;
            x.u.put(UOUT, QN, {"Q-WERTE", n});
            for (int I = 1; I <= n; ++I)
                x.u.put(UOUT, STQ, {x.rd.stat(I) * 0.001, x.rd.q(I), c.RKL(I), c.RKF(I), c.RKR(I)});
            break;
        }
        case 6:
            x.u.put(UOUT, WQBEZ, {river10, event, "WQBEZ ", st1, v.v[0], v.v[1], v.v[2]});
            name = "WQBEZ ";
            break;
        default:
            break;
        }
        if (!end) rd.readn();
    }
    x.u.close(UOUT);
}

}  // namespace ferox
