// The program's entry: the application and its main window.
#include "app/ZBX.h"

int main(int argc, char** argv)
{
    return torva::RunProgram(argc, argv);
}
