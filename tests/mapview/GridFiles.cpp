// The data tests' grid-file writer, shared with the profile tests.
#include "data/GridFixture.cpp"
