#include "connectivity_matrix.h"

#include <gtest/gtest.h>
