#include "data/uTextWindowLink.h"

namespace torva {

tTextWindowLinks TextWindowLinks;

} // namespace torva
