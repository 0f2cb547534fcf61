// Temporary placeholders for the point records, the profile checks and the
// network table until their sources are part of the reader library. The
// point loop here only passes the SA30 lines of the profile over.
#include "wspein.hpp"

namespace wsp {

Reader::AfterPoints Reader::points(int) {
    while (c.KARTE == "30") readn();
    return AfterPoints::NextProfile;
}

void Reader::profile_checks(int) {}

void Reader::wspda3() {}

}  // namespace wsp
