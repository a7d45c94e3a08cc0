#pragma once
// The program directory of a test run: an empty folder of its own, so that no test reads
// a data tree that happens to lie beside the test programs. Tests that point the program
// directory elsewhere restore this one when they end.
#include <string>

namespace torva::test {

// The empty folder TestMain made for this run, with a trailing "/".
const std::string& TestProgramDirectory();
void RestoreProgramDirectory();

} // namespace torva::test
