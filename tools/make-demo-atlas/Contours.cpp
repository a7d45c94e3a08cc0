/*
 * Traces contour lines through one 10-degree tile of a relief grid by marching squares.
 * ContourTile samples the tile, finds where each level crosses the four edges of each cell, and
 * hands the resulting segments to that level's LevelLines. Neighbouring cells give a shared edge
 * the same key, so once the cells are done Join can chain segments into polylines by key, without
 * comparing coordinates.
 */
#include "Contours.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace torva::demo {

namespace {

// A crossing of the level on one grid edge, with the (at most two) segments there.
struct Crossing {
    vectile::GeoPoint point;
    // Indexes into LevelLines::segments_; -1 marks a free place and ends the walk in Join.
    int segments[2] = {-1, -1};
    int count = 0;
};

// Collects the segments of a single level. A segment is a pair of edge keys, and crossings_ leads
// from a key back to the segments that meet there.
class LevelLines {
public:
    void Add(int64_t a, int64_t b, const vectile::GeoPoint& pa, const vectile::GeoPoint& pb)
    {
        const int index = static_cast<int>(segments_.size());
        segments_.push_back({a, b});
        Attach(a, pa, index);
        Attach(b, pb, index);
    }

    std::vector<Polyline> Join()
    {
        std::vector<Polyline> lines;
        std::vector<char> used(segments_.size(), 0);
        // Walks from crossing to crossing, marking segments as used, until there is no next
        // segment or the next one is used. On a closed line the last step returns to the start, so
        // its first and last points are equal.
        auto follow = [&](int64_t start, int first) {
            Polyline line{crossings_.at(start).point};
            int64_t at = start;
            for (int seg = first; seg >= 0 && !used[static_cast<size_t>(seg)];) {
                used[static_cast<size_t>(seg)] = 1;
                const auto [a, b] = segments_[static_cast<size_t>(seg)];
                // A segment may have been stored in either direction; go on to whichever end is
                // not the current one.
                at = a == at ? b : a;
                const Crossing& c = crossings_.at(at);
                line.push_back(c.point);
                seg = c.segments[0] == seg ? c.segments[1] : c.segments[0];
            }
            if (line.size() >= 2) lines.push_back(std::move(line));
        };
        // Open lines first (they end on the tile's edge), then the closed ones.
        for (const auto& [key, c] : crossings_)
            if (c.count == 1 && !used[static_cast<size_t>(c.segments[0])]) follow(key, c.segments[0]);
        // With the open lines consumed, what remains has no loose end, so a walk may begin at any
        // unused segment. Running this first would cut open lines in the middle.
        for (size_t s = 0; s < segments_.size(); ++s)
            if (!used[s]) follow(segments_[s].first, static_cast<int>(s));
        return lines;
    }

private:
    void Attach(int64_t key, const vectile::GeoPoint& p, int segment)
    {
        Crossing& c = crossings_[key];
        c.point = p;
        // An edge borders at most two cells and each cell puts at most one segment on it, so two
        // places suffice.
        if (c.count < 2) c.segments[c.count++] = segment;
    }
    std::vector<std::pair<int64_t, int64_t>> segments_;
    std::unordered_map<int64_t, Crossing> crossings_;
};

}  // namespace

