// COMWSP: the common data model of one data set.
//
// One instance per run, allocated once on the heap (make_comwsp), shared by
// the calling program and every procedure of the reader. Arrays are 1-based
// as the data areas of the calculation are; an index outside an array's
// bounds throws std::out_of_range (the tool frame ends the run) instead of
// touching memory that is not there. Single-precision members stay float.
//
// Limits are settings: the reference copy holds 1000 profiles of 1000
// points and 30 network lines; other programs set their own.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "text.hpp"

namespace wsp {

struct Limits {
    int maxprf = 1000;  // profiles per data set
    int maxpts = 1000;  // points per profile
    int maxnet = 30;    // network lines (SA50)
    int maxikd = 30;    // fill-height tables (SA25)
    int ikdrows = 20;   // rows per fill-height table
};

[[noreturn]] void index_fault(const char* what, long i, long j);

// 1-based vector.
template <class T>
class Arr1 {
public:
    Arr1() = default;
    Arr1(int n, const T& init = T()) : v_(static_cast<std::size_t>(n), init) {}
    void assign(int n, const T& init) { v_.assign(static_cast<std::size_t>(n), init); }
    void fill(const T& x) { std::fill(v_.begin(), v_.end(), x); }
    int size() const { return static_cast<int>(v_.size()); }
    bool valid(long i) const { return i >= 1 && i <= static_cast<long>(v_.size()); }
    T& operator()(long i) {
        if (!valid(i)) index_fault("Arr1", i, 0);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    const T& operator()(long i) const {
        if (!valid(i)) index_fault("Arr1", i, 0);
        return v_[static_cast<std::size_t>(i - 1)];
    }

private:
    std::vector<T> v_;
};

// 1-based two-dimensional array (i, j).
template <class T>
class Arr2 {
public:
    Arr2() = default;
    Arr2(int n1, int n2, const T& init = T()) { assign(n1, n2, init); }
    void assign(int n1, int n2, const T& init) {
        n1_ = n1;
        n2_ = n2;
        v_.assign(static_cast<std::size_t>(n1) * static_cast<std::size_t>(n2), init);
    }
    void fill(const T& x) { std::fill(v_.begin(), v_.end(), x); }
    int size1() const { return n1_; }
    int size2() const { return n2_; }
    bool valid(long i, long j) const { return i >= 1 && i <= n1_ && j >= 1 && j <= n2_; }
    T& operator()(long i, long j) {
        if (!valid(i, j)) index_fault("Arr2", i, j);
        return v_[static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(n2_) +
                  static_cast<std::size_t>(j - 1)];
    }
    const T& operator()(long i, long j) const {
        if (!valid(i, j)) index_fault("Arr2", i, j);
        return v_[static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(n2_) +
                  static_cast<std::size_t>(j - 1)];
    }
    // Row i, j = 1..size2() (for fast sequential access).
    T* row(long i) {
        if (!valid(i, 1)) index_fault("Arr2 row", i, 1);
        return &v_[static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(n2_)];
    }
    const T* row(long i) const {
        if (!valid(i, 1)) index_fault("Arr2 row", i, 1);
        return &v_[static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(n2_)];
    }

private:
    int n1_ = 0, n2_ = 0;
    std::vector<T> v_;
};


struct Comwsp {
    explicit Comwsp(const Limits& lim = Limits());
    // Zero-fills every member (texts blank), as at program start.
    void reset();

private:
    struct Empty {};
    explicit Comwsp(Empty) {}

public:

    Limits lim;

    // ---- unnamed area (control values)
    int IA = 0, IE = 0, IM1 = 0, IR1 = 0, IV1 = 0;
    int IIN = 0, IOUT = 0, N11 = 0, N99 = 0, IVA = 0, IDAT = 0, LERR = 0;
    float SL = 0, HKRONE = 0, BW = 0, RMUE = 0, EPSH = 0, EPSV = 0, DELCAR = 0;
    float RNY = 0, CWR = 0;
    int NCAR = 0, IPAU = 0, KA = 0, IS = 0, IS1 = 0, IZ = 0, IZ1 = 0;
    int ITAG = 0, MON = 0, JAHR = 0, IPR = 0, KZL = 0, KZR = 0, NVARNT = 0;
    Arr1<int> IDP, KZW;

    // ---- c1 (per-profile values)
    Arr1<int> KM;
    Arr1<float> X, H, EH;
    Arr1<float> HA7;            // 99
    Arr1<float> RLL, RLF, RLR;  // maxprf + 1
    Arr1<float> SJOD;
    int IVZZ = 0, INDVZZ = 0;
    Arr1<int> IVZ;
    int IDRUCK = 0;
    Arr1<float> DEL;
    int NPR = 0;
    float HA = 0, HE = 0;
    Arr1<float> Q, RKL, RKF, RKR, ZETA;
    Arr1<int> IPA, LE, IFE;

