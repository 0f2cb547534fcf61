// DUNAVEL: the LWA output, the profiles from the last cross section of the
// file to the first, then each flow variant with its flow changes.
#include <string>

#include "converters/dunavel/converter.hpp"

namespace dunavel {

namespace {

namespace lwa = wsp::lwa;

// The LWA records of DUNAVEL: stations with two decimals, the discharge
// with three; the point roughness in columns 71-78 for a geometry file.
constexpr lwa::Sa20Layout kSa20{.station_decimals = 2};
constexpr lwa::Sa21Layout kSa21{.station_decimals = 2, .q_decimals = 3};
constexpr lwa::Sa30Layout kSa30Report{.station_decimals = 2, .yz_decimals = 2};
constexpr lwa::Sa30Layout kSa30Geometry{.station_decimals = 2, .yz_decimals = 2, .roughness = {71, 8, 2}};

}  // namespace

void Dunavel::write_output() {
    const int nprof = static_cast<int>(prof_.size());
    fr_.log({"ANZAHL DER UMGESETZTEN PROFILE : ", nprof});
    fr_.log({"NEUE DATEI WIRD ERSTELLT"});

    put(lwa::title("10", "Umsetzung HEC-RAS-Daten --> LWA-Format"));
    put(lwa::title("11", nastr_));
    put(lwa::title("12", naflow_));
    put(lwa::title("13", naout_));
    put(lwa::sa14(lwa::kSa14Plain, nhyd_, 1, nprof));
    put(lwa::sa15(lwa::kSa15Plain));

    // The last cross section of the file carries the discharge mark.
    if (nprof > 0) prof_[static_cast<std::size_t>(nprof - 1)].q = 1.0;

    const double f = factor_;
    const lwa::Sa30Layout& sa30 = datyp_ == "G0" ? kSa30Geometry : kSa30Report;
    for (int i = nprof; i >= 1; --i) {
        const Profile& p = prof_[static_cast<std::size_t>(i - 1)];
        // Distances to the next profile written: the reach lengths stored
        // with the cross section upstream (the one before in the file).
        double d[3] = {0.0, 0.0, 0.0};
        if (i > 1) {
            const Profile& up = prof_[static_cast<std::size_t>(i - 2)];
            d[0] = up.rll * f;
            d[1] = up.rlf * f;
            d[2] = up.rlr * f;
        }
        for (double& x : d)
            if (x < 0.001) x = 0.1;
        put(lwa::sa20(kSa20, "20", p.stat, p.ipe, d[0], d[1], d[2]));

        lwa::Sa21 r;
        r.station = p.stat;
        r.q = p.q;
        r.rkl = p.rkl;
        r.rkf = p.rkf;
        r.rkr = p.rkr;
        put(lwa::sa21(kSa21, r));

        for (int j = 0; j < p.ipe; ++j) {
            const std::size_t k = static_cast<std::size_t>(j);
            lwa::Sa30 pt;
            pt.station = p.stat;
            pt.y = p.y[k];
            pt.z = p.z[k];
            pt.pcode = p.pcode[k];
            pt.rough = p.rough[k];
            put(lwa::sa30(sa30, pt));
        }
    }

    const double fq = f * f * f;
    for (int v = 1; v <= nvar_; ++v) {
        const VariantBoundary& b = variants_[static_cast<std::size_t>(v - 1)];
        put(lwa::sa40_variant(b.code, b.wsp, b.sjo, v, names_[static_cast<std::size_t>(v - 1)]));
        for (int k = static_cast<int>(flow_.size()); k >= 1; --k) {
            const FlowEntry& e = flow_[static_cast<std::size_t>(k - 1)];
            put(lwa::flow_change(kSa21, e.station, e.q[static_cast<std::size_t>(v - 1)] * fq));
        }
        put(lwa::end41());
    }
    put(lwa::sa99());
    fr_.check_written();
}

}  // namespace dunavel
