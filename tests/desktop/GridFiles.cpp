// The data tests' grid-file writer, for the map of the desktop tests.
#include "data/GridFixture.cpp"
