#pragma once
// The time a desktop test may take, and the part of it one wait may take. Every wait
// ends by its test's deadline and by the test program's, so that a test that misses
// what it waits for fails within minutes, and a program whose every test fails ends
// well inside CTest's limit; a wait begun after a deadline looks once.
#include <QDeadlineTimer>
#include <QtGlobal>

#include <algorithm>

namespace torva::test {

class TestTime {
public:
    // One test (the longest takes some 5 s) and one wait.
    static constexpr int kTestMs = 240000;
    static constexpr int kStepMs = 60000;
    // The whole test program: two thirds of the seconds its CTest entry allows it
    // (TORVA_TEST_SECONDS, tests/CMakeLists.txt), which leaves the tests still to run
    // the time to fail; fifteen minutes when run by hand.
    static int ProgramMs()
    {
        const int seconds = qEnvironmentVariableIntValue("TORVA_TEST_SECONDS");
        return seconds > 0 ? seconds * 1000 / 3 * 2 : 900000;
    }

    TestTime() { (void)Program(); }

    // The time for the next wait: a step, or what is left of the test's or the
    // program's time.
    int StepMs() const
    {
        return int(std::clamp<qint64>(std::min(test_.remainingTime(), Program().remainingTime()), 0, kStepMs));
    }
    bool Up() const { return test_.hasExpired() || Program().hasExpired(); }

private:
    // From the first test on.
    static const QDeadlineTimer& Program()
    {
        static const QDeadlineTimer program(ProgramMs());
        return program;
    }

    QDeadlineTimer test_{kTestMs};
};

} // namespace torva::test
