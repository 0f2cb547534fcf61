// Reach file: project texts, control lines, the reach table and the
// boundary conditions read from the SA40 records after the profile list.
#include <algorithm>
#include <string>

#include "ferox.hpp"

namespace ferox {

using fmtrec::Format;

namespace {

// One SA40 boundary record.
struct Boundary {
    int irb = 0;
    int iqtyp = 0;
    float wsp = 0, he = 0, sjo = 0;
    int idruck = 0;
    int variant = 0;
    std::string event;  // the last four characters of columns 40-79
};

Boundary read_boundary(const std::string& card) {
    static const Format F("(A2,2I2,2F8.2,F10.5,2X,I1,2X,I2,A40)");
    Boundary b;
    std::string code;
    b.event = wsp::blanks(4);
    fmtrec::read(F, card,
                 {code, b.irb, b.iqtyp, b.wsp, b.he, b.sjo, b.idruck, b.variant, fmtrec::text(b.event, 4)});
    return b;
}

// One value line: its record code and the values V1 to V4.
struct Values {
    std::string code;
    float v[4] = {0, 0, 0, 0};
};

Values read_values(const std::string& card) {
    static const Format F("(A2,10X,8F8.2)");
    Values v;
    fmtrec::read(F, card, {fmtrec::text(v.code, 2), v.v[0], v.v[1], v.v[2], v.v[3]});
    return v;
}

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
        const bool jump = x.idp(I + 1) >= 82 || x.fill_height(I + 1) || x.structure_pair(I);
        const int J = jump ? I + 2 : I + 1;
        if (J > ie) continue;
        x.u.put(UOUT, ROW, {I, x.prf(I), x.prf(J), c.RLL(I), c.RLF(I), c.RLR(I), c.Q(I), c.KZTAU(I)});
    }

    x.u.put(UOUT, A13, {"RANDBEDINGUNG"});
    x.u.put(UOUT, A120,
            {wsp::blanks(52) + "CC Gewaesser  Ereignis   Typ          STATION   WSP     HE     SJO"});

    // Boundary records. The name and the code of the last value line read
    // carry over from one record to the next.
    const std::string river10 = c.A91.substr(0, 10);
    std::string name = wsp::blanks(6);
    std::string last_code = wsp::blanks(2);
    bool end = false;
    while (!end) {
        if (c.KARTE == "99") break;
        if (c.KARTE != "40") {
            rd.readn();
            continue;
        }
        const Boundary b = read_boundary(c.CARD);
        c.NPR = b.irb;
        c.HA = b.wsp;
        c.HE = b.he;
        c.IDRUCK = b.idruck;

        // Value lines of the layout; the end of the data ends them.
        std::vector<Values> lines;
        auto next_line = [&]() -> bool {
            rd.readn();
            if (c.KARTE == "99") {
                end = true;
                return false;
            }
            return true;
        };
        int count = 0;  // lines of layout 5
        switch (b.iqtyp) {
        case 1:
        case 3:
        case 4:
        case 6:
            if (next_line()) lines.push_back(read_values(c.CARD));
            break;
        case 2:
            for (int I = 1; I <= ie && next_line(); ++I) {
                lines.push_back(read_values(c.CARD));
                const Values& v = lines.back();
                c.Q(I) = v.v[0];
                c.RKL(I) = v.v[1];
                c.RKF(I) = v.v[2];
                c.RKR(I) = v.v[3];
            }
            break;
        case 5:
            for (int I = 1; I <= ie && next_line(); ++I) {
                if (c.KARTE == "41") break;
                lines.push_back(read_values(c.CARD));
                const Values& v = lines.back();
                c.Q(I) = v.v[0];
                c.RKL(I) = v.v[1];
                c.RKF(I) = v.v[2];
                c.RKR(I) = v.v[3];
                count = I;
            }
            break;
        default:
            break;
        }
        if (!lines.empty()) last_code = lines.back().code;

        if (const std::string n = name_of_irb(b.irb); !n.empty()) name = n;
        if (const std::string n = name_of_code(last_code); !n.empty()) name = n;

        const float st1 = c.STAT(1) * 0.001f;
        x.u.put(UOUT, BLINE, {river10, b.event, name, st1, c.HA, c.HE, b.sjo});
        const Values v = lines.empty() ? Values() : lines.front();
        switch (b.iqtyp) {
        case 1:
        case 4:
            x.u.put(UOUT, A10, {"Q+K-WERTE"});
            x.u.put(UOUT, STQ, {st1, b.iqtyp == 4 ? 0.0f : v.v[0], v.v[1], v.v[2], v.v[3]});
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
                x.u.put(UOUT, STQ, {c.STAT(I) * 0.001f, c.Q(I), c.RKL(I), c.RKF(I), c.RKR(I)});
            break;
        }
        case 6:
            x.u.put(UOUT, WQBEZ, {river10, b.event, "WQBEZ ", st1, v.v[0], v.v[1], v.v[2]});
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
