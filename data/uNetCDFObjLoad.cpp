// Loading the grid view: the window's rows of "z" into the view cache (LoadGrid) or
// into RowBuffer (ReadRow), with the view's extremes.
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>

#include "data/pasNetCDF.h"
#include "data/uNcShortReader.h"
#include "data/uNetCDFObj.h"
#include "data/uZValues.h"
#include "platform/Checked.h"

namespace torva {

namespace {

template <bool Swap>
int16_t Host(int16_t v)
{
    if constexpr (Swap)
        return qFromBigEndian(v);
    return v;
}

// Eight values at a time (GCC and Clang vector types; SSE2 and NEON have them all).
using Lanes = int16_t __attribute__((vector_size(16)));
using ULanes = uint16_t __attribute__((vector_size(16)));
constexpr size_t LaneCount = sizeof(Lanes) / sizeof(int16_t);

// Converts values to host order in place, makes AlsoNoData GridNoData and takes in
// their extremes. Depths and heights are separate: a positive value never counts as a
// depth, and heights of 9999 and more never count, nor does a point without data.
template <bool Swap>
void ToHostInPlace(int16_t* values, size_t count, int16_t alsoNoData, int16_t& lowest, int16_t& highest)
{
    const Lanes zero{}, noData = zero + GridNoData, tooHigh = zero + int16_t{9999}, also = zero + alsoNoData;
    Lanes lo = zero + lowest;
    Lanes hi = zero + highest;
    size_t i = 0;
    for (; i + LaneCount <= count; i += LaneCount) {
        Lanes v;
        std::memcpy(&v, values + i, sizeof v);
        if constexpr (Swap) {
            const auto u = std::bit_cast<ULanes>(v);
            v = std::bit_cast<Lanes>(ULanes((u >> 8) | (u << 8)));
        }
        v = v == also ? noData : v;
        std::memcpy(values + i, &v, sizeof v);
        const Lanes depth = v == noData ? zero : v;
        const Lanes height = v < tooHigh ? v : zero;
        lo = depth < lo ? depth : lo;
        hi = height > hi ? height : hi;
    }
    int16_t l = lowest, h = highest;
    for (size_t k = 0; k < LaneCount; ++k) {
        l = std::min(l, lo[k]);
        h = std::max(h, hi[k]);
    }
    for (; i < count; ++i) {
        int16_t v = Host<Swap>(values[i]);
        if (v == alsoNoData)
            v = GridNoData;
        values[i] = v;
        l = std::min(l, v == GridNoData ? int16_t{0} : v);
        h = std::max(h, v < 9999 ? v : int16_t{0});
    }
    lowest = l;
    highest = h;
}

} // namespace

void tNetCDFObj::ReadValues(uint64_t First, size_t Count, int16_t* Out) const
{
    if (zReader_) {
        zReader_->ReadRaw(First, Count, Out);
        return;
    }
    const size_t start = static_cast<size_t>(First);
    try {
        if (zValues_->StoredAsMetres()) {
            NcGetVaraShort(CDF->NcId, CDF->NVars - 1, &start, &Count, Out);
            return;
        }
        storedValues_.resize(Count);
        NcGetVaraDouble(CDF->NcId, CDF->NVars - 1, &start, &Count, storedValues_.data());
    } catch (const EnetCDFError& e) {
        // "z" shorter than the rows the grid's header promises: the message names the file.
        throw EnetCDFError(FileName + ": " + e.what());
    }
    // A value beyond 16 bits that the file does not mark as without data: no depth
    // can stand for it.
    const size_t beyond = zValues_->ToMetres(storedValues_.data(), Count, Out);
    if (beyond != Count)
        throw EnetCDFError(FileName + ": " + CDF->Vars.back().Name + " holds " +
                           zValues_->ValueText(storedValues_[beyond]) + ", not marked as no data; " + WithinDepths);
}

int16_t tNetCDFObj::ReadValue(uint64_t Index) const
{
    int16_t value = 0;
    ReadValues(Index, 1, &value);
    if (!zReader_)
        RefuseFileCutShort();
    tRowExtremes extremes;
    ToHost(&value, 1, extremes);
    return value;
}

void tNetCDFObj::ToHost(int16_t* Values, size_t Count, tRowExtremes& Extremes) const
{
    const int16_t also = zValues_->AlsoNoData();
    if (zReader_)
        ToHostInPlace<true>(Values, Count, also, Extremes.Lowest, Extremes.Highest);
    else
        ToHostInPlace<false>(Values, Count, also, Extremes.Lowest, Extremes.Highest);
}

void tNetCDFObj::Thin(int16_t* Raw, size_t Count, int16_t* Out, size_t Width, tRowExtremes& Extremes) const
{
    ToHost(Raw, Count, Extremes);
    const auto step = static_cast<size_t>(Step);
    for (size_t k = 0; k < Width; ++k)
        Out[k] = Raw[k * step];
}

void tNetCDFObj::AddViewExtremes(const tRowExtremes& Extremes)
{
    MaxDepthView = static_cast<uint16_t>(std::max<int32_t>(MaxDepthView, -static_cast<int32_t>(Extremes.Lowest)));
    MaxHeightView = static_cast<uint16_t>(std::max<int32_t>(MaxHeightView, Extremes.Highest));
}

int32_t tNetCDFObj::WindowSpan() const
{
    const int32_t span = ColCount() + 1;
    if (span < 1 || static_cast<size_t>(span) > RowBuffer.size() || Step < 1)
        throw ERangeError();
    return span;
}

template <typename Piece>
void tNetCDFObj::ForEachWindowPiece(uint16_t Row, Piece piece) const
{
    const int32_t n = RowLength();
    const int32_t span = ColCount() + 1;
    // The window's columns FirstCol .. FirstCol + span - 1; past the row's end they
    // continue from the same longitude 360 degrees back (across the 180th meridian).
    int32_t pos = 0;
    int64_t column = FirstCol;
    while (pos < span) {
        const int64_t inRow = column < n ? column : column - gridCols_;
        if (inRow < 0 || inRow >= n)
            throw ERangeError();
        const int32_t count = static_cast<int32_t>(std::min<int64_t>(span - pos, n - inRow));
        piece(static_cast<uint64_t>(Row) * static_cast<uint64_t>(n) + static_cast<uint64_t>(inRow),
              static_cast<size_t>(count), pos);
        pos += count;
        column += count;
    }
}

void tNetCDFObj::ReadWindow(uint16_t Row, int16_t* Out) const
{
    ForEachWindowPiece(Row, [&](uint64_t first, size_t count, int32_t pos) { ReadValues(first, count, Out + pos); });
}

bool tNetCDFObj::LoadsWholeRows() const
{
    const int32_t span = ColCount() + 1;
    return Step == 1 && FirstCol == 0 && span == RowLength() && fDataBitMap.Width() == span;
}

uint16_t tNetCDFObj::CachedGridRow(int32_t r) const
{
    return Narrow<uint16_t>(static_cast<int64_t>(FirstRow) + static_cast<int64_t>(r) * Step);
}

void tNetCDFObj::ForEachLoadRead(const std::function<void(uint64_t First, size_t Count)>& Read) const
{
    WindowSpan();
    if (LoadsWholeRows()) {
        const auto n = static_cast<uint64_t>(RowLength());
        const uint64_t first = static_cast<uint64_t>(FirstRow) * n;
        const uint64_t total = static_cast<uint64_t>(fDataBitMap.Height()) * n;
        for (uint64_t done = 0; done < total; done += ReadValuesAtOnce)
            Read(first + done, static_cast<size_t>(std::min<uint64_t>(ReadValuesAtOnce, total - done)));
        return;
    }
    for (int32_t r = 0; r < fDataBitMap.Height(); ++r)
        ForEachWindowPiece(CachedGridRow(r), [&](uint64_t first, size_t count, int32_t) { Read(first, count); });
}

void tNetCDFObj::ReadRow(uint16_t Row)
{
    if (!zReadable_)
        return;
    const int32_t span = WindowSpan();
    tRowExtremes extremes;
    if (Step == 1) {
        ReadWindow(Row, RowBuffer.data());
        ToHost(RowBuffer.data(), static_cast<size_t>(span), extremes);
    } else {
        ReadWindow(Row, rawRow_.data());
        Thin(rawRow_.data(), static_cast<size_t>(span), RowBuffer.data(), static_cast<size_t>((span - 1) / Step + 1),
             extremes);
    }
    AddViewExtremes(extremes);
}

void tNetCDFObj::LoadRows(int32_t& r)
{
    const int32_t span = WindowSpan();
    const int32_t height = fDataBitMap.Height();
    const int32_t width = fDataBitMap.Width();
    const int32_t stored = std::min(width, (span - 1) / Step + 1);
    tRowExtremes extremes;
    if (LoadsWholeRows()) {
        // Whole rows, one after another both in the file and in the cache.
        const auto n = static_cast<uint64_t>(span);
        const uint64_t first = static_cast<uint64_t>(FirstRow) * n;
        int16_t* cache = fDataBitMap.Row(0);
        ForEachLoadRead([&](uint64_t from, size_t count) {
            int16_t* at = cache + (from - first);
            ReadValues(from, count, at);
            ToHost(at, count, extremes);
            r = static_cast<int32_t>((from - first + count) / n);
        });
    }
    for (; r < height; ++r) {
        const uint16_t row = CachedGridRow(r);
        int16_t* out = fDataBitMap.Row(r);
        if (Step == 1 && width >= span) {
            ReadWindow(row, out);
            ToHost(out, static_cast<size_t>(span), extremes);
        } else {
            ReadWindow(row, rawRow_.data());
            Thin(rawRow_.data(), static_cast<size_t>(span), out, static_cast<size_t>(stored), extremes);
        }
        std::fill(out + stored, out + width, int16_t{0});
    }
    AddViewExtremes(extremes);
}

bool tNetCDFObj::LoadGrid()
{
    MaxDepthView = 0;
    MaxHeightView = 0;
    if (!zReadable_) {
        fDataBitMap.Fill(GridNoData);
        return true;
    }
    int32_t r = 0;
    try {
        LoadRows(r);
        if (!zReader_) {
            // No row read from a file cut short meanwhile is known to be its own.
            r = 0;
            RefuseFileCutShort();
        }
    } catch (...) {
        // The rows not read hold no value of this view: no data, not 0 m.
        for (; r < fDataBitMap.Height(); ++r)
            std::fill_n(fDataBitMap.Row(r), fDataBitMap.Width(), GridNoData);
        throw;
    }
    return true;
}

} // namespace torva
