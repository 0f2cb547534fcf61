// Building LWA lines of fixed columns in the tests: each field is placed in
// its columns, numbers right-aligned, texts left-aligned.
#pragma once

#include <initializer_list>
#include <string>

namespace ptstest {

struct Field {
    int first, last;    // columns, 1-based
    std::string text;
    bool left = false;  // left-aligned (texts)
};

inline std::string rec(const std::string& code, std::initializer_list<Field> fields) {
    std::string s(120, ' ');
    s.replace(0, 2, code);
    std::size_t end = 2;
    for (const Field& f : fields) {
        const std::size_t w = static_cast<std::size_t>(f.last - f.first + 1);
        std::string t = f.text.substr(0, w);
        const std::size_t pad = w - t.size();
        s.replace(static_cast<std::size_t>(f.first - 1) + (f.left ? 0 : pad), t.size(), t);
        if (static_cast<std::size_t>(f.last) > end) end = static_cast<std::size_t>(f.last);
    }
    s.resize(end);
    while (s.size() > 2 && s.back() == ' ') s.pop_back();
    return s + "\n";
}

// Header records SA10 to SA15 of a data set: listing switch, NHYD, number of
// profiles, the SA14 digits of columns 22-24 and IKONV.
inline std::string header(int ia, int nhyd, int ie, const std::string& digits = "000", int ikonv = 0,
                          const std::string& sa15 = "15\n") {
    return rec("10", {{3, 62, "Test", true}}) + rec("11", {{3, 62, "Zustand", true}}) +
           rec("12", {{3, 62, "Variante", true}}) + rec("13", {{3, 62, "Titel", true}}) +
           rec("14", {{3, 4, std::to_string(ia)},
                      {5, 6, std::to_string(nhyd)},
                      {9, 12, std::to_string(ie)},
                      {22, 24, digits, true},
                      {29, 32, std::to_string(ikonv)}}) +
           sa15;
}

// SA20 with station, point count and the three distances.
inline std::string sa20(const std::string& stat, const std::string& ipe, const std::string& rll = "",
                        const std::string& rlf = "", const std::string& rlr = "", const std::string& ivz = "",
                        const std::string& mfb = "") {
    return rec("20", {{3, 12, stat}, {13, 16, ipe}, {17, 24, rll}, {25, 32, rlf}, {33, 40, rlr}, {67, 70, ivz},
                      {79, 80, mfb}});
}

// SA21 with discharge, K values, flag, IDP, IKD and DKUK.
inline std::string sa21(const std::string& q, const std::string& kl, const std::string& kf, const std::string& kr,
                        const std::string& flag = "", const std::string& idp = "", const std::string& ikd = "",
                        const std::string& dkuk = "", const std::string& rhk = "") {
    return rec("21", {{13, 20, q},
                      {21, 28, kl},
                      {29, 36, kf},
                      {37, 44, kr},
                      {46, 46, flag, true},
                      {53, 60, dkuk},
                      {61, 68, rhk},
                      {77, 78, idp},
                      {79, 80, ikd}});
}

}  // namespace ptstest
