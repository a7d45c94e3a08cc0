#pragma once
// Front-to-back order of the child windows. The main window's File commands act
// on the window of rank 1.
#include <array>
#include <cstdint>

namespace torva {

// Child-window slots.
constexpr uint8_t MapFormSlot = 2;
constexpr uint8_t KeyFormSlot = 3;
constexpr uint8_t TextFormSlot = 4;
constexpr uint8_t ProfileFormSlot = 6;

class tFormListClass {
public:
    tFormListClass();
    ~tFormListClass();
    tFormListClass(const tFormListClass&) = delete;
    tFormListClass& operator=(const tFormListClass&) = delete;

    // State 1: the slot's window was shown or activated and becomes front-most.
    // Any other state: the window closed. A slot outside 1..Count raises the
    // range error.
    void SetFormState(int32_t Slot, int32_t State);
    // The slot's rank: 0 closed, 1 front-most, 2 the next, ...
    uint8_t GetFormState(int32_t Slot) const;
    uint8_t GetCount() const { return Count; }

private:
    uint8_t& RankOf(int32_t Slot);

    uint8_t Count = 7;
    std::array<uint8_t, 7> Rank{};
};

// Created first of the main window's objects and freed last.
extern tFormListClass* FormListObj;

} // namespace torva
