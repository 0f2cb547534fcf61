#include "common/tool.hpp"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace wsp {

// ------------------------------------------------------------ code page 850

namespace {

// The characters of the bytes 0x80 to 0xFF of code page 850.
constexpr char32_t kCp850High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // B0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // C8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // D0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // D8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // E0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // E8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // F8
};

char cp850_byte(char32_t c) {
    if (c < 0x80) return static_cast<char>(c);
    for (int i = 0; i < 128; ++i)
        if (kCp850High[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

bool is_cont(unsigned char b) { return (b & 0xC0) == 0x80; }

// Decodes one well-formed UTF-8 character at s[i]; returns its length, or 0
// when the bytes there are no well-formed character (no overlong forms, no
// surrogates, nothing above U+10FFFF).
std::size_t decode_utf8(std::string_view s, std::size_t i, char32_t& out) {
    const std::size_t n = s.size() - i;
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char b0 = b(0);
    if (b0 < 0x80) {
        out = b0;
        return 1;
    }
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        if (n < 2 || !is_cont(b(1))) return 0;
        out = (char32_t(b0 & 0x1F) << 6) | (b(1) & 0x3F);
        return 2;
    }
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (n < 3 || !is_cont(b(1)) || !is_cont(b(2))) return 0;
        if (b0 == 0xE0 && b(1) < 0xA0) return 0;   // overlong
        if (b0 == 0xED && b(1) >= 0xA0) return 0;  // surrogate
        out = (char32_t(b0 & 0x0F) << 12) | (char32_t(b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (n < 4 || !is_cont(b(1)) || !is_cont(b(2)) || !is_cont(b(3))) return 0;
        if (b0 == 0xF0 && b(1) < 0x90) return 0;   // overlong
        if (b0 == 0xF4 && b(1) >= 0x90) return 0;  // above U+10FFFF
        out = (char32_t(b0 & 0x07) << 18) | (char32_t(b(1) & 0x3F) << 12) | (char32_t(b(2) & 0x3F) << 6) |
              (b(3) & 0x3F);
        return 4;
    }
    return 0;
}

}  // namespace

std::string cp850(std::string_view utf8) {
    std::string r;
    r.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        const std::size_t len = decode_utf8(utf8, i, c);
        if (len == 0) {
            r.push_back(utf8[i]);  // not UTF-8: the byte as it is
            ++i;
            continue;
        }
        r.push_back(cp850_byte(c));
        i += len;
    }
    return r;
}

// ------------------------------------------------------------------ clock

namespace {

// SOURCE_DATE_EPOCH as a number of seconds; nullopt when it is not set or
// not a plain decimal number that the clock can represent.
std::optional<std::time_t> fixed_epoch() {
    const char* v = std::getenv("SOURCE_DATE_EPOCH");
    if (!v || !*v) return std::nullopt;
    const std::string_view s(v);
    long long n = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc() || end != s.data() + s.size() || n < 0) return std::nullopt;
    if (n > static_cast<long long>(std::numeric_limits<std::time_t>::max())) return std::nullopt;
    return static_cast<std::time_t>(n);
}

DateTime from_tm(const std::tm& t, int hundredth) {
    return DateTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, hundredth};
}

}  // namespace

DateTime now() {
    if (std::optional<std::time_t> e = fixed_epoch()) {
        std::tm t{};
        if (::gmtime_r(&*e, &t)) return from_tm(t, 0);
    }
    const auto clock = std::chrono::system_clock::now();
    const std::time_t secs = std::chrono::system_clock::to_time_t(clock);
    const auto since = clock.time_since_epoch();
    const auto frac = since - std::chrono::duration_cast<std::chrono::seconds>(since);
    int hundredth = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(frac).count() / 10);
    if (hundredth < 0 || hundredth > 99) hundredth = 0;
    std::tm t{};
    if (!::localtime_r(&secs, &t)) return DateTime{1970, 1, 1, 0, 0, 0, 0};
    return from_tm(t, hundredth);
}

std::string date_text(const DateTime& t) {
    static const fmtrec::Format F("(I2.2,'.',I2.2,'.',I4.4)");
    return fmtrec::write(F, {t.day, t.month, t.year}).front().str();
}

// ------------------------------------------------------------ fatal errors

