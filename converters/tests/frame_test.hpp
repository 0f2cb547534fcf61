// Helpers of the tests that run the converter frame and the tools' line
// readers inside the test process: lines handed out from a list, and a
// fresh working directory holding a control file.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "converters/frame.hpp"
#include "converters/tests/tool_run.hpp"

namespace convtest {

// The text blank-padded (or cut) to the 90 columns of the line buffer.
inline std::string pad90(std::string s) {
    s.resize(90, ' ');
    return s;
}

// Lines handed out one by one; a line "<error>" stands for a line that
// cannot be read.
class ListSource : public conv::LineSource {
public:
    explicit ListSource(std::deque<std::string> lines, conv::LineForm form = conv::kWholeLine)
        : conv::LineSource(form), lines_(std::move(lines)) {}
    fmtrec::Status fetch(std::string& line) override {
        if (lines_.empty()) return fmtrec::Status::End;
        line = lines_.front();
        lines_.pop_front();
        return line == "<error>" ? fmtrec::Status::Error : fmtrec::Status::Ok;
    }
    // The lines not handed out yet.
    std::size_t left() const { return lines_.size(); }

private:
    std::deque<std::string> lines_;
};

// A frame started in a fresh directory holding the control file.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        write_file(dir_ / "DUNAVEL.CTR", "x\n");
        cwd_ = std::make_unique<ScopedCwd>(dir_.path());
    }
    void TearDown() override { cwd_.reset(); }

    TempDir dir_;
    std::unique_ptr<ScopedCwd> cwd_;
};

}  // namespace convtest