    // ---- c2 (geometry and per-profile results)
    Arr1<int> IRE, IPE;
    Arr1<float> B, FP, UP;
    Arr2<float> Y, Z;
    Arr1<float> ZS, STAT, UL0L, UL0F, UL0R;
    Arr1<float> BL, BF, BR, BS, FL, FF, FR, FS, UL, UF, UR;
    int NHYD = 0, NFROU = 0;
    Arr1<float> EJ, VL, VF, VR, HV;

    // ---- c3 (structures)
    Arr1<float> FROU, ALPHA, HZV;
    int NKA22 = 0;
    Arr1<float> DKUK, DKOK, RHK;
    Arr1<float> SCO, HCO, RCO, R1CO, R2CO, BCO;
    Arr1<int> IKD;
    Arr1<float> FCRED, DKUK23;
    int I6 = 0;
    Arr2<float> HKD, BKD, UKD, FKD;  // (table 1..maxikd, row 1..ikdrows)
    Arr1<float> HKRU, BWU, RMU, WU;

    // ---- c4 (side weirs, network, vegetation)
    Arr1<float> HKRO, SWL, SRMUE, SWW;
    Arr1<int> KZU1, KZU2, KAB1, KAB2;  // maxnet
    Arr1<float> QPROZ, QZ;             // maxnet
    Arr1<int> IVZA, IVZE;              // maxnet
    Arr1<float> DHVZW;                 // maxnet
    Arr1<int> KQV;                     // maxnet
    Arr1<float> ALL, ALF, ALR;

    // ---- c5
    int JEI = 0;
    float RKMIN = 0, RKMAX = 0;
    int MFA = 0, MFM = 0, MFZ = 0;

    // ---- c6 (point values)
    Arr2<float> RKST;
    Arr1<float> ULST, UFST, URST;
    Arr2<float> SVA;

    // ---- pa (vegetation)
    Arr2<float> dp, AX, AY;
    Arr2<char> TRTYP;  // (profile, 1..4)

    // ---- c7
    int IAUTO = 0;
    Arr1<int> ITYP;

    // ---- char1 (texts)
    std::string A90, A91, A92, A93;  // 60 each
    Arr1<std::string> MFB;           // 2
    Arr1<std::string> KZTAU;         // 2
    Arr1<std::string> PLOTEX;        // 40
    Arr1<std::string> ZETABS;        // 1
    Arr1<std::string> KZNAM;         // 4

    // ---- char2
    Arr1<std::string> NASIM;  // 5
    std::string NAMDAT;       // 60

    // ---- gauck: coordinates per profile (profile, 1..5)
    Arr2<double> HWP, RWP;

    // ---- kopf (listing header)
    std::string KOPF1, KOPF2;  // 72 each
    std::string KOPF3;         // 60
    std::string KDATUM;        // 10
    int KZEIL = 0;             // SA14 columns 33-36 (0 or less becomes 67)
    int NN = 0;                // SA14 columns 49-52
    int KDIG1 = 0, KDIG2 = 0, KDIG3 = 0;  // digits of SA14 columns 22, 23, 24

    // ---- kopf2: flag per point (all 1 at the start of each data set)
    Arr2<int> KFLAG;

    // ---- nread / iread
    std::string CARD;   // 120
    std::string KARTE;  // 2
    int IRECNR = 0, IERROR = 0, NPOSEY = 0, NBETA = 0;

    // ---- pwmax
    int LOGF = 0;
    float DHWMAX = 0, VFMAX = 0, HZVMAX = 0, FAKLHGR = 0, FFMAX = 0;

    // ---- gkw / gkk: coordinates per point
    Arr1<int> NGK;
    Arr2<double> HW, RW;

    // ---- lambda
    int IFORM = 0;
    Arr1<float> LAMBL, LAMBF, LAMBR, ALPHAS;
    float SM = 0;

    // ---- idaus: the eight output switches of SA14 columns 53-68
    int IDAUS[8] = {0, 0, 0, 0, 0, 0, 0, 0};

    // ---- ixy
    int IXY[4] = {0, 0, 0, 0};

    // ---- dmx: the first three real per-profile arrays
    Arr1<float> DMX1, DMX2, DMX3;

    // ---- blw2: remarks of points 1, 2, 3 (25 characters each)
    Arr1<std::string> BEM1, BEM2, BEM3;

    // ---- c8
    Arr1<int> C8A, C8B;
};

// The one instance of a run, on the heap.
std::unique_ptr<Comwsp> make_comwsp(const Limits& lim = Limits());

}  // namespace wsp
