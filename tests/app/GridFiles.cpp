// The data tests' grid-file writer, shared with the start-up tests.
#include "data/GridFixture.cpp"
