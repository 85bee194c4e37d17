#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cmake/Precompiled.h"
