#include "data/uNetCDFObj.h"

namespace torva {

bool tNetCDFObj::Draw(bool) { return false; }

} // namespace torva
