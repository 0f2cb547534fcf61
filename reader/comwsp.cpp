/*
 * Sizes and clears the run's data model, and holds the process-wide switch for keeping array
 * storage across runs. reset() replaces the object with an empty one, puts the limits back, then
 * sizes every array from them and blanks every text. When the switch is on, storage released by
 * that replacement is put aside and picked up again by arrays of the same shape.
 */
#include "reader/comwsp.hpp"

#include <algorithm>
#include <string>

namespace wsp {

namespace {
// Read by RowStore whenever an array gives up or needs storage; off until
// reuse_array_storage(true).
bool g_reuse = false;
}

void reuse_array_storage(bool on) { g_reuse = on; }
bool reusing_array_storage() { return g_reuse; }

void index_fault(const char* what, long i, long j) {
    // Arr1 faults pass j as 0, so an Arr1 index of 0 reads "Arr1 index out of range: 0,0".
    throw std::out_of_range(std::string(what) + " index out of range: " + std::to_string(i) + "," +
                            std::to_string(j));
}

// lim must be stored before reset(), since reset() sizes every array from it.
Comwsp::Comwsp(const Limits& l) : lim(l) { reset(); }

void Comwsp::reset() {
    // Copied first because the assignment below resets lim to the default Limits.
    const Limits l = lim;
    *this = Comwsp(Empty{});  // scalars to zero, arrays empty
    lim = l;
    const int P = lim.maxprf, N = lim.maxpts, M = lim.maxnet;

    IDP.assign(P, 0);
    KZW.assign(P, 0);

    KM.assign(P, 0);
    X.assign(P, 0.f);
    H.assign(P, 0.f);
    EH.assign(P, 0.f);
    HA7.assign(99, 0.f);
    // One more entry than profiles, e.g. 1001 for maxprf 1000.
    RLL.assign(P + 1, 0.f);
    RLF.assign(P + 1, 0.f);
    RLR.assign(P + 1, 0.f);
    SJOD.assign(P, 0.f);
    IVZ.assign(P, 0);
    DEL.assign(P, 0.f);
    for (auto* a : {&Q, &RKL, &RKF, &RKR, &ZETA}) a->assign(P, 0.f);
    for (auto* a : {&IPA, &LE, &IFE, &IRE, &IPE}) a->assign(P, 0);

    for (auto* a : {&B, &FP, &UP, &ZS, &STAT, &UL0L, &UL0F, &UL0R, &BL, &BF, &BR, &BS, &FL, &FF,
                    &FR, &FS, &UL, &UF, &UR, &EJ, &VL, &VF, &VR, &HV})
        a->assign(P, 0.f);
    Y.assign(P, N, 0.f);
    Z.assign(P, N, 0.f);

    for (auto* a : {&FROU, &ALPHA, &HZV, &DKUK, &DKOK, &RHK, &SCO, &HCO, &RCO, &R1CO, &R2CO, &BCO,
                    &FCRED, &DKUK23, &HKRU, &BWU, &RMU, &WU})
        a->assign(P, 0.f);
    IKD.assign(P, 0);
    // Indexed by table, then row, so with the defaults each is 30 by 20.
    for (auto* a : {&HKD, &BKD, &UKD, &FKD}) a->assign(lim.maxikd, lim.ikdrows, 0.f);

    for (auto* a : {&HKRO, &SWL, &SRMUE, &SWW, &ALL, &ALF, &ALR}) a->assign(P, 0.f);
    for (auto* a : {&KZU1, &KZU2, &KAB1, &KAB2, &IVZA, &IVZE, &KQV}) a->assign(M, 0);
    for (auto* a : {&QPROZ, &QZ, &DHVZW}) a->assign(M, 0.f);

    RKST.assign(P, N, 0.f);
    for (auto* a : {&ULST, &UFST, &URST}) a->assign(P, 0.f);
    SVA.assign(P, N, 0.f);
    dp.assign(P, N, 0.f);
    AX.assign(P, N, 0.f);
    AY.assign(P, N, 0.f);
    TRTYP.assign(P, 4, ' ');

    ITYP.assign(P, 0);

    A90 = A91 = A92 = A93 = blanks(60);
    MFB.assign(P, blanks(2));
    KZTAU.assign(P, blanks(2));
    PLOTEX.assign(P, blanks(40));
    ZETABS.assign(P, blanks(1));
    KZNAM.assign(P, blanks(4));
    NASIM.assign(P, blanks(5));
    NAMDAT = blanks(60);

    HWP.assign(P, 5, 0.0);
    RWP.assign(P, 5, 0.0);

    KOPF1 = KOPF2 = blanks(72);
    KOPF3 = blanks(60);
    KDATUM = blanks(10);

    KFLAG.assign(P, N, 0);

    CARD = blanks(120);
    KARTE = blanks(2);

    NGK.assign(P, 0);
    HW.assign(P, N, 0.0);
    RW.assign(P, N, 0.0);

    for (auto* a : {&LAMBL, &LAMBF, &LAMBR, &ALPHAS, &DMX1, &DMX2, &DMX3}) a->assign(P, 0.f);
    for (auto* a : {&BEM1, &BEM2, &BEM3}) a->assign(P, blanks(25));
    C8A.assign(P, 0);
    C8B.assign(P, 0);
}

// Heap allocation keeps the large object off the stack.
std::unique_ptr<Comwsp> make_comwsp(const Limits& lim) { return std::make_unique<Comwsp>(lim); }

}  // namespace wsp
