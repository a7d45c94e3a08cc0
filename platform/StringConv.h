#pragma once
// Strings hold UTF-8 text (names, paths, captions); conversion to QString happens
// only at the Qt boundary, here.
#include <QString>
#include <string>

namespace torva {

inline QString ToQString(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::string FromQString(const QString& s)
{
    return s.toUtf8().toStdString();
}

// True when s is well-formed UTF-8.
bool IsUtf8(const std::string& s);
// Text written by earlier versions in Latin-1: s as it is when it is UTF-8 already,
// else each byte taken as a Latin-1 character.
std::string Latin1OrUtf8(const std::string& s);

} // namespace torva
