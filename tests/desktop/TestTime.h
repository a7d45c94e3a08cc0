#pragma once
// The time a desktop test may take, and the part of it one wait may take. Every wait
// of a test ends by the test's deadline, so that a test that misses what it waits for
// fails within minutes, far inside CTest's limit for the whole suite; a wait begun
// after the deadline looks once.
#include <QDeadlineTimer>

#include <algorithm>

namespace torva::test {

class TestTime {
public:
    // The whole test (the longest takes some 5 s on a quiet machine), and one wait.
    static constexpr int kTestMs = 240000;
    static constexpr int kStepMs = 60000;

    // The time for the next wait: a step, or what is left of the test's time.
    int StepMs() const { return int(std::clamp<qint64>(deadline_.remainingTime(), 0, kStepMs)); }
    bool Up() const { return deadline_.hasExpired(); }

private:
    QDeadlineTimer deadline_{kTestMs};
};

} // namespace torva::test
