#include "export/uJoin.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <functional>
#include <new>
#include <unordered_map>
#include <vector>

#include "export/uSegmentFormat.h"
#include "platform/Messages.h"
#include "platform/RunError.h"

namespace torva {

namespace {

struct tEnd {
    double Lat = 0;
    double Lon = 0;
    bool operator==(const tEnd& other) const { return Lat == other.Lat && Lon == other.Lon; }
};

// What the join keeps of one segment. Index 0 is unused: links of 0 mean none.
struct tJoinSegment {
    int32_t Count = 0;       // points; 0 once written
    int64_t SecondLine = 0;  // byte position of the second point line
    int32_t Successor = 0;
    int32_t Predecessor = 0;
    tEnd First;
    tEnd Last;
};

// Reads every segment of the file: code of the last header, counts, ends and the
// position of each segment's second point line (its lines are copied from there, so
// a line of another length than 20 bytes cannot shift the copy).
std::vector<tJoinSegment> ReadSegments(const std::string& SegmentFile, int32_t& Code)
{
    std::vector<tJoinSegment> segments;
    try {
        segments.reserve(1024);
        segments.emplace_back();
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();  // the export stops; the program goes on
    }
    tTextReader in(SegmentFile);
    while (!in.Eof()) {
        if (static_cast<int32_t>(segments.size()) > MaxJoinSegments) {
            ShowMessage("Too many line segments : maximum " + std::to_string(MaxJoinSegments));
            throw ERangeError();
        }
        tJoinSegment s;
        ReadSegmentHeader(in.ReadLine(), Code, s.Count);
        if (s.Count > 0) {
            ReadPointLine(in.ReadLine(), s.First.Lat, s.First.Lon);
            s.Last = s.First;
            s.SecondLine = in.Position();
            for (int32_t i = 2; i <= s.Count; ++i) ReadPointLine(in.ReadLine(), s.Last.Lat, s.Last.Lon);
        }
        try {
            segments.push_back(s);
        } catch (const std::bad_alloc&) {
            throw EOutOfMemory();  // the export stops; the program goes on
        }
    }
    return segments;
}

struct tEndHash {
    size_t operator()(const tEnd& e) const
    {
        const auto a = std::bit_cast<uint64_t>(e.Lat + 0.0);  // -0 and 0 alike
        const auto b = std::bit_cast<uint64_t>(e.Lon + 0.0);
        return std::hash<uint64_t>()(a ^ (b * 0x9E3779B97F4A7C15ull));
    }
};
using tEndIndex = std::unordered_map<tEnd, std::vector<int32_t>, tEndHash>;

// Links each segment to the first segment in file order whose last point is its
// first point (predecessor) and to the first whose first point is its last point
// (successor), as a scan of every other segment in order would; two segments that
// are each other's predecessor and successor make a ring of two. The ends
// are looked up in an index, so the cost grows with the number of segments, not
// with its square.
void Link(std::vector<tJoinSegment>& s)
{
    const int32_t n = static_cast<int32_t>(s.size()) - 1;
    tEndIndex byFirst, byLast;
    for (int32_t j = 1; j <= n; ++j) {
        if (s[static_cast<size_t>(j)].Count == 0) continue;  // an empty segment has no ends
        byFirst[s[static_cast<size_t>(j)].First].push_back(j);
        byLast[s[static_cast<size_t>(j)].Last].push_back(j);
    }
    static const std::vector<int32_t> none;
    auto find = [](const tEndIndex& index, const tEnd& key) -> const std::vector<int32_t>& {
        const auto it = index.find(key);
        return it == index.end() ? none : it->second;
    };
    for (int32_t i = 1; i <= n; ++i) {
        tJoinSegment& a = s[static_cast<size_t>(i)];
        if (a.Count == 0) continue;
        const std::vector<int32_t>& before = find(byLast, a.First);  // in file order
        const std::vector<int32_t>& after = find(byFirst, a.Last);
        size_t p = 0, q = 0;
        while (p < before.size() || q < after.size()) {
            const int32_t j = std::min(p < before.size() ? before[p] : INT32_MAX, q < after.size() ? after[q] : INT32_MAX);
            const bool isBefore = p < before.size() && before[p] == j;
            const bool isAfter = q < after.size() && after[q] == j;
            if (isBefore) ++p;
            if (isAfter) ++q;
            if (j == i) continue;
            if (a.Predecessor == 0 && isBefore) a.Predecessor = j;
            if (a.Successor == 0 && isAfter) a.Successor = j;
            if (a.Predecessor != 0 && a.Successor != 0) break;
        }
    }
    // Mutual links only.
    for (int32_t i = 1; i <= n; ++i) {
        tJoinSegment& a = s[static_cast<size_t>(i)];
        if (a.Successor != 0 && s[static_cast<size_t>(a.Successor)].Predecessor != i) a.Successor = 0;
        if (a.Predecessor != 0 && s[static_cast<size_t>(a.Predecessor)].Successor != i) a.Predecessor = 0;
    }
}

// The head of the chain holding `from`: the predecessors are followed to the
// segment that has none, so a chain comes out whole whatever the order of its
// segments in the file. A ring starts at `from` and is cut before it.
int32_t ChainStart(std::vector<tJoinSegment>& s, int32_t from)
{
    int32_t start = from;
    for (size_t steps = 0; steps < s.size(); ++steps) {
        const int32_t before = s[static_cast<size_t>(start)].Predecessor;
        if (before <= 0) break;
        if (before == from) {
            start = from;
            break;
        }
        start = before;
    }
    const int32_t before = s[static_cast<size_t>(start)].Predecessor;
    if (before > 0) {
        s[static_cast<size_t>(before)].Successor = 0;
        s[static_cast<size_t>(start)].Predecessor = 0;
    }
    return start;
}

// The points of the chain from start; -1 when the links do not end.
int64_t ChainCount(const std::vector<tJoinSegment>& s, int32_t start)
{
    int64_t count = 0;
    int64_t steps = 0;
    const int64_t limit = static_cast<int64_t>(s.size());
    for (int32_t i = start; i != 0; i = s[static_cast<size_t>(i)].Successor) {
        if (++steps > limit) return -1;
        count += s[static_cast<size_t>(i)].Count - (i == start ? 0 : 1);
        if (s[static_cast<size_t>(i)].Successor == start) break;
    }
    return count;
}

} // namespace

bool JoinSegments(const std::string& SegmentFile, const std::string& OutputFile)
{
    int32_t code = 0;
    std::vector<tJoinSegment> s = ReadSegments(SegmentFile, code);
    const int32_t n = static_cast<int32_t>(s.size()) - 1;
    if (n == 0) return true;
    Link(s);

    tTextReader in(SegmentFile);
    tTextWriter out(OutputFile, tTextWriter::tMode::Append);
    if (!out.IsOpen()) {
        ShowMessage(OutputFile + " is an invalid filename");
        return false;
    }
    for (int32_t next = 1; next <= n;) {
        const int32_t start = ChainStart(s, next);
        const tJoinSegment& head = s[static_cast<size_t>(start)];
        const int64_t count = ChainCount(s, start);
        if (count < 0 || count > INT32_MAX) {
            ShowMessage("Contact OKAL : Problem in the data at " + SegmentPointLine(head.First.Lat, head.First.Lon));
            out.Commit();
            return false;
        }
        if (head.Count > 0) {
            out.WriteLine(SegmentHeaderLine(code, static_cast<int32_t>(count)));
            out.WriteLine(SegmentPointLine(head.First.Lat, head.First.Lon));
        }
        for (int32_t i = start; i != 0;) {
            tJoinSegment& seg = s[static_cast<size_t>(i)];
            if (seg.Count > 1) {
                in.Seek(seg.SecondLine);
                for (int32_t p = 2; p <= seg.Count; ++p) out.WriteLine(in.ReadLine());
            }
            seg.Count = 0;
            seg.Successor = seg.Successor == start ? 0 : seg.Successor;
            const int32_t following = seg.Successor;
            seg.Predecessor = -1;  // written
            i = following;
        }
        while (next <= n && s[static_cast<size_t>(next)].Predecessor == -1) ++next;
    }
    out.Commit();
    return true;
}

bool AppendSegmentFile(const std::string& SegmentFile, const std::string& OutputFile)
{
    tTextReader in(SegmentFile);
    tTextWriter out(OutputFile, tTextWriter::tMode::Append);
    if (!out.IsOpen()) {
        ShowMessage(OutputFile + " is an invalid filename");
        return false;
    }
    while (!in.Eof()) out.WriteLine(in.ReadLine());
    out.Commit();
    return true;
}

} // namespace torva
