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
//
// Clearing an array (assign, fill, reset) costs only the rows that are
// used afterwards: see RowStore.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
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

// The storage of the arrays of finished runs, kept for the next run of the
// process: off by default. A process that runs a tool many times over (a
// fuzz target) turns it on, so that the arrays of the data models are not
// allocated anew for every run.
void reuse_array_storage(bool on);
bool reusing_array_storage();

// The storage of the checked arrays: n1 rows of n2 elements.
//
// A fill costs nothing for the rows nobody uses afterwards: a row takes the
// fill value when it is first used (its generation tells whether it has
// seen the last fill), so that a large array of which a run uses a few rows
// is cleared at the cost of those rows.
template <class T>
class RowStore {
public:
    RowStore() = default;
    RowStore(const RowStore&) = default;
    RowStore& operator=(const RowStore&) = default;
    RowStore(RowStore&& o) noexcept { take(o); }
    RowStore& operator=(RowStore&& o) noexcept {
        if (this != &o) {
            give_back();
            take(o);
        }
        return *this;
    }
    ~RowStore() { give_back(); }

    void assign(int n1, int n2, const T& init) {
        if (n1 != n1_ || n2 != n2_ || v_.empty()) {
            give_back();
            if (!take_spare(n1, n2)) {
                n1_ = n1;
                n2_ = n2;
                v_.assign(static_cast<std::size_t>(n1) * static_cast<std::size_t>(n2), init);
                gen_.assign(static_cast<std::size_t>(n1), 1u);
                cur_ = 1;
                fill_ = init;
                return;
            }
        }
        fill(init);
    }
    void fill(const T& x) {
        fill_ = x;
        if (++cur_ == 0) {
            std::fill(gen_.begin(), gen_.end(), 0u);
            cur_ = 1;
        }
    }
    int n1() const { return n1_; }
    int n2() const { return n2_; }
    // Row i (0-based), given the fill value first when it has not seen the
    // last fill.
    T* row(std::size_t i) {
        T* r = v_.data() + i * static_cast<std::size_t>(n2_);
        unsigned& g = gen_[i];
        if (g != cur_) {
            std::fill(r, r + n2_, fill_);
            g = cur_;
        }
        return r;
    }
    const T& at(std::size_t i, std::size_t j) const {
        if (gen_[i] != cur_) return fill_;
        return v_[i * static_cast<std::size_t>(n2_) + j];
    }

private:
    static constexpr std::size_t kMaxSpares = 1024;
    // Storage kept for reuse (plain members: a spare is no array that would
    // hand itself back when it goes).
    struct Spare {
        int n1, n2;
        std::vector<T> v;
        std::vector<unsigned> gen;
        unsigned cur;
        T fill;
    };
    static std::vector<Spare>& spares() {
        static std::vector<Spare> v;
        return v;
    }
    void take(RowStore& o) {
        n1_ = o.n1_;
        n2_ = o.n2_;
        v_ = std::move(o.v_);
        gen_ = std::move(o.gen_);
        cur_ = o.cur_;
        fill_ = std::move(o.fill_);
        o.n1_ = o.n2_ = 0;
        o.v_.clear();
        o.gen_.clear();
    }
    // Hands the storage to the spares (when reusing); empty afterwards.
    void give_back() {
        if (reusing_array_storage() && !v_.empty() && spares().size() < kMaxSpares)
            spares().push_back(Spare{n1_, n2_, std::move(v_), std::move(gen_), cur_, std::move(fill_)});
        n1_ = n2_ = 0;
        v_ = std::vector<T>();
        gen_ = std::vector<unsigned>();
    }
    bool take_spare(int n1, int n2) {
        if (!reusing_array_storage()) return false;
        std::vector<Spare>& v = spares();
        for (std::size_t k = v.size(); k-- > 0;) {
            if (v[k].n1 != n1 || v[k].n2 != n2) continue;
            n1_ = n1;
            n2_ = n2;
            v_ = std::move(v[k].v);
            gen_ = std::move(v[k].gen);
            cur_ = v[k].cur;
            fill_ = std::move(v[k].fill);
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(k));
            return true;
        }
        return false;
    }

    int n1_ = 0, n2_ = 0;
    std::vector<T> v_;
    std::vector<unsigned> gen_;  // per row: the fill it has seen
    unsigned cur_ = 1;           // the last fill
    T fill_{};
};

// 1-based vector.
template <class T>
class Arr1 {
public:
    Arr1() = default;
    Arr1(int n, const T& init = T()) { assign(n, init); }
    void assign(int n, const T& init) { s_.assign(n, 1, init); }
    void fill(const T& x) { s_.fill(x); }
    int size() const { return s_.n1(); }
    bool valid(long i) const { return i >= 1 && i <= s_.n1(); }
    T& operator()(long i) {
        if (!valid(i)) index_fault("Arr1", i, 0);
        return *s_.row(static_cast<std::size_t>(i - 1));
    }
    const T& operator()(long i) const {
        if (!valid(i)) index_fault("Arr1", i, 0);
        return s_.at(static_cast<std::size_t>(i - 1), 0);
    }

private:
    RowStore<T> s_;
};

// 1-based two-dimensional array (i, j).
template <class T>
class Arr2 {
public:
    Arr2() = default;
    Arr2(int n1, int n2, const T& init = T()) { assign(n1, n2, init); }
    void assign(int n1, int n2, const T& init) { s_.assign(n1, n2, init); }
    void fill(const T& x) { s_.fill(x); }
    int size1() const { return s_.n1(); }
    int size2() const { return s_.n2(); }
    bool valid(long i, long j) const { return i >= 1 && i <= s_.n1() && j >= 1 && j <= s_.n2(); }
    T& operator()(long i, long j) {
        if (!valid(i, j)) index_fault("Arr2", i, j);
        return s_.row(static_cast<std::size_t>(i - 1))[j - 1];
    }
    const T& operator()(long i, long j) const {
        if (!valid(i, j)) index_fault("Arr2", i, j);
        return s_.at(static_cast<std::size_t>(i - 1), static_cast<std::size_t>(j - 1));
    }
    // Row i, j = 1..size2() (for fast sequential access).
    T* row(long i) {
        if (!valid(i, 1)) index_fault("Arr2 row", i, 1);
        return s_.row(static_cast<std::size_t>(i - 1));
    }

private:
    RowStore<T> s_;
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
