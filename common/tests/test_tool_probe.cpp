// A small tool run through the tool frame, for the tests of the frame: the
// first argument picks how the run ends.
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/tool.hpp"

namespace {

// Units and tool that outlive the body of the run.
wspio::Units g_units;

void body(std::string_view mode) {
    if (mode.substr(0, 7) == "global-") {
        static wsp::Tool tool("PROBE", g_units, 14, 13);
        tool.open_err(" ");
        tool.open_log();
        tool.log("global");
        g_units.open_out(20, "OUT.TXT");
        g_units.put(20, "pending");
        // "-unwritten": an output not written to when the run ends.
        if (mode.ends_with("-unwritten")) g_units.open_out(22, "OLD.TXT");
        // The files are closed by run_tool.
        if (mode == "global-stop") wsp::stop(0);
        if (mode.substr(0, 12) == "global-fatal") tool.fatal({"****  global fatal ****"});
        throw std::runtime_error("global kaputt");
    }

    wspio::Units units;
    wsp::Tool tool("PROBE", units, 14, 13);
    if (mode == "nofile-fatal") tool.fatal({"****  ohne Fehlerdatei ****"});

    if (!tool.open_err(" ")) wsp::stop(2);
    tool.open_log();
    tool.log("Start");
    units.open_out(20, "OUT.TXT");
    units.alias(21, 20);
    units.put(20, "erste Zeile");
    units.put(21, "zweite Zeile");

    if (mode == "fields" || mode.substr(0, 8) == "overflow") {
        // Numbers too wide for their decimals keep their values; those too
        // wide for their fields are written as asterisks and counted per
        // file; a page number is no value.
        static const fmtrec::Format F62("(F6.2)");
        static const fmtrec::Format F83("(F8.3,1X,I3)");
        static const fmtrec::Format I1("('Felder',I1)");
        static const fmtrec::Format PAGE("('Seite',I2)");
        units.put(20, F62, {1500.0});
        units.put(20, F62, {12345.0f});
        units.put(20, fmtrec::write(F83, {12516.0, 7}).front());
        if (mode != "fields") {
            units.put(20, F62, {1234567.0});
            units.put(20, fmtrec::write(F83, {-9999999.5, 1000}).front());
            tool.log(fmtrec::write(I1, {10}).front());
            const fmtrec::FittedFields exact(false);
            units.put(20, PAGE, {100});
        }
        if (mode == "overflow-fatal") tool.fatal({"****  Abbruch ****"});
    }
    if (mode == "check-written") {
        // The tool reports the failed write itself.
        if (wspio::OutFile* out = units.out(20)) {
            out->flush();
            if (out->failed()) tool.fatal({"****  OUT.TXT nicht geschrieben ****"});
        }
    }
    if (mode == "fatal") tool.fatal({"****  Datei fehlt ****", "****  zweite Meldung ****"});
    if (mode == "fatal-list") tool.fatal_list({"Fehler in Zeile ", "7"});
    if (mode == "stop") wsp::stop(0);
    if (mode == "exception") throw std::runtime_error("kaputt");
    if (mode == "unknown") throw 42;
    if (mode == "guard" || mode == "guard-closed") {
        // An input of the run may not become an output, also once it is
        // closed.
        if (!units.open_in(11, "in.txt")) tool.fatal({"****  in.txt fehlt ****"});
        if (mode == "guard-closed") units.close(11);
        if (!units.open_out(12, "IN.TXT")) tool.fatal({"****  IN.TXT nicht zu oeffnen ****"});
    }
    if (mode == "read-log") {
        // An output of the run is not read as an input.
        if (!units.open_in(11, "probe.log")) tool.fatal({"****  probe.log nicht lesbar ****"});
    }
    // An output opened and not written to when the run ends.
    if (mode == "fatal-unwritten" || mode == "exception-unwritten" || mode == "stop-unwritten") {
        units.open_out(22, "OLD.TXT");
        if (mode == "fatal-unwritten") tool.fatal({"****  Abbruch ****"});
        if (mode == "stop-unwritten") wsp::stop(0);
        throw std::runtime_error("kaputt");
    }
    tool.log("Ende");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    return wsp::run_tool([&] { body(mode); });
}
