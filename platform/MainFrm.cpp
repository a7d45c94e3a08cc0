/*
 * Hands out the installed main window, looked up at each call, or else one built-in object that
 * keeps its values while another is installed.
 */
#include "platform/MainFrm.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include "platform/StringConv.h"

namespace torva {

FixedMainFrm::FixedMainFrm()
{
    // Runs at the first MainFrmGeometry call for the built-in object, so a later change of the
    // application's font does not reach it.
    if (QGuiApplication::instance()) FontValue = QGuiApplication::font();
}

int FixedMainFrm::TextWidth(const std::string& text) const
{
    return QFontMetrics(FontValue).horizontalAdvance(ToQString(text));
}

int FixedMainFrm::TextHeight(const std::string& text) const
{
    (void)text;
    return QFontMetrics(FontValue).height();
}

namespace {
IMainFrm*& Installed()
{
    static IMainFrm* frm = nullptr;
    return frm;
}
} // namespace

IMainFrm& MainFrmGeometry()
{
    static FixedMainFrm builtIn;
    return Installed() ? *Installed() : builtIn;
}

void InstallMainFrm(IMainFrm* frm)
{
    Installed() = frm;
}

} // namespace torva
