#include "plot/hgsu.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "common/fmtrec.hpp"

namespace hgsu {

Plot::Plot(PenRule rule) : rule_(rule) {}

Plot::Plot(wspio::Units& units, int log_unit, PenRule rule)
    : units_(&units), log_unit_(log_unit), rule_(rule) {}

void Plot::start(float& x, float& y) {
    x = 0.0f;
    y = 0.0f;
    XOLD = 0.0f;
    YOLD = 0.0f;
    hgswin(0.0f, 0.0f, LIMX, LIMY);
    hgscol(1);
    hgstyp(1);
}

bool Plot::plots(int ierr, float& x, float& y, int& ncount) {
    long long next = (static_cast<long long>(ncount) + 1) % 1000;
    if (next < 0) next += 1000;
    ncount = static_cast<int>(next);

    std::string prefix = PRONAM.substr(0, std::min<std::size_t>(PRONAM.size(), 5));
    prefix.resize(5, ' ');
    static const fmtrec::Format F("(A5,I3.3,'.DXF')");
    const std::string name = fmtrec::write(F, {prefix, ncount}).front().str();  // ncount has three digits

    if (units_) units_->list(log_unit_, {"  FILE = ", name, " wird erstellt"});

    // The drawing files belong in the working directory: a prefix that
    // would turn the name into a path elsewhere, or one holding a NUL byte
    // (which would end the name early and create another file), is a file
    // that cannot be opened.
    const bool plain = name.find_first_of(std::string_view("/\\:\0", 4)) == std::string::npos;
    if (!plain || !open(name)) {
        if (units_) {
            units_->list(log_unit_, {"  **** FEHLER ERGEBNISDATEI ****"});
            units_->list(ierr, {"  **** FEHLER ERGEBNISDATEI ****"});
            units_->list(ierr, {"     Datei : ", name});
        }
        return false;
    }
    start(x, y);
    return true;
}

void Plot::plotsl(float& x, float& y) { start(x, y); }

void Plot::factor(float fak) { FAKTOR = fak; }

void Plot::newpen(int& ipen) {
    if (rule_ == PenRule::Clamp) {
        if (ipen == 0)
            ipen = 256;
        else if (ipen < 0)
            ipen = 0;
        else if (ipen > 256)
            ipen = 1;
    }
    hgscol(ipen);
}

void Plot::plot(float x, float y, int ipen) {
    if (ipen == 999) {
        hgscls();
        return;
    }
    if (ipen != 3) polyline(XOLD, YOLD, x, y);
    XOLD = x;
    YOLD = y;
}

void Plot::symbol(float x, float y, float h, std::string_view text, float /*unused*/, float angle, int n) {
    // Single precision, as the factor and the height are: a height of 0.001
    // with factor 1 is left out.
    if (!(FAKTOR * h > 0.001f)) return;
    const std::size_t len = n <= 0 ? 0 : std::min(static_cast<std::size_t>(n), text.size());
    Dxf::text(x, y, h, text.substr(0, len), angle);
}

void Plot::number(float x, float y, float h, float fpn, float angle, int ndec) {
    const std::string t = number_text(fpn, ndec);
    symbol(x, y, h, t, 0.0f, angle, static_cast<int>(t.size()));
}

void Plot::linetyp(int ilt) { hgstyp(ilt); }

void Plot::kreis(float x, float y, float r) { circle(x, y, r); }

void Plot::bogen(float x, float y, float r, float a1, float a2) { arc(x, y, r, a1, a2); }

void Plot::rand(float x1, float y1, float x2, float y2) {
    laynr = 0;
    plot(x1, y1, 3);
    plot(x1, y2, 2);
    plot(x2, y2, 2);
    plot(x2, y1, 2);
    plot(x1, y1, 2);
}

int delbla(std::string_view text) {
    int l = 40;
    auto ch = [&](int i) { return static_cast<std::size_t>(i) <= text.size() ? text[static_cast<std::size_t>(i - 1)] : ' '; };
    while (l > 1 && ch(l) == ' ') --l;
    return l;
}

}  // namespace hgsu
