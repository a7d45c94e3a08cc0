/*
 * Passes tLambertObj the 30-degree parallel; all projection work is inherited.
 */
#include "core/uBehrmann.h"

namespace torva {

tBehrmannObj::tBehrmannObj() : tLambertObj("tBehrmannObj.Create", "tBehrmannObj.Destroy", 30.0) {}

} // namespace torva
