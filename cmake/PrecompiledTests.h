// The test suites' common headers on top of the modules' ones.
#pragma once
#include "Precompiled.h"

#include <gtest/gtest.h>

#include <QTest>
