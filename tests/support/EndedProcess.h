#pragma once
// The id of a process that has ended: a child started and waited for.
#include <gtest/gtest.h>

#include <QProcess>

#include <string>

namespace torva::test {

inline std::string EndedProcess()
{
    QProcess child;
    child.start("true", {});
    EXPECT_TRUE(child.waitForStarted());
    const std::string pid = std::to_string(child.processId());
    EXPECT_TRUE(child.waitForFinished());
    return pid;
}

} // namespace torva::test
