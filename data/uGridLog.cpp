/*
 * Decides from the arguments whether tracing is wanted, and appends the trace. The answer of
 * GridLogRequested becomes the constructor's On; built with false, a log never opens its stream,
 * and Line returns before formatting anything.
 */
#include "data/uGridLog.h"

#include <QCoreApplication>

#include "platform/Paths.h"
#include "platform/RunError.h"

namespace torva {

bool HasGridLogSwitch(const QStringList& Arguments)
{
    for (qsizetype i = 1; i < Arguments.size(); ++i)
        if (Arguments[i].startsWith(QStringLiteral("/L"), Qt::CaseSensitive))
            return true;
    return false;
}

namespace {
// Not owned: the list must outlive its use here. Null brings back the program's own arguments.
const QStringList* argumentsOverride = nullptr;
}

void SetGridLogArguments(const QStringList* Arguments) { argumentsOverride = Arguments; }

bool GridLogRequested()
{
    if (argumentsOverride)
        return HasGridLogSwitch(*argumentsOverride);
    return QCoreApplication::instance() && HasGridLogSwitch(QCoreApplication::arguments());
}

std::string GridLogPath() { return TempPath() + "log.txt"; }

GridLog::GridLog(bool On)
{
    if (!On)
        return;
    out_.open(GridLogPath(), std::ios::binary | std::ios::app);
    if (!out_.is_open())
        throw EInOutError(5);
}

void GridLog::Write(double value)
{
    char text[32];
    // Up to 15 significant digits, whatever the locale. No terminator is written, so the length
    // comes from the end pointer.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15).ptr;
    out_.write(text, end - text);
}

} // namespace torva
