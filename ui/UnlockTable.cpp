#include "ui/UnlockTable.h"

namespace hoop {

const std::vector<Unlock>& SkinUnlocks() {
    // Snow, Sunny, Mint, Berry, Ocean, Grape, Coal, Beach, Neon, Candy, Gold, Lava.
    static const std::vector<Unlock> table = {{0},  {2},  {4},       {5},  {8},  {-1, 150},
                                              {12}, {15}, {-1, 250}, {20}, {25}, {30}};
    return table;
}

const std::vector<Unlock>& BackdropUnlocks() {
    // Sky, Sunset, Lagoon, Night, Candy, Aurora.
    static const std::vector<Unlock> table = {{0}, {3}, {7}, {-1, 200}, {14}, {22}};
    return table;
}

}  // namespace hoop
