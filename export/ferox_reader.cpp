// FEROX's reader: the shared reader that keeps the values FEROX carries
// into its files in double precision beside the data model's
// single-precision members (reader/doubles.hpp).
#include "export/ferox.hpp"

namespace ferox {

FeroxReader::FeroxReader(wsp::Comwsp& cw, wspio::Units& units) : wsp::DoublesReader(cw, units) {}

}  // namespace ferox
