// The three dialog windows.
#pragma once

#include <string>

#include "dialogs/frontend.hpp"

namespace dlg {

class FocusBox;

// PARVEX_dlg: comparison of variants; its parameter file (*.VTA) is copied
// into VGL.CTR in the current directory when the focus leaves the text box,
// and before the tool starts when it changed since the last copy.
class ParvexDialog final : public FrontEnd {
public:
    explicit ParvexDialog(Platform& platform, QWidget* parent = nullptr);
    ~ParvexDialog() override;
    const std::string& parameter_file() const { return parameter_; }

private:
    // The text of the text box as the parameter file's name.
    void take_text(const QString& text);
    // Copies the parameter file into VGL.CTR when its name is one.
    void take_parameter_file();
    void copy_parameters(const std::string& name);

    std::string parameter_;
    // The name that the last copy took (copied or not); a different
    // parameter file is still to be copied.
    std::string taken_;
    FocusBox* box_ = nullptr;
};

// TOLBRIN_dlg: check lists; its parameter file (*.CTA) is copied into
// PRF.CTR in the program directory right after the file-open box.
class TolbrinDialog final : public FrontEnd {
public:
    explicit TolbrinDialog(Platform& platform, QWidget* parent = nullptr);
    const std::string& parameter_file() const { return parameter_; }

private:
    void copy_parameters();

    std::string parameter_;
};

// GOLMIRA_dlg: result lists and bank-full discharges.
class GolmiraDialog final : public FrontEnd {
public:
    explicit GolmiraDialog(Platform& platform, QWidget* parent = nullptr);
};

}  // namespace dlg
