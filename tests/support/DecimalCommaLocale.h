#pragma once
// A decimal-comma locale for one scope: the system's decimal separator fixed to ","
// and, where the machine has one, the C library's numeric locale German.
#include <clocale>
#include <string>

#include "platform/NumberText.h"

namespace torva::test {

class DecimalCommaLocale {
public:
    DecimalCommaLocale() : old_(std::setlocale(LC_NUMERIC, nullptr))
    {
        SetSystemDecimalSeparator(',');
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8"})
            if (std::setlocale(LC_NUMERIC, name) != nullptr) break;
    }
    ~DecimalCommaLocale()
    {
        std::setlocale(LC_NUMERIC, old_.c_str());
        SetSystemDecimalSeparator(0);
    }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

private:
    std::string old_;
};

} // namespace torva::test
