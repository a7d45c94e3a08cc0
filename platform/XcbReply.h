#pragma once
// A reply of the X C binding, owned: libxcb hands each reply over to be freed with free().
#include <cstdlib>
#include <memory>

namespace torva {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> Own(Reply* Value)
{
    return Owned<Reply>(Value, &std::free);
}

} // namespace torva