std::vector<std::vector<Polyline>> ContourTile(const ReliefGrid& relief, int lonTile, int latTile, int step,
                                               std::span<const double> levels)
{
    const int p = relief.PointsPerDegree();
    // Otherwise the last sample would miss the tile's east and north borders. With 60 points per
    // degree and a step of 5, n is 120 and a cell spans 1/12 degree.
    if (step < 1 || (10 * p) % step != 0) throw std::invalid_argument("step must divide the tile's points");
    const int n = 10 * p / step;                // cells along each side
    // Rows count southwards from 90 N and columns eastwards from 180 W: at 12 points per degree
    // latTile 3 starts at row 720, and moving north subtracts rows.
    const int rowSouth = (90 - 10 * latTile) * p;  // grid row of the tile's south edge
    const int colWest = (10 * lonTile + 180) * p;
    const double degreesPerCell = double(step) / p;

    // Values of the tile's sample points, index a + b (n + 1), b from the south.
    std::vector<double> v(static_cast<size_t>((n + 1) * (n + 1)));
    for (int b = 0; b <= n; ++b)
        for (int a = 0; a <= n; ++a)
            v[static_cast<size_t>(a + b * (n + 1))] = relief.At(rowSouth - b * step, colWest + a * step);
    auto at = [&](int a, int b) { return v[static_cast<size_t>(a + b * (n + 1))]; };
    auto lonOf = [&](double a) { return 10.0 * lonTile + a * degreesPerCell; };
    auto latOf = [&](double b) { return 10.0 * latTile + b * degreesPerCell; };
    // Edge keys: horizontal edge from (a, b) east, vertical edge from (a, b) north.
    auto hKey = [&](int a, int b) { return 2 * (int64_t{b} * (n + 1) + a); };
    // Even keys are horizontal edges and odd ones vertical, so the two never collide: with n = 2
    // the edges from (1, 1) get 8 and 9.
    auto vKey = [&](int a, int b) { return 2 * (int64_t{b} * (n + 1) + a) + 1; };

    // Keys don't include the level, so levels crossing the same edge need separate collections or
    // their lines would be joined.
    std::vector<LevelLines> perLevel(levels.size());
    for (int b = 0; b < n; ++b)
        for (int a = 0; a < n; ++a) {
            const double v00 = at(a, b), v10 = at(a + 1, b), v11 = at(a + 1, b + 1), v01 = at(a, b + 1);
            const double lo = std::min({v00, v10, v11, v01}), hi = std::max({v00, v10, v11, v01});
            for (size_t l = 0; l < levels.size(); ++l) {
                const double L = levels[l];
                // Strictly between the extremes, at least one corner is above the level and one
                // below, which leaves exactly two or four crossed edges.
                if (!(lo < L && L < hi)) continue;
                // Crossings on the four edges: bottom, right, top, left.
                struct Edge {
                    int64_t key;
                    vectile::GeoPoint point;
                };
                Edge e[4];
                bool crossed[4];
                auto cross = [&](int i, int64_t key, double va, double vb, double la, double lb, double oa,
                                 double ob, bool horizontal) {
                    // A corner exactly at the level counts as not above. A crossed edge therefore
                    // has unequal ends, and the division below cannot be by zero.
                    crossed[i] = (va > L) != (vb > L);
                    if (!crossed[i]) return;
                    // Linear interpolation: from -100 to -300, level -150 lies at t = 0.25. Both
                    // cells at an edge pass its ends in the same order, west to east or south to
                    // north, and so compute the same point.
                    const double t = (L - va) / (vb - va);
                    const double u = horizontal ? oa + t * (ob - oa) : la + t * (lb - la);
                    e[i] = {key, horizontal ? vectile::GeoPoint{latOf(la), lonOf(u)}
                                            : vectile::GeoPoint{latOf(u), lonOf(oa)}};
                };
                cross(0, hKey(a, b), v00, v10, b, b, a, a + 1, true);
                cross(1, vKey(a + 1, b), v10, v11, b, b + 1, a + 1, a + 1, false);
                cross(2, hKey(a, b + 1), v01, v11, b + 1, b + 1, a, a + 1, true);
                cross(3, vKey(a, b), v00, v01, b, b + 1, a, a, false);
                LevelLines& lines = perLevel[l];
                auto segment = [&](int i, int j) { lines.Add(e[i].key, e[j].key, e[i].point, e[j].point); };
                const int crossings = crossed[0] + crossed[1] + crossed[2] + crossed[3];
                if (crossings == 2) {
                    int first = -1;
                    for (int i = 0; i < 4; ++i)
                        if (crossed[i]) {
                            if (first < 0)
                                first = i;
                            else
                                segment(first, i);
                        }
                } else if (crossings == 4) {
                    // A saddle: the centre decides which corners are joined.
                    const bool centreAbove = (v00 + v10 + v11 + v01) / 4 > L;
                    const bool corner00Above = v00 > L;
                    // With 10 at 00 and 11, 0 at the other two and level 4, the centre is 5: the
                    // high corners connect, and the segments cut off corners 10 and 01. Otherwise
                    // they cut off 00 and 11.
                    if (centreAbove == corner00Above) {  // 00 and 11 joined through the centre
                        segment(0, 1);
                        segment(2, 3);
                    } else {
                        segment(3, 0);
                        segment(1, 2);
                    }
                }
            }
        }
    std::vector<std::vector<Polyline>> result;
    result.reserve(levels.size());
    // Results keep the order of levels; a level that crosses no cell gives an empty list.
    for (LevelLines& lines : perLevel) result.push_back(lines.Join());
    return result;
}

}  // namespace torva::demo
