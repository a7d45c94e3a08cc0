#include "core/FormList.h"

#include "platform/Checked.h"

namespace torva {

tFormListClass* FormListObj = nullptr;

tFormListClass::tFormListClass() = default;
tFormListClass::~tFormListClass() = default;

uint8_t& tFormListClass::RankOf(int32_t Slot)
{
    if (Slot < 1 || Slot > Count)
        throw ERangeError();
    return Rank[static_cast<size_t>(Slot - 1)];
}

uint8_t tFormListClass::GetFormState(int32_t Slot) const
{
    return const_cast<tFormListClass*>(this)->RankOf(Slot);
}

void tFormListClass::SetFormState(int32_t Slot, int32_t State)
{
    uint8_t& own = RankOf(Slot);
    const uint8_t old = own;
    if (State == 1) {
        // Windows in front of this one (all open ones when it was closed) move back.
        for (uint8_t& r : Rank)
            if (r > 0 && (old == 0 || r < old))
                ++r;
        own = 1;
        return;
    }
    // Closing a slot that is already closed changes nothing.
    if (old == 0)
        return;
    for (uint8_t& r : Rank)
        if (r > old)
            --r;
    own = 0;
}

} // namespace torva
