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
#include <type_traits>
#include <utility>
#include <vector>

#include "common/text.hpp"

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

// Allocator of the arrays' storage: its elements are default-initialised,
// so that the storage of numbers is not written when it is allocated (each
// row takes its value when it is first used).
template <class T>
struct RowAlloc : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = RowAlloc<U>;
    };
    RowAlloc() = default;
    template <class U>
    RowAlloc(const RowAlloc<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... a) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
};

// The storage of the checked arrays: n1 rows of n2 elements.
//
// A fill costs nothing for the rows nobody uses afterwards: a row takes the
// fill value when it is first used (its generation tells whether it has
// seen the last fill), so that a large array of which a run uses a few rows
// is cleared at the cost of those rows. A new array is filled the same way:
// the data model of 1000 profiles of 1000 points costs a run only the rows
// it uses.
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
                v_.resize(static_cast<std::size_t>(n1) * static_cast<std::size_t>(n2));
                gen_.assign(static_cast<std::size_t>(n1), 0u);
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
    // The same through a read-only view: a row that has not seen the last
    // fill takes it first (its values do not change; the arrays are never
    // defined const, they are only read through const views).
    const T* row(std::size_t i) const { return const_cast<RowStore*>(this)->row(i); }
    const T& at(std::size_t i, std::size_t j) const {
        if (gen_[i] != cur_) return fill_;
        return v_[i * static_cast<std::size_t>(n2_) + j];
    }

private:
    using Storage = std::vector<T, RowAlloc<T>>;
    static constexpr std::size_t kMaxSpares = 1024;
    // Storage kept for reuse (plain members: a spare is no array that would
    // hand itself back when it goes).
    struct Spare {
        int n1, n2;
        Storage v;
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
        v_ = Storage();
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
    Storage v_;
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
    const T* row(long i) const {
        if (!valid(i, 1)) index_fault("Arr2 row", i, 1);
        return s_.row(static_cast<std::size_t>(i - 1));
    }

private:
    RowStore<T> s_;
};


