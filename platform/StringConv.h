#pragma once
// Strings hold bytes as read or written (Latin-1, as the data files are);
// conversion to QString happens only at the GUI boundary, here.
#include <QString>
#include <string>

namespace torva {

inline QString ToQString(const std::string& s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::string FromQString(const QString& s)
{
    return s.toLatin1().toStdString();
}

} // namespace torva