namespace {

// The tool of the run (the last Tool constructed that still exists) and the
// error file it opened: run_tool writes the message of an unexpected failure
// there.
Tool* g_tool = nullptr;
std::filesystem::path g_err_path;
// Inside run_tool; fail_at_end() was called in the current run.
bool g_in_run = false;
bool g_fail_at_end = false;

void report_unexpected(std::string_view what) {
    const std::string record = "****  Unerwarteter Fehler: " + std::string(what) + " ****";
    if (g_tool) {
        wspio::Units& u = g_tool->units();
        if (u.out(g_tool->err_unit())) {
            u.put(g_tool->err_unit(), record);
            return;
        }
    }
    if (!g_err_path.empty()) {
        // The tool's objects are gone with their files; the error file is
        // appended to.
        wspio::OutFile f;
        if (f.open(g_err_path.string(), true)) {
            f.put(record);
            return;
        }
    }
    std::fputs(record.c_str(), stderr);
    std::fputc('\n', stderr);
}

// The end of a run, however it ended: every output that could not be
// written (a full disk) gets the write-error message with the file's name,
// every output with numbers written as asterisks (too wide for their
// fields even without decimals) a message naming the file, the first such
// number with its field and how many there were. The records are appended
// to the error file (closed by now), or go to the standard error when the
// error file is one of the files that could not be written. Returns 1 when
// there was any such output (the run has failed), else 0.
int report_outputs() {
    const std::vector<wspio::FailedOutput> failed = wspio::failed_outputs();
    const std::vector<wspio::OverflowedOutput> overflowed = wspio::overflowed_outputs();
    if (failed.empty() && overflowed.empty()) return 0;
    std::vector<std::string> records;
    bool err_usable = !g_err_path.empty();
    for (const wspio::FailedOutput& f : failed) {
        records.push_back(fmtrec::list({"*****  Schreibfehler Ausgabe-Datei *****"}));
        records.push_back(fmtrec::list({"     Datei : ", f.name}));
        if (f.path == g_err_path) err_usable = false;
    }
    for (const wspio::OverflowedOutput& o : overflowed) {
        records.push_back(fmtrec::list({"*****  Zahl zu breit fuer ihr Feld *****"}));
        records.push_back(fmtrec::list({"     Datei : ", o.name}));
        records.push_back(fmtrec::list({"     erster Wert : ", o.first.value, " (", o.first.field, ")"}));
        records.push_back(fmtrec::list({"     Anzahl der Werte :", o.count}));
    }
    if (err_usable) {
        wspio::OutFile f;
        if (f.open(g_err_path.string(), true)) {
            for (const std::string& r : records) f.put(r);
            f.close();
            if (!f.failed()) return 1;
        }
    }
    for (const std::string& r : records) {
        std::fwrite(r.data(), 1, r.size(), stderr);
        std::fputc('\n', stderr);
    }
    return 1;
}

}  // namespace

int run_tool(const std::function<void()>& body) {
    int status = 0;
    g_err_path.clear();
    g_in_run = true;
    g_fail_at_end = false;
    // Numbers in the run's files keep their values where they can.
    const fmtrec::FittedFields fitted;
    wspio::begin_run();
    try {
        body();
    } catch (const ToolExit& e) {
        status = e.status;
    } catch (const std::exception& e) {
        report_unexpected(e.what());
        status = 1;
    } catch (...) {
        report_unexpected("unbekannte Ausnahme");
        status = 1;
    }
    // Files of a tool whose objects outlive the body are closed here too.
    wspio::run_ends(status != 0);
    if (g_tool) g_tool->units().close_all();
    if (report_outputs() != 0) status = 1;
    if (g_fail_at_end) status = 1;
    g_in_run = false;
    g_fail_at_end = false;
    g_err_path.clear();
    wspio::end_run();
    return status;
}

void fail_at_end() {
    if (g_in_run) g_fail_at_end = true;
}

void stop(int status) {
    wspio::run_ends(status != 0);
    throw ToolExit{status};
}

Tool::Tool(std::string name, wspio::Units& units, int err_unit, int log_unit)
    : name_(std::move(name)), units_(units), err_(err_unit), log_(log_unit) {
    g_tool = this;
}

Tool::~Tool() {
    if (g_tool == this) g_tool = nullptr;
}

bool Tool::open_err(std::string_view second) {
    if (!units_.open_out(err_, name_ + ".ERR")) return false;
    if (const wspio::OutFile* f = units_.out(err_)) g_err_path = f->path();
    units_.list(err_, {"Fehlermeldungen : "});
    units_.put(err_, second);
    return true;
}

bool Tool::open_log() { return units_.open_out(log_, name_ + ".LOG"); }

void Tool::err(std::string_view record) { units_.put(err_, record); }

void Tool::log(std::string_view record) { units_.put(log_, record); }

void Tool::err(const fmtrec::Text& record) { units_.put(err_, record); }

void Tool::log(const fmtrec::Text& record) { units_.put(log_, record); }

void Tool::err_list(std::initializer_list<fmtrec::Item> items) { units_.list(err_, items); }

void Tool::log_list(std::initializer_list<fmtrec::Item> items) { units_.list(log_, items); }

void Tool::fatal(std::initializer_list<std::string_view> records) {
    if (units_.out(err_)) {
        for (std::string_view r : records) err(r);
    } else {
        // No error file: the message still must not get lost.
        for (std::string_view r : records) {
            std::fwrite(r.data(), 1, r.size(), stderr);
            std::fputc('\n', stderr);
        }
    }
    wspio::run_ends(true);
    units_.close_all();
    throw ToolExit{1};
}

void Tool::fatal_list(std::initializer_list<fmtrec::Item> items) {
    if (units_.out(err_)) {
        err_list(items);
    } else {
        const std::string r = fmtrec::list(items);
        std::fwrite(r.data(), 1, r.size(), stderr);
        std::fputc('\n', stderr);
    }
    wspio::run_ends(true);
    units_.close_all();
    throw ToolExit{1};
}

std::string limit_record(std::string_view name, int value) {
    static const fmtrec::Format F1("(1X,A,' = ',I1)");
    static const fmtrec::Format F2("(1X,A,' = ',I2)");
    static const fmtrec::Format F3("(1X,A,' = ',I3)");
    static const fmtrec::Format F4("(1X,A,' = ',I4)");
    static const fmtrec::Format F11("(1X,A,' = ',I11)");
    const fmtrec::Format& f = value >= 0 && value < 10      ? F1
                              : value >= 0 && value < 100   ? F2
                              : value >= 0 && value < 1000  ? F3
                              : value >= 0 && value < 10000 ? F4
                                                            : F11;
    // The field is chosen wide enough for the value.
    return fmtrec::write(f, {name, value}).front().str();
}

}  // namespace wsp
