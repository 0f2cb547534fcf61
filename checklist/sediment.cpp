// Sediment transport: bed shear stress, Shields parameter, the
// dimensionless transport rates after Engelund-Hansen and after
// Meyer-Peter/Mueller, the bed-load rates in t/(m d), and the Shields curve.
//
// Everything is computed in single precision, in the order of the
// formulas, so that the printed values are those of the calculation's
// own tools.
#include <cmath>

#include "checklist/tolbrin.hpp"
#include "common/fmtrec.hpp"

namespace tolbrin {

namespace {

// x**n for the small constant exponents of the curve, as the compiler of
// the calculation's tools forms it (a fixed chain of multiplications).
struct Powers {
    float p[9];
    explicit Powers(float x) {
        p[0] = 1.f;
        p[1] = x;
        p[2] = x * x;
        p[3] = p[2] * x;
        p[4] = p[2] * p[2];
        p[5] = p[3] * p[2];
        p[6] = p[3] * p[3];
        p[7] = p[4] * p[3];
        p[8] = p[4] * p[4];
    }
};

}  // namespace

float shields_curve(float D) {
    if (D <= 0.01f) return 0.f;
    if (D < 3.f) return 0.21544f / D;
    if (D <= 30.f) {
        const float T = (2.f * D - 33.f) * 0.037037037f;
        const Powers t(T);
        return 0.03309f - 0.0003906339f * t.p[1] + 0.00618175f * t.p[2] -
               0.01423422f * t.p[3] + 0.018142f * t.p[4] + 0.0219337f * t.p[5] -
               0.02985663f * t.p[6] - 0.02587672f * t.p[7] + 0.02752957f * t.p[8];
    }
    if (D <= 100.f) {
        const float T = (2.f * D - 130.f) * 0.014285714f;
        const Powers t(T);
        return 0.05013672f + 0.008842801f * t.p[1] - 0.006763013f * t.p[2] +
               0.0006496242f * t.p[3] + 0.003126296f * t.p[4];
    }
    if (D < 200.f) {
        const float T = (2.f * D - 370.f) * 0.005882353f;
        const Powers t(T);
        return 0.05895091f + 0.001447285f * t.p[1] - 6.090156e-05f * t.p[2] +
               0.0007080138f * t.p[3] - 0.001009908f * t.p[4];
    }
    return 0.06f;
}

float shields(float d) { return shields_curve(25300.f * d); }

float grain_diameter(Run& r, std::string_view line) {
    static const fmtrec::Format F("(69X,F10.5)");
    float d = 0.f;
    if (fmtrec::read(F, line, {d}) != fmtrec::Status::Ok) internal_read_error(r, line);
    return d;
}

void compute_lamb(Run& r, int p) {
    auto& lamb = r.LAMB(p);
    const auto& v = r.V(p);
    const auto& hydr = r.HYDR[p];
    for (int i = 1; i <= r.rows(); ++i) {
        const float vi = v(i);
        lamb(i) = vi > 0.01f ? 0.07848f * hydr(i) * r.c.EJ(i) / (vi * vi) : 0.f;
    }
}

void compute_tau(Run& r, int p) {
    for (int i = 1; i <= r.rows(); ++i) r.TAU[p](i) = 9.81f * r.c.EJ(i) * r.HYDR[p](i);
}

void compute_theta(Run& r, int p) {
    compute_tau(r, p);
    const float d = r.D[p];
    for (int i = 1; i <= r.rows(); ++i)
        r.THETA[p](i) = d > 1e-5f ? r.TAU[p](i) / (16200.001f * d) : 0.f;
}

void compute_phieh(Run& r, int p) {
    if (r.c.NHYD < 5) compute_lamb(r, p);
    compute_theta(r, p);
    const auto& lamb = r.LAMB(p);
    for (int i = 1; i <= r.rows(); ++i) {
        const float th = r.THETA[p](i);
        const float l = lamb(i);
        r.PHIEH[p](i) = l > 1e-5f ? 0.4f * (th * th) * std::sqrt(th) / l : 0.f;
    }
}

void compute_phimp(Run& r, int p, bool shields_curve_thc) {
    r.THC = 0.047f;
    if (shields_curve_thc) r.THC = shields(r.D[p]);
    compute_theta(r, p);
    for (int i = 1; i <= r.rows(); ++i) {
        const float th = r.THETA[p](i);
        const float x = th - r.THC;
        r.PHIMP[p](i) = th > r.THC ? 8.f * x * std::sqrt(x) : 0.f;
    }
}

namespace {

// The factor of the bed-load rates, 2.65 * 86400 * sqrt(16.2 d^3); only
// formed for a diameter above the guard.
void rate(Run& r, int p, const wsp::Arr1<float>& phi, wsp::Arr1<float>& out) {
    const float d = r.D[p];
    if (!(d > 1e-5f)) {
        for (int i = 1; i <= r.rows(); ++i) out(i) = 0.f;
        return;
    }
    const float d3 = d * d * d;
    const float fak = 228960.016f * std::sqrt(16.2f * d3);
    for (int i = 1; i <= r.rows(); ++i) out(i) = fak * phi(i);
}

}  // namespace

// A rate column computes the dimensionless rate of its own part with its
// own diameter, as the PHIEH or PHIMP column of that part would, whatever
// columns came before it.
void compute_mgeh(Run& r, int p) {
    compute_phieh(r, p);
    rate(r, p, r.PHIEH[p], r.MGEH[p]);
}

void compute_mgmp(Run& r, int p, bool shields_curve_thc) {
    compute_phimp(r, p, shields_curve_thc);
    rate(r, p, r.PHIMP[p], r.MGMP[p]);
}

void compute_mgehg(Run& r) {
    for (int i = 1; i <= r.rows(); ++i)
        r.MGEHG(i) = r.MGEH[kChannel](i) + r.MGEH[kLeft](i) + r.MGEH[kRight](i);
}

void compute_mgmpg(Run& r) {
    for (int i = 1; i <= r.rows(); ++i)
        r.MGMPG(i) = r.MGMP[kChannel](i) + r.MGMP[kLeft](i) + r.MGMP[kRight](i);
}

}  // namespace tolbrin
