// Linked into every test program: the fixed date of the expected files and
// Debian's python for the helper scripts, unless the caller has set them.
#include <cstdlib>

namespace {
struct TestEnvironment {
    TestEnvironment() {
        ::setenv("SOURCE_DATE_EPOCH", "1767225600", 0);
        ::setenv("WSP_PYTHON", "/usr/bin/python3", 0);
    }
} const test_environment;
}  // namespace
