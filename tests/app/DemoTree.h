#pragma once
// The demo data tree, made once per test program by the project's generator
// (make-demo-atlas) beside the test programs; empty when it could not be made.
#include <QCoreApplication>
#include <QProcess>
#include <QString>

#include <string>

namespace torva::test {

inline std::string DemoTree()
{
    static const std::string tree = [] {
        const QString bin = QCoreApplication::applicationDirPath();
        const QString dir = bin + "/../demo-tree";
        QProcess maker;
        maker.start(bin + "/make-demo-atlas", {dir});
        if (!maker.waitForFinished(300000) || maker.exitCode() != 0)
            return std::string();
        return dir.toStdString() + "/";
    }();
    return tree;
}

} // namespace torva::test
