#include "fmtrec.hpp"
