/*
 * Converts a variable's value to radians when its catalogue unit begins "degrees" or "compass
 * degrees", and negates compass-degree turns for sprites.
 */
#include "host/catalogue.h"

#include <cstring>
#include <numbers>

namespace panel {
namespace {

bool unit_starts(const VariableInfo* info, const char* prefix) {
    return info != nullptr && std::strncmp(info->unit, prefix, std::strlen(prefix)) == 0;
}

}  // namespace

double angle_in_radians(const VariableInfo* info, double value) {
    bool degrees = unit_starts(info, "degrees") || unit_starts(info, "compass degrees");
    return degrees ? value * (std::numbers::pi / 180) : value;
}

double sprite_turn(const VariableInfo* info, double value) {
    double turn = angle_in_radians(info, value);
    // For example, 90 compass degrees becomes pi/2 radians, then -pi/2.
    return unit_starts(info, "compass degrees") ? -turn : turn;
}

}  // namespace panel
