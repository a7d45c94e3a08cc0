/*
 * Words an I/O error from its code: 2 gives "I/O error 2".
 */
#include "platform/RunError.h"

namespace torva {

EInOutError::EInOutError(int code)
    : ERunError("I/O error " + std::to_string(code)), ErrorCode(code) {}

} // namespace torva