// Each member carries its meaning and where it comes from: the record and
// its columns (an LWA record "SAnn", columns counted from 1), or the step
// of the reader or the program that sets it. Members marked "not used" are
// carried for the calculation program and neither set nor read here.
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
    int IA = 0;      // SA14 cols 3-4: input listing printed when > 0; also the profiles per listing page
    int IE = 0;      // SA14 cols 9-12: number of profiles; after the profile list the number read
    int IM1 = 0;     // index of the profile before the current one (1 for the first)
    int IR1 = 0;     // not used
    int IV1 = 0;     // not used
    int IIN = 0;     // unit of the LWA file (set by the calling program)
    int IOUT = 0;    // unit of the input listing (set by the calling program)
    int N11 = 0;     // not used
    int N99 = 0;     // not used
    int IVA = 0;     // state number of the result header; 0 from the reader
    int IDAT = 0;    // SA14 cols 22-24 as one number, 100*d1 + 10*d2 + d3
    int LERR = 0;    // unit of the error file (set by the calling program)
    float SL = 0;      // SA15 cols 3-10
    float HKRONE = 0;  // SA15 cols 11-18
    float BW = 0;      // SA15 cols 19-26 (listed as WEBE)
    float RMUE = 0;    // SA15 cols 27-34
    float EPSH = 0;    // SA15 cols 35-42; 0 or less becomes 0.005
    float EPSV = 0;    // SA15 cols 43-50; 0 or less becomes 0.01
    float DELCAR = 0;  // SA15 cols 51-58; 0 or less becomes 0.6667 with NCAR 2
    float RNY = 0;     // SA15 cols 59-70: kinematic viscosity, written in 1.0E-06 m2/s, held in m2/s (default 1.31E-06)
    float CWR = 0;     // SA15 cols 71-80; 0 or less becomes 1.5
    int NCAR = 0;    // SA14 cols 7-8 (0 to 5)
    int IPAU = 0;    // SA14 cols 17-20 (printed only)
    int KA = 0;      // work value of the profile reader
    int IS = 0;      // page number of the input listing
    int IS1 = 0;     // print style; 0: listing pages start with a form feed
    int IZ = 0;      // counter of the current listing page (profiles, table rows, echoed comments)
    int IZ1 = 0;     // line counter of the point listing
    int ITAG = 0;    // not used
    int MON = 0;     // not used
    int JAHR = 0;    // not used
    int IPR = 0;     // SA14 cols 13-16 (printed only)
    int KZL = 0;     // not used
    int KZR = 0;     // not used
    int NVARNT = 0;  // 0 from the reader
    Arr1<int> IDP;   // per profile, SA21 cols 77-78: special-profile code (profile_code.hpp)
    Arr1<int> KZW;   // per profile; 0 from the reader

    // ---- c1 (per-profile values)
    Arr1<int> KM;               // per profile: station, whole kilometres (SA20, SA30 cols 3-12)
    Arr1<float> X;              // per profile: station, metres within the kilometre (or the profile number)
    Arr1<float> H;              // per profile: water level; 0 from the reader, TOLBRIN: result file
    Arr1<float> EH;             // per profile: energy level; 0 from the reader, TOLBRIN: result file
    Arr1<float> HA7;            // 99 values, not used
    Arr1<float> RLL;            // maxprf + 1, SA20 cols 17-24: distance to the next profile, left foreland
    Arr1<float> RLF;            // maxprf + 1, SA20 cols 25-32: distance to the next profile, channel
    Arr1<float> RLR;            // maxprf + 1, SA20 cols 33-40: distance to the next profile, right foreland
    Arr1<float> SJOD;           // per profile, SA21 cols 69-76: bed slope (taken over when 0 or less)
    int IVZZ = 0;               // number of the last branch reach entered from the main reach; > 0: SA50 follows
    int INDVZZ = 0;             // first profile of that branch reach
    Arr1<int> IVZ;              // per profile, SA20 cols 67-70: branch reach (0 the main reach, 1 to 30)
    int IDRUCK = 0;             // SA40 col 35 (read by FEROX)
    Arr1<float> DEL;            // per profile, SA20 cols 71-77: DELTA (checked to lie within 0.0 to 8.0)
    int NPR = 0;                // acceptance flag: 1 accepted, 0 or -1 rejected; FEROX: then the SA40 boundary code
    float HA = 0;               // SA40 cols 7-14: water level (read by FEROX)
    float HE = 0;               // SA40 cols 15-22: energy level (read by FEROX)
    Arr1<float> Q;              // per profile, SA21 cols 13-20: discharge (taken over when 0)
    Arr1<float> RKL;            // per profile, SA21 cols 21-28: K value of the left foreland (absolute)
    Arr1<float> RKF;            // per profile, SA21 cols 29-36: K value of the channel (absolute)
    Arr1<float> RKR;            // per profile, SA21 cols 37-44: K value of the right foreland (absolute)
    Arr1<float> ZETA;           // per profile, SA21 cols 47-52: loss coefficient
    Arr1<int> IPA;              // per profile: point number of the profile start (SA30 code PA)
    Arr1<int> LE;               // per profile: point number of the left bank (SA30 code LU or LB)
    Arr1<int> IFE;              // per profile: point number of the right bank (SA30 code RU or RB)

    // ---- c2 (geometry and per-profile results)
    Arr1<int> IRE;         // per profile: point number of the profile end (SA30 code PE)
    Arr1<int> IPE;         // per profile, SA20 cols 13-16: number of points, then the SA30 records read
                           // (a fill-height profile: the number of its table)
    Arr1<float> B;         // per profile, SA20 cols 57-64
    Arr1<float> FP;        // per profile, SA20 cols 41-48
    Arr1<float> UP;        // per profile, SA20 cols 49-56
    Arr2<float> Y;         // per point, SA30 cols 13-24: distance across the section
    Arr2<float> Z;         // per point, SA30 cols 25-36: height
    Arr1<float> ZS;        // per profile: lowest height (of the points, or of a culvert's shape)
    Arr1<float> STAT;      // per profile, SA20 cols 3-12: station in metres
    Arr1<float> UL0L;      // per profile, SA22/SA26 cols 21-28: vegetation factor, left foreland (bridge plate: girder count)
    Arr1<float> UL0F;      // per profile, SA22/SA26 cols 29-36: vegetation factor, channel (bridge plate: depth)
    Arr1<float> UL0R;      // per profile, SA22/SA26 cols 37-44: vegetation factor, right foreland (bridge plate: girder spacing)
    Arr1<float> BL;        // per profile: width of the left foreland (TOLBRIN: result file)
    Arr1<float> BF;        // per profile: width of the channel (TOLBRIN: result file)
    Arr1<float> BR;        // per profile: width of the right foreland (TOLBRIN: result file)
    Arr1<float> BS;        // per profile: total width
    Arr1<float> FL;        // per profile: flow area of the left foreland (TOLBRIN: result file)
    Arr1<float> FF;        // per profile: flow area of the channel (TOLBRIN: result file)
    Arr1<float> FR;        // per profile: flow area of the right foreland (TOLBRIN: result file)
    Arr1<float> FS;        // per profile: total flow area
    Arr1<float> UL;        // per profile: wetted perimeter of the left foreland; 0 from the reader
    Arr1<float> UF;        // per profile: wetted perimeter of the channel; 0 from the reader
    Arr1<float> UR;        // per profile: wetted perimeter of the right foreland; 0 from the reader
    int NHYD = 0;          // SA14 cols 5-6: flow-resistance method 1 to 8 (8 becomes 5 after the profile list)
    int NFROU = 0;         // SA14 col 78 (printed only)
    Arr1<float> EJ;        // per profile: energy slope (TOLBRIN: result file)
    Arr1<float> VL;        // per profile: velocity in the left foreland (TOLBRIN: result file)
    Arr1<float> VF;        // per profile: velocity in the channel (TOLBRIN: result file)
    Arr1<float> VR;        // per profile: velocity in the right foreland (TOLBRIN: result file)
    Arr1<float> HV;        // per profile, not used

    // ---- c3 (structures)
    Arr1<float> FROU;      // per profile: Froude number; 0.5 from the reader, TOLBRIN: result file
    Arr1<float> ALPHA;     // per profile: energy coefficient (TOLBRIN: result file)
    Arr1<float> HZV;       // per profile: loss height (TOLBRIN: result file)
    int NKA22 = 0;         // 1 after an SA22 with cols 45-68 blank; 0 after a bridge plate
    Arr1<float> DKUK;      // per profile, SA21 cols 53-60: lower chord height (of a culvert its soffit)
    Arr1<float> DKOK;      // per profile, SA23 cols 21-28: upper chord height; SA29 sets it to HKRU
    Arr1<float> RHK;       // per profile, SA21 cols 61-68: radius of a circular shape or an arch
    Arr1<float> SCO;       // per profile, SA24 cols 21-28 or SA28 cols 17-24: culvert shape value
    Arr1<float> HCO;       // per profile, SA24 cols 29-36 or SA28 cols 25-32: culvert height
    Arr1<float> RCO;       // per profile, SA24 cols 37-44 or SA28 cols 33-40: culvert shape value
    Arr1<float> R1CO;      // per profile, SA24 cols 45-52 or SA28 cols 41-48: culvert shape value
    Arr1<float> R2CO;      // per profile, SA24 cols 53-60 or SA28 cols 49-56: culvert shape value
    Arr1<float> BCO;       // per profile, SA24 cols 61-68 or SA28 cols 57-64: culvert shape value
    Arr1<int> IKD;         // per profile, SA21 cols 79-80: table selector (rows of a fill-height table, a weir)
    Arr1<float> FCRED;     // per profile, SA24 cols 69-76 or SA28 cols 73-80
    Arr1<float> DKUK23;    // per profile, SA23 cols 13-20: lower chord height given with the plot text
    int I6 = 0;            // number of the current fill-height table (the last one used in the data set)
    Arr2<float> HKD;       // (table 1..maxikd, row 1..ikdrows), SA25 cols 17-24
    Arr2<float> BKD;       // (table, row), SA25 cols 25-32
    Arr2<float> UKD;       // (table, row), SA25 cols 33-40
    Arr2<float> FKD;       // (table, row), SA25 cols 41-48
    Arr1<float> HKRU;      // per profile, SA29 cols 17-24: weir crest height
    Arr1<float> BWU;       // per profile, SA29 cols 25-32: weir width
    Arr1<float> RMU;       // per profile, SA29 cols 33-40: weir discharge coefficient
    Arr1<float> WU;        // per profile, SA29 cols 41-48: weir height

    // ---- c4 (side weirs, network, vegetation)
    Arr1<float> HKRO;      // per profile, SA27 cols 17-24: side weir crest height
    Arr1<float> SWL;       // per profile, SA27 cols 25-32: side weir length
    Arr1<float> SRMUE;     // per profile, SA27 cols 33-40: side weir discharge coefficient
    Arr1<float> SWW;       // per profile, SA27 cols 41-48: side weir height; also SA28 cols 65-72 (> 0), SA29 cols 49-56
    Arr1<int> KZU1;        // maxnet, SA50 cols 6-10: first inflow reach
    Arr1<int> KZU2;        // maxnet, SA50 cols 11-15: second inflow reach (0: none)
    Arr1<int> KAB1;        // maxnet, SA50 cols 16-20: first outflow reach
    Arr1<int> KAB2;        // maxnet, SA50 cols 21-25: second outflow reach (0: none)
    Arr1<float> QPROZ;     // maxnet, SA50 cols 26-35: share of the inflow discharge in per cent
    Arr1<float> QZ;        // maxnet: discharge of each reach (computed from the network table)
    Arr1<int> IVZA;        // maxnet: first profile of each branch reach
    Arr1<int> IVZE;        // maxnet: last profile of each branch reach
    Arr1<float> DHVZW;     // maxnet, not used
    Arr1<int> KQV;         // maxnet, SA50 col 40: discharge code
    Arr1<float> ALL;       // per profile, SA22/SA26: 1.0 for vegetation (bridge plate: cols 45-52, the angle)
    Arr1<float> ALF;       // per profile, SA22/SA26: 1.0 for vegetation (bridge plate: cols 53-60)
    Arr1<float> ALR;       // per profile, SA22/SA26: 1.0 for vegetation

    // ---- c5
    int JEI = 0;           // 0 from the reader
    float RKMIN = 0;       // smallest point roughness allowed for the current point
    float RKMAX = 0;       // largest point roughness allowed for the current point
    int MFA = 0;           // first profile of the last multi-span bridge
    int MFM = 0;           // 0 from the reader
    int MFZ = 0;           // not used

    // ---- c6 (point values)
    Arr2<float> RKST;      // per point: roughness (SA30 cols 74-80, or from SA21 and the zone K values)
    Arr1<float> ULST;      // per profile, not used (0 from the reader)
    Arr1<float> UFST;      // per profile, not used (0 from the reader)
    Arr1<float> URST;      // per profile, not used
    Arr2<float> SVA;       // per point: SA30 cols 66-73 for IDP 77; the vegetation density for NHYD 4

    // ---- pa (vegetation)
    Arr2<float> dp;        // per point, SA30 cols 50-57 (NHYD 4 and above)
    Arr2<float> AX;        // per point, SA30 cols 58-65 (NHYD 4 and above)
    Arr2<float> AY;        // per point, SA30 cols 66-73 (NHYD 4 and above)
    Arr2<char> TRTYP;      // (profile, 1..4): SA30 col 40 marker at the profile start, left bank, right bank, profile end

    // ---- c7
    int IAUTO = 0;         // SA14 cols 25-28 (printed only)
    Arr1<int> ITYP;        // per profile: profile kind derived from IDP (profile_code.hpp)

    // ---- char1 (texts)
    std::string A90;                 // SA10 cols 3-62: project (60)
    std::string A91;                 // SA11 cols 3-62: state (60)
    std::string A92;                 // SA12 cols 3-62: variant (60)
    std::string A93;                 // SA13 cols 3-62: file title (60); blank: the LWA file name
    Arr1<std::string> MFB;           // (2) per profile, SA20 cols 79-80: multi-span bridge code " 0", "LL", "FF", "RR"
    Arr1<std::string> KZTAU;         // (2) per profile, SA20 cols 65-66: " K" for "KK" or " K", else " 0"
    Arr1<std::string> PLOTEX;        // (40) per profile, SA23 cols 31-70: plot text
    Arr1<std::string> ZETABS;        // (1) per profile, SA21 col 46: flag, 'P' point roughness given as ks
    Arr1<std::string> KZNAM;         // (4) per profile, SA23 cols 77-80: structure type (ART)

    // ---- char2
    Arr1<std::string> NASIM;  // (5) per profile: first five characters of the remark of point 3
    std::string NAMDAT;       // (60) name of the LWA file (set by the calling program)

    // ---- gauck: coordinates per profile (profile, 1..5): 1 the profile
    // start, 2 the profile end, 3 the lowest point (until the points are
    // checked the SA20 coordinates)
    Arr2<double> HWP;  // northing; column 3 first from SA20 cols 96-110
    Arr2<double> RWP;  // easting; column 3 first from SA20 cols 81-95

    // ---- kopf (listing header)
    std::string KOPF1;         // (72) first header text of the listing; no program fills it
    std::string KOPF2;         // (72) second header text of the listing; no program fills it
    std::string KOPF3;         // (60) not used
    std::string KDATUM;        // (10) date text of the listing header; no program fills it
    int KZEIL = 0;             // SA14 cols 33-36 (0 or less becomes 67)
    int NN = 0;                // SA14 cols 49-52 (0 or less becomes 0, 1 or more 1)
    int KDIG1 = 0;             // SA14 col 22 (d1; 0 becomes 3)
    int KDIG2 = 0;             // SA14 col 23 (d2)
    int KDIG3 = 0;             // SA14 col 24 (d3; 1: stations are profile numbers)

    // ---- kopf2: flag per point (all 1 at the start of each data set); 0 for
    // a point given a negative roughness (point 1: a negative SA21 K value)
    Arr2<int> KFLAG;

    // ---- nread / iread
    std::string CARD;   // (120) the current line of the LWA file
    std::string KARTE;  // (2) its record code
    int IRECNR = 0;     // lines read
    int IERROR = 0;     // result of the last readn where a program keeps it (999: end of the file)
    int NPOSEY = 0;     // SA14 cols 37-40
    int NBETA = 0;      // SA14 cols 41-44

    // ---- pwmax
    int LOGF = 0;       // unit of the log file (set by the calling program)
    float DHWMAX = 0;   // SA16 cols 3-10, limit (default 2.0)
    float VFMAX = 0;    // SA16 cols 11-18, limit (default 8.0)
    float HZVMAX = 0;   // SA16 cols 19-26, limit (default 1.0)
    float FAKLHGR = 0;  // SA16 cols 27-34, limit (default 5.0)
    float FFMAX = 0;    // SA16 cols 35-42, limit (default 5000.0)

    // ---- gkw / gkk: coordinates per point
    Arr1<int> NGK;      // per profile: number of points with coordinates (HW above 1.0)
    Arr2<double> HW;    // per point, SA30 cols 96-110: northing
    Arr2<double> RW;    // per point, SA30 cols 81-95: easting

    // ---- lambda
    int IFORM = 0;       // SA14 cols 45-48 (printed only)
    Arr1<float> LAMBL;   // per profile: friction coefficient of the left foreland (TOLBRIN)
    Arr1<float> LAMBF;   // per profile: friction coefficient of the channel (TOLBRIN)
    Arr1<float> LAMBR;   // per profile: friction coefficient of the right foreland (TOLBRIN)
    Arr1<float> ALPHAS;  // per profile (TOLBRIN: result file)
    float SM = 0;        // SA14 cols 72-77 (at most 2.0; with SA15 at least 1.0)

    // ---- idaus: the eight output switches of SA14 cols 53-68
    int IDAUS[8] = {0, 0, 0, 0, 0, 0, 0, 0};

    // ---- ixy: the reader sets the first to 100 and the third to 500
    int IXY[4] = {0, 0, 0, 0};

    // ---- dmx: the first three real per-profile bed-load arrays (0, their
    // first elements 0.001, 0.005 and 0.001 from the reader)
    Arr1<float> DMX1, DMX2, DMX3;

    // ---- blw2: remarks of points 1, 2, 3 (SA30 cols 41-65, 25 characters each)
    Arr1<std::string> BEM1, BEM2, BEM3;

    // ---- c8
    Arr1<int> C8A;  // per profile: point number of the point marked 'L' (SA30 col 40), or of code PA or LF
    Arr1<int> C8B;  // per profile: point number of the point marked 'R' (SA30 col 40), or of code RF; SA20: the point count
};

// The one instance of a run, on the heap.
std::unique_ptr<Comwsp> make_comwsp(const Limits& lim = Limits());

}  // namespace wsp
