#pragma once
// An environment variable set while the object lives; its old value, or its absence,
// comes back afterwards.
#include <QByteArray>
#include <QtGlobal>

#include <string>

namespace torva::test {

class ScopedEnvironment {
public:
    ScopedEnvironment(const char* Name, const QByteArray& Value)
        : name_(Name), had_(qEnvironmentVariableIsSet(Name)), old_(qgetenv(Name))
    {
        qputenv(Name, Value);
    }
    ~ScopedEnvironment()
    {
        if (had_)
            qputenv(name_.c_str(), old_);
        else
            qunsetenv(name_.c_str());
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    bool had_;
    QByteArray old_;
};

} // namespace torva::test
