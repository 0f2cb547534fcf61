// Network table: the SA50 lines after the profile list, one per branch
// reach, with the reaches it is fed from, the reaches it flows into and its
// share of the discharge. wspda3 reads them, lists the "NETZTABELLE",
// checks that the links agree in both directions and computes the discharge
// of every reach.
//
// Reach numbers come from the file: one outside 1..maxnet names no reach
// (it is never used as an index); its links count as not mutual and its
// discharge as 0.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/fmtrec.hpp"
#include "reader/wspein.hpp"

namespace wsp {

void Reader::network_line_read() {}
void Reader::network_lines_beyond_limit() {}

void Reader::wspda3() {
    static const fmtrec::Format FREAD("(A2,I3,4I5,F10.2,4X,I1)");
    static const fmtrec::Format ESA50("(' SA50  ',10X,' : ',A)");
    const int M = c.lim.maxnet;
    auto reach = [&](int k) { return k >= 1 && k <= M; };
    auto err = [&](std::string_view text) { u.put(c.LERR, ESA50, {text}); };

    // The table holds this data set's lines only.
    for (int J = 1; J <= M; ++J) {
        c.KZU1(J) = c.KZU2(J) = c.KAB1(J) = c.KAB2(J) = c.KQV(J) = 0;
        c.QPROZ(J) = c.QZ(J) = 0.0f;
    }

    // Reading, line J into row J.
    int n = 0;
    for (int J = 1; J <= M && c.KARTE == "50"; ++J) {
        std::string rc;
        int ivz = 0;
        const fmtrec::Status st = fmtrec::read(
            FREAD, c.CARD,
            {fmtrec::text(rc, 2), ivz, c.KZU1(J), c.KZU2(J), c.KAB1(J), c.KAB2(J), c.QPROZ(J), c.KQV(J)});
        network_line_read();
        readn();
        n = J;
        if (st != fmtrec::Status::Ok) {
            // A line that does not read: the fields from the faulty one on
            // stay 0, and the data set is not accepted.
            static const fmtrec::Format F("(/,6X,'***** Lesefehler SA',A2,' ***** DL01 *****')");
            u.put(c.IOUT, F, {"50"});
            err("DL01 : Lesefehler SA50");
            c.NPR = 0;
        }
        if (ivz != J) {
            static const fmtrec::Format E("(16X,' : ',' SA50 : Reihenfolge der Stationsangaben unzulaessig')");
            block("***** Reihenfolge der SA50 falsch", " ***** DR07 *****", false);
            u.put(c.LERR, E, {});
            c.NPR = 0;
            return;
        }
        if (c.KZU1(J) > J || c.KZU2(J) > J) {
            block("***** Zuflusskennziffer ist groesser als Teilstreckennummer", " *****  DS09  *****", false);
            err("DS09 : Zuflusskennziffer > Teilstreckennummer)");
            c.NPR = 0;
        }
        // Every line between the first and the last needs a first inflow
        // and a first outflow.
        if (J > 1 && c.KARTE == "50" && (c.KZU1(J) <= 0 || c.KAB1(J) <= 0)) {
            static const fmtrec::Format F(
                "(/,6X,'***** erster Zufluss oder erster Abfluss fehlt',2X,'J =',I4,' ***** DF18 *****')");
            u.put(c.IOUT, F, {J});
            err("DF18 : erster Zufluss oder erster Abfluss fehlt");
            c.NPR = 0;
        }
    }

    if (c.KARTE == "50") {
        // More lines than the table holds: echoed and passed over.
        static const fmtrec::Format F("(/,6X,'***** Es sollen mehr als',I6,'SA',A2,' eingelesen werden')");
        static const fmtrec::Format ECHO("(5X,A80)");
        u.put(c.IOUT, F, {M, "50"});
        err("DG17 : Anzahl der SA50 zu gross");
        network_lines_beyond_limit();
        while (c.KARTE == "50") {
            u.put(c.IOUT, ECHO, {std::string_view(c.CARD).substr(0, 80)});
            network_line_read();
            readn();
        }
    } else if (n != c.IVZZ) {
        // The number of lines decides the number of reaches; the last reach
        // of the profile list is renumbered to it.
        static const fmtrec::Format F(
            "(/,6X,'***** WARNUNG: in SA',A2,' wurden',I5,' SA',A2,' angefordert, es liegen aber',I6,' vor')");
        u.put(c.IOUT, F, {"20", c.IVZZ, "50", n});
        if (reach(c.IVZZ)) c.IVZA(c.IVZZ) = 0;
        c.IVZZ = n;
        if (c.IVZ.valid(c.INDVZZ)) c.IVZ(c.INDVZZ) = n;
        if (n > 0) c.IVZA(n) = c.INDVZZ;
    }
    const int nz = std::min(c.IVZZ, M);

    // Listing, always for a data set that is not accepted (NPR 0, or -1
    // after a faulty multi-span code, which counts as 0).
    if (c.NPR <= 0) c.IA = 1;
    if (c.IA != 0) {
        static const fmtrec::Format H(
            "(/,/,/,5X,'NETZTABELLE',/,/,5X,'IVZ',3X,'IZU1',3X,'IZU2',3X,'IAB1',3X,'IAB2',5X,'QPROZ',5X,'KQV',/,/)");
        static const fmtrec::Format R("(1X,5I7,F10.2,I7)");
        u.put(c.IOUT, H, {});
        for (int J = 1; J <= nz; ++J)
            u.put(c.IOUT, R, {J, c.KZU1(J), c.KZU2(J), c.KAB1(J), c.KAB2(J), c.QPROZ(J), c.KQV(J)});
    }

    // Outflow links: reach J must be an inflow of the reaches it flows into.
    static const fmtrec::Format F10("(/,6X,'***** Abfluss Strecke K =',I3,' ungleich Zufluss Strecke K1 =',I3,' ***** DS10 *****')");
    static const fmtrec::Format E10("(' SA50  ',10X,' : ','DS10 : Abfluss Strecke K =',I3,' ungleich Zufluss Strecke K1',' =',I4)");
    auto fed_by = [&](int k, int j) { return reach(k) && (c.KZU1(k) == j || c.KZU2(k) == j); };
    for (int J = 1; J <= nz - 1; ++J) {
        const int k1 = c.KAB1(J), k2 = c.KAB2(J);
        if (!fed_by(k1, J)) {
            u.put(c.IOUT, F10, {J, k1});
            u.put(c.LERR, E10, {J, k1});
            c.NPR = 0;
        }
        if (k2 != 0 && !fed_by(k2, J)) u.put(c.IOUT, F10, {J, k2});
    }

    // Inflow links: reach J must be an outflow of the reaches it is fed from.
    static const fmtrec::Format F11("(/,6X,'***** Zufluss Strecke K =',I3,' ungleich Abfluss Strecke K1 =',I3,' ***** DS11 *****')");
    static const fmtrec::Format E11("(' SA50  ',10X,' : ','DS11 : Zufluss Strecke K =',I3,' ungleich Abfluss Strecke K1',' =',I3)");
    auto flows_to = [&](int k, int j) { return reach(k) && (c.KAB1(k) == j || c.KAB2(k) == j); };
    for (int J = 2; J <= nz; ++J) {
        const int k1 = c.KZU1(J), k2 = c.KZU2(J);
        if (!flows_to(k1, J)) {
            u.put(c.IOUT, F11, {J, k1});
            u.put(c.LERR, E11, {J, k1});
            c.NPR = 0;
        }
        if (k2 != 0 && !flows_to(k2, J)) {
            // It rejects the data set as the first link does, and so names
            // itself in the error file as well.
            u.put(c.IOUT, F11, {J, k2});
            u.put(c.LERR, E11, {J, k2});
            c.NPR = 0;
        }
    }

    if (c.NPR <= 0) return;

    // Discharges: reach 1 takes the discharge of the profile after it, every
    // further reach its share of the discharge of its inflow reaches.
    auto qz = [&](int k) { return reach(k) ? c.QZ(k) : 0.0f; };
    const int first = c.IVZE(1) + 1;
    c.QZ(1) = c.Q.valid(first) ? c.Q(first) : 0.0f;
    if (!(c.QZ(1) > 0.001f)) {
        static const fmtrec::Format F("(/,6X,'***** Wassermenge in Strecke',I4,3X,' fehlt ***** DF19 *****')");
        static const fmtrec::Format E("(' SA50  ',10X,' : ','DF19 : Q-Wert der Strecke',I3,' fehlt')");
        u.put(c.IOUT, F, {first});
        u.put(c.LERR, E, {first});
        c.NPR = 0;
    }
    for (int J = 2; J <= nz; ++J) {
        c.QPROZ(J) = std::fabs(c.QPROZ(J));
        float q = qz(c.KZU1(J));
        if (c.KZU2(J) != 0) q = q + qz(c.KZU2(J));
        c.QZ(J) = c.QPROZ(J) * 0.01f * q;
    }

    // Discharge balance at every outflow.
    static const fmtrec::Format F12(
        "(/,6X,'***** Fehler Prozentangabe IVZ =',I4,' ****',14X,'oder falsche Netzverknuepfung *****  DS12  *****')");
    static const fmtrec::Format E12("(' SA50  ',10X,' : ','DS12 : Fehler Prozentangabe in Teilstrecke IVZ =',I4)");
    for (int J = 1; J <= nz - 1; ++J) {
        const int k1 = c.KAB1(J), k2 = c.KAB2(J);
        float diff;
        if (k2 == 0) {
            // One outflow: this reach and the other inflow of K1 make K1.
            int kk = 0;
            if (reach(k1)) kk = c.KZU1(k1) == J ? c.KZU2(k1) : c.KZU1(k1);
            diff = qz(kk) + c.QZ(J) - qz(k1);
        } else {
            diff = c.QZ(J) - qz(k1) - qz(k2);
        }
        if (!(std::fabs(diff) < 0.01f)) {
            u.put(c.IOUT, F12, {J});
            u.put(c.LERR, E12, {J});
            c.NPR = 0;
        }
    }
}

}  // namespace wsp
