/*
 * One constant table shared by all instances: three runs of four consecutive keys, each mapped to
 * level 1.
 */
#include "core/guns_unlock_data.h"

const std::map<int, int> GunsUnlockData::_GunsUnlockData = {{1, 1},  {2, 1},  {3, 1},  {4, 1},
                                                            {13, 1}, {14, 1}, {15, 1}, {16, 1},
                                                            {26, 1}, {27, 1}, {28, 1}, {29, 1}};
