/*
 * Packs and unpacks colours with red in the low byte: RGBColour(255, 128, 0) gives 0x000080FF.
 * Unpacking ignores the top byte, and a QColor's alpha is dropped, so a colour that goes there and
 * back comes out opaque.
 */
#pragma once
// The program's colour values: 32 bits in the order 00BBGGRR.
#include <cstdint>

#include <QColor>

namespace torva {

constexpr uint32_t RGBColour(uint8_t R, uint8_t G, uint8_t B)
{
    return uint32_t(R) | (uint32_t(G) << 8) | (uint32_t(B) << 16);
}

constexpr uint8_t RedOf(uint32_t Colour) { return uint8_t(Colour & 0xFF); }
constexpr uint8_t GreenOf(uint32_t Colour) { return uint8_t((Colour >> 8) & 0xFF); }
constexpr uint8_t BlueOf(uint32_t Colour) { return uint8_t((Colour >> 16) & 0xFF); }

inline QColor ToQColor(uint32_t Colour)
{
    return QColor(RedOf(Colour), GreenOf(Colour), BlueOf(Colour));
}

inline uint32_t FromQColor(const QColor& Colour)
{
    return RGBColour(uint8_t(Colour.red()), uint8_t(Colour.green()), uint8_t(Colour.blue()));
}

} // namespace torva
