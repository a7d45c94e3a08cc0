#pragma once
// Behrmann cylindrical equal-area projection (projection code 6): the Lambert
// cylinder true to scale on the 30th parallels.
#include "core/uLambert.h"

namespace torva {

class tBehrmannObj : public tLambertObj {
public:
    tBehrmannObj();
};

} // namespace torva
