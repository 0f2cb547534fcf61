// The formatted-record reader: a format and the records read with it. The
// first line of the input is the format, the next line the record, further
// lines the records that a '/' in the format takes. The record is read into
// integers, single and double precision reals, texts and a mix of them,
// list-directed and field by field; the numbers read are written with
// fixed formats of every kind of descriptor.
#include <stdexcept>
#include <type_traits>
#include <string>
#include <vector>

#include "common/fmtrec.hpp"
#include "fuzz/harness.hpp"

namespace {

constexpr int kItems = 6;

// Writes the numbers read.
void write_numbers(const std::vector<fmtrec::Item>& items) {
    static const fmtrec::Format formats[] = {
        fmtrec::Format("(I6,I12,1X,I3.3)"),     fmtrec::Format("(F10.3,F8.0,F5.5,F3.2)"),
        fmtrec::Format("(E14.5,E9.2,E12.0)"),   fmtrec::Format("(D24.16,D10.3)"),
        fmtrec::Format("(2(1X,F9.2,'/',I4),/)"),
    };
    std::string out;
    for (const fmtrec::Format& f : formats) fmtrec::write_append(out, "\r\n", f, items);
    out += fmtrec::list(items);
}

// Reads the record with the targets, then writes the numbers read.
template <class T>
void read_and_write(const fmtrec::Format& f, std::string_view record, std::string_view rest) {
    T v[kItems] = {};
    std::vector<fmtrec::Target> targets(std::begin(v), std::end(v));
    std::string_view lines = rest;
    const fmtrec::MoreRecords more = [&lines](std::string& next) {
        if (lines.empty()) return false;
        const fuzz::Split s = fuzz::split_first_line(lines);
        next.assign(s.first);
        lines = s.rest;
        return true;
    };
    fmtrec::read(f, record, targets, more);
    if constexpr (!std::is_same_v<T, std::string>) {
        std::vector<fmtrec::Item> items;
        for (const T& x : v) items.emplace_back(x);
        write_numbers(items);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Split in = fuzz::split_first_line(fuzz::input(data, size));
    const fuzz::Split rec = fuzz::split_first_line(in.rest);
    std::unique_ptr<fmtrec::Format> f;
    try {
        f = std::make_unique<fmtrec::Format>(in.first);
    } catch (const std::invalid_argument&) {
        // a malformed format is refused when it is parsed
    }
    if (f) {
        read_and_write<int>(*f, rec.first, rec.rest);
        read_and_write<float>(*f, rec.first, rec.rest);
        read_and_write<double>(*f, rec.first, rec.rest);
        read_and_write<std::string>(*f, rec.first, rec.rest);
        // A mix, and texts of declared lengths.
        int i = 0;
        float r = 0.f;
        double d = 0.0;
        std::string a, b;
        fmtrec::read(*f, rec.first, {i, fmtrec::text(a, 4), r, d, fmtrec::text(b, 12), i});
    }
    int i = 0;
    float r = 0.f;
    double d = 0.0;
    std::string a;
    fmtrec::read_list(rec.first, {i, r, d, a, i});
    fmtrec::read_int(rec.first, i);
    for (int decimals = 0; decimals < 6; decimals += 2) fmtrec::read_real(rec.first, decimals, d);
    std::string list = fmtrec::list({i, r, d, std::string_view(a)});
    return 0;
}
